#include "common/NativeCall.h"

#include "platform/runtime/Debug.h"

namespace {

NativeCall::ToastSink& sink() {
    static NativeCall::ToastSink toastSink;
    return toastSink;
}

void show(const std::string& text) {
    if (sink()) {
        sink()(text);
        return;
    }
    Debug::Log("Toast: " + text);
}

}  // namespace

std::string NativeCall::ToastText(const char* msg) {
    if (msg == nullptr) return "null";
    if (*msg == '\0') return "empty";
    return msg;
}

void NativeCall::ShowToast(const char* msg) {
    show(ToastText(msg));
}

void NativeCall::ShowToast(const std::string& msg) {
    show(ToastText(msg.c_str()));
}

void NativeCall::ShowLog(const std::string& log, bool isShowToast) {
    if (isShowToast) ShowToast(log);
    Debug::Log(log);
}

void NativeCall::SetToastSink(ToastSink toastSink) {
    sink() = std::move(toastSink);
}
