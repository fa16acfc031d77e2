#pragma once

#include <string>

#include "market/DataBean.h"
#include "market/windows/MarketWindowLogic.h"
#include "platform/ui/UIContract.h"

// What the two download windows of the market share: the skin shown in the detail window (the detail
// model's texture, its model Config::DETAIL_IS_STEVE_SKIN) saved into the game's skin folders, the
// gallery or My Skins, or shared. Saves into the game and the gallery ask for the storage permission
// first; a refusal only shows "No permission" and counts nothing. Every save counts one download,
// which the next detail request reports.
class MarketDownloadLogic : public MarketWindowLogic {
public:
    static constexpr int SaveSkinToMcLabel = 10002;
    static constexpr int SaveSkinToGalleryLabel = 20002;

    DataBean detail;
    int SaveSkinTo = 0;

    void setDetail(const DataBean& bean) { detail = bean; }

    // Writes the skin into each of the game's two skin folders that exists.
    void saveSkinToMC();
    void saveSkinToGallery();
    // Config::CURRENT_DOWNLOAD_COUNT + 1 and the detail's view counter refreshed.
    static void countDownload();
    // A game skin folder setting that names an existing folder.
    static bool FolderExists(const std::string& path);

protected:
    explicit MarketDownloadLogic(std::string windowName) : MarketWindowLogic(std::move(windowName)) {}

    // Binds the gallery, My Skins, share, close and gallery-tips buttons (the tips button's name
    // differs between the windows).
    void bindCommon(const char* galleryTipsButton);
    // Runs the save that `label` names now when the permission is granted, else after asking.
    void withPermission(int label);

private:
    void runSave(int label);
};
