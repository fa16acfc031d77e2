/*
 * Filters the window's events and turns them into input for the scene. Mouse, wheel and touch
 * events are converted to pixels and go to mapper_, whose touch operations FeedFrame replays into
 * InputFeed once per call; mouse buttons and key presses go to InputFeed as they arrive. Presses,
 * wheel turns and new touches over the UI are kept from the mapper. Handled events also call
 * activity_, which wakes the frame loop.
 */
#include "platform/render/WindowInput.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTouchEvent>
#include <QWheelEvent>

#include "platform/input/InputFeed.h"
#include "platform/runtime/Time.h"

namespace {

// Gives 0, 1 and 2 for left, right and middle; -1 marks a button that OnMouse does not report.
int ButtonIndex(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return 0;
        case Qt::RightButton:
            return 1;
        case Qt::MiddleButton:
            return 2;
        default:
            return -1;
    }
}

// A run of keys that is consecutive in both Qt's codes and KeyCode, so one offset maps them all.
struct KeyRange {
    int firstQtKey;
    int lastQtKey;
    KeyCode first;
};
constexpr KeyRange kKeyRanges[] = {
    {Qt::Key_A, Qt::Key_Z, KeyCode::A},
    {Qt::Key_0, Qt::Key_9, KeyCode::Alpha0},
};

struct KeyPair {
    int qtKey;
    KeyCode key;
};
// Keys that do not form a run, matched one by one; Return and the keypad's Enter share one code.
constexpr KeyPair kKeyPairs[] = {
    {Qt::Key_Escape, KeyCode::Escape}, {Qt::Key_Return, KeyCode::Return},
    {Qt::Key_Enter, KeyCode::Return},  {Qt::Key_Tab, KeyCode::Tab},
    {Qt::Key_Space, KeyCode::Space},   {Qt::Key_Backspace, KeyCode::Backspace},
    {Qt::Key_Delete, KeyCode::Delete}, {Qt::Key_Up, KeyCode::Up},
    {Qt::Key_Down, KeyCode::Down},     {Qt::Key_Left, KeyCode::Left},
    {Qt::Key_Right, KeyCode::Right},   {Qt::Key_F5, KeyCode::F5},
};

}  // namespace

WindowInput::WindowInput(QQuickWindow* window)
    : QObject(window), window_(window), mapper_(static_cast<float>(window->devicePixelRatio())) {
    // Set before the filter is installed, so the mapper has its clock when the first event comes.
    mapper_.SetClock([] { return Time::realtimeSinceStartupAsDouble(); });
    window->installEventFilter(this);
}

WindowInput::~WindowInput() = default;

// Scales logical units to device pixels and flips y, since Qt counts from the top and the result
// from the bottom: with a height of 600 and a ratio of 2, (10, 20) becomes (20, 1160).
Vector2 WindowInput::ToPixels(QPointF logical) const {
    const double ratio = window_->devicePixelRatio();
    return Vector2(static_cast<float>(logical.x() * ratio),
                   static_cast<float>((window_->height() - logical.y()) * ratio));
}

// Returns true only for a key press that InputFeed used, which stops the event there. OnKey calls
// activity_ itself, so that case returns directly.
bool WindowInput::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            OnMouse(static_cast<QMouseEvent*>(event));
            break;
        case QEvent::Wheel:
            OnWheel(static_cast<QWheelEvent*>(event));
            break;
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            OnTouch(static_cast<QTouchEvent*>(event));
            break;
        case QEvent::KeyPress:
            return OnKey(static_cast<QKeyEvent*>(event));
        // A hidden window may not get the releases of what is still held, so every running gesture
        // is cancelled.
        case QEvent::Hide:
            mapper_.CancelAll();
            break;
        default:
            return false;
    }
    if (activity_) activity_();
    return false;  // the UI sees every event as well
}

void WindowInput::OnMouse(QMouseEvent* event) {
    // Mouse events made up from touches: the touches themselves already count.
    if (event->pointingDevice() && event->pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen) {
        return;
    }
    // Read again on each mouse event, because the ratio can change when the window moves to
    // another screen.
    mapper_.SetDevicePixelRatio(static_cast<float>(window_->devicePixelRatio()));
    const Vector2 pixels = ToPixels(event->position());
    pointer_ = pixels;
    // Comes before the UI test, so the button state in InputFeed also follows presses made over
    // the UI.
    if (event->type() != QEvent::MouseMove && ButtonIndex(event->button()) >= 0) {
        InputFeed::SetMouseButton(ButtonIndex(event->button()), event->type() == QEvent::MouseButtonPress);
    }
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (OnUi(event->position())) return;
            if (event->button() == Qt::LeftButton) mapper_.LeftPress(pixels);
            if (event->button() == Qt::RightButton) mapper_.RightPress(pixels);
            break;
        // Releases skip the UI test: a drag begun in the scene must end even when the pointer is
        // over the UI by then.
        case QEvent::MouseButtonRelease:
            if (event->button() == Qt::LeftButton) mapper_.LeftRelease(pixels);
            if (event->button() == Qt::RightButton) mapper_.RightRelease(pixels);
            break;
        default:
            mapper_.PointerMove(pixels);
            break;
    }
}

