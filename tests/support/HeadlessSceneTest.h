#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/input/InputFeed.h"
#include "platform/runtime/FakeClock.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Time.h"
#include "platform/scene/Camera.h"
#include "platform/scene/MaterialLibrary.h"
#include "platform/scene/Screen.h"
#include "common/AndroidBridge.h"
#include "common/LoggingAndroidSide.h"

// What the headless editor-scene fixtures share: the runtime on a fake clock, touches through
// InputFeed, a 720 x 1280 screen, an empty material library, the logging platform side, the main
// camera at the origin looking along +z, and frames run with Runtime::Frame.
class HeadlessSceneTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    // The runtime, the input, the screen, the material library and the platform side, fresh.
    void StartScene(double startTime) {
        clock = std::make_shared<FakeClock>(startTime);
        Runtime::Reset(clock);
        InputFeed::Reset();
        Runtime::SetInputHook([] { InputFeed::BeginFrame(Time::timeAsDouble()); });
        Screen::SetSize(720, 1280);
        MaterialLibrary::Clear();
        androidSide = std::make_shared<LoggingAndroidSide>();
        AndroidBridge::SetSide(androidSide);
    }

    void AddMainCamera() {
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag(Camera::kMainCameraTag);
        camera = cameraObject->AddComponent<Camera>();
    }

    void StopScene() {
        AndroidBridge::SetSide(nullptr);
        Runtime::SetInputHook(nullptr);
        InputFeed::Reset();
        Runtime::Reset();
        MaterialLibrary::Clear();
    }

    void Frame(double seconds = kFrame) {
        clock->Advance(seconds);
        Runtime::Frame();
    }
    void Frames(int count, double seconds = kFrame) {
        for (int k = 0; k < count; ++k) Frame(seconds);
    }

    std::shared_ptr<FakeClock> clock;
    std::shared_ptr<LoggingAndroidSide> androidSide;
    Camera* camera = nullptr;
};
