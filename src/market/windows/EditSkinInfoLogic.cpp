/*
 * Fills the skin form with an existing market skin and sends the user's changes. setSkinInfo
 * stores the bean and schedules the filling; onOk reads the controls and sends the request;
 * onAnswer then refreshes the list and the detail window. The sent texts travel with the callback,
 * because the form is emptied and hidden on success.
 */
#include "market/windows/EditSkinInfoLogic.h"

#include <optional>

#include "common/ConfigString.h"
#include "common/NativeCall.h"
#include "market/FeedBackBean.h"
#include "market/MarketAnswer.h"
#include "market/MarketRequests.h"
#include "market/windows/MarketSceneHost.h"
#include "platform/runtime/SafeCall.h"
#include "platform/ui/UIComboBox.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UITextInput.h"

void EditSkinInfoLogic::Awake() {
    SkinInfoFormLogic::Awake();
    // setSkinInfo schedules this by name, so the two "fill" strings must stay equal.
    RegisterInvokable("fill", [this] { fill(); });
}

void EditSkinInfoLogic::setSkinInfo(const DataBean& bean) {
    // Stored as a copy because fill() runs later, when the caller's bean may be gone.
    skin = bean;
    Invoke("fill", kFillDelay);
    Invoke("enableSelect", kEnableDelay);
}

void EditSkinInfoLogic::fill() {
    if (!lookUp()) return;
    if (inputName) inputName->SetText(skin.name);
    if (tvTitle) tvTitle->SetText(ConfigString::EDIT_SKIN_INFO);
    // The size text picks the width handed to the form: "128*128" gives 128, while "64*64" or an
    // unknown text gives 64.
    showCategories(MarketCategoryChoices::WidthOfSize(skin.size));
}

void EditSkinInfoLogic::onOk() {
    const std::string name = enteredName();
    if (name.empty()) {
        NativeCall::ShowToast(ConfigString::ENTER_SKIN_NAME);
        return;
    }
    const std::string category = comboType ? comboType->value() : std::string();
    // The request takes the drop-down's value, the detail window its shown text, so both are read
    // here.
    const std::string categoryName = comboType ? comboType->text() : std::string();
    // Only the exact value "0" means private; a missing drop-down or any other value gives "1",
    // public.
    const std::string isPublic = comboPublic && comboPublic->value() == "0" ? "0" : "1";
    ObjectRef<EditSkinInfoLogic> self(this);
    MarketRequests::UpdateSkinInfo(skin.id, name, category, isPublic == "1")
        .Send([self, name, categoryName, isPublic](const MarketAnswer& answer) {
            if (EditSkinInfoLogic* logic = self.get())
                SafeCall("edit info answer", [&] { logic->onAnswer(name, categoryName, isPublic, answer); });
        });
}

void EditSkinInfoLogic::onAnswer(const std::string& name, const std::string& categoryName,
                                 const std::string& isPublic, const MarketAnswer& answer) {
    const std::optional<FeedBackBean> record = answer.Read<FeedBackBean>(kLogPrefix);
    if (!record) return;
    if (inputName) inputName->SetText("");
    hideNow();
    if (MarketSceneHost* scene = market()) {
        scene->refreshSkinList();
        scene->refreshSkinDetailInfo(name, categoryName, isPublic);
    }
    NativeCall::ShowToast(ConfigString::EDIT_SKIN_INFO_SUCCESS);
}
