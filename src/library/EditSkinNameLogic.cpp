/*
 * Takes a typed name to a stored skin: onOk trims it and checks it against the names in the
 * database, then save writes the PNG and inserts the row. The OK button and Enter share that path
 * and the same fast-click guard. A refused name leaves the text for correction, while success and
 * cancel clear the field for the next opening.
 */
#include "library/EditSkinNameLogic.h"

#include <vector>

#include "common/CommonUtils.h"
#include "common/Config.h"
#include "common/ConfigString.h"
#include "common/NativeCall.h"
#include "library/DataService.h"
#include "library/LibraryWindowHost.h"
#include "library/SkinNameRules.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Debug.h"
#include "platform/ui/UITextInput.h"

namespace {
using Self = EditSkinNameLogic;
constexpr Self::Control<Self> kControls[] = {
    {"btnClose", UIKind::Button, &Self::onCancel},
    {"Cancel", UIKind::Button, &Self::onCancel},
    {"OK", UIKind::Button, &Self::onOk},
    {"editName", UIKind::Input},
};

// Reads the list afresh on each call, so a name saved a moment ago already counts as taken.
std::vector<std::string> savedNames(DataService& db) {
    std::vector<std::string> names;
    for (const MySkinBean& row : db.GetMySkinList()) names.push_back(row.SkinName);
    return names;
}
}  // namespace

EditSkinNameLogic::EditSkinNameLogic() : LibraryWindowLogic(Config::SAVE_TO_MY_SKIN) {}

const UIContract& EditSkinNameLogic::Contract() {
    static const UIContract contract = ContractOf<Self>(Config::SAVE_TO_MY_SKIN, kControls, true);
    return contract;
}

// For the name "Knight" this gives "<data path>/Knight.png". Nothing is escaped here, so the name
// must have passed SkinNameRules::Check first.
std::string EditSkinNameLogic::SkinPath(const std::string& name) {
    return Application::persistentDataPath() + "/" + name + ".png";
}

void EditSkinNameLogic::lookedUp(UIComponent& window) {
    editName = window.GetTextInput("editName");
    bindButtons<Self>(*this, kControls);
    // bindButtons skips rows that are not buttons, so Enter is bound by hand and has to apply the
    // guard itself.
    if (editName)
        editName->onSubmit.Add([this] {
            if (guardPasses()) onOk();
        });
}

void EditSkinNameLogic::onCancel() {
    if (editName) editName->SetText("");
    closeWithAnimation();
}

void EditSkinNameLogic::onOk() {
    // save uses the field, the host and the database without testing them again; this check is
    // what lets it.
    DataService* db = host() ? host()->GetDataService() : nullptr;
    if (!editName || !db) return;
    const std::string name = SkinNameRules::Trimmed(editName->text());
    const SkinNameRules::Verdict verdict = SkinNameRules::Check(name, savedNames(*db));
    if (verdict != SkinNameRules::Verdict::Ok) {
        NativeCall::ShowToast(SkinNameRules::Message(verdict));
        return;
    }
    save(name);
}

void EditSkinNameLogic::save(const std::string& name) {
    const auto skin = Config::EXPORT_EDIT_SKIN;
    if (!skin) {
        Debug::LogWarning("Save to My Skins: there is no skin to save");
        return;
    }
    const std::string path = SkinPath(name);
    // A failed write ends the action here, before the row: no row points to a missing file.
    CommonUtils::saveTextureToPng(*skin, path);
    // The width alone picks the size label: 64 gives "64x64", any other width "128x128".
    host()->GetDataService()->insertMySkin("-1", name, skin->width() == 64 ? "64x64" : "128x128", path,
                                           Config::IS_STEVE_SKIN ? "1" : "2");
    editName->SetText("");
    NativeCall::ShowToast(ConfigString::SAVE_MYSKIN_SUCCESS);
    closeWithAnimation();
}
