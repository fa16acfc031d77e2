/*
 * Checks that toasts raised through NativeCall appear on the stage while a sink exists, disappear
 * in time, and stay away once the sink is gone. Time comes from a fake clock, so a test moves it
 * by hand and then runs one frame before looking at the toast item.
 */
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

#include <gtest/gtest.h>

#include "DeviceTestApp.h"
#include "desktop/StageToastSink.h"
#include "platform/runtime/FakeClock.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui_qt/UiStage.h"
#include "common/NativeCall.h"

namespace {

class StageToastSinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        DeviceTestApp();
        clock_ = std::make_shared<FakeClock>();
        Runtime::Reset(clock_);
        engine_ = std::make_unique<QQmlEngine>();
        window_ = std::make_unique<QQuickWindow>();
        window_->resize(450, 800);
        stage_ = std::make_unique<UiStage>(window_.get(), engine_.get());
    }
    // The stage was built on the window and the engine, so it is released before them. The last
    // reset takes the fake clock out of the runtime again.
    void TearDown() override {
        stage_.reset();
        window_.reset();
        engine_.reset();
        Runtime::Reset();
    }

    // The clock moves first, so the runtime's frame sees the new time, and the stage updates last
    // to show what that frame changed.
    void Frame(double seconds) {
        clock_->Advance(seconds);
        Runtime::Frame();
        stage_->Update();
    }

    QString ShownText() const { return stage_->toastItem()->property("text").toString(); }
    bool Shown() const { return stage_->toastItem()->isVisible(); }

    std::shared_ptr<FakeClock> clock_;
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQuickWindow> window_;
    std::unique_ptr<UiStage> stage_;
};

TEST_F(StageToastSinkTest, ToastsOfTheAppShowOnTheStageWithTheirTexts) {
    ASSERT_NE(stage_->toastItem(), nullptr);
    StageToastSink sink(stage_.get());
    struct Case {
        const char* message;
        const char* shown;
    };
    const Case cases[] = {{"Save photo success!", "Save photo success!"}, {"", "empty"}, {nullptr, "null"}};
    // One sink serves all the cases, so a new message has to replace the toast still showing from
    // the case before.
    for (const auto& c : cases) {
        NativeCall::ShowToast(c.message);
        Frame(0.016);
        EXPECT_TRUE(Shown()) << c.shown;
        EXPECT_EQ(ShownText().toStdString(), c.shown);
    }
}

TEST_F(StageToastSinkTest, AToastGoesAwayAfterTwoSeconds) {
    StageToastSink sink(stage_.get());
    NativeCall::ShowToast(std::string("Link copied"));
    Frame(0.016);
    ASSERT_TRUE(Shown());
    // After this frame the toast is 1.516 seconds old and must still show; the next 0.6 seconds
    // make it 2.116, past the limit of two.
    Frame(1.5);
    EXPECT_TRUE(Shown());
    Frame(0.6);
    EXPECT_FALSE(Shown());
}

TEST_F(StageToastSinkTest, WithoutTheSinkAToastNoLongerReachesTheStage) {
    { StageToastSink sink(stage_.get()); }
    // The sink lived only inside the braces above, so it is already destroyed when this toast is
    // raised.
    NativeCall::ShowToast(std::string("after the sink"));
    Frame(0.016);
    EXPECT_NE(UIRoot::inst().toastText(), "after the sink");
}

}  // namespace
