#pragma once

#include <string>

// The message window of a start or a run that failed: the application's name, what went wrong
// and a Close button, in a small window of its own. Show() returns when the user closes it (or
// the application is told to quit, by a signal say).
class FailureWindow {
public:
    FailureWindow() = delete;

    static constexpr const char* kTitle = "Quillmar";
    static constexpr const char* kHeading = "Quillmar cannot go on";

    // False when the window could not be made (the message is then on stderr only). Events posted
    // before (a quit asked for while no event loop ran) are handled first, so they do not close it.
    static bool Show(const std::string& message);
};
