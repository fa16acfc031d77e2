#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <memory>
#include <string>

#include "platform/runtime/FakeClock.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui_qt/UIObjectImpl.h"
#include "platform/ui/UIPackage.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui_qt/UiStage.h"
#include "support/QtUiTestEnvironment.h"

// The real UI on an offscreen Qt Quick window (450 x 800 pixels: the 720 x 1280 design at
// 0.625), the runtime on a fake clock, the package and the test windows added.
class UiTest : public ::testing::Test {
protected:
    static QGuiApplication& app() { return QtUiTestEnvironment::App("ui_tests"); }
    static QQmlEngine& engine() { return QtUiTestEnvironment::Engine(); }

    void SetUp() override {
        app();
        clock_ = std::make_shared<FakeClock>();
        Runtime::Reset(clock_);
        UIRoot::inst().RemoveChildren();
        ASSERT_EQ(UIPackage::AddPackage("FGUI/Quillmar"), "Quillmar");
        ASSERT_EQ(UIPackage::AddPackage(QUILLMAR_SOURCE_DIR "/tests/platform/ui/fixtures/UiTest"), "UiTest");
        QtUiTestEnvironment::OpenWindow(window_, stage_);
        Settle();
    }

    void TearDown() override {
        UIRoot::inst().RemoveChildren();
        for (UILayer l : {UILayer::MainPanel, UILayer::ColorSelector})
            UIRoot::inst().SetLayerContent(l, nullptr);
        stage_.reset();
        window_.reset();
        Runtime::Reset();
    }

    // Lays out and draws one frame so positions are final (layouts settle when drawn).
    void Settle() {
        QCoreApplication::processEvents();
        window_->grabWindow();
    }

    // One frame of the app: time moves, the runtime runs, then the UI steps.
    void Frame(double seconds) {
        clock_->Advance(seconds);
        Runtime::Frame();
        stage_->Update();
    }

    // A window of the test package, shown on the UI root.
    std::shared_ptr<UIComponent> Show(const std::string& name, const std::string& package = "UiTest") {
        auto window = UIPackage::CreateObject(package, name);
        EXPECT_NE(window, nullptr) << name;
        if (!window) return window;
        window->MakeFullScreen();
        UIRoot::inst().AddChild(window);
        Frame(0.25);  // past the opening
        Settle();
        return window;
    }

    // The window point at the centre of an element.
    QPoint CentreOf(const UIObject* object) const {
        QQuickItem* item = object->impl().item;
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }

    void ClickAt(QPoint point) {
        QTest::mouseClick(window_.get(), Qt::LeftButton, Qt::NoModifier, point);
        QCoreApplication::processEvents();
    }

    std::shared_ptr<FakeClock> clock_;
    std::unique_ptr<QQuickWindow> window_;
    std::unique_ptr<UiStage> stage_;
};
