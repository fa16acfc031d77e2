#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "app/quillmar/QuillmarApp.h"
#include "common/CommonUtils.h"
#include "common/Config.h"
#include "desktop/ScenePreviewWindow.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/SceneManager.h"
#include "platform/texture/PngCodec.h"
#include "platform/texture/Texture2D.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIRoot.h"
#include "platform/web/WebClient.h"
#include "screens/FlatEditorScreen.h"
#include "shell/ExceptionHandler.h"
#include "shell/MainControlLogic.h"
#include "support/AppScript.h"
#include "support/QtRenderTestEnvironment.h"

namespace {

// The scene's background (the camera's clear colour).
constexpr int kBackground[3] = {0x3A, 0x3F, 0x4B};

bool DiffersFromBackground(QRgb pixel) {
    const int channels[3] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
    for (int i = 0; i < 3; ++i) {
        if (std::abs(channels[i] - kBackground[i]) > 16) return true;
    }
    return false;
}

// The middle of the window, where the editor's start screen shows the skin.
QRgb MiddlePixel(QQuickWindow* window) {
    const QImage image = window->grabWindow();
    return image.pixel(image.width() / 2, image.height() / 2);
}

// The editor scene is loaded (its controller is there) and shows a screen: the main panel (the
// flat editor) or a window (the 3D editor).
bool EditorScreenShown() {
    GameObject* controller = GameObject::Find(Config::MAIN_ACTIVITY);
    const UIRoot& root = UIRoot::inst();
    return controller && controller->GetComponent<MainControlLogic>() &&
           (root.layerContent(UILayer::MainPanel) || root.topWindow());
}

// The flat editor's grid is not shown.
bool FlatGridHidden() {
    GameObject* controller = GameObject::Find(Config::MAIN_ACTIVITY);
    auto* control = controller ? controller->GetComponent<MainControlLogic>() : nullptr;
    return control && control->flatScreen && control->flatScreen->pixelParent() &&
           !control->flatScreen->pixelParent()->activeInHierarchy();
}

bool MiddleDiffersFromBackground(QQuickWindow* window) {
    return DiffersFromBackground(MiddlePixel(window));
}

ExceptionHandler* KeptExceptionHandler() {
    GameObject* object = GameObject::Find("ExceptionHandler");
    return object ? object->GetComponent<ExceptionHandler>() : nullptr;
}

// Each run of the app in this process needs a display and starts as a fresh start would: a click
// that comes within 300 ms of the previous test's last click must not be taken for a double click.
class QuillmarAppInProcessTest : public testing::Test {
protected:
    void SetUp() override {
        if (!QtRenderTestEnvironment::HaveDisplay())
            GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        QtRenderTestEnvironment::App("quillmar_app_tests");
        CommonUtils::ResetFastClick();
    }
};

// The app in this process starts the editor scene: its start screen opens with the template skin
// in the middle of the window (not the scene's background there), the error handler
// made at start-up is still registered after the scene load, and closing the window ends the run
// cleanly with the preferences written.
TEST_F(QuillmarAppInProcessTest, TheEditorSceneShowsTheSkinAndClosingEndsCleanly) {
    const QString root = QString(QUILLMAR_TEST_TMP) + "/inprocess";
    QDir(root).removeRecursively();
    const AppOptions options = EditorRunOptions(root);
    ASSERT_TRUE(options.errors.empty());
    int exitCode = -1;
    std::string failed;
    bool handlerKept = false;
    QRgb middle = 0;
    {
        QuillmarApp app(options);
        QQuickWindow* window = app.window();
        AppScript script({
            {"editor screen shown", [&] { return window->isExposed() && EditorScreenShown(); },
             [&] {
                 ExceptionHandler* handler = KeptExceptionHandler();
                 handlerKept = handler && handler->registered();
             }},
            {"character drawn in the middle",
             [&] {
                 middle = MiddlePixel(window);
                 return DiffersFromBackground(middle);
             },
             [&] { window->close(); }},
        });
        exitCode = app.Run();
        failed = script.failed;
    }
    EXPECT_EQ(failed, "") << "stuck at this step; middle pixel " << std::hex << middle;
    EXPECT_TRUE(handlerKept) << "the error handler lives across the scene load";
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(QFile::exists(root + "/data/" + PlayerPrefs::kFileName));
    UIRoot::inst().RemoveChildren();
}

// One left-button event on the window, sent as the platform delivers it.
void Mouse(QQuickWindow* window, QEvent::Type type, QPointF at) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, at, window->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}
// A click: press, then release at the same point.
void Click(QQuickWindow* window, QPointF at) {
    Mouse(window, QEvent::MouseButtonPress, at);
    Mouse(window, QEvent::MouseButtonRelease, at);
}

