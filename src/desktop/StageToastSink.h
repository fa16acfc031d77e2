#pragma once

#include <QPointer>

class UiStage;

// Shows the application's toasts (NativeCall::ShowToast) on the UI stage while it exists. The
// sink is removed again when this object goes, so a toast during shutdown is only logged.
class StageToastSink {
public:
    explicit StageToastSink(UiStage* stage);
    ~StageToastSink();
    StageToastSink(const StageToastSink&) = delete;
    StageToastSink& operator=(const StageToastSink&) = delete;

private:
    QPointer<UiStage> stage_;
};
