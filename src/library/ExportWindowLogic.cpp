/*
 * Carries out the actions behind the export buttons. Writing into the game or the gallery first
 * checks the storage permission; when it is missing, requestPermission records the target and the
 * granted callback resumes the matching save. Both saves read the skin from Config when they run,
 * and do nothing if there is none. Actions that lead to another window hide this one at once,
 * while finished saves close it with the animation.
 */
#include "library/ExportWindowLogic.h"

#include <exception>

#include "common/CommonUtils.h"
#include "common/Config.h"
#include "common/ConfigString.h"
#include "common/GameSkinFolders.h"
#include "common/NativeCall.h"
#include "library/LibraryHost.h"
#include "library/SaveToGalleryTipsLogic.h"
#include "platform/permission/Permission.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/GameObject.h"

void ExportWindowLogic::onClose() {
    closeWithAnimation();
}

void ExportWindowLogic::requestPermission(int saveTo) {
    // Set before the request, because the granted callback carries no target and
    // onPermissionGranted reads it from this field.
    SaveSkinTo = saveTo;
    Permission::RequestUserPermission(
        Permission::ExternalStorageWrite,
        {[this](const std::string&) { onPermissionGranted(); },
         [](const std::string&) { NativeCall::ShowToast(ConfigString::NO_PERMISSION); },
         [](const std::string&) { NativeCall::ShowToast(ConfigString::NO_PERMISSION); }});
}

// The initial SaveSkinTo of 0 matches neither label, so a grant without a recorded target saves
// nothing.
void ExportWindowLogic::onPermissionGranted() {
    if (SaveSkinTo == SaveSkinToMcLabel) saveSkinToMC();
    if (SaveSkinTo == SaveSkinToGalleryLabel) saveSkinToGallery();
}

void ExportWindowLogic::onToMc() {
    if (Permission::HasUserAuthorizedPermission(Permission::ExternalStorageWrite)) {
        saveSkinToMC();
        return;
    }
    requestPermission(SaveSkinToMcLabel);
}

void ExportWindowLogic::onToAlbum() {
    if (Permission::HasUserAuthorizedPermission(Permission::ExternalStorageWrite)) {
        saveSkinToGallery();
        return;
    }
    requestPermission(SaveSkinToGalleryLabel);
}

void ExportWindowLogic::saveSkinToMC() {
    const auto skin = Config::EXPORT_EDIT_SKIN;
    if (!skin) return;
    try {
        for (const std::string& file : GameSkinFolders::Write(*skin))
            Debug::Log("Skin written into the game: " + file);
    } catch (const std::exception& e) {
        // Nothing half-written stays: each file is replaced whole or left as it was.
        Debug::LogWarning(std::string("Save into the game failed: ") + e.what());
        // The exception text is appended to the toast, and the early return skips the success
        // toast, the first-time help and the close.
        NativeCall::ShowToast(std::string(ConfigString::SAVE_TO_MC_FAIL) + e.what());
        return;
    }
    NativeCall::ShowToast(ConfigString::SAVE_TO_MC_SUCCESS);
    // A key that was never stored reads as FIRST_TIME_DEFAULT. The test comes after a successful
    // write, so a failed attempt does not use up the first-time help.
    if (PlayerPrefs::GetInt(Config::IS_FIRST_TIME_TO_MC, Config::FIRST_TIME_DEFAULT) ==
        Config::FIRST_TIME_DEFAULT) {
        if (host()) host()->openWindowByName(Config::EXPORT_MC_TIPS);
        PlayerPrefs::SetInt(Config::IS_FIRST_TIME_TO_MC, 1);
    }
    closeWithAnimation();
}

void ExportWindowLogic::saveSkinToGallery() {
    const auto skin = Config::EXPORT_EDIT_SKIN;
    if (!skin) return;
    NativeCall::SavePhoto(*skin, nullptr, true);
    closeWithAnimation();
}

void ExportWindowLogic::onToMySkin() {
    if (!host()) return;
    host()->openWindowByName(Config::SAVE_TO_MY_SKIN);
    hideWindow();
}

// editorHost is null when the controller found is not a LibraryHost. In that case, or when the
// upload window does not open, this window stays and only the toast appears.
void ExportWindowLogic::onToSkinMarket() {
    LibraryHost* editor = editorHost();
    if (editor && editor->openUploadWindow()) {
        hideWindow();
        return;
    }
    NativeCall::ShowToast(ConfigString::MARKET_NOT_AVAILABLE);
}

void ExportWindowLogic::onShareSkin() {
    CommonUtils::showShareDialog();
    hideWindow();
}

void ExportWindowLogic::onMcTips() {
    if (host()) host()->openWindowByName(Config::EXPORT_MC_TIPS);
}

// The video is started on the behaviour attached to the opened window, so the window has to exist
// first; without a host or a window nothing plays.
void ExportWindowLogic::onGalleryTips() {
    auto tips = host() ? host()->openWindowByName(Config::EXPORT_GALLERY_TIPS) : nullptr;
    if (!tips) return;
    if (auto* logic = tips->gameObject()->GetComponent<SaveToGalleryTipsLogic>()) logic->PlayTipsVideo();
}
