#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

// A program run by a test: its output goes to files, its environment is the test's with some
// variables set or removed, and an optional file-size limit stands in for a full disk. Whatever
// still runs when the object goes is killed.
class ChildProcess {
public:
    struct Options {
        std::vector<std::string> set;     // "NAME=value"
        std::vector<std::string> remove;  // names
        std::filesystem::path out = "/dev/null";
        std::filesystem::path err = "/dev/null";
        // Every file write of the program beyond this size fails as on a full disk; its output then
        // comes through a pipe, which the limit does not touch, into the files.
        std::optional<rlim_t> fileSizeLimit;
    };

    ChildProcess(std::vector<std::string> argv, const Options& options) {
        std::vector<std::string> env = environment(options);
        std::vector<char*> args = pointers(argv);
        std::vector<char*> envp = pointers(env);
        const std::string out = options.out.string();
        const std::string err = options.err.string();
        const std::optional<rlim_t> limit = options.fileSizeLimit;
        int pipeFds[2] = {-1, -1};
        if (limit && ::pipe(pipeFds) != 0) pipeFds[0] = pipeFds[1] = -1;
        pid_ = ::fork();
        if (pid_ == 0) {
            // Only calls that are safe between fork and exec.
            if (pipeFds[1] >= 0) {
                ::dup2(pipeFds[1], 1);
                ::dup2(pipeFds[1], 2);
            } else {
                const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
                const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
                if (outFd >= 0) ::dup2(outFd, 1);
                if (errFd >= 0) ::dup2(errFd, 2);
            }
            if (limit) {
                ::signal(SIGXFSZ, SIG_IGN);
                rlimit r{*limit, *limit};
                ::setrlimit(RLIMIT_FSIZE, &r);
            }
            ::execve(args[0], args.data(), envp.data());
            ::_exit(127);
        }
        if (pipeFds[0] >= 0) {
            ::close(pipeFds[1]);
            pump_ = std::thread([fd = pipeFds[0], err] {
                const int file = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
                char buffer[4096];
                ssize_t n = 0;
                while ((n = ::read(fd, buffer, sizeof buffer)) > 0) {
                    [[maybe_unused]] const auto written = ::write(file, buffer, static_cast<std::size_t>(n));
                }
                ::close(file);
                ::close(fd);
            });
        }
    }
    ~ChildProcess() {
        if (running()) {
            ::kill(pid_, SIGKILL);
            wait(std::chrono::seconds(30));
        }
        if (pump_.joinable()) pump_.join();
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }

    bool running() {
        if (done_ || pid_ <= 0) return false;
        if (::waitpid(pid_, &status_, WNOHANG) == pid_) done_ = true;
        return !done_;
    }
    // Waits for the end, at most `limit` (a guard against a hang, not a speed check); false when
    // it still runs.
    bool wait(std::chrono::milliseconds limit) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (running()) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }
    void signal(int number) {
        if (running()) ::kill(pid_, number);
    }
    bool exited() const { return done_ && WIFEXITED(status_); }
    // The exit code, or -1 when it did not exit by itself (a signal, still running).
    int exitCode() const { return exited() ? WEXITSTATUS(status_) : -1; }

private:
    static std::vector<std::string> environment(const Options& options) {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string entry(*e);
            const std::string name = entry.substr(0, entry.find('='));
            bool drop = false;
            for (const std::string& removed : options.remove) drop = drop || removed == name;
            for (const std::string& set : options.set) drop = drop || set.substr(0, set.find('=')) == name;
            if (!drop) env.push_back(entry);
        }
        env.insert(env.end(), options.set.begin(), options.set.end());
        return env;
    }
    static std::vector<char*> pointers(std::vector<std::string>& texts) {
        std::vector<char*> result;
        for (std::string& text : texts) result.push_back(text.data());
        result.push_back(nullptr);
        return result;
    }

    pid_t pid_ = -1;
    std::thread pump_;
    int status_ = 0;
    bool done_ = false;
};
