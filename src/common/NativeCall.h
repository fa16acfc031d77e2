#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

// The one way a short message is shown to the user, and the log line that may go with it.
// The window layer registers the sink that shows toasts; until then a toast is only logged.
class NativeCall {
public:
    NativeCall() = delete;

    using ToastSink = std::function<void(const std::string& text)>;

    // Shows msg; the empty text shows "empty", a missing one (nullptr) "null".
    static void ShowToast(const char* msg);
    static void ShowToast(const std::string& msg);
    // Always logs; also shows a toast when isShowToast.
    static void ShowLog(const std::string& log, bool isShowToast);

    // --- The gallery: PNG pictures in the album named after the application ---
    using SaveCallback = std::function<void(bool success)>;
    static constexpr const char* GALLERY_ALBUM = "Quillmar";
    // Saves PNG bytes as a new picture of the album, named after the current time in 100-nanosecond
    // steps since 1601 (".png"; a name in use takes the next step). Without the storage permission the
    // permission message is always shown and callBack gets false; otherwise "Save photo success!" or
    // "Save photo fail!" goes to the log (and to a toast when isShowToast) before callBack.
    static void SavePhoto(std::span<const std::uint8_t> png, const SaveCallback& callBack, bool isShowToast);
    // The album folder: the set one, else "Quillmar" in $XDG_PICTURES_DIR, else in $HOME/Pictures.
    static std::string GalleryFolder();
    // An empty folder returns to the default.
    static void SetGalleryFolder(std::string folder);
    static constexpr const char* NO_GALLERY_PERMISSION =
        "No permission to save pictures; allow it in the application's settings";

    // nullptr restores the logging default.
    static void SetToastSink(ToastSink sink);
    // The text ShowToast shows for msg.
    static std::string ToastText(const char* msg);
};
