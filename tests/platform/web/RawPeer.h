#pragma once

// A one-connection TCP peer on 127.0.0.1 that reads the request head and then answers with
// fixed bytes (possibly none) and closes: the misbehaving servers that httplib cannot play.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

class RawPeer {
public:
    explicit RawPeer(std::string reply) : reply_(std::move(reply)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(listener_, 4) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("cannot open a raw test peer");
        }
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { ServeOne(); });
    }
    ~RawPeer() {
        ::shutdown(listener_, SHUT_RDWR);
        thread_.join();
        ::close(listener_);
    }

    int port() const { return port_; }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // The request line and headers as they arrived (the tests' server parser drops empty headers).
    std::string head() {
        std::lock_guard lock(mutex_);
        return head_;
    }

    // A port on which nothing listens (bound once, then released).
    static int ClosedPort() {
        int port = 0;
        {
            RawPeer probe("");
            port = probe.port();
            ::shutdown(probe.listener_, SHUT_RDWR);
        }
        return port;
    }

private:
    void ServeOne() {
        const int connection = ::accept(listener_, nullptr, nullptr);
        if (connection < 0) return;
        std::string head;
        char buffer[1024];
        while (head.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::recv(connection, buffer, sizeof(buffer), 0);
            if (n <= 0) break;
            head.append(buffer, static_cast<std::size_t>(n));
        }
        {
            std::lock_guard lock(mutex_);
            head_ = head.substr(0, head.find("\r\n\r\n") + 2);
        }
        if (!reply_.empty()) ::send(connection, reply_.data(), reply_.size(), MSG_NOSIGNAL);
        ::close(connection);
    }

    std::string reply_;
    std::mutex mutex_;
    std::string head_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
};
