#pragma once

#include <QObject>

// Screen facts for QML, as the singleton UiMetrics: the scale from design pixels to window
// pixels. Popups (drop-down lists) live outside the scaled design root and scale by it.
class UiMetrics : public QObject {
    Q_OBJECT
    Q_PROPERTY(qreal scale READ scale NOTIFY scaleChanged)
public:
    static UiMetrics& instance();
    qreal scale() const { return scale_; }
    void SetScale(qreal scale);

signals:
    void scaleChanged();

private:
    UiMetrics() = default;
    qreal scale_ = 1.0;
};
