/*
 * Carries out on the desktop the requests meant for the Android side: share, gallery and preview
 * each go to the LoggingAndroidSide version first, then act through the clipboard, the picker or a
 * toast.
 */
#include "platform/device/DesktopAndroidSide.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

#include "platform/device/GalleryPicker.h"
#include "platform/runtime/Debug.h"
#include "shell/common/AndroidBridge.h"
#include "shell/common/Config.h"
#include "shell/common/NativeCall.h"

DesktopAndroidSide::DesktopAndroidSide(GalleryPicker* picker) : picker_(picker) {}

std::string DesktopAndroidSide::ShareToastText(const std::string& address) {
    return "Link copied: " + address;
}

std::string DesktopAndroidSide::PreviewToastText(const std::string& model) {
    // Any model other than "female", an empty one included, reads as classic.
    const char* character = model == "female" ? "slim (Alex)" : "classic (Steve)";
    return std::string("Scene preview of the ") + character + " character is not available yet";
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
    // The callback uses this object, which therefore has to live until the picker has called it or
    // dropped it.
    picker_->Open([this](const std::string& path) {
        if (!AndroidBridge::DeliverPhoto(path))
            Debug::LogWarning("Gallery: nobody waits for the picked photo");
        // Runs even when nobody took the photo.
        if (afterDelivery_) afterDelivery_();
    });
}

void DesktopAndroidSide::starGame(const std::string& model) {
    LoggingAndroidSide::starGame(model);
    NativeCall::ShowToast(PreviewToastText(model));
}
