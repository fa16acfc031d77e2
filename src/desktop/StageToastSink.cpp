/*
 * Routes NativeCall toasts to the stage, or to the log once the stage is destroyed; the callback
 * holds its own QPointer, not this object.
 */
#include "desktop/StageToastSink.h"

#include <QString>

#include "platform/runtime/Debug.h"
#include "platform/ui_qt/UiStage.h"
#include "common/NativeCall.h"

StageToastSink::StageToastSink(UiStage* stage) : stage_(stage) {
    NativeCall::SetToastSink([stage = stage_](const std::string& text) {
        if (!stage) {
            Debug::Log("Toast: " + text);
            return;
        }
        stage->ShowToast(QString::fromStdString(text));
    });
}

StageToastSink::~StageToastSink() {
    NativeCall::SetToastSink(nullptr);
}
