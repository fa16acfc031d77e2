/*
 * Keeps coroutines in start order and resumes them from Start, for the first run, and from Step,
 * once a frame. Both go through Resume, which finds the innermost waiting coroutine and reports
 * whether the routine goes on. Ending or stopping only marks a record; Sweep frees marked records
 * once no routine is executing and no step is under way.
 */
#include "platform/runtime/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/runtime/Debug.h"
#include "platform/runtime/Time.h"

std::uint64_t RoutineScheduler::Start(Behaviour* owner, Coroutine routine) {
    const std::uint64_t id = nextId_++;
    // Records live on the heap so that a reference to one survives growth of the list when the
    // routine being resumed starts another.
    records_.push_back(std::make_unique<Record>(Record{id, owner, std::move(routine)}));
    Record* record = records_.back().get();
    if (!Resume(*record, true)) record->stopped = true;
    Sweep();
    return id;
}

void RoutineScheduler::Stop(std::uint64_t id) {
    if (Record* r = FindRecord(id)) r->stopped = true;
    Sweep();
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    for (auto& r : records_) {
        if (r->owner == owner) r->stopped = true;
    }
    Sweep();
}

// False for an unknown id too, which covers routines already swept away.
bool RoutineScheduler::IsRunning(std::uint64_t id) const {
    const Record* r = FindRecord(id);
    return r && !r->stopped && !r->root.done();
}

bool RoutineScheduler::Resume(Record& record, bool initial) {
    // Follows the child links from the root, since an outer routine waits for the one it started.
    Coroutine::Handle leaf = record.root.handle();
    while (leaf.promise().child) leaf = leaf.promise().child;
    if (leaf.done()) return false;
    auto& promise = leaf.promise();
    if (!initial) {
        // With waitFrame 10 the routine stays suspended through frame 10 and may resume in frame
        // 11. The first run skips both wait checks.
        if (Time::frameCount() <= promise.waitFrame) return true;
        try {
            if (promise.ready && !promise.ready()) return true;
        } catch (const std::exception& e) {
            Debug::LogException(std::string("routine wait condition: ") + e.what());
            // A condition that throws ends the whole routine, so the code after that wait does not
            // run.
            return false;
        } catch (...) {
            Debug::LogException("routine wait condition: unknown exception");
            return false;
        }
    }
    // The condition is used up; left in place, it would also hold back the next wait.
    promise.ready = nullptr;
    record.executing = true;
    // While this count is above zero Sweep does nothing, so a routine that stops itself does not
    // have its frame destroyed under it.
    ++executing_;
    leaf.resume();
    --executing_;
    record.executing = false;
    // Only the end of the root ends the record; an inner routine may finish while the outer one
    // goes on.
    if (!record.root.done()) return true;
    if (auto error = record.root.handle().promise().error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Debug::LogException(std::string("routine: ") + e.what());
        } catch (...) {
            Debug::LogException("routine: unknown exception");
        }
    }
    return false;
}

void RoutineScheduler::Step() {
    ++stepping_;
    // Only the routines that existed when the step began; new ones ran up to their first wait.
    const std::size_t count = records_.size();
    // Indexes are used because a resumed routine may append and move the list's storage. Nothing
    // is erased meanwhile, as stepping_ holds Sweep back.
    for (std::size_t i = 0; i < count; ++i) {
        Record& r = *records_[i];
        if (r.stopped) continue;
        if (!Resume(r, false)) r.stopped = true;
    }
    --stepping_;
    Sweep();
}

// Frames are destroyed only when no routine is running and no step is walking the list; a routine
// that stops itself or another one is cleaned up right after.
void RoutineScheduler::Sweep() {
    if (stepping_ > 0 || executing_ > 0) return;
    // Ended records leave the list before their frames are destroyed, so destructors that call
    // back in here find it whole.
    std::vector<std::unique_ptr<Record>> ended;
    for (auto& r : records_) {
        if (r->stopped) ended.push_back(std::move(r));
    }
    std::erase_if(records_, [](const std::unique_ptr<Record>& r) { return !r; });
    // Destroying the frames runs destructors of their locals, which may start or stop routines.
    ended.clear();
}

RoutineScheduler::Record* RoutineScheduler::FindRecord(std::uint64_t id) {
    for (auto& r : records_) {
        if (r->id == id) return r.get();
    }
    return nullptr;
}

const RoutineScheduler::Record* RoutineScheduler::FindRecord(std::uint64_t id) const {
    for (const auto& r : records_) {
        if (r->id == id) return r.get();
    }
    return nullptr;
}

void RoutineScheduler::Clear() {
    for (auto& r : records_) r->stopped = true;
    Sweep();
    records_.clear();
}

std::size_t RoutineScheduler::size() const {
    return records_.size();
}
