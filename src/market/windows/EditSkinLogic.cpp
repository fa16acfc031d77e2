/*
 * Describes and binds the download window that can also save into the game, and tells through
 * GameCanReceive whether such a save is possible. bindCommon handles the buttons shared with the
 * window without the game; the game button and its tips are added here.
 */
#include "market/windows/EditSkinLogic.h"

#include "common/CommonUtils.h"
#include "common/Config.h"
#include "market/SceneWindowHost.h"

const UIContract& EditSkinLogic::Contract() {
    static const UIContract contract{Config::UI_PACKAGE,
                                     Config::EDIT_CHARACTER,
                                     {{"btnClose", UIKind::Button},
                                      {"btnToMc", UIKind::Button},
                                      {"btnToAlbum", UIKind::Button},
                                      {"btnToMySkin", UIKind::Button},
                                      {"btnShareSkin", UIKind::Button},
                                      {"hint", UIKind::Button},
                                      {"hint1", UIKind::Button},
                                      {"quit", UIKind::Transition}}};
    return contract;
}

bool EditSkinLogic::GameCanReceive() {
    const bool gameFolder = FolderExists(Config::PE_MC_SKIN_DIR) || FolderExists(Config::PE_MC_SKIN_NEW_DIR);
    // The limit is exclusive: API level 29 passes, 30 does not, whatever folders exist.
    return gameFolder && CommonUtils::getAndroidSdkVersion() < 30;
}

void EditSkinLogic::bindControls() {
    // The gallery tips sit on "hint1" here because "hint" opens the game's tips in this window.
    bindCommon("hint1");
    onClick(Button("btnToMc"), [this] { withPermission(SaveSkinToMcLabel); });
    onClick(Button("hint"), [this] {
        if (host) host->openWindowByName(Config::EXPORT_MC_TIPS);
    });
}
