#pragma once

#include <sys/types.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// The real quillmar-market program, started as a process with the given arguments. Its log (standard
// error) is read line by line as it comes.
class MarketProcess {
public:
    explicit MarketProcess(const std::vector<std::string>& args);
    ~MarketProcess();
    MarketProcess(const MarketProcess&) = delete;
    MarketProcess& operator=(const MarketProcess&) = delete;

    static std::string Program();

    // Waits until a log line contains the text (true), or the program has ended without one (false).
    bool WaitForLine(const std::string& text);
    // The port of the "listening on" line; 0 when the program ended before listening.
    int Port();
    // Sends SIGTERM.
    void Terminate();
    // Waits for the end; returns the exit code, or 128 + the signal that ended it.
    int Wait();
    std::vector<std::string> Lines();

private:
    void read(int fd);

    pid_t pid_ = -1;
    int exitCode_ = -1;
    std::thread reader_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> lines_;
    bool ended_ = false;  // the log is closed
};
