/*
 * Answers the device requests on a desktop with the clipboard, a file dialog and a preview window,
 * after the base class has noted each call. A picked path arrives later through a callback:
 * openGallery passes it to the bridge, pickPhoto to its own caller, and both then run the
 * after-delivery hook. The preview window is made on the first game start and reused; the picker
 * is borrowed, not owned.
 */
#include "desktop/DesktopAndroidSide.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

#include "common/AndroidBridge.h"
#include "common/Config.h"
#include "common/NativeCall.h"
#include "desktop/GalleryPicker.h"
#include "desktop/ScenePreviewWindow.h"
#include "platform/runtime/Debug.h"

DesktopAndroidSide::DesktopAndroidSide(GalleryPicker* picker) : picker_(picker) {}

// Defined here because the unique_ptr needs the complete ScenePreviewWindow type to delete it; the
// header only declares that class.
DesktopAndroidSide::~DesktopAndroidSide() = default;

std::string DesktopAndroidSide::ShareToastText(const std::string& address) {
    return "Link copied: " + address;
}

std::string DesktopAndroidSide::PreviewFailedText(const std::string& file, const std::string& error) {
    return "Cannot show the scene preview of " + file + ": " + error;
}

void DesktopAndroidSide::share() {
    LoggingAndroidSide::share();
    const std::string address = Config::SCORE_URL;
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        clipboard->setText(QString::fromStdString(address));
    }
    NativeCall::ShowToast(ShareToastText(address));
}

void DesktopAndroidSide::openGallery() {
    LoggingAndroidSide::openGallery();
    if (!picker_) return;
    // The callback keeps this pointer, so the object has to outlive a pick that is still pending.
    picker_->Open([this](const std::string& path) {
        // A path nobody takes only brings a warning; the hook below still runs.
        if (!AndroidBridge::DeliverPhoto(path))
            Debug::LogWarning("Gallery: nobody waits for the picked photo");
        if (afterDelivery_) afterDelivery_();
    });
}

void DesktopAndroidSide::pickPhoto(std::function<void(const std::string& path)> picked) {
    // The base gets no callback, since the real one is kept for the dialog's answer.
    LoggingAndroidSide::pickPhoto(nullptr);
    if (!picker_) return;
    picker_->Open([this, picked = std::move(picked)](const std::string& path) {
        if (picked) picked(path);
        if (afterDelivery_) afterDelivery_();
    });
}

void DesktopAndroidSide::SetAfterPreview(std::function<void()> callback) {
    afterPreview_ = std::move(callback);
    // A window that already exists takes the new callback at once; otherwise starGame sets it on
    // creation, so either order works.
    if (preview_) preview_->SetOnClosed(afterPreview_);
}

void DesktopAndroidSide::starGame(const std::string& model) {
    LoggingAndroidSide::starGame(model);
    // Only the exact word "female" picks the slim model and its file; another word gets the
    // classic one.
    const bool slim = model == "female";
    const std::string path = slim ? Config::SKIN_FEMALE_PATH() : Config::SKIN_MALE_PATH();
    if (!preview_) {
        preview_ = std::make_unique<ScenePreviewWindow>();
        preview_->SetOnClosed(afterPreview_);
    }
    const std::string error = preview_->Show(path, slim);
    // An empty text means the preview is showing. After a failure the window object is kept for
    // the next try.
    if (error.empty()) return;
    const std::string text = PreviewFailedText(slim ? "Female.png" : "Male.png", error);
    Debug::LogWarning(text);
    NativeCall::ShowToast(text);
}
