#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QQuickWindow>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "RenderTestWindow.h"
#include "app/quillmar/QuillmarApp.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIRoot.h"
#include "platform/web/WebClient.h"
#include "shell/ExceptionHandler.h"
#include "shell/MainControlLogic.h"
#include "shell/common/CommonUtils.h"
#include "shell/common/Config.h"

namespace {

// Steps that each wait for a condition, checked on the running event loop of the app.
class Script : public QObject {
public:
    struct Step {
        const char* name;
        std::function<bool()> ready;
        std::function<void()> act;
    };
    explicit Script(std::vector<Step> steps) : steps_(std::move(steps)) {
        timer_.setInterval(20);
        connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
        timer_.start();
        clock_.start();
    }
    std::string failed;

private:
    void Poll() {
        if (next_ >= steps_.size()) return timer_.stop();
        if (clock_.elapsed() > 20000) {
            failed = steps_[next_].name;
            timer_.stop();
            QCoreApplication::quit();
            return;
        }
        if (!steps_[next_].ready()) return;
        steps_[next_].act();
        ++next_;
    }
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    QTimer timer_;
    QElapsedTimer clock_;
};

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

ExceptionHandler* KeptExceptionHandler() {
    GameObject* object = GameObject::Find("ExceptionHandler");
    return object ? object->GetComponent<ExceptionHandler>() : nullptr;
}

// The app in this process starts the editor scene: its start screen opens with the template skin
// in the middle of the window (not the scene's background there), the error handler
// made at start-up is still registered after the scene load, and closing the window ends the run
// cleanly with the preferences written.
TEST(QuillmarAppInProcessTest, TheEditorSceneShowsTheSkinAndClosingEndsCleanly) {
    if (!HaveDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    RenderTestApp();
    const QString root = QString(QUILLMAR_TEST_TMP) + "/inprocess";
    QDir(root).removeRecursively();
    const AppOptions options = AppOptions::Parse(
        {"--data-dir", (root + "/data").toStdString(), "--cache-dir", (root + "/cache").toStdString()});
    ASSERT_TRUE(options.errors.empty());
    int exitCode = -1;
    std::string failed;
    bool handlerKept = false;
    QRgb middle = 0;
    {
        QuillmarApp app(options);
        QQuickWindow* window = app.window();
        Script script({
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

// Start-up hands the installation's certificate file to the web layer (only when one is named) and
// the scene preview's composer to the shared utilities.
TEST(QuillmarAppInProcessTest, StartUpHandsOverTheCertificateFileAndTheSceneComposer) {
    if (!HaveDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    RenderTestApp();
    const std::string root = std::string(QUILLMAR_TEST_TMP) + "/startup";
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

TEST(QuillmarAppInProcessTest, OnlyWebAddressesAreOpened) {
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
