/*
 * Saves the market skin on show into the user's own skins under a name typed into a small window.
 * Contract lists the controls, bindControls ties them to handlers, and onOk checks the name,
 * writes the picture as a PNG and then adds the database row that points to it. A refused name
 * shows a toast and leaves the window open, so the user can type another.
 */
#include "market/EditSkinNameInMarketLogic.h"

#include "common/CommonUtils.h"
#include "common/Config.h"
#include "common/ConfigString.h"
#include "common/NativeCall.h"
#include "library/DataService.h"
#include "market/InputText.h"
#include "market/MarketDownloadLogic.h"
#include "market/MarketSceneHost.h"
#include "platform/runtime/Application.h"
#include "platform/texture/Texture2D.h"
#include "platform/ui/UITextInput.h"

const UIContract& EditSkinNameInMarketLogic::Contract() {
    static const UIContract contract{Config::UI_PACKAGE,
                                     Config::SAVE_TO_MY_SKIN,
                                     {{"inputName", UIKind::Input},
                                      {"btnClose", UIKind::Button},
                                      {"btnCancel", UIKind::Button},
                                      {"btnOK", UIKind::Button},
                                      {"quit", UIKind::Transition}}};
    return contract;
}

void EditSkinNameInMarketLogic::bindControls() {
    inputName = Input("inputName");
    onClick(Button("btnClose"), [this] { onCloseOrCancel(); });
    onClick(Button("btnCancel"), [this] { onCloseOrCancel(); });
    onClick(Button("btnOK"), [this] { onOk(); });
}

void EditSkinNameInMarketLogic::onCloseOrCancel() {
    if (inputName) inputName->SetText("");
    closeWithAnimation();
}

void EditSkinNameInMarketLogic::onOk() {
    // A missing input counts as empty, so it ends at the same toast as a name of blanks only.
    const std::string name = inputName ? InputText::Trimmed(inputName->text()) : std::string();
    if (name.empty()) {
        NativeCall::ShowToast(ConfigString::ENTER_SKIN_NAME);
        return;
    }
    // The name becomes part of a file path: a/b would point into a folder a instead of naming a
    // file.
    if (InputText::HasPathSeparator(name)) {
        NativeCall::ShowToast(ConfigString::ILLEGAL_STRING);
        return;
    }
    MarketSceneHost* scene = market();
    DataService* database = scene ? scene->GetDataService() : nullptr;
    const std::shared_ptr<Texture2D> skin = scene ? scene->getDetailTexture2D() : nullptr;
    // Without a scene, database or picture nothing is written and the window stays open.
    if (!database || !skin) return;
    const std::string path = Application::persistentDataPath() + "/" + name + ".png";
    // A collected market skin may keep its file under another name than its own: that file is
    // taken too.
    bool fileTaken = false;
    for (const MySkinBean& entry : database->GetMySkinList()) fileTaken = fileTaken || entry.SkinPath == path;
    // Both tests come before the write, since a PNG saved to a taken path could replace another
    // skin's picture.
    if (database->GetSkinByName(name) || fileTaken) {
        NativeCall::ShowToast(ConfigString::REPEATED_NAME);
        return;
    }
    CommonUtils::saveTextureToPng(*skin, path);
    // A width of 64 is stored as 64x64, any other width as 128x128.
    database->insertMySkin("-1", name, skin->width() == 64 ? "64x64" : "128x128", path,
                           Config::DETAIL_IS_STEVE_SKIN ? "1" : "2");
    if (inputName) inputName->SetText("");
    NativeCall::ShowToast(ConfigString::SAVE_MYSKIN_SUCCESS);
    MarketDownloadLogic::countDownload();
    closeWithAnimation();
}
