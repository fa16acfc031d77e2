/*
 * Starts the market program with fork and execv, its standard error tied to a pipe, and has a
 * reader thread split that pipe into lines. The lines and the end flag are shared under one mutex,
 * and a condition variable wakes waiters at each new line and at the end. Wait reaps the child
 * before it joins the reader, which finishes only when the pipe's last write end is closed.
 */
#include "MarketProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <regex>
#include <stdexcept>

MarketProcess::MarketProcess(const std::vector<std::string>& args) {
    int pipeFds[2];
    // Close-on-exec, so another program started meanwhile does not hold this log open.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    std::vector<std::string> argv{Program()};
    argv.insert(argv.end(), args.begin(), args.end());
    // These pointers reach into argv's strings, so argv must stay unchanged until execv; the null
    // entry ends the list.
    std::vector<char*> raw;
    for (std::string& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("cannot start the market program");
    if (pid_ == 0) {
        // The copy made by dup2 does not inherit close-on-exec, so standard error survives execv.
        dup2(pipeFds[1], STDERR_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        execv(raw[0], raw.data());
        // Reached only when execv fails; _exit skips the parent's exit handlers, and Wait then
        // reports 127.
        _exit(127);
    }
    // While the parent held this end, the reader would never see the end of the log.
    close(pipeFds[1]);
    reader_ = std::thread([this, fd = pipeFds[0]] { read(fd); });
}

MarketProcess::~MarketProcess() {
    if (pid_ > 0 && exitCode_ < 0) {
        kill(pid_, SIGKILL);
        Wait();
    }
    if (reader_.joinable()) reader_.join();
}

std::string MarketProcess::Program() {
    return QUILLMAR_MARKET_PROGRAM;
}

void MarketProcess::read(int fd) {
    std::string pending;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        pending.append(buffer, static_cast<std::size_t>(n));
        std::size_t newline;
        while ((newline = pending.find('\n')) != std::string::npos) {
            std::lock_guard lock(mutex_);
            lines_.push_back(pending.substr(0, newline));
            pending.erase(0, newline + 1);
            changed_.notify_all();
        }
    }
    close(fd);
    std::lock_guard lock(mutex_);
    // A last line without a newline still counts.
    if (!pending.empty()) lines_.push_back(pending);
    ended_ = true;
    changed_.notify_all();
}

bool MarketProcess::WaitForLine(const std::string& text) {
    std::unique_lock lock(mutex_);
    std::size_t seen = 0;
    for (;;) {
        // `seen` outlives each wake-up, so no line is searched twice.
        for (; seen < lines_.size(); ++seen)
            if (lines_[seen].find(text) != std::string::npos) return true;
        if (ended_) return false;
        changed_.wait(lock);
    }
}

int MarketProcess::Port() {
    if (!WaitForLine("listening on ")) return 0;
    static const std::regex port(R"(listening on https?://[^ ]*:(\d+) )");
    for (const std::string& line : Lines()) {
        std::smatch match;
        if (std::regex_search(line, match, port)) return std::stoi(match[1]);
    }
    return 0;
}

void MarketProcess::Terminate() {
    if (pid_ > 0 && exitCode_ < 0) kill(pid_, SIGTERM);
}

int MarketProcess::Wait() {
    if (exitCode_ >= 0) return exitCode_;
    int status = 0;
    if (waitpid(pid_, &status, 0) != pid_) return -1;
    // A child ended by SIGKILL (9) gives 137.
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (reader_.joinable()) reader_.join();
    return exitCode_;
}

std::vector<std::string> MarketProcess::Lines() {
    std::lock_guard lock(mutex_);
    return lines_;
}
