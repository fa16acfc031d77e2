/*
 * Tests the desktop version of the app's device calls, first alone and then together with the
 * gallery's file dialog. The base fixture catches toasts and log lines in vectors, so a test calls
 * a method of the device side and reads what arrived there. The gallery fixture adds a window, a
 * picker and a photo receiver. Its tests open the dialog through the device side, drive the popup
 * found in the window's object tree, and check which callback received the path. The sinks, the
 * receiver and Config are shared by the whole process, so the fixture sets them up and clears them
 * around each test.
 */
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>
#include <memory>

#include <gtest/gtest.h>

#include "DeviceTestApp.h"
#include "common/AndroidBridge.h"
#include "common/Config.h"
#include "common/NativeCall.h"
#include "desktop/DesktopAndroidSide.h"
#include "desktop/GalleryPicker.h"
#include "desktop/ScenePreviewWindow.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Debug.h"
#include "platform/texture/PngCodec.h"
#include "platform/texture/Texture2D.h"

namespace {

class DesktopAndroidSideTest : public ::testing::Test {
protected:
    // The Qt application comes first, because the clipboard and the windows used by the tests need
    // one to exist.
    void SetUp() override {
        DeviceTestApp();
        NativeCall::SetToastSink([this](const std::string& text) { toasts_.push_back(text); });
        logHandle_ = Debug::AddLogCallback(
            [this](const std::string& message, const std::string&, LogType) { logs_.push_back(message); });
        Config::ResetForTests();
    }
    // The toast and log lambdas capture the fixture, which is destroyed after this, so a toast
    // arriving later would write into dead vectors. The photo receiver is cleared here as well
    // because GalleryPickerTest sets one and has no TearDown of its own.
    void TearDown() override {
        NativeCall::SetToastSink(nullptr);
        Debug::RemoveLogCallback(logHandle_);
        AndroidBridge::SetPhotoReceiver(nullptr);
        Config::ResetForTests();
    }

    // Matches a part of a line, so a test does not depend on what else the line holds.
    bool Logged(const std::string& part) const {
        for (const auto& line : logs_) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> toasts_;
    std::vector<std::string> logs_;
    // Handed out by AddLogCallback; TearDown needs it to remove exactly this callback.
    int logHandle_ = 0;
};

TEST_F(DesktopAndroidSideTest, ShareCopiesThePageAddressSettingAndToastsIt) {
    Config::SCORE_URL = "https://example.test/apps/quillmar?from=share";
    // Other text goes in first, so the comparison below cannot pass on what an earlier copy left
    // in the clipboard.
    QGuiApplication::clipboard()->setText("something else");
    DesktopAndroidSide side(nullptr);
    side.share();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), Config::SCORE_URL);
    // Fatal on purpose: the next line reads toasts_[0], which must exist.
    ASSERT_EQ(toasts_.size(), 1u);
    EXPECT_NE(toasts_[0].find(Config::SCORE_URL), std::string::npos) << toasts_[0];
    EXPECT_EQ(side.calls().back(), "share");
}

// A scene picture that is missing or not a skin opens no preview window; the toast names the file.
TEST_F(DesktopAndroidSideTest, APreviewPictureThatCannotBeShownIsNamedInAToast) {
    const std::string data = std::string(QUILLMAR_TEST_TMP) + "/preview_data_" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // The folder may survive an earlier run; a skin left in it would make the missing picture
    // exist.
    QDir(QString::fromStdString(data)).removeRecursively();
    QDir().mkpath(QString::fromStdString(data + "/Skin"));
    Application::SetFolders(data, data + "/cache");
    // A readable PNG of the wrong size for the female model, while the male picture is never
    // written. The two cases thus fail for different reasons: no file, and a file that is 32 x 32.
    Texture2D tooSmall(32, 32);
    ASSERT_EQ(PngCodec::Save(tooSmall, Config::SKIN_FEMALE_PATH()), "");
    struct Case {
        const char* model;
        const char* file;
        const char* reason;
    };
    const Case cases[] = {{"male", "Male.png", ""}, {"female", "Female.png", "32 x 32"}};
    DesktopAndroidSide side(nullptr);
    for (const Case& c : cases) {
        // Emptied for each case, so the count of one below belongs to this call alone.
        toasts_.clear();
        side.starGame(c.model);
        ASSERT_EQ(toasts_.size(), 1u) << c.model;
        EXPECT_NE(toasts_[0].find(c.file), std::string::npos) << toasts_[0];
        EXPECT_NE(toasts_[0].find(c.reason), std::string::npos) << toasts_[0];
        EXPECT_EQ(side.calls().back(), std::string("starGame ") + c.model);
        // After a failed start the preview object exists all the same; it just holds no window.
        ASSERT_NE(side.preview(), nullptr);
        EXPECT_FALSE(side.preview()->isOpen());
        EXPECT_EQ(side.preview()->window(), nullptr);
    }
}

TEST_F(DesktopAndroidSideTest, AdvertisementAndVibrationAreLogLinesOnly) {
    DesktopAndroidSide side(nullptr);
    side.showAdsFullDialog();
    side.vibration();
    EXPECT_TRUE(toasts_.empty());
    EXPECT_TRUE(Logged("showAdsFullDialog"));
    EXPECT_TRUE(Logged("vibration"));
}

