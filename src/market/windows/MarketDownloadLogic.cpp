/*
 * Saves the skin of the detail window into the game or the gallery and keeps the download count. A
 * button calls withPermission with a label, which reaches runSave at once or after the user's
 * answer, and runSave picks the save. Each save fetches the texture from the scene when it runs,
 * not when the button was pressed.
 */
#include "market/windows/MarketDownloadLogic.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "common/CommonUtils.h"
#include "common/Config.h"
#include "common/ConfigString.h"
#include "common/NativeCall.h"
#include "market/windows/MarketSceneHost.h"
#include "market/windows/SaveToGalleryTipsInMarketLogic.h"
#include "platform/permission/Permission.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/SafeCall.h"
#include "platform/texture/PngCodec.h"
#include "platform/texture/Texture2D.h"
#include "platform/ui/UIComponent.h"

bool MarketDownloadLogic::FolderExists(const std::string& path) {
    // With an error_code the test returns false instead of throwing, so a folder that cannot be
    // examined counts as absent.
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(path, error);
}

void MarketDownloadLogic::countDownload() {
    // The count goes up even without a market scene; only the refresh of the display needs one.
    Config::CURRENT_DOWNLOAD_COUNT += 1;
    if (MarketSceneHost* scene = MarketSceneHost::Find()) scene->refreshDownloadCount();
}

void MarketDownloadLogic::bindCommon(const char* galleryTipsButton) {
    onClick(Button("btnClose"), [this] { closeWithAnimation(); });
    onClick(Button("btnToAlbum"), [this] { withPermission(SaveSkinToGalleryLabel); });
    // My Skins needs a name first, so this only switches to the naming window, which counts the
    // download itself once it has saved.
    onClick(Button("btnToMySkin"), [this] {
        if (host) host->openWindowByName(Config::SAVE_TO_MY_SKIN);
        hideWindow();
    });
    onClick(Button("btnShareSkin"), [this] {
        CommonUtils::showShareDialog();
        hideWindow();
    });
    onClick(Button(galleryTipsButton), [this] {
        // The tips window or its component may be missing, so the video plays only when both are
        // found.
        std::shared_ptr<UIComponent> tips =
            host ? host->openWindowByName(Config::EXPORT_GALLERY_TIPS) : nullptr;
        if (auto* logic = tips ? tips->gameObject()->GetComponent<SaveToGalleryTipsInMarketLogic>() : nullptr)
            logic->PlayTipsVideo();
    });
}

void MarketDownloadLogic::withPermission(int label) {
    if (Permission::HasUserAuthorizedPermission(Permission::ExternalStorageWrite)) {
        runSave(label);
        return;
    }
    // Set before the request because the granted callback takes its label from this member. If
    // another save is asked for before the answer comes, the later label is the one that runs.
    SaveSkinTo = label;
    ObjectRef<MarketDownloadLogic> self(this);
    Permission::Callbacks answers;
    answers.PermissionGranted = [self](const std::string&) {
        if (MarketDownloadLogic* logic = self.get())
            SafeCall("download after permission", [&] { logic->runSave(logic->SaveSkinTo); });
    };
    // Captures nothing, so the toast does not depend on the window still being there.
    answers.PermissionDenied = [](const std::string&) { NativeCall::ShowToast(ConfigString::NO_PERMISSION); };
    Permission::RequestUserPermission(Permission::ExternalStorageWrite, answers);
}

// A label other than the two constants does nothing.
void MarketDownloadLogic::runSave(int label) {
    if (label == SaveSkinToMcLabel) saveSkinToMC();
    if (label == SaveSkinToGalleryLabel) saveSkinToGallery();
}

void MarketDownloadLogic::saveSkinToMC() {
    MarketSceneHost* scene = market();
    const std::shared_ptr<Texture2D> skin = scene ? scene->getDetailTexture2D() : nullptr;
    if (!skin) return;
    // Each folder is tested on its own, so with both present the skin is written twice, once to
    // each path.
    if (FolderExists(Config::PE_MC_SKIN_DIR)) CommonUtils::saveTextureToPng(*skin, Config::PE_MC_SKIN_PATH());
    if (FolderExists(Config::PE_MC_SKIN_NEW_DIR))
        CommonUtils::saveTextureToPng(*skin, Config::PE_MC_SKIN_NEW_PATH());
    NativeCall::ShowToast(ConfigString::SAVE_TO_MC_SUCCESS);
    countDownload();
    hideWindow();
    // A key never stored reads as FIRST_TIME_DEFAULT, so a first save into the game opens the
    // tips, and 1 is then stored in its place.
    if (PlayerPrefs::GetInt(Config::IS_FIRST_TIME_TO_MC, Config::FIRST_TIME_DEFAULT) ==
        Config::FIRST_TIME_DEFAULT) {
        if (host) host->openWindowByName(Config::EXPORT_MC_TIPS);
        PlayerPrefs::SetInt(Config::IS_FIRST_TIME_TO_MC, 1);
    }
}

void MarketDownloadLogic::saveSkinToGallery() {
    MarketSceneHost* scene = market();
    const std::shared_ptr<Texture2D> skin = scene ? scene->getDetailTexture2D() : nullptr;
    if (!skin) return;
    const std::shared_ptr<Texture2D> rgba = CommonUtils::duplicateTexture(*skin);
    const PngEncodeResult png = PngCodec::Encode(*rgba);
    // A failed encoding is logged with its error and leaves before hideWindow and countDownload,
    // so the window stays open and no download is counted.
    if (!png.ok()) {
        NativeCall::ShowLog(std::string(ConfigString::SAVE_PHOTO_FAIL) + " " + png.error, true);
        return;
    }
    NativeCall::SavePhoto(png.bytes, {}, true);
    hideWindow();
    countDownload();
}
