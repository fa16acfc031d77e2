/*
 * Lists the controls of the download window that offers no save into the game. There is no
 * "btnToMc" and no "hint1"; the header binds the buttons through bindCommon, with "hint" for the
 * gallery tips.
 */
#include "market/windows/EditSkinNoMcLogic.h"

#include "common/Config.h"

const UIContract& EditSkinNoMcLogic::Contract() {
    static const UIContract contract{Config::UI_PACKAGE,
                                     Config::EDIT_CHARACTER_NO_MC,
                                     {{"btnClose", UIKind::Button},
                                      {"btnToAlbum", UIKind::Button},
                                      {"btnToMySkin", UIKind::Button},
                                      {"btnShareSkin", UIKind::Button},
                                      {"hint", UIKind::Button},
                                      {"quit", UIKind::Transition}}};
    return contract;
}
