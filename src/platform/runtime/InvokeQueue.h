#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Behaviour;

// The delayed calls of all behaviours, in scheduling order. Internal to the runtime.
class InvokeQueue {
public:
    // `owner` may be null for the runtime's own timers (delayed Destroy).
    void Schedule(Behaviour* owner, std::string name, double due, double rate, std::function<void()> fn);
    // Cancels the owner's calls of that name, or all of them when `name` is null.
    void Cancel(const Behaviour* owner, const std::string* name);
    bool IsInvoking(const Behaviour* owner, const std::string* name) const;
    // Calls every entry due at `now` once (those scheduled while this runs wait for the next frame).
    void RunDue(double now);
    void Clear();
    std::size_t size() const;

private:
    struct Entry {
        std::uint64_t seq;
        Behaviour* owner;
        std::string name;
        double due;
        double rate;  // 0: once
        std::function<void()> fn;
        bool cancelled = false;
    };
    void Compact();
    std::vector<Entry> entries_;
    std::uint64_t nextSeq_ = 1;
    bool running_ = false;
};
