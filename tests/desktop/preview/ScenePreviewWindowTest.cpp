/*
 * Opens the real scene preview through the device side and checks the drawn pixels, the reuse of
 * the window, its parent and the ways to close it. Each test writes a skin of known flat colours
 * to the path the app reads, starts the preview, stops the turning and grabs the window. The
 * preview projects points of the model to window positions, which tell the test where to look in
 * the grabbed image. A real display is needed, and without one the tests are skipped.
 */
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "../../support/QtRenderTestEnvironment.h"
#include "common/Config.h"
#include "common/NativeCall.h"
#include "desktop/DesktopAndroidSide.h"
#include "desktop/ScenePreviewWindow.h"
#include "engine/SkinLayout.h"
#include "platform/runtime/Application.h"
#include "platform/texture/PngCodec.h"
#include "platform/texture/Texture2D.h"
#include "views3d/CharacterModelLayout.h"

namespace {

// The render loop and the graphics API have to be chosen before the application and the first
// window exist, so both are set inside the initialiser, which runs once. The basic loop draws on
// the main thread. argc and argv are static because QGuiApplication keeps referring to them.
QGuiApplication& PreviewTestApp() {
    static int argc = 1;
    static char name[] = "preview_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        qputenv("QSG_RENDER_LOOP", "basic");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
        return new QGuiApplication(argc, argv);
    }();
    return *app;
}

// Sums the differences of red, green and blue and ignores alpha. A drawn (216, 44, 42) against
// kRed (220, 40, 40) gives 4 + 4 + 2 = 10, within the tolerance of 12 used below, while kGrey
// would be 260 away.
int Distance(QRgb a, Color32 b) {
    return std::abs(qRed(a) - b.r) + std::abs(qGreen(a) - b.g) + std::abs(qBlue(a) - b.b);
}

// A skin whose head front is one colour and everything else of the base layer another; the
// overlay stays clear.
void WriteSkin(const std::string& path, int size, bool slim, Color32 face, Color32 rest) {
    Texture2D skin(size, size);
    const int ratio = SkinLayout::RatioFor(size);
    for (std::size_t i = 0; i < kSkinPartsCount; ++i) {
        // The table's flag asks for the classic arms, hence the negation. Its rectangles are in
        // unscaled units and are brought to the size of this skin.
        const SkinElement rect = SkinLayout::PartsTable(!slim)[SkinPartAt(i)].Scaled(ratio);
        const Color32 colour = SkinPartAt(i) == SkinParts::FACE ? face : rest;
        for (int y = rect.GetY(); y < rect.GetY() + rect.GetHeigth(); ++y) {
            for (int x = rect.GetX(); x < rect.GetX() + rect.GetWidth(); ++x) skin.SetPixel32(x, y, colour);
        }
    }
    ASSERT_EQ(PngCodec::Save(skin, path), "");
}

// The desktop device side as the application has it, over a data folder of this test's own, with
// the scene pictures written where the editor writes them.
class ScenePreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        // The skip comes before the application is made, since Qt's X11 platform ends the process
        // when it cannot connect to a display.
        if (!display || !*display) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        PreviewTestApp();
        NativeCall::SetToastSink([this](const std::string& text) { toasts_.push_back(text); });
        const std::string data = std::string(QUILLMAR_TEST_TMP) + "/" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The folder carries the test's name; clearing it keeps a picture from an earlier run from
        // being shown in place of the one written now.
        QDir(QString::fromStdString(data)).removeRecursively();
        QDir().mkpath(QString::fromStdString(data + "/Skin"));
        Application::SetFolders(data, data + "/cache");
        side_ = std::make_unique<DesktopAndroidSide>(nullptr);
    }
    // Runs after a skipped SetUp too; side_ is then still null and resetting it does nothing.
    void TearDown() override {
        side_.reset();
        NativeCall::SetToastSink(nullptr);
    }

    // Runs the event loop for a while, timers included.
    static void Wait(int milliseconds) {
        QEventLoop loop;
        QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
        loop.exec();
    }

    // Twenty short rounds let events that raise further events finish. Objects waiting in
    // deleteLater are not freed by processEvents at this level, so their delete events are sent
    // explicitly.
    static void Settle() {
        for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Opens the preview of `model`, holds it facing the viewer and returns the drawn window.
    QImage OpenStill(const std::string& model) {
        // Returns a null image when no window came up, so callers check the preview or the image
        // before reading pixels.
        side_->starGame(model);
        ScenePreviewWindow* preview = side_->preview();
        if (!preview || !preview->window()) return {};
        preview->SetTurning(false);
        // A window that is not on the screen yet may have nothing drawn to grab.
        QtRenderTestEnvironment::WaitExposed(preview->window());
        return preview->window()->grabWindow();
    }

    // Where the middle of the head's front shows.
    QPoint HeadFront() const {
        // Starts at the centre of the head and moves half its depth along z to reach the front
        // face; a depth of 8 would move the point by 4. The classic layout is used for the slim
        // model as well. The projection comes from the current preview, so one must be open.
        const CharacterPartInfo* head = CharacterModelLayout::FindPart(true, "Head");
        const Vector3 front = head->centreTexels + Vector3(0.0f, 0.0f, head->sizeTexels.z * 0.5f);
        return side_->preview()->ProjectModelPoint(front).toPoint();
    }

    std::unique_ptr<DesktopAndroidSide> side_;
    std::vector<std::string> toasts_;
};

constexpr Color32 kRed{220, 40, 40, 255};
constexpr Color32 kGreen{40, 200, 60, 255};
constexpr Color32 kGrey{120, 120, 120, 255};

