#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "RenderTestWindow.h"
#include "platform/render/FrameLoop.h"
#include "platform/render/RuntimeActivity.h"
#include "platform/render/SceneChangeWatch.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/FakeClock.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Material.h"
#include "platform/scene/MeshFilter.h"
#include "platform/scene/MeshPrimitives.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/Screen.h"
#include "platform/texture/Texture2D.h"

namespace {

// Moves its object a little in each of its next `frames` Updates, then stays still.
class Mover final : public Behaviour {
public:
    int frames = 0;
    void Update() override {
        if (frames <= 0) return;
        --frames;
        transform()->Translate(Vector3(0.01f, 0, 0));
    }
};

// The frame loop of a real window driving a scene on the fake clock (each tick is 1/60 s), asking
// the scene's change watch whether to redraw. The figures are the redraws the loop asked for.
class FrameLoopRedrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HaveDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        clock_ = std::make_shared<FakeClock>();
        Runtime::Reset(clock_);
        Screen::SetSize(120, 160);
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag(Camera::kMainCameraTag);
        cameraObject->transform()->SetPosition(Vector3(0, 0, -3));
        cameraObject->AddComponent<Camera>();
        texture_ = std::make_shared<Texture2D>(8, 8);
        texture_->Apply();
        auto material = std::make_shared<Material>(ShaderKind::Skin, "skin");
        material->SetMainTexture(texture_);
        box_ = GameObject::Create("Box");
        box_->AddComponent<MeshFilter>(MeshPrimitives::Box());
        box_->AddComponent<MeshRenderer>(material);
        mover_ = box_->AddComponent<Mover>();

        window_ = MakeShownWindow(120, 160);
        loop_ = new FrameLoop(window_.get());
        loop_->SetFrameWork([this] {
            clock_->Advance(1.0 / 60.0);
            Runtime::Frame();
        });
        loop_->SetBusyCheck([] { return RuntimeActivity::Pending(); });
        loop_->SetChangeCheck([this] { return watch_.Changed(); });
        // The first look at the scene is a change: seen once, before the cases.
        RedrawsOfOneWakeUp();
    }
    void TearDown() override {
        window_.reset();
        Runtime::Reset();
    }

    // Wakes the loop and runs the event loop until it idles again; the redraws it asked for.
    std::uint64_t RedrawsOfOneWakeUp() {
        const std::uint64_t before = loop_->requestedFrames();
        const std::uint64_t ticked = loop_->frameCount();
        loop_->Wake();
        QElapsedTimer bound;
        bound.start();
        while ((!loop_->idle() || loop_->frameCount() == ticked) && bound.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        EXPECT_TRUE(loop_->idle()) << "the loop did not idle";
        return loop_->requestedFrames() - before;
    }

    std::shared_ptr<FakeClock> clock_;
    std::shared_ptr<Texture2D> texture_;
    GameObject* box_ = nullptr;
    Mover* mover_ = nullptr;
    std::unique_ptr<QQuickWindow> window_;
    FrameLoop* loop_ = nullptr;
    SceneChangeWatch watch_;
};

TEST_F(FrameLoopRedrawTest, NothingChangedNoRedrawOneChangeOneRedraw) {
    struct Case {
        const char* what;
        std::function<void()> edit;
        std::uint64_t redraws;
    };
    const Case cases[] = {
        {"a wake-up and nothing changed", [] {}, 0},
        {"the box moved", [this] { box_->transform()->SetLocalPosition(Vector3(0.2f, 0, 0)); }, 1},
        {"the box put where it stands", [this] { box_->transform()->SetLocalPosition(Vector3(0.2f, 0, 0)); },
         0},
        {"a texel written with its own colour",
         [this] {
             texture_->SetPixel32(1, 1, texture_->GetPixel32(1, 1));
             texture_->Apply();
         },
         0},
        {"a texel painted",
         [this] {
             texture_->SetPixel32(1, 1, Color32{250, 0, 0, 255});
             texture_->Apply();
         },
         1},
        {"the box hidden", [this] { box_->SetActive(false); }, 1},
        {"the box hidden again", [this] { box_->SetActive(false); }, 0},
    };
    for (const Case& c : cases) {
        c.edit();
        const std::uint64_t ticked = loop_->frameCount();
        EXPECT_EQ(RedrawsOfOneWakeUp(), c.redraws) << c.what;
        EXPECT_GE(loop_->frameCount() - ticked, static_cast<std::uint64_t>(FrameLoop::kMinSettleFrames))
            << c.what << ": the frames ran";
    }
}

// Something that moves by itself frame after frame gets one redraw per frame it moved in, and the
// loop goes idle a few frames after it stopped.
TEST_F(FrameLoopRedrawTest, AnObjectMovingForTenFramesCostsTenRedraws) {
    mover_->frames = 10;
    const std::uint64_t ticked = loop_->frameCount();
    EXPECT_EQ(RedrawsOfOneWakeUp(), 10u);
    EXPECT_EQ(loop_->frameCount() - ticked, 10u + FrameLoop::kMinSettleFrames - 1) << "the last move counts";
    EXPECT_EQ(mover_->frames, 0);
}

}  // namespace
