#pragma once

#include <functional>
#include <string>

// The one way a short message is shown to the user, and the log line that may go with it.
// The window layer registers the sink that shows toasts; until then a toast is only logged.
class NativeCall {
public:
    NativeCall() = delete;

    using ToastSink = std::function<void(const std::string& text)>;

    // Shows msg; the empty text shows "empty", a missing one (nullptr) "null".
    static void ShowToast(const char* msg);
    static void ShowToast(const std::string& msg);
    // Always logs; also shows a toast when isShowToast.
    static void ShowLog(const std::string& log, bool isShowToast);

    // nullptr restores the logging default.
    static void SetToastSink(ToastSink sink);
    // The text ShowToast shows for msg.
    static std::string ToastText(const char* msg);
};
