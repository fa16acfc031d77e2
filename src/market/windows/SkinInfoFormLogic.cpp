/*
 * Runs the shared part of a skin information form: a name input, two drop-downs and the buttons
 * that open the agreement, back out or confirm. Binding fills the visibility choices and leaves
 * both drop-downs disabled; a subclass supplies the confirming action through onOk, and
 * showCategories fills the category list for a given skin width. Both closing paths here disable
 * the drop-downs again, so the next showing starts locked.
 */
#include "market/windows/SkinInfoFormLogic.h"

#include "common/Config.h"
#include "market/InputText.h"
#include "market/SceneWindowHost.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComboBox.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UITextInput.h"

const UIContract& SkinInfoFormLogic::Contract() {
    static const UIContract contract{Config::UI_PACKAGE,
                                     Config::EDIT_INFO,
                                     {{"tvTitle", UIKind::Text},
                                      {"inputName", UIKind::Input},
                                      {"comboType", UIKind::ComboBox},
                                      {"comboPublic", UIKind::ComboBox},
                                      {"btnAgreement", UIKind::Button},
                                      {"btnClose", UIKind::Button},
                                      {"btnCancel", UIKind::Button},
                                      {"btnOK", UIKind::Button},
                                      {"quit", UIKind::Transition}}};
    return contract;
}

void SkinInfoFormLogic::Awake() {
    MarketWindowLogic::Awake();
    // Registered under a name so the unlocking can be run later by that name; until then the
    // disabled state set in bindControls stands.
    RegisterInvokable("enableSelect", [this] { setSelectable(true); });
}

void SkinInfoFormLogic::bindControls() {
    tvTitle = Text("tvTitle");
    inputName = Input("inputName");
    comboType = window->GetComboBox("comboType");
    comboPublic = window->GetComboBox("comboPublic");
    btnAgreement = Button("btnAgreement");
    btnClose = Button("btnClose");
    btnCancel = Button("btnCancel");
    btnOK = Button("btnOK");
    if (comboPublic) {
        const MarketCategoryChoices::Choices visibility = MarketCategoryChoices::Visibility();
        comboPublic->SetItems(visibility.names);
        comboPublic->SetValues(visibility.values);
        comboPublic->SetSelectedIndex(0);
    }
    setSelectable(false);
    onClick(btnClose, [this] { onCloseOrCancel(); });
    onClick(btnCancel, [this] { onCloseOrCancel(); });
    onClick(btnAgreement, [this] {
        if (host) host->openWindowByName(Config::PUBLIC_AGREEMENT);
    });
    onClick(btnOK, [this] { onOk(); });
}

void SkinInfoFormLogic::setSelectable(bool usable) {
    for (UIComboBox* combo : {comboType, comboPublic})
        if (combo) combo->SetEnabled(usable);
}

void SkinInfoFormLogic::showCategories(int skinWidth) {
    if (!comboType) return;
    // Read before the items are replaced, because the value belongs to the old list.
    const std::string previous = comboType->value();
    const MarketCategoryChoices::Choices choices = MarketCategoryChoices::ForWidth(skinWidth);
    comboType->SetItems(choices.names);
    comboType->SetValues(choices.values);
    // -1 selects nothing when the width has no categories; otherwise the first entry is the
    // fallback. With values a, b, c and b chosen before, the loop moves the index from 0 to 1; a
    // choice that is no longer listed leaves it at 0.
    int index = choices.values.empty() ? -1 : 0;
    for (std::size_t i = 0; i < choices.values.size(); ++i)
        if (choices.values[i] == previous) index = static_cast<int>(i);
    comboType->SetSelectedIndex(index);
}

std::string SkinInfoFormLogic::enteredName() const {
    return inputName ? InputText::Trimmed(inputName->text()) : std::string();
}

void SkinInfoFormLogic::onCloseOrCancel() {
    if (inputName) inputName->SetText("");
    setSelectable(false);
    closeWithAnimation();
}

// Unlike Close and Cancel, this keeps the entered name and skips the closing animation.
void SkinInfoFormLogic::hideNow() {
    setSelectable(false);
    hideWindow();
}
