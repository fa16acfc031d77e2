#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QTimer>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "RenderTestWindow.h"
#include "app/quillmar/QuillmarApp.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIRoot.h"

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

void Click(QQuickWindow* window, QPointF at) {
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(type, at, window->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &event);
    }
}

// The centre of a control of the top window, in window coordinates.
QPointF ControlCentre(const char* name) {
    UIComponent* top = UIRoot::inst().topWindow();
    UIObject* control = top ? top->GetChild(name) : nullptr;
    if (!control) return {};
    const float scale = UIRoot::inst().scale();
    return QPointF((control->rootX() + control->width() / 2) * scale,
                   (control->rootY() + control->height() / 2) * scale);
}

bool BoxColoursAtCentre(QQuickWindow* window) {
    const QImage image = window->grabWindow();
    const QRgb middle = image.pixel(image.width() / 2, image.height() * 21 / 40);
    return qRed(middle) > 150 && qRed(middle) > qBlue(middle) + 60;
}

// The app in this process: a real click on "Start drawing" reaches the button (not the view), the
// window closes and the turning box shows; a tap on the view brings the window back; closing the
// window ends the run cleanly with the preferences written.
TEST(QuillmarAppInProcessTest, StartDrawingShowsTheBoxAndClosingTheWindowEndsCleanly) {
    if (!HaveDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    RenderTestApp();
    const QString root = QString(QUILLMAR_TEST_TMP) + "/inprocess";
    QDir(root).removeRecursively();
    const AppOptions options = AppOptions::Parse(
        {"--data-dir", (root + "/data").toStdString(), "--cache-dir", (root + "/cache").toStdString()});
    ASSERT_TRUE(options.errors.empty());
    int exitCode = -1;
    std::string failed;
    {
        QuillmarApp app(options);
        QQuickWindow* window = app.window();
        auto welcomeOnTop = [] {
            UIComponent* top = UIRoot::inst().topWindow();
            return top && top->GetButton("btnStart") != nullptr;
        };
        Script script({
            {"welcome shown", [&] { return window->isExposed() && welcomeOnTop(); },
             [&] { Click(window, ControlCentre("btnStart")); }},
            {"welcome closed, box shown",
             [&] { return UIRoot::inst().numChildren() == 0 && BoxColoursAtCentre(window); },
             [&] { Click(window, QPointF(window->width() / 2.0, window->height() * 0.52)); }},
            {"welcome back after a tap", welcomeOnTop, [&] { window->close(); }},
        });
        exitCode = app.Run();
        failed = script.failed;
    }
    EXPECT_EQ(failed, "") << "stuck at this step";
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(QFile::exists(root + "/data/" + PlayerPrefs::kFileName));
    UIRoot::inst().RemoveChildren();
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
