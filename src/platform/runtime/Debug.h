#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

enum class LogType { Log, Warning, Error, Exception };

// The application log. Every message goes to stderr (unless switched off) and to every
// registered callback, in registration order, on the calling (main) thread. Debug messages (the
// calls to the device side and the like) reach the callbacks as plain lines, and stderr only
// while verbose output is on.
class Debug {
public:
    using Callback = std::function<void(const std::string& message, const std::string& stackTrace, LogType)>;

    static void Log(std::string_view message);
    static void LogDebug(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(const std::exception& e);
    static void LogException(std::string_view message);

    // Returns a handle for RemoveLogCallback.
    static int AddLogCallback(Callback callback);
    static void RemoveLogCallback(int handle);
    static void SetStderrEnabled(bool enabled);
    // Debug messages on stderr too (off by default).
    static void SetVerbose(bool verbose);
    static bool verbose();
};
