#pragma once

// Test peers on 127.0.0.1: a cpp-httplib server on a free port in a background thread, and gates
// that hold a handler until the test opens them, so tests decide in which order answers go out.

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>

class LocalServer {
public:
    explicit LocalServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : server_(std::move(server)) {}
    ~LocalServer() { Stop(); }

    httplib::Server& http() { return *server_; }

    // Register the handlers first. Binds a free port and serves until the destructor.
    void Start(const std::string& scheme = "http") {
        scheme_ = scheme;
        // Without it, an answer written in two pieces waits for the client's delayed ACK (~40 ms).
        server_->set_tcp_nodelay(true);
        port_ = server_->bind_to_any_port("127.0.0.1");
        if (port_ <= 0) throw std::runtime_error("cannot bind a test port");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // stop() only works once the loop runs.
        while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    void Stop() {
        if (!thread_.joinable()) return;
        server_->stop();
        thread_.join();
    }

    int port() const { return port_; }
    std::string url(const std::string& path) const {
        return scheme_ + "://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::string scheme_ = "http";
    int port_ = 0;
};

class Gates {
public:
    void Open(const std::string& name) {
        {
            std::lock_guard lock(mutex_);
            open_.insert(name);
        }
        changed_.notify_all();
    }
    void OpenAll() {
        {
            std::lock_guard lock(mutex_);
            all_ = true;
        }
        changed_.notify_all();
    }
    // True when opened in time.
    bool Wait(const std::string& name, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, limit, [&] { return all_ || open_.count(name) > 0; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::set<std::string> open_;
    bool all_ = false;
};
