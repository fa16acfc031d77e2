#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/LoggingAndroidSide.h"

class GalleryPicker;
class ScenePreviewWindow;

// The device side on a desktop. Every call is logged and recorded as LoggingAndroidSide does;
// on top of that:
//  - share copies the application's page address (the SCORE_URL setting) to the clipboard and
//    says so in a toast;
//  - openGallery opens the PNG file dialog; the chosen path comes back through
//    AndroidBridge::DeliverPhoto (the new-character window's getAndroidPhoto); pickPhoto opens the
//    same dialog for the media bridge and hands the path to its caller;
//  - starGame shows the written "Male.png" ("male") or "Female.png" ("female") on the classic or slim
//    character turning in a preview window of its own; a picture that cannot be shown is named in
//    a toast instead;
//  - advertisements and vibrations exist only as log lines.
class DesktopAndroidSide : public LoggingAndroidSide {
public:
    // `picker` may be null: the gallery is then only logged.
    explicit DesktopAndroidSide(GalleryPicker* picker);
    ~DesktopAndroidSide() override;

    void share() override;
    void openGallery() override;
    void pickPhoto(std::function<void(const std::string& path)> picked) override;
    void starGame(const std::string& model) override;
    // A desktop has no vibration: the call stays a log line and the settings show no switch.
    bool hasVibrator() const override { return false; }

    // Runs after a picked photo was delivered (the frame loop wakes up on it).
    void SetAfterDelivery(std::function<void()> callback) { afterDelivery_ = std::move(callback); }
    // Runs when the scene preview window closes: the user is back from the "game".
    void SetAfterPreview(std::function<void()> callback);

    static std::string ShareToastText(const std::string& address);
    static std::string PreviewFailedText(const std::string& file, const std::string& error);

    // The preview window of the last starGame, or null before the first.
    ScenePreviewWindow* preview() const { return preview_.get(); }

private:
    GalleryPicker* picker_;
    std::unique_ptr<ScenePreviewWindow> preview_;
    std::function<void()> afterDelivery_;
    std::function<void()> afterPreview_;
};