TEST_F(DesktopAndroidSideTest, TheLogBridgeKeepsTheMessages) {
    DesktopAndroidSide side(nullptr);
    side.showLog("first error");
    side.showLog("second error");
    EXPECT_EQ(side.recordedLogs(), (std::vector<std::string>{"first error", "second error"}));
}

class GalleryPickerTest : public DesktopAndroidSideTest {
protected:
    // Builds from the bottom up: the picker takes raw pointers to the engine and the window, and
    // the device side takes one to the picker.
    void SetUp() override {
        DesktopAndroidSideTest::SetUp();
        engine_ = std::make_unique<QQmlEngine>();
        window_ = std::make_unique<QQuickWindow>();
        window_->resize(360, 640);
        window_->show();
        picker_ =
            std::make_unique<GalleryPicker>(engine_.get(), window_.get(), GalleryPicker::Style::Builtin);
        side_ = std::make_shared<DesktopAndroidSide>(picker_.get());
        side_->SetAfterDelivery([this] { ++deliveries_; });
        AndroidBridge::SetPhotoReceiver([this](const std::string& url) { received_.push_back(url); });
        QDir().mkpath(QUILLMAR_TEST_TMP);
        // One file per test: ctest runs the tests of this program in parallel processes.
        picture_ = std::string(QUILLMAR_TEST_TMP) + "/picked_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png";
        Texture2D skin(64, 64);
        ASSERT_EQ(PngCodec::Save(skin, picture_), "");
    }

    // Opens the dialog the way the app does and lets pending events run before the dialog object
    // is read.
    QObject* OpenDialog() {
        side_->openGallery();
        QCoreApplication::processEvents();
        return picker_->dialog();
    }

    // Members are destroyed in reverse order, so the device side goes before the picker, and the
    // picker before the window and the engine it points to. Keep this order when adding fields.
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQuickWindow> window_;
    std::unique_ptr<GalleryPicker> picker_;
    std::shared_ptr<DesktopAndroidSide> side_;
    std::vector<std::string> received_;
    int deliveries_ = 0;
    std::string picture_;
};

// The dialog's own popup in the window: choosing a file in it and pressing its Open button is what
// the user does.
QObject* DialogPopup(QQuickWindow& window) {
    // The popup is recognised by having a selectedFile property, not by its type or name. The
    // search goes through all descendants and takes the first match, or gives null if there is
    // none.
    for (QObject* o : window.findChildren<QObject*>()) {
        if (o->metaObject()->indexOfProperty("selectedFile") >= 0) return o;
    }
    return nullptr;
}

// A failed ASSERT in here ends only this helper; the calling test runs on and fails at its own
// checks.
void ChooseFile(QQuickWindow& window, const std::string& path) {
    QObject* popup = DialogPopup(window);
    ASSERT_NE(popup, nullptr);
    const QString file = QString::fromStdString(path);
    // The dialog's properties take URLs, so the plain path is converted on the way in. The tests
    // compare the result with the plain path again.
    popup->setProperty("currentFolder", QUrl::fromLocalFile(QFileInfo(file).absolutePath()));
    popup->setProperty("selectedFile", QUrl::fromLocalFile(file));
    QMetaObject::invokeMethod(popup, "accept");
    QCoreApplication::processEvents();
}

TEST_F(GalleryPickerTest, TheChosenPngComesBackAsThePickedPhoto) {
    QObject* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(picker_->isOpen());
    EXPECT_EQ(dialog->property("title").toString(), GalleryPicker::kTitle);
    EXPECT_TRUE(dialog->property("nameFilters").toStringList().join(";").contains("*.png"));
    ChooseFile(*window_, picture_);
    EXPECT_EQ(received_, std::vector<std::string>{picture_});
    EXPECT_EQ(deliveries_, 1);
    EXPECT_FALSE(picker_->isOpen());
}

TEST_F(GalleryPickerTest, ACancelledPickCallsNothingBack) {
    QObject* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    // Rejects the dialog object itself, whereas ChooseFile accepts the popup inside the window.
    QMetaObject::invokeMethod(dialog, "reject");
    QCoreApplication::processEvents();
    EXPECT_TRUE(received_.empty());
    EXPECT_EQ(deliveries_, 0);
    // A later pick still works with the same dialog.
    ASSERT_EQ(OpenDialog(), dialog);
    ChooseFile(*window_, picture_);
    EXPECT_EQ(received_, std::vector<std::string>{picture_});
}

// openGallery answers through the receiver set in SetUp, pickPhoto through the callback given to
// it. The hook set with SetAfterDelivery runs for both, which is why deliveries_ still counts one
// here.
TEST_F(GalleryPickerTest, ThePickerOfTheMediaBridgeHandsThePathToItsCallerOnly) {
    std::vector<std::string> picked;
    side_->pickPhoto([&picked](const std::string& path) { picked.push_back(path); });
    QCoreApplication::processEvents();
    ASSERT_TRUE(picker_->isOpen());
    ChooseFile(*window_, picture_);
    EXPECT_EQ(picked, std::vector<std::string>{picture_});
    EXPECT_TRUE(received_.empty()) << "not the new-character window's receiver";
    EXPECT_EQ(deliveries_, 1) << "the frame loop wakes up";
}

}  // namespace
