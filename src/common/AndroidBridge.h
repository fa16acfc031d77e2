#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/AndroidSide.h"

// Where the device side is registered at start-up, and the call that comes back from it: the path
// of an image picked after openGallery, delivered to the registered photo receiver (the
// new-character window's getAndroidPhoto).
class AndroidBridge {
public:
    AndroidBridge() = delete;

    // nullptr restores the logging default.
    static void SetSide(std::shared_ptr<AndroidSide> side);
    static AndroidSide& Side();
    static std::shared_ptr<AndroidSide> SharedSide();

    using PhotoReceiver = std::function<void(const std::string& url)>;
    static void SetPhotoReceiver(PhotoReceiver receiver);
    // Hands a picked image's path to the receiver; false when none is registered.
    static bool DeliverPhoto(const std::string& url);

    // The device's version number (SDK level), a setting; a desktop reports 29 unless told otherwise.
    static constexpr int DEFAULT_SDK_VERSION = 29;
    static void SetSdkVersion(int version);
    static int SdkVersion();
};
