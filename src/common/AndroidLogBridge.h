#pragma once

#include <string>

// The log bridge of the device side: each error line is passed on through a new bridge object.
class AndroidLogBridge {
public:
    void showLog(const std::string& message);
};
