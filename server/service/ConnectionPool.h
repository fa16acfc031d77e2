#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// Database connections shared by the request threads: at most `limit` are open, each used by one
// thread at a time. A connection is opened on first need and kept; one that went bad is dropped when
// it comes back, and the next lease opens a fresh one.
template <typename Connection>
class ConnectionPool {
public:
    using Opener = std::function<std::unique_ptr<Connection>()>;
    using Check = std::function<bool(Connection&)>;

    ConnectionPool(Opener open, Check healthy, std::size_t limit)
        : open_(std::move(open)), healthy_(std::move(healthy)), limit_(limit == 0 ? 1 : limit) {}
    ConnectionPool(const ConnectionPool&) = delete;
    ConnectionPool& operator=(const ConnectionPool&) = delete;

    class Lease {
    public:
        Lease(ConnectionPool& pool, std::unique_ptr<Connection> connection)
            : pool_(&pool), connection_(std::move(connection)) {}
        Lease(Lease&& other) noexcept = default;
        Lease& operator=(Lease&&) = delete;
        ~Lease() {
            if (connection_) pool_->giveBack(std::move(connection_));
        }
        Connection& operator*() { return *connection_; }
        Connection* operator->() { return connection_.get(); }

    private:
        ConnectionPool* pool_;
        std::unique_ptr<Connection> connection_;
    };

    // Waits while every connection is in use.
    Lease Acquire() {
        std::unique_lock lock(mutex_);
        freed_.wait(lock, [this] { return !idle_.empty() || open_count_ < limit_; });
        if (!idle_.empty()) {
            auto connection = std::move(idle_.back());
            idle_.pop_back();
            return Lease(*this, std::move(connection));
        }
        ++open_count_;
        lock.unlock();
        try {
            return Lease(*this, open_());
        } catch (...) {
            lock.lock();
            --open_count_;
            freed_.notify_one();
            throw;
        }
    }

private:
    void giveBack(std::unique_ptr<Connection> connection) {
        const bool keep = healthy_(*connection);
        if (!keep) connection.reset();
        std::lock_guard lock(mutex_);
        if (keep)
            idle_.push_back(std::move(connection));
        else
            --open_count_;
        freed_.notify_one();
    }

    Opener open_;
    Check healthy_;
    std::size_t limit_;
    std::mutex mutex_;
    std::condition_variable freed_;
    std::vector<std::unique_ptr<Connection>> idle_;
    std::size_t open_count_ = 0;
};