TEST_F(ScenePreviewTest, TheWrittenPictureShowsOnTheCharacterInATitledWindowThatTurns) {
    WriteSkin(Config::SKIN_MALE_PATH(), 64, false, kRed, kGrey);
    const QImage image = OpenStill("male");
    ScenePreviewWindow* preview = side_->preview();
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(preview->isOpen()) << (toasts_.empty() ? "" : toasts_.back());
    EXPECT_TRUE(toasts_.empty());
    EXPECT_EQ(preview->window()->title().toStdString(), ScenePreviewWindow::kTitle);
    EXPECT_FALSE(preview->slim());
    ASSERT_FALSE(image.isNull());
    EXPECT_LE(Distance(image.pixel(HeadFront()), kRed), 12) << "the head's front";
    // Below the neck: the body's front, in the skin's other colour.
    const QPoint body = preview->ProjectModelPoint(Vector3(0.0f, 9.0f, 2.0f)).toPoint();
    EXPECT_LE(Distance(image.pixel(body), kGrey), 12) << "the body's front";

    // Turning again, the model's yaw moves on as frames are drawn.
    preview->SetTurning(true);
    // Waits for five more frames and a yaw that has left 180, the value checked below. The 300
    // rounds of 10 ms bound this at about three seconds, so a model that stands still fails the
    // test and does not hang it.
    const std::uint64_t frames = preview->framesRendered();
    for (int i = 0; i < 300 && (preview->framesRendered() < frames + 5 || preview->yaw() == 180.0f); ++i) {
        Wait(10);
    }
    EXPECT_GE(preview->framesRendered(), frames + 5);
    EXPECT_NE(preview->yaw(), 180.0f);
}

TEST_F(ScenePreviewTest, ShowingAgainReplacesTheSkinAndTheModelInTheSameWindow) {
    WriteSkin(Config::SKIN_MALE_PATH(), 64, false, kRed, kGrey);
    // Differs from the male skin in size, arms and head colour, so each check below can tell
    // whether that one property was replaced.
    WriteSkin(Config::SKIN_FEMALE_PATH(), 128, true, kGreen, kGrey);
    OpenStill("male");
    ASSERT_NE(side_->preview(), nullptr);
    QQuickWindow* first = side_->preview()->window();
    ASSERT_NE(first, nullptr);
    const QImage image = OpenStill("female");
    ScenePreviewWindow* preview = side_->preview();
    EXPECT_EQ(preview->window(), first);
    EXPECT_TRUE(preview->slim());
    ASSERT_NE(preview->skin(), nullptr);
    EXPECT_EQ(preview->skin()->width(), 128);
    EXPECT_LE(Distance(image.pixel(HeadFront()), kGreen), 12);
    // Adds one for each visible top-level window with the preview's title; a second window left
    // open beside the reused one would make it 2.
    int previews = 0;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        previews += window->isVisible() && window->title() == QString::fromUtf8(ScenePreviewWindow::kTitle);
    }
    EXPECT_EQ(previews, 1);
}

// The preview belongs to the application's window, so closing that window still ends the
// application (a transient window does not keep it running).
TEST_F(ScenePreviewTest, ThePreviewBelongsToTheApplicationsWindow) {
    // This window is never handed to the device side, which was built without a picker. The
    // preview has to find its parent among the application's windows.
    QQuickWindow main;
    main.resize(200, 300);
    main.show();
    Settle();
    WriteSkin(Config::SKIN_MALE_PATH(), 64, false, kRed, kGrey);
    OpenStill("male");
    ASSERT_NE(side_->preview()->window(), nullptr);
    EXPECT_EQ(side_->preview()->window()->transientParent(), &main);
}

// Escape and the Close button both close the window; it is destroyed, and the next preview opens
// a new one.
TEST_F(ScenePreviewTest, EscapeAndTheCloseButtonCloseTheWindow) {
    WriteSkin(Config::SKIN_MALE_PATH(), 64, false, kRed, kGrey);
    int returns = 0;
    side_->SetAfterPreview([&returns] { ++returns; });
    enum class Way { Escape, CloseButton };
    // Each round opens the preview anew, so the second one also proves that it can be shown again
    // after Escape.
    for (Way way : {Way::Escape, Way::CloseButton}) {
        const int before = returns;
        OpenStill("male");
        EXPECT_EQ(returns, before) << "showing is no return";
        // The preview object outlives its window, so this pointer may still be used after the
        // window has closed.
        ScenePreviewWindow* preview = side_->preview();
        ASSERT_NE(preview, nullptr);
        QQuickWindow* window = preview->window();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(preview->isOpen());
        if (way == Way::Escape) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(window, &press);
        } else {
            auto* button = window->findChild<QQuickItem*>("closeButton");
            ASSERT_NE(button, nullptr);
            // The click goes to the middle of the button. A mouse event carries the position in
            // the window and on the screen, so the point is mapped twice.
            const QPointF at = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
            const QPointF global = window->mapToGlobal(at);
            QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(window, &press);
            // The left button caused this event but is no longer held, so the set of pressed
            // buttons is empty.
            QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                                Qt::NoModifier);
            QCoreApplication::sendEvent(window, &release);
        }
        // The window goes away through posted events; without this, window() could still return it
        // below.
        Settle();
        EXPECT_FALSE(preview->isOpen()) << (way == Way::Escape ? "escape" : "close button");
        EXPECT_EQ(preview->window(), nullptr);
        EXPECT_EQ(returns, before + 1) << "the user is back from the preview once";
    }
    // After both ways of closing, a further preview must not only open but draw the skin again.
    const QImage image = OpenStill("male");
    ASSERT_TRUE(side_->preview()->isOpen());
    EXPECT_LE(Distance(image.pixel(HeadFront()), kRed), 12);
}

}  // namespace
