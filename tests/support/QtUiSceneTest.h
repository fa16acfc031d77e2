#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQuickWindow>
#include <memory>

#include "platform/runtime/FakeClock.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui_qt/UiStage.h"

// What the fixtures of scenes on the real UI share: the fake clock, the window with its UI stage,
// stepping frames, and closing it all down again.
class QtUiSceneTest : public ::testing::Test {
protected:
    // One frame of the app: time moves, the runtime runs, then the UI steps.
    void Frame(double seconds = 0.02) {
        clock->Advance(seconds);
        Runtime::Frame();
        stage->Update();
    }
    void Frames(int count, double seconds = 0.02) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }
    // Lays out and draws one frame so positions are final.
    void Settle() {
        QCoreApplication::processEvents();
        window->grabWindow();
    }
    // Empties the UI root and its layers, ends the runtime (and the behaviours on it), then closes
    // the stage and the window.
    void CloseUi() {
        UIRoot::inst().RemoveChildren();
        for (UILayer l : {UILayer::MainPanel, UILayer::ColorSelector})
            UIRoot::inst().SetLayerContent(l, nullptr);
        Runtime::Reset();
        stage.reset();
        window.reset();
    }

    std::shared_ptr<FakeClock> clock;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<UiStage> stage;
};
