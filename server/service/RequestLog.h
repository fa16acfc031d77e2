#pragma once

#include <chrono>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>

// One line per request: method, endpoint, status and time. Identities, picture keys and bodies
// never reach it; lines from many threads never mix.
class RequestLog {
public:
    // Lines go to the stream, one at a time.
    explicit RequestLog(std::ostream& out) : out_(&out) {}
    // Lines go to the file descriptor, each in one write(2) of its own, which the system keeps
    // whole, so the request threads never wait on each other here.
    explicit RequestLog(int fd) : fd_(fd) {}

    // `elapsed` below zero means the time is not known.
    void Request(std::string_view method, std::string_view endpoint, std::string_view status,
                 std::chrono::duration<double, std::milli> elapsed);
    // A line of the service itself.
    void Note(std::string_view text);

private:
    void write(const std::string& line);

    std::ostream* out_ = nullptr;
    int fd_ = -1;
    std::mutex mutex_;
};
