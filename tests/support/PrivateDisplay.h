#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

// An Xvfb server of the test's own, so the clicks and keys a test sends reach only its own
// windows while other tests run side by side. The display number comes back through -displayfd.
class PrivateDisplay {
public:
    // Xvfb may name a display that another server started at the same moment takes from it; such a
    // server ends at once. A display is used only once its socket takes a connection, else a new
    // server is started.
    PrivateDisplay() {
        for (int attempt = 0; attempt < 5; ++attempt) {
            start();
            if (!name_.empty() && accepts()) return;
            stop();
        }
    }
    ~PrivateDisplay() { stop(); }
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    bool ok() const { return !name_.empty(); }
    // ":<number>", for DISPLAY.
    const std::string& name() const { return name_; }

private:
    void start() {
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            const int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, 1);
            ::dup2(quiet, 2);
            const std::string fd = std::to_string(fds[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
                     "tcp", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        char number[32] = {};
        std::size_t got = 0;
        while (got + 1 < sizeof number) {
            const ssize_t n = ::read(fds[0], number + got, sizeof number - 1 - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
            if (number[got - 1] == '\n') break;
        }
        ::close(fds[0]);
        std::string text(number, got);
        while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
        if (!text.empty()) name_ = ":" + text;
    }
    // Whether the server's socket takes a connection within 5 s while the server runs.
    bool accepts() const {
        const std::string path = "/tmp/.X11-unix/X" + name_.substr(1);
        for (int i = 0; i < 50; ++i) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) return false;
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            path.copy(address.sun_path, sizeof address.sun_path - 1);
            const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
            ::close(fd);
            if (connected) return true;
            ::usleep(100 * 1000);
        }
        return false;
    }
    void stop() {
        name_.clear();
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }

    pid_t pid_ = -1;
    std::string name_;
};