// A button of the main panel (the flat editor's bars), or null.
UIButton* PanelButton(const char* name) {
    UIComponent* panel = UIRoot::inst().layerContent(UILayer::MainPanel);
    return panel ? panel->GetButton(name) : nullptr;
}

// The centre of a UI element in window coordinates.
QPointF CentreOf(const UIObject* control) {
    const float scale = UIRoot::inst().scale();
    return QPointF((control->rootX() + control->width() / 2) * scale,
                   (control->rootY() + control->height() / 2) * scale);
}

constexpr Color32 kSkinBlue{40, 60, 220, 255};

bool IsSkinBlue(QRgb pixel) {
    return std::abs(qRed(pixel) - kSkinBlue.r) < 40 && std::abs(qGreen(pixel) - kSkinBlue.g) < 40 &&
           std::abs(qBlue(pixel) - kSkinBlue.b) < 40;
}

// A 64-pixel skin all of the blue above.
std::shared_ptr<Texture2D> BlueSkin() {
    auto skin = std::make_shared<Texture2D>(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) skin->SetPixel32(x, y, kSkinBlue);
    skin->Apply();
    return skin;
}

// The runs of skin-blue pixels along a line of the image, as [first, last] pairs.
std::vector<std::pair<int, int>> BlueRuns(const QImage& image, bool column, int at) {
    std::vector<std::pair<int, int>> runs;
    const int length = column ? image.height() : image.width();
    for (int i = 0; i < length; ++i) {
        if (!IsSkinBlue(column ? image.pixel(at, i) : image.pixel(i, at))) continue;
        if (runs.empty() || runs.back().second != i - 1) runs.emplace_back(i, i);
        runs.back().second = i;
    }
    return runs;
}

// A point near `around` (window coordinates) inside a patch of the skin's blue, clear of grid lines.
std::optional<QPointF> BlueInteriorNear(QQuickWindow* window, QPointF around) {
    const QImage image = window->grabWindow();
    const qreal ratio = image.width() / static_cast<qreal>(window->width());
    const QPoint centre = (around * ratio).toPoint();
    const auto blueAround = [&](int x, int y) {
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) {
                const QPoint p(x + dx, y + dy);
                if (!image.rect().contains(p) || !IsSkinBlue(image.pixel(p))) return false;
            }
        return true;
    };
    for (int r = 0; r < 40; ++r)
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                if (std::max(std::abs(dx), std::abs(dy)) == r && blueAround(centre.x() + dx, centre.y() + dy))
                    return QPointF((centre.x() + dx) / ratio, (centre.y() + dy) / ratio);
    return std::nullopt;
}

// The centre of a cell of the flat grid (cells of the skin's blue between dark grid lines) near
// the middle of the window, in window coordinates; none while fewer than four cells are drawn
// down the column a little right of the middle.
std::optional<QPointF> BlueCellCentre(QQuickWindow* window) {
    const QImage image = window->grabWindow();
    const int x = image.width() / 2 + image.width() / 30;
    const auto rows = BlueRuns(image, true, x);
    if (rows.size() < 4) return std::nullopt;
    const auto [top, bottom] = rows[rows.size() / 2];
    const int y = (top + bottom) / 2;
    for (const auto& [left, right] : BlueRuns(image, false, y)) {
        if (left > x || right < x) continue;
        const qreal ratio = image.width() / static_cast<qreal>(window->width());
        return QPointF((left + right) / 2 / ratio, y / ratio);
    }
    return std::nullopt;
}

