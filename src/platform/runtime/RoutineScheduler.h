#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/runtime/Coroutine.h"

class Behaviour;

// Every running routine, in start order, stepped once per frame. Internal to the runtime.
class RoutineScheduler {
public:
    // Runs the routine up to its first wait; returns its id (it may have ended already).
    std::uint64_t Start(Behaviour* owner, Coroutine routine);
    void Stop(std::uint64_t id);
    // Stops the routines of `owner`.
    void StopAll(const Behaviour* owner);
    bool IsRunning(std::uint64_t id) const;
    // Resumes each routine whose wait is over (routines started while this runs wait a frame).
    void Step();
    void Clear();
    std::size_t size() const;

private:
    struct Record {
        std::uint64_t id;
        Behaviour* owner;
        Coroutine root;
        bool executing = false;
        bool stopped = false;
    };
    // Resumes the innermost step of `record` if its wait is over; false when the routine ended.
    bool Resume(Record& record, bool initial);
    void Sweep();
    Record* FindRecord(std::uint64_t id);
    const Record* FindRecord(std::uint64_t id) const;

    std::vector<std::unique_ptr<Record>> records_;
    std::uint64_t nextId_ = 1;
    int stepping_ = 0;
    int executing_ = 0;
};
