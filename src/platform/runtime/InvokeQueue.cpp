#include "platform/runtime/InvokeQueue.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/SafeCall.h"
#include "platform/runtime/Time.h"

void InvokeQueue::Schedule(Behaviour* owner, std::string name, double due, double rate,
                           std::function<void()> fn) {
    entries_.push_back(Entry{nextSeq_++, owner, std::move(name), due, rate, std::move(fn)});
}

void InvokeQueue::Cancel(const Behaviour* owner, const std::string* name) {
    for (Entry& e : entries_) {
        if (e.owner == owner && (!name || e.name == *name)) e.cancelled = true;
    }
    if (!running_) Compact();
}

bool InvokeQueue::IsInvoking(const Behaviour* owner, const std::string* name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.cancelled && e.owner == owner && (!name || e.name == *name);
    });
}

void InvokeQueue::RunDue(double now) {
    running_ = true;
    const double horizon = now + Time::kDueTolerance;
    // Earliest due first, then in scheduling order. Indexes stay valid: nothing is erased while
    // this runs, and calls only append.
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].cancelled && entries_[i].due <= horizon) due.push_back(i);
    }
    std::sort(due.begin(), due.end(), [&](std::size_t a, std::size_t b) {
        const Entry& x = entries_[a];
        const Entry& y = entries_[b];
        return x.due != y.due ? x.due < y.due : x.seq < y.seq;
    });
    for (std::size_t i : due) {
        Entry& e = entries_[i];
        if (e.cancelled) continue;  // cancelled by an earlier call in this frame
        std::function<void()> fn = e.fn;
        if (e.rate > 0.0) {
            // The next point of the rhythm after this frame; missed intervals are skipped.
            const double missed = std::floor((horizon - e.due) / e.rate);
            e.due += (missed + 1.0) * e.rate;
        } else {
            e.cancelled = true;
        }
        SafeCall("Invoke", fn);
    }
    running_ = false;
    Compact();
}

void InvokeQueue::Compact() {
    std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
}

void InvokeQueue::Clear() {
    entries_.clear();
}

std::size_t InvokeQueue::size() const {
    return entries_.size();
}
