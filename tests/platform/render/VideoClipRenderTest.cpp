#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "RenderTestWindow.h"
#include "platform/runtime/FakeClock.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UILoader.h"
#include "platform/ui/UIPackage.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/VideoPlayer.h"
#include "platform/ui_qt/UIObjectImpl.h"
#include "platform/ui_qt/UiStage.h"

namespace {

// The largest difference of one channel between two pictures of the same size.
int Difference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

// A clip played into the picture area of a guide window on a real window: what is drawn there
// changes from one shown frame to a later one, and after one run of the clip it is the first
// picture again.
TEST(VideoClipRenderTest, AClipPlaysInThePictureAreaOfARealWindowAndLoopsBack) {
    if (!HaveDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    RenderTestApp();
    auto clock = std::make_shared<FakeClock>(10.0);
    Runtime::Reset(clock);
    QQmlEngine engine;
    auto window = MakeShownWindow(360, 640);
    auto stage = std::make_unique<UiStage>(window.get(), &engine);
    ASSERT_EQ(UIPackage::AddPackage("FGUI/Quillmar"), "Quillmar");
    auto page = UIPackage::CreateObject("Quillmar", "h_GestureGuide");
    ASSERT_NE(page, nullptr);
    page->MakeFullScreen();
    UIRoot::inst().AddChild(page);
    UILoader* area = page->GetLoader("zoom1");
    ASSERT_NE(area, nullptr);
    area->SetVisible(true);

    VideoPlayer* player = GameObject::Create("Player")->AddComponent<VideoPlayer>();
    player->SetClip("Video/v_2");
    player->Play();
    auto frame = [&](double seconds) {
        clock->Advance(seconds);
        Runtime::Frame();
        stage->Update();
    };
    frame(0.3);  // prepared, playing, past the window's opening
    ASSERT_TRUE(player->isPlaying());
    area->SetTexture(player->texture());
    QQuickItem* item = area->impl().item;
    const QRect rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toRect();
    ASSERT_GT(rect.width(), 100);
    auto shown = [&] { return window->grabWindow().copy(rect); };
    const QImage first = shown();

    bool changed = false;
    for (int i = 0; i < 200 && player->loopsCompleted() == 0; ++i) {
        frame(0.1);
        if (player->loopsCompleted() == 0 && !changed) changed = Difference(shown(), first) > 16;
    }
    EXPECT_TRUE(changed) << "the picture moves";
    ASSERT_EQ(player->loopsCompleted(), 1);
    EXPECT_LE(Difference(shown(), first), 2) << "the first picture again";

    page->Dispose();
    Runtime::Reset();
    stage.reset();
    window.reset();
}

}  // namespace
