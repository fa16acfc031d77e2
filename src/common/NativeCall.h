#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/texture/Texture2D.h"

// The one way a short message is shown to the user, and the media bridge to the device's gallery:
// picking one picture as a texture and saving pictures into the application's album
// (MediaGallery). The gallery's permission is the storage permission of the permission service;
// a refusal ends in the permission message and never in an error. The window layer registers the
// sink that shows toasts; until then a toast is only logged.
class NativeCall {
public:
    NativeCall() = delete;

    using ToastSink = std::function<void(const std::string& text)>;
    using TextureCallback = std::function<void(std::shared_ptr<Texture2D> texture)>;
    using DoneCallback = std::function<void(bool success)>;

    // Shows msg; the empty text shows "empty", a missing one (nullptr) "null".
    static void ShowToast(const char* msg);
    static void ShowToast(const std::string& msg);
    // Always logs; also shows a toast when isShowToast.
    static void ShowLog(const std::string& log, bool isShowToast);

    // nullptr restores the logging default.
    static void SetToastSink(ToastSink sink);
    // The text ShowToast shows for msg.
    static std::string ToastText(const char* msg);

    // The gallery's permission answer: true when granted (logged); otherwise the permission message
    // (a toast when isShowToast), the settings page where the device has one, and false.
    static bool CheckPermission(bool granted, bool isShowToast);

    // Picks one picture in the device's gallery and hands it to callBack as a texture (any size the
    // decoder accepts). A cancelled pick, or a picture that cannot be read (said in the log, and in
    // a toast when isShowToast), calls nothing back.
    static void OpenPhoto(TextureCallback callBack, bool isShowToast);

    // Saves a texture (as an RGBA PNG) or PNG bytes into the application's album under the name of
    // the current 100-ns count. Says "Save photo success!" or "Save photo fail!" with the path or
    // the reason (toasts when isShowToast), then calls callBack (when given) with the outcome. A
    // refused permission always shows its toast and reports false.
    static void SavePhoto(const Texture2D& tex, DoneCallback callBack, bool isShowToast);
    static void SavePhoto(std::span<const std::uint8_t> data, DoneCallback callBack, bool isShowToast);
    // The same with the count given (SavePhoto uses MediaGallery::TicksNow()).
    static void SavePhotoAt(std::uint64_t ticks, std::span<const std::uint8_t> data, DoneCallback callBack,
                            bool isShowToast);

    // The log lines of the gallery's permission check and picker.
    static constexpr const char* kPermissionGranted = "有相册访问权限";
    static constexpr const char* kPermissionMissing = "当前没有相册访问权限，请在设置中打开";
    static constexpr const char* kPermissionRefused = "没相册访问权限";
    static constexpr const char* kOpenPhoto = "打开相册=========";
};
