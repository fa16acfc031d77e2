#pragma once

#include <stdexcept>

// A file write that failed; the message names the path and the reason.
class FileWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
