/*
 * Sends Qt mouse, wheel and key events to a real window and checks what the engine's Input reports
 * after each fed frame. WindowInput collects the events as they arrive and passes them on only in
 * FeedFrame, as touches with phases; a hit test decides whether the UI or the view gets a pointer
 * event. Input is global, so it is reset before and after each test. A test sends its events first
 * and then calls Frame once for each phase it expects.
 */
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QPointingDevice>
#include <QQuickWindow>
#include <QWheelEvent>
#include <memory>

#include <gtest/gtest.h>

#include "RenderTestWindow.h"
#include "platform/input/Input.h"
#include "platform/input/InputFeed.h"
#include "platform/render/WindowInput.h"

namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 400;

// A real window whose left 100 pixels stand for an interactive UI control.
class WindowInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HaveDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        InputFeed::Reset();
        window_ = MakeShownWindow(kWidth, kHeight);
        input_ = new WindowInput(window_.get());
        // Stands in for the UI's own hit test: x = 50 is on the control, while x = 200 is on the
        // view.
        input_->SetUiHitTest([](QPointF at) { return at.x() < 100; });
        // Counts how often the window asks for the frame loop to run; the tests compare it with
        // the number of events sent.
        input_->SetActivityCallback([this] { ++activity_; });
    }
    void TearDown() override {
        // The window is destroyed before the feed is reset, so nothing it still reports on closing
        // is left over for the next test.
        window_.reset();
        InputFeed::Reset();
    }

    // For a press or a move, `button` is also the button held down; after a release none is held.
    // sendEvent delivers at once, so the handlers have run when this returns.
    void Mouse(QEvent::Type type, Qt::MouseButton button, QPointF at) {
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, at, window_->mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(window_.get(), &event);
    }
    // The angle is in eighths of a degree, so 120 is one notch of a usual wheel, 15 degrees.
    void Wheel(QPointF at, int angle) {
        QWheelEvent event(at, window_->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window_.get(), &event);
    }
    // The time moves on before it is fed, so the first frame comes at 0.016 and no two frames
    // share a time.
    void Frame() { input_->FeedFrame(time_ += 0.016); }

    // Window points count down from the top, while touches are in device pixels counted up from
    // the bottom. With a ratio of 1, (200, 50) becomes (200, 350); with a ratio of 2 it becomes
    // (400, 700).
    Vector2 Pixels(QPointF at) const {
        const float ratio = static_cast<float>(window_->devicePixelRatio());
        return Vector2(static_cast<float>(at.x()) * ratio, static_cast<float>(kHeight - at.y()) * ratio);
    }

    std::unique_ptr<QQuickWindow> window_;
    WindowInput* input_ = nullptr;
    int activity_ = 0;
    double time_ = 0;
};

// Press and release both arrive before the first frame, yet neither is lost: they are spread over
// two frames as Began and Ended, and the touch is gone in the third.
TEST_F(WindowInputTest, ALeftClickOnTheViewIsOneTapAtBottomLeftPixels) {
    const QPointF at(200, 50);
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, at);
    Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, at);
    EXPECT_EQ(activity_, 2);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Pixels(at));
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(input_->busy());
}

// The place of the press decides who owns the whole drag, so leaving the control with the button
// held starts no touch on the view.
TEST_F(WindowInputTest, APressThatStartsOnTheUiStaysWithTheUi) {
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, QPointF(50, 200));
    Mouse(QEvent::MouseMove, Qt::LeftButton, QPointF(250, 200));  // dragged out over the view
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(Input::GetMouseButton(0)) << "the button itself is still reported";
    Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, QPointF(250, 200));
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    Wheel(QPointF(50, 200), 120);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0) << "a wheel over the UI scrolls the UI, not the view";
}

TEST_F(WindowInputTest, TheWheelPinchesAndTheRightButtonPansTheView) {
    struct Case {
        const char* name;
        bool wheel;
        float expectedDot;  // sign of the dot product of the two fingers' movements
    };
    // Two fingers moving apart or together point in opposite directions, a dot product of -1; two
    // fingers panning move the same way, which gives 1.
    const Case cases[] = {{"wheel", true, -1.0f}, {"right drag", false, 1.0f}};
    for (const auto& c : cases) {
        const QPointF at(200, 200);
        if (c.wheel) {
            Wheel(at, 120);
        } else {
            Mouse(QEvent::MouseButtonPress, Qt::RightButton, at);
        }
        Frame();
        ASSERT_EQ(Input::touchCount(), 2) << c.name;
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began) << c.name;
        // The drag needs a real movement before its second frame. With no movement the deltas
        // would be zero, and normalizing them gives no valid number to compare. The wheel supplies
        // its own movement.
        if (!c.wheel) Mouse(QEvent::MouseMove, Qt::RightButton, QPointF(230, 180));
        Frame();
        ASSERT_EQ(Input::touchCount(), 2) << c.name;
        const Vector2 a = Input::GetTouch(0).deltaPosition;
        const Vector2 b = Input::GetTouch(1).deltaPosition;
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved) << c.name;
        EXPECT_NEAR(glm::dot(glm::normalize(a), glm::normalize(b)), c.expectedDot, 1e-4) << c.name;
        // The right drag lasts until its button is released, while the wheel's pinch ends by
        // itself after its movement.
        if (!c.wheel) Mouse(QEvent::MouseButtonRelease, Qt::RightButton, QPointF(230, 180));
        Frame();
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended) << c.name;
        Frame();
        EXPECT_EQ(Input::touchCount(), 0) << c.name;
    }
}

TEST_F(WindowInputTest, HidingTheWindowCancelsAHeldTouch) {
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, QPointF(200, 200));
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    // No release event is sent, so the touch has to be ended by the hiding itself. It is still
    // reported for one more frame, as Canceled and not Ended, so that it is not taken for a
    // finished tap.
    window_->hide();
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
}

TEST_F(WindowInputTest, AKeyTypedIntoATextFieldStaysThereAndStillWakesTheFrameLoop) {
    int pushed = 0;
    // Counts the keys that get past the text field to the engine; none should.
    InputFeed::SetKeyHandler([&pushed](const KeyEvent&) {
        ++pushed;
        return true;
    });
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nTextInput { width: 200; height: 40; focus: true }", QUrl());
    std::unique_ptr<QQuickItem> field(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_NE(field, nullptr) << component.errorString().toStdString();
    // The parent item only places the field in the window's scene; the unique_ptr still owns it.
    field->setParentItem(window_->contentItem());
    field->forceActiveFocus();
    QCoreApplication::processEvents();
    // Without the focus the key would not go to the field, and the checks below would say nothing
    // about typing.
    ASSERT_EQ(window_->activeFocusItem(), field.get());
    // Enter in a field may start work at once (a search): the frame loop must run for it.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QCoreApplication::sendEvent(window_.get(), &enter);
    // The key press wakes the frame loop once even though the field keeps the key for itself.
    EXPECT_EQ(activity_, 1);
    EXPECT_EQ(pushed, 0);
    // Takes the field out of the window's scene before the field, the component and the engine are
    // destroyed at the end of the test; the window lives on until TearDown.
    field->setParentItem(nullptr);
}

}  // namespace
