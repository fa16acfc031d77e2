/*
 * Saves the skin of the detail window as a PNG in the persistent data folder and adds it to My
 * Skins. onOk collects the input, database and texture, checks the name against those already
 * taken, and only then writes the file, adds the row and counts the download. A rejected name
 * shows a toast and leaves the window open with the text as typed.
 */
#include "market/windows/EditSkinNameInMarketLogic.h"

#include <filesystem>
#include <string>
#include <vector>

#include "common/CommonUtils.h"
#include "common/Config.h"
#include "common/ConfigString.h"
#include "common/NativeCall.h"
#include "library/DataService.h"
#include "library/SkinNameRules.h"
#include "market/windows/MarketDownloadLogic.h"
#include "market/windows/MarketSceneHost.h"
#include "platform/runtime/Application.h"
#include "platform/texture/Texture2D.h"
#include "platform/ui/UITextInput.h"

const UIContract& EditSkinNameInMarketLogic::Contract() {
    static const UIContract contract{Config::UI_PACKAGE,
                                     Config::SAVE_TO_MY_SKIN,
                                     {{"editName", UIKind::Input},
                                      {"btnClose", UIKind::Button},
                                      {"Cancel", UIKind::Button},
                                      {"OK", UIKind::Button},
                                      {"quit", UIKind::Transition}}};
    return contract;
}

void EditSkinNameInMarketLogic::bindControls() {
    inputName = Input("editName");
    onClick(Button("btnClose"), [this] { onCloseOrCancel(); });
    onClick(Button("Cancel"), [this] { onCloseOrCancel(); });
    onClick(Button("OK"), [this] { onOk(); });
}

void EditSkinNameInMarketLogic::onCloseOrCancel() {
    if (inputName) inputName->SetText("");
    closeWithAnimation();
}

void EditSkinNameInMarketLogic::onOk() {
    MarketSceneHost* scene = market();
    // Outside the market scene both the database and the skin become null, and the check below
    // then leaves without saving or showing a toast.
    DataService* database = scene ? scene->GetDataService() : nullptr;
    const std::shared_ptr<Texture2D> skin = scene ? scene->getDetailTexture2D() : nullptr;
    if (!inputName || !database || !skin) return;
    // The names of My Skins, and the names of their files: a collected market skin may keep its
    // file under another name than its own.
    std::vector<std::string> taken;
    for (const MySkinBean& entry : database->GetMySkinList()) {
        taken.push_back(entry.SkinName);
        // stem() drops the folder and the extension, so a path ending in "/abc.png" gives "abc".
        // Without this entry a new skin called "abc" could overwrite that file when it lies in the
        // same folder, since the new path is built from the name alone.
        taken.push_back(std::filesystem::path(entry.SkinPath).stem().string());
    }
    // Trimmed once, before the check, so that the name checked is the very one used for the file
    // and the row.
    const std::string name = SkinNameRules::Trimmed(inputName->text());
    const SkinNameRules::Verdict verdict = SkinNameRules::Check(name, taken);
    if (verdict != SkinNameRules::Verdict::Ok) {
        NativeCall::ShowToast(SkinNameRules::Message(verdict));
        return;
    }
    const std::string path = Application::persistentDataPath() + "/" + name + ".png";
    // The picture is written before the row is inserted, so the row does not point to a file that
    // has yet to be made.
    CommonUtils::saveTextureToPng(*skin, path);
    // Size texts use "x" here, not the "*" of the market categories. Only the width is looked at:
    // 64 gives "64x64", any other width "128x128".
    database->insertMySkin("-1", name, skin->width() == 64 ? "64x64" : "128x128", path,
                           Config::DETAIL_IS_STEVE_SKIN ? "1" : "2");
    inputName->SetText("");
    NativeCall::ShowToast(ConfigString::SAVE_MYSKIN_SUCCESS);
    MarketDownloadLogic::countDownload();
    closeWithAnimation();
}