// The running app answers the mouse: a click on a tool button of the flat editor selects that
// tool (the press stays with the UI); the very first press on the flat grid after the scene
// started, held, paints the cell under it with the current colour, which shows in the window; and
// closing the window ends the run cleanly.
TEST_F(QuillmarAppInProcessTest, ClicksReachTheToolButtonsAndTheFirstPressOnTheGridPaintsTheCell) {
    const QString root = QString(QUILLMAR_TEST_TMP) + "/inprocess_click";
    QDir(root).removeRecursively();
    const AppOptions options = EditorRunOptions(root);
    ASSERT_TRUE(options.errors.empty());
    auto skin = BlueSkin();
    Config::CURRENT_PLANE_SKIN = skin;
    Config::IS_STEVE_SKIN = true;
    Config::SCENES_SWITCH_MARK = Config::OPEN_PLANE_EDIT;

    int exitCode = -1;
    std::string failed;
    QPointF cell;
    QRgb painted = 0;
    {
        QuillmarApp app(options);
        QQuickWindow* window = app.window();
        auto selected = [](const char* name) {
            UIButton* button = PanelButton(name);
            return button && button->selected();
        };
        AppScript script({
            {"flat grid shown",
             [&] {
                 const auto point = window->isExposed() && PanelButton("btnMosaicDraw")
                                        ? BlueCellCentre(window)
                                        : std::nullopt;
                 if (point) cell = *point;
                 return point.has_value();
             },
             [&] { Click(window, CentreOf(PanelButton("btnMosaicDraw"))); }},
            {"mosaic tool selected", [&] { return selected("btnMosaicDraw") && !selected("btnDraw"); },
             [&] { Click(window, CentreOf(PanelButton("btnDraw"))); }},
            {"brush selected again, the grid untouched",
             [&] { return selected("btnDraw") && BlueCellCentre(window).has_value(); },
             [&] { Mouse(window, QEvent::MouseButtonPress, cell); }},
            // The first press on the grid is no different from any later one: held still, it
            // paints as a stroke (however slow the frames come).
            {"the cell painted red while held",
             [&] {
                 const QImage image = window->grabWindow();
                 const qreal ratio = image.width() / static_cast<qreal>(window->width());
                 painted = image.pixel((cell * ratio).toPoint());
                 // The start colour is the first quick colour, red.
                 return qRed(painted) > 200 && qGreen(painted) < 60 && qBlue(painted) < 60;
             },
             [&] { Mouse(window, QEvent::MouseButtonRelease, cell); }},
            {"released", [] { return true; }, [&] { window->close(); }},
        });
        exitCode = app.Run();
        failed = script.failed;
    }
    Config::CURRENT_PLANE_SKIN = nullptr;
    Config::SCENES_SWITCH_MARK = 0;
    UIRoot::inst().RemoveChildren();
    EXPECT_EQ(failed, "") << "stuck at this step; pixel under the press " << std::hex << painted;
    EXPECT_EQ(exitCode, 0);
}

