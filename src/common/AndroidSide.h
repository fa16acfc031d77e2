#pragma once

#include <functional>
#include <string>

// The calls made to the device side. None returns a value (only hasVibrator answers what the
// device offers); the caller goes on at once. The desktop
// stand-ins that need a window implement this in the window layer; LoggingAndroidSide is the
// default.
class AndroidSide {
public:
    virtual ~AndroidSide() = default;

    // The share dialog of the application.
    virtual void share() = 0;
    // A full-screen advertisement may be shown.
    virtual void showAdsFullDialog() = 0;
    // The gallery opens to pick one image; the path comes back through AndroidBridge::DeliverPhoto.
    virtual void openGallery() = 0;
    // The gallery's picker for one image, for the media bridge (NativeCall::OpenPhoto): the chosen
    // file's path goes to `picked`; a cancelled pick calls nothing.
    virtual void pickPhoto(std::function<void(const std::string& path)> picked) = 0;
    // One short vibration.
    virtual void vibration() = 0;
    // Whether the device can vibrate at all (a phone can; a desktop cannot).
    virtual bool hasVibrator() const { return true; }
    // The scene preview of the last written "male" or "female" character file.
    virtual void starGame(const std::string& model) = 0;
    // The message is shown or recorded on the device side.
    virtual void showLog(const std::string& message) = 0;
};
