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
    explicit RequestLog(std::ostream& out) : out_(out) {}

    // `elapsed` below zero means the time is not known.
    void Request(std::string_view method, std::string_view endpoint, std::string_view status,
                 std::chrono::duration<double, std::milli> elapsed);
    // A line of the service itself.
    void Note(std::string_view text);

private:
    std::ostream& out_;
    std::mutex mutex_;
};
