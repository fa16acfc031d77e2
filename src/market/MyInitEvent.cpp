/*
 * Stores listeners under rising integer handles, which are not reused after a removal, and passes
 * each a state.
 */
#include "market/MyInitEvent.h"

#include <algorithm>

int MyInitEvent::AddListener(Listener listener) {
    const int handle = nextHandle_++;
    listeners_.emplace_back(handle, std::move(listener));
    return handle;
}

void MyInitEvent::RemoveListener(int handle) {
    std::erase_if(listeners_, [handle](const auto& entry) { return entry.first == handle; });
}

void MyInitEvent::RemoveAllListeners() {
    listeners_.clear();
}

void MyInitEvent::Invoke(int state) {
    // Iterates over a copy, since a listener that changes listeners_ would invalidate the loop's
    // iterators.
    const auto listeners = listeners_;
    for (const auto& [handle, listener] : listeners) {
        if (listener) listener(state);
    }
}
