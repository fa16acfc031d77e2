#pragma once

#include <functional>
#include <set>

#include <QObject>
#include <QPointF>

#include "platform/input/KeyCode.h"
#include "platform/math/MathTypes.h"
#include "platform/render/PointerTouchMapper.h"

class QQuickWindow;
class QEvent;
class QKeyEvent;
class QMouseEvent;
class QTouchEvent;
class QWheelEvent;

// Watches a window's pointer events (before its items see them) and feeds the input model: a press
// that starts on an interactive UI control stays with the UI; every other press becomes a touch of
// the view (through a PointerTouchMapper, one step per finger and frame). The mouse buttons and the
// pointer position are reported as they are. The UI receives every event as usual. Positions are
// converted to pixels with the origin at the bottom-left, y up.
// Key presses go to InputFeed::PushKey, except while a text field has the keyboard focus; a key
// the handler uses is kept from the UI.
class WindowInput : public QObject {
public:
    // True when the point (window coordinates, logical pixels) is on an interactive UI control.
    using UiHitTest = std::function<bool(QPointF)>;

    explicit WindowInput(QQuickWindow* window);
    ~WindowInput() override;

    void SetUiHitTest(UiHitTest test) { uiHitTest_ = std::move(test); }
    // Called after every pointer event, so the frame loop can wake up.
    void SetActivityCallback(std::function<void()> callback) { activity_ = std::move(callback); }

    PointerTouchMapper& mapper() { return mapper_; }
    // Hands this frame's touch steps and the pointer to InputFeed and publishes the frame's input
    // (InputFeed::BeginFrame). The runtime's input hook calls it at the start of every frame.
    void FeedFrame(double frameTime);
    // A finger is down or input waits for a frame.
    bool busy() const;
    // The mouse pointer in pixels (bottom-left origin).
    Vector2 pointerPosition() const { return pointer_; }
    Vector2 ToPixels(QPointF logical) const;
    // Our key for a Qt key (Qt::Key_...), KeyCode::None when we have none for it.
    static KeyCode KeyFor(int qtKey);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnMouse(QMouseEvent* event);
    void OnWheel(QWheelEvent* event);
    void OnTouch(QTouchEvent* event);
    // True when the key was used.
    bool OnKey(QKeyEvent* event);
    bool TextFieldHasFocus() const;
    bool OnUi(QPointF position) const { return uiHitTest_ && uiHitTest_(position); }

    QQuickWindow* window_;
    PointerTouchMapper mapper_;
    UiHitTest uiHitTest_;
    std::function<void()> activity_;
    Vector2 pointer_{0.0f};
    std::set<int> uiPoints_;  // touch points that started on the UI
};