// The first press after the editor scene started paints, on the flat grid and on the 3D screens
// alike: held in the middle of the window it turns the skin's blue there red. (A press only turned
// the view while the recogniser took every first touch for a rotation.)
TEST_F(QuillmarAppInProcessTest, TheFirstPressAfterTheSceneStartsPaintsOnEveryScreen) {
    struct Case {
        const char* label;
        int mark;
        std::shared_ptr<Texture2D>* skinField;
    };
    const Case cases[] = {
        {"flat", Config::OPEN_PLANE_EDIT, &Config::CURRENT_PLANE_SKIN},
        {"3D", Config::OPEN_MODULE_EDIT, &Config::CURRENT_3D_SKIN},
        {"body part", Config::OPEN_MODULE_PART_EDIT, &Config::CURRENT_3D_PART_SKIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const QString root = QString(QUILLMAR_TEST_TMP) + "/inprocess_first_tap";
        QDir(root).removeRecursively();
        const AppOptions options = EditorRunOptions(root);
        ASSERT_TRUE(options.errors.empty());
        *c.skinField = BlueSkin();
        Config::IS_STEVE_SKIN = true;
        Config::SCENES_SWITCH_MARK = c.mark;
        Config::CURRENT_SHOW_PLANE_PART = 2;  // the body: big in the middle of every screen
        int exitCode = -1;
        std::string failed;
        QRgb seen = 0;
        {
            QuillmarApp app(options);
            QQuickWindow* window = app.window();
            QPointF middle;
            auto at = [&] {
                const QImage image = window->grabWindow();
                const qreal ratio = image.width() / static_cast<qreal>(window->width());
                return seen = image.pixel((middle * ratio).toPoint());
            };
            AppScript script({
                {"the skin's blue in the middle",
                 [&] {
                     if (!window->isExposed()) return false;
                     const auto point =
                         BlueInteriorNear(window, QPointF(window->width() / 2.0, window->height() * 0.55));
                     if (point) middle = *point;
                     return point.has_value();
                 },
                 [&] { Mouse(window, QEvent::MouseButtonPress, middle); }},
                // Released on the next poll: a tap, well under the 0.15 s a press may last.
                {"pressed", [] { return true; }, [&] { Mouse(window, QEvent::MouseButtonRelease, middle); }},
                {"painted red by the first tap", [&] { return qRed(at()) > 150 && qBlue(seen) < 90; },
                 [&] { window->close(); }},
            });
            exitCode = app.Run();
            failed = script.failed;
        }
        *c.skinField = nullptr;
        Config::SCENES_SWITCH_MARK = 0;
        Config::CURRENT_SHOW_PLANE_PART = 1;
        UIRoot::inst().RemoveChildren();
        EXPECT_EQ(failed, "") << "stuck at this step; pixel " << std::hex << seen;
        EXPECT_EQ(exitCode, 0);
    }
}

// The 3D editor's scene-preview button opens the preview window with the written picture; while it
// is open the main window still shows the 3D editor (never the flat editor) and takes no input;
// closing it, the 3D editor is there on the same skin.
TEST_F(QuillmarAppInProcessTest, ClosingTheScenePreviewBringsBackTheThreeDEditor) {
    const QString root = QString(QUILLMAR_TEST_TMP) + "/inprocess_preview";
    QDir(root).removeRecursively();
    const AppOptions options = EditorRunOptions(root, {"--switch-mark", "100002"});
    ASSERT_TRUE(options.errors.empty());
    auto topIs = [](const char* name) {
        const UIComponent* top = UIRoot::inst().topWindow();
        return top && top->name() == name;
    };
    auto preview = []() -> QWindow* {
        for (QWindow* w : QGuiApplication::topLevelWindows())
            if (w->isVisible() && w->title() == QString::fromUtf8(ScenePreviewWindow::kTitle)) return w;
        return nullptr;
    };
    int exitCode = -1;
    std::string failed;
    bool modalWhileOpen = false;
    bool editorBehind = false;
    {
        QuillmarApp app(options);
        QQuickWindow* window = app.window();
        AppScript script({
            {"3D editor shown", [&] { return window->isExposed() && topIs(Config::THREE_D_ACTIVITY); },
             [&] { Click(window, CentreOf(UIRoot::inst().topWindow()->GetButton("btnSkinScenes"))); }},
            {"preview window open over the 3D editor",
             [&] { return preview() && topIs(Config::THREE_D_ACTIVITY); },
             [&] {
                 editorBehind = FlatGridHidden() && MiddleDiffersFromBackground(window);
                 // Qt keeps input from every other window while a modal one is shown.
                 modalWhileOpen = QGuiApplication::modalWindow() == preview();
                 preview()->close();
             }},
            {"3D editor back", [&] { return !preview() && topIs(Config::THREE_D_ACTIVITY); },
             [&] { window->close(); }},
        });
        exitCode = app.Run();
        failed = script.failed;
    }
    Config::SCENES_SWITCH_MARK = 0;
    Config::CURRENT_3D_SKIN = nullptr;
    UIRoot::inst().RemoveChildren();
    EXPECT_EQ(failed, "") << "stuck at this step";
    EXPECT_TRUE(modalWhileOpen) << "the editor behind the preview must take no input";
    EXPECT_TRUE(editorBehind) << "the main window shows the 3D editor's model, not the flat grid";
    EXPECT_EQ(exitCode, 0);
}

// Without --scene the app starts on the pre-loading panel; a click skips its wait to the menu,
// whose editor button opens the editor scene with the tutorial of a first start on top. Closing
// the window ends the run with the tutorial marked as seen in the saved preferences.
TEST_F(QuillmarAppInProcessTest, TheAppStartsOnThePreLoadingPanelThenTheMenuLeadsToTheEditor) {
    const QString root = QString(QUILLMAR_TEST_TMP) + "/inprocess_start";
    QDir(root).removeRecursively();
    const AppOptions options = AppOptions::Parse(
        {"--data-dir", (root + "/data").toStdString(), "--cache-dir", (root + "/cache").toStdString()});
    ASSERT_TRUE(options.errors.empty());
    auto inScene = [](const char* name) { return SceneManager::GetActiveScene().name == name; };
    auto topIs = [](const char* name) {
        const UIComponent* top = UIRoot::inst().topWindow();
        return top && top->name() == name;
    };
    int exitCode = -1;
    std::string failed;
    {
        QuillmarApp app(options);
        QQuickWindow* window = app.window();
        AppScript script({
            {"pre-loading panel shown",
             [&] {
                 return window->isExposed() && inScene("PreLoading") &&
                        UIRoot::inst().layerContent(UILayer::MainPanel);
             },
             [&] { Click(window, QPointF(window->width() / 2.0, window->height() * 0.9)); }},
            {"menu shown", [&] { return inScene(Config::SCENE_SPLASH) && PanelButton("btnEditor"); },
             [&] { Click(window, CentreOf(PanelButton("btnEditor"))); }},
            {"editor with the tutorial on top",
             [&] { return inScene(Config::SCENE_SKIN_EDIT) && topIs(Config::GUIDE_SHOW); },
             [&] { window->close(); }},
        });
        exitCode = app.Run();
        failed = script.failed;
    }
    UIRoot::inst().RemoveChildren();
    Config::SCENES_SWITCH_MARK = 0;
    EXPECT_EQ(failed, "") << "stuck at this step";
    EXPECT_EQ(exitCode, 0);
    PlayerPrefs::Open((root + "/data").toStdString());
    EXPECT_EQ(PlayerPrefs::GetInt(Config::IS_FIRST_TIME_OPEN_APP, Config::FIRST_TIME_DEFAULT), 1);
}

// The window's close button ends the run at once, and the skin being edited is written to the
// editing file first, with the pixels painted since the last save.
TEST_F(QuillmarAppInProcessTest, ClosingTheWindowSavesTheSkinBeingEdited) {
    const QString root = QString(QUILLMAR_TEST_TMP) + "/inprocess_close";
    QDir(root).removeRecursively();
    const AppOptions options = EditorRunOptions(root);
    constexpr Color32 kMark{12, 200, 34, 255};
    int exitCode = -1;
    std::string failed;
    std::string editingFile;
    {
        QuillmarApp app(options);
        QQuickWindow* window = app.window();
        auto flatSkin = []() -> std::shared_ptr<Texture2D> {
            GameObject* go = GameObject::Find(Config::MAIN_ACTIVITY);
            auto* control = go ? go->GetComponent<MainControlLogic>() : nullptr;
            return control && control->flatScreen ? control->flatScreen->getPlaneEditTexture2D() : nullptr;
        };
        AppScript script({
            {"flat editor shown", [&] { return window->isExposed() && EditorScreenShown() && flatSkin(); },
             [&] {
                 // A change not saved by any button yet.
                 flatSkin()->SetPixel32(3, 60, kMark);
                 flatSkin()->Apply();
                 editingFile = Config::EDIT_SKIN_PATH();
                 window->close();
             }},
        });
        exitCode = app.Run();
        failed = script.failed;
    }
    UIRoot::inst().RemoveChildren();
    Config::SCENES_SWITCH_MARK = 0;
    EXPECT_EQ(failed, "") << "stuck at this step";
    EXPECT_EQ(exitCode, 0);
    const PngDecodeResult saved = PngCodec::Load(editingFile);
    ASSERT_TRUE(saved.texture) << saved.error;
    EXPECT_EQ(saved.texture->GetPixel32(3, 60), kMark);
}

// Start-up hands the installation's certificate file to the web layer (only when one is named) and
// the scene preview's composer to the shared utilities.
TEST_F(QuillmarAppInProcessTest, StartUpHandsOverTheCertificateFileAndTheSceneComposer) {
    const std::string root = std::string(QUILLMAR_TEST_TMP) + "/startup";
    // A named certificate file must exist and hold a certificate, or it is refused at start.
    std::filesystem::create_directories(root);
    std::ofstream(root + "/market-ca.pem")
        << "-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----\n";
    struct Case {
        std::vector<std::string> extra;
        std::string caFile;
    };
    const Case cases[] = {
        {{"--ca-file", root + "/market-ca.pem"}, root + "/market-ca.pem"},
        {{}, ""},
    };
    for (const auto& c : cases) {
        WebClient::SetExtraCaFile("left over");
        CommonUtils::SetSceneComposer(nullptr);
        std::vector<std::string> args = {"--data-dir", root + "/data", "--cache-dir", root + "/cache"};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const AppOptions options = AppOptions::Parse(args);
        ASSERT_TRUE(options.errors.empty());
        {
            QuillmarApp app(options);
            EXPECT_EQ(WebClient::extraCaFile(), c.caFile.empty() ? "left over" : c.caFile);
            EXPECT_TRUE(CommonUtils::HasSceneComposer());
        }
        UIRoot::inst().RemoveChildren();
    }
    WebClient::SetExtraCaFile("");
}

TEST(QuillmarAppLinksTest, OnlyWebAddressesAreOpened) {
    struct Case {
        const char* address;
        bool opened;
    };
    const Case cases[] = {
        {"https://quillmar.example/store/quillmar", true},
        {"HTTP://example.org/a?b=c", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"x-scheme-handler://run", false},
        {"https://", false},
        {"", false},
        {"not a url at all", false},
    };
    for (const auto& c : cases) EXPECT_EQ(QuillmarApp::IsWebAddress(c.address), c.opened) << c.address;
}

}  // namespace
