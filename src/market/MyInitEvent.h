#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

// The event of the app-information bootstrap: its listeners take one state (see InitAppInfoLogic).
class MyInitEvent {
public:
    using Listener = std::function<void(int state)>;

    // Returns a handle for RemoveListener.
    int AddListener(Listener listener);
    void RemoveListener(int handle);
    void RemoveAllListeners();
    // Calls the listeners in the order they were added; one added or removed by a listener takes
    // effect from the next Invoke.
    void Invoke(int state);
    std::size_t listenerCount() const { return listeners_.size(); }

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int nextHandle_ = 1;
};
