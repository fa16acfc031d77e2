#include "platform/ui_qt/UiMetrics.h"

UiMetrics& UiMetrics::instance() {
    static UiMetrics* metrics = new UiMetrics;  // lives as long as the process
    return *metrics;
}

void UiMetrics::SetScale(qreal scale) {
    if (scale == scale_ || scale <= 0) return;
    scale_ = scale;
    emit scaleChanged();
}
