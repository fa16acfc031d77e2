#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QQuickWindow>
#include <cstdlib>

#include <gtest/gtest.h>

#include "app/quillmar/QuillmarApp.h"
#include "common/Config.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIRoot.h"
#include "shell/EditorScene.h"

namespace {
QGuiApplication& RenderApp() {
    static int argc = 1;
    static char name[] = "editor_render_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("QSG_RENDER_LOOP", "basic");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
        return new QGuiApplication(argc, argv);
    }();
    return *app;
}

bool HaveDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

constexpr Color32 kRed{230, 40, 40, 255};

// A 64-pixel skin, red all over.
std::shared_ptr<Texture2D> RedSkin() {
    auto skin = std::make_shared<Texture2D>(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) skin->SetPixel32(x, y, kRed);
    return skin;
}

bool IsRed(QRgb p) {
    return qRed(p) > 150 && qRed(p) > qGreen(p) + 80;
}

// Runs the app on the editor scene opened by `mark` (the skin handed in through `skinField`) for 40
// frames and returns its screenshot; `folder` names the test's own data folder and picture.
QImage EditorShot(const char* folder, int mark, std::shared_ptr<Texture2D>& skinField,
                  std::shared_ptr<Texture2D> skin, std::string& picture) {
    const QString root = QString(QUILLMAR_TEST_TMP) + "/" + folder;
    QDir(root).removeRecursively();
    picture = (root + "/shot.png").toStdString();
    const AppOptions options = AppOptions::Parse(
        {"--data-dir", (root + "/data").toStdString(), "--cache-dir", (root + "/cache").toStdString(),
         "--scene", Config::SCENE_SKIN_EDIT, "--screenshot", picture, "--frames", "40"});
    EXPECT_TRUE(options.errors.empty());
    // The tutorial of a first start has been seen, so the editor shows.
    QDir().mkpath(root + "/data");
    PlayerPrefs::Open((root + "/data").toStdString());
    PlayerPrefs::SetInt(Config::IS_FIRST_TIME_OPEN_APP, 1);
    EXPECT_TRUE(PlayerPrefs::Save());
    skinField = std::move(skin);
    Config::IS_STEVE_SKIN = true;
    Config::SCENES_SWITCH_MARK = mark;
    {
        QuillmarApp app(options);
        EditorScene::Register();
        EXPECT_EQ(app.Run(), 0);
    }
    UIRoot::inst().RemoveChildren();
    skinField = nullptr;
    Config::SCENES_SWITCH_MARK = 0;
    return QImage(QString::fromStdString(picture));
}

// The 3D editor in the app: the character in the middle, shown with the skin being edited, under
// the window's bars.
TEST(EditorSceneRenderTest, TheThreeDEditorShowsTheSkinOnTheCharacterUnderItsBars) {
    if (!HaveDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    RenderApp();
    std::string picture;
    const QImage shot =
        EditorShot("editor_render", Config::OPEN_MODULE_EDIT, Config::CURRENT_3D_SKIN, RedSkin(), picture);
    ASSERT_FALSE(shot.isNull());
    // The body lies in the middle of the window: the skin's red, lit.
    const QRgb middle = shot.pixel(shot.width() / 2, shot.height() / 2);
    EXPECT_GT(qRed(middle), 120) << "see " << picture;
    EXPECT_GT(qRed(middle), qGreen(middle) + 60);
    // The tool column on the left is the window's, drawn over the scene.
    const QRgb bar = shot.pixel(shot.width() * 40 / 720, shot.height() * 430 / 1280);
    EXPECT_LT(qRed(bar), 90);
}

TEST(EditorSceneRenderTest, TheFlatEditorShowsTheFaceOfTheSkinBetweenItsBars) {
    if (!HaveDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    RenderApp();
    std::string picture;
    const QImage shot = EditorShot("editor_render_flat", Config::OPEN_PLANE_EDIT, Config::CURRENT_PLANE_SKIN,
                                   RedSkin(), picture);
    ASSERT_FALSE(shot.isNull());
    // The face's grid of red cells stands in the middle column, between the top bar and the face
    // buttons: a good part of that column is the skin's red.
    // (A little right of the centre: with the grid setting on, a grid line runs down the centre.)
    int red = 0;
    for (int y = 0; y < shot.height(); ++y)
        if (IsRed(shot.pixel(shot.width() / 2 + shot.width() / 30, y))) ++red;
    EXPECT_GT(red, shot.height() / 5) << "see " << picture;
    // Neither the top bar nor the quick-colour bar is covered by the grid.
    for (int y : {shot.height() * 20 / 1280, shot.height() * 1260 / 1280})
        EXPECT_FALSE(IsRed(shot.pixel(shot.width() / 2, y))) << "row " << y;
}

// The tallest faces (12 texels: body, arms and legs) show whole between the live preview and the face
// buttons: the body front's top row (blue) and bottom row (green) are both on screen above the faces.
TEST(EditorSceneRenderTest, TheTallestFaceShowsWholeAboveTheFaceButtons) {
    if (!HaveDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    RenderApp();
    // The body front is x 20..27 and PNG rows 20..31; the texture counts rows from the bottom.
    auto skin = RedSkin();
    for (int x = 20; x < 28; ++x) {
        skin->SetPixel32(x, 63 - 20, {40, 60, 230, 255});
        skin->SetPixel32(x, 63 - 31, {40, 220, 60, 255});
    }
    Config::CURRENT_SHOW_PLANE_PART = 2;  // the body, shown on its front
    std::string picture;
    const QImage shot =
        EditorShot("editor_render_tall", Config::OPEN_PLANE_EDIT, Config::CURRENT_PLANE_SKIN, skin, picture);
    Config::CURRENT_SHOW_PLANE_PART = 1;
    ASSERT_FALSE(shot.isNull());
    const int facesTop = shot.height() * 1048 / 1280;
    bool blue = false, green = false;
    for (int y = shot.height() * 120 / 1280; y < facesTop; ++y) {
        const QRgb p = shot.pixel(shot.width() / 2 + shot.width() / 30, y);
        blue = blue || (qBlue(p) > 150 && qBlue(p) > qRed(p) + 80);
        green = green || (qGreen(p) > 150 && qGreen(p) > qRed(p) + 80);
    }
    EXPECT_TRUE(blue) << "top row; see " << picture;
    EXPECT_TRUE(green) << "bottom row; see " << picture;
}
}  // namespace
