#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/runtime/SafeCall.h"

// A list of handlers for one event of a control: Add returns an id for Remove; Call runs every
// handler in the order added. Handlers added or removed while it runs take effect next time.
// A handler that throws is logged and the others still run: events come from Qt's event loop,
// which must never be unwound.
template <class... Args>
class UIEvent {
public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler handler) {
        handlers_.push_back({nextId_, std::move(handler)});
        return nextId_++;
    }
    void Set(Handler handler) {
        Clear();
        Add(std::move(handler));
    }
    void Remove(int id) {
        std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
    }
    void Clear() { handlers_.clear(); }
    bool empty() const { return handlers_.empty(); }
    std::size_t size() const { return handlers_.size(); }

    void Call(Args... args) const {
        const auto snapshot = handlers_;
        for (const auto& entry : snapshot) SafeCall("UI event handler", [&] { entry.handler(args...); });
    }

private:
    struct Entry {
        int id;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    int nextId_ = 1;
};
