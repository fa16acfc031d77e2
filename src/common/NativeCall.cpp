/*
 * Shows short messages, and moves pictures between the device's gallery and the program. Toasts
 * pass through one sink kept for the whole process. A texture save is encoded to PNG and joins the
 * byte save, which adds the current tick count and ends in SavePhotoAt, where permission is asked,
 * the file written and the outcome reported. Opening a photo asks for the same permission, then
 * leaves the pick to the device side, whose callback decodes the file.
 */
#include "common/NativeCall.h"

#include <exception>
#include <filesystem>

#include "common/AndroidBridge.h"
#include "common/CommonUtils.h"
#include "common/ConfigString.h"
#include "common/MediaGallery.h"
#include "platform/permission/Permission.h"
#include "platform/runtime/Debug.h"
#include "platform/texture/PngCodec.h"

namespace {

// A function-local static is built on first use, so a sink can be set or a toast shown even while
// other translation units are still initializing their statics.
NativeCall::ToastSink& sink() {
    static NativeCall::ToastSink toastSink;
    return toastSink;
}

void show(const std::string& text) {
    if (sink()) {
        sink()(text);
        return;
    }
    Debug::Log("Toast: " + text);
}

// The gallery layer's permission: the storage permission, asked for when it is missing.
bool galleryPermission() {
    // Stays false unless the grant callback runs; a denial needs no handler. The lambda holds this
    // local by reference, so the request has to answer before it returns.
    bool granted = false;
    Permission::RequestUserPermission(Permission::ExternalStorageWrite,
                                      {[&](const std::string&) { granted = true; }, nullptr, nullptr});
    return granted;
}

void done(const NativeCall::DoneCallback& callBack, bool success) {
    if (callBack) callBack(success);
}

}  // namespace

std::string NativeCall::ToastText(const char* msg) {
    if (msg == nullptr) return "null";
    if (*msg == '\0') return "empty";
    return msg;
}

void NativeCall::ShowToast(const char* msg) {
    show(ToastText(msg));
}

void NativeCall::ShowToast(const std::string& msg) {
    // Goes through the pointer form so that an empty string gets the same "empty" text; text
    // behind an embedded zero byte is not shown.
    show(ToastText(msg.c_str()));
}

void NativeCall::ShowLog(const std::string& log, bool isShowToast) {
    // With no sink set, the toast falls back to the log, so the message is logged twice: once with
    // the "Toast: " prefix and once plain.
    if (isShowToast) ShowToast(log);
    Debug::Log(log);
}

void NativeCall::SetToastSink(ToastSink toastSink) {
    sink() = std::move(toastSink);
}

bool NativeCall::CheckPermission(bool granted, bool isShowToast) {
    if (granted) {
        Debug::Log(kPermissionGranted);
        return true;
    }
    // The log keeps the message's own words; the toast says it in the language of the UI.
    Debug::Log(kPermissionMissing);
    if (isShowToast) ShowToast(ConfigString::NO_GALLERY_PERMISSION);
    if (Permission::CanOpenSettingsPage()) Permission::OpenSettingsPage();
    Debug::Log(kPermissionRefused);
    return false;
}

void NativeCall::OpenPhoto(TextureCallback callBack, bool isShowToast) {
    Debug::Log(kOpenPhoto);
    if (!CheckPermission(galleryPermission(), isShowToast)) return;
    // The lambda owns the callback and copies the flag, because the pick may finish after
    // OpenPhoto has returned.
    AndroidBridge::Side().pickPhoto([callBack = std::move(callBack), isShowToast](const std::string& path) {
        PngDecodeResult picked = PngCodec::Load(path);
        if (!picked.ok()) {
            // Only the file name is told, not its folder: "/a/b.png" is reported as "b.png" with
            // the decoder's reason in brackets.
            ShowLog(std::string(ConfigString::CANNOT_READ_PICTURE) + ": " +
                        std::filesystem::path(path).filename().string() + " (" + picked.error + ")",
                    isShowToast);
            return;
        }
        if (callBack) callBack(std::shared_ptr<Texture2D>(std::move(picked.texture)));
    });
}

void NativeCall::SavePhoto(const Texture2D& tex, DoneCallback callBack, bool isShowToast) {
    // An RGBA32 texture is encoded as it is; one in another format is encoded from a duplicate,
    // and the caller's texture stays unchanged.
    const PngEncodeResult png = tex.format() == TextureFormat::RGBA32
                                    ? PngCodec::Encode(tex)
                                    : PngCodec::Encode(*CommonUtils::duplicateTexture(tex));
    // An encoding failure ends here, before the permission is asked for, so the user is not
    // prompted over a picture that cannot be written.
    if (!png.ok()) {
        ShowLog(std::string(ConfigString::SAVE_PHOTO_FAIL) + " " + png.error, isShowToast);
        done(callBack, false);
        return;
    }
    SavePhoto(png.bytes, std::move(callBack), isShowToast);
}

void NativeCall::SavePhoto(std::span<const std::uint8_t> data, DoneCallback callBack, bool isShowToast) {
    SavePhotoAt(MediaGallery::TicksNow(), data, std::move(callBack), isShowToast);
}

void NativeCall::SavePhotoAt(std::uint64_t ticks, std::span<const std::uint8_t> data, DoneCallback callBack,
                             bool isShowToast) {
    if (!galleryPermission()) {
        // Called for its side effects: the log lines, the settings page, and a toast forced by the
        // second argument even when isShowToast is false.
        CheckPermission(false, true);
        done(callBack, false);
        return;
    }
    try {
        const std::string path = MediaGallery::Save(data, ticks);
        ShowLog(ConfigString::SAVE_PHOTO_SUCCESS, isShowToast);
        Debug::Log("Saved to the gallery: " + path);
        done(callBack, true);
    } catch (const std::exception& e) {
        ShowLog(std::string(ConfigString::SAVE_PHOTO_FAIL) + " " + e.what(), isShowToast);
        done(callBack, false);
    }
}