void WindowInput::OnWheel(QWheelEvent* event) {
    if (OnUi(event->position())) return;
    // Qt reports 120 units for one step of a common wheel, so 240 gives 2 notches and -60 gives
    // -0.5.
    const float notches = static_cast<float>(event->angleDelta().y()) / 120.0f;
    mapper_.Wheel(ToPixels(event->position()), notches);
}

// A finger belongs to the side it was pressed on until it is lifted. uiPoints_ holds the ids
// pressed over the UI, and their moves and releases are withheld from the mapper wherever the
// finger goes.
void WindowInput::OnTouch(QTouchEvent* event) {
    if (event->type() == QEvent::TouchCancel) {
        mapper_.CancelAll();
        uiPoints_.clear();
        return;
    }
    for (const QEventPoint& point : event->points()) {
        const int id = point.id();
        const Vector2 pixels = ToPixels(point.position());
        switch (point.state()) {
            case QEventPoint::Pressed:
                if (OnUi(point.position())) {
                    uiPoints_.insert(id);
                } else {
                    mapper_.TouchBegin(id, pixels);
                }
                break;
            case QEventPoint::Updated:
                if (!uiPoints_.count(id)) mapper_.TouchMove(id, pixels);
                break;
            case QEventPoint::Released:
                // erase returns 1 for a UI finger, which also frees its id for a later touch, and
                // 0 for one the mapper knows.
                if (!uiPoints_.erase(id)) mapper_.TouchEnd(id, pixels);
                break;
            default:
                break;
        }
    }
}

// Hands over the mapper's touch operations in order, each with its own time, then the last mouse
// position. BeginFrame comes last, so all of this is in place when the input frame starts.
void WindowInput::FeedFrame(double frameTime) {
    for (const TouchOp& op : mapper_.TakeFrame()) {
        switch (op.action) {
            case TouchAction::Begin:
                InputFeed::BeginTouch(op.fingerId, op.position, op.time);
                break;
            case TouchAction::Move:
                InputFeed::MoveTouch(op.fingerId, op.position, op.time);
                break;
            case TouchAction::End:
                InputFeed::EndTouch(op.fingerId, op.position, op.time);
                break;
            case TouchAction::Cancel:
                InputFeed::CancelTouch(op.fingerId);
                break;
        }
    }
    InputFeed::SetPointerPosition(pointer_);
    InputFeed::BeginFrame(frameTime);
}

bool WindowInput::busy() const {
    return mapper_.busy() || InputFeed::busy();
}

// Tries the runs first, then the single pairs; an unlisted key gives KeyCode::None, which OnKey
// leaves to the UI.
KeyCode WindowInput::KeyFor(int qtKey) {
    for (const KeyRange& r : kKeyRanges) {
        // Key_C lies 2 after Key_A, so it becomes the KeyCode 2 after A.
        if (qtKey >= r.firstQtKey && qtKey <= r.lastQtKey)
            return static_cast<KeyCode>(static_cast<int>(r.first) + (qtKey - r.firstQtKey));
    }
    for (const KeyPair& p : kKeyPairs) {
        if (p.qtKey == qtKey) return p.key;
    }
    return KeyCode::None;
}

// inherits compares class names along the base classes, so controls derived from these two text
// items count as well. No focused item means no text field.
bool WindowInput::TextFieldHasFocus() const {
    const QQuickItem* focus = window_->activeFocusItem();
    return focus && (focus->inherits("QQuickTextInput") || focus->inherits("QQuickTextEdit"));
}

bool WindowInput::OnKey(QKeyEvent* event) {
    // Typing belongs to the field being typed in; the frame loop still wakes, since the UI may act
    // on it at once (Enter submits a search).
    if (TextFieldHasFocus()) {
        if (activity_) activity_();
        return false;
    }
    KeyEvent key;
    key.key = KeyFor(event->key());
    // Returns before activity_, so an unmapped key does not wake the frame loop from here.
    if (key.key == KeyCode::None) return false;
    key.text = event->text().toStdString();
    const Qt::KeyboardModifiers mods = event->modifiers();
    key.ctrl = mods.testFlag(Qt::ControlModifier);
    key.shift = mods.testFlag(Qt::ShiftModifier);
    key.alt = mods.testFlag(Qt::AltModifier);
    key.repeat = event->isAutoRepeat();
    const bool used = InputFeed::PushKey(key);
    if (used) event->accept();
    // An unused press is reported in the next frame, so the frame loop wakes for it too.
    if (activity_) activity_();
    // True keeps a used key from the UI; false lets the window handle it as usual.
    return used;
}
