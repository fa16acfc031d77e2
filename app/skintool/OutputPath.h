#pragma once

#include <string>

// Where an output file may be written. A new name, or an existing regular file, is written as it
// is; a symbolic link that leads to a regular file is written at the file it leads to (the link
// stays). Anything else that exists at the path (a folder, a FIFO, a device such as /dev/null, a
// link to one of these, a dangling link or a link loop) is refused, so the atomic writer's rename
// never replaces it. A missing folder is named as the reason up front.
class OutputPath {
public:
    OutputPath() = delete;

    struct Resolved {
        std::string target;  // the file to write when ok()
        std::string error;   // one line: the path and why it is refused
        bool ok() const { return error.empty(); }
    };

    static Resolved Resolve(const std::string& path);
};
