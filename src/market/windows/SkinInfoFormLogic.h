#pragma once

#include "market/windows/MarketCategoryChoices.h"
#include "market/windows/MarketWindowLogic.h"
#include "platform/ui/UIContract.h"

class UIComboBox;

// The window "h_UploadtoSkinStore" as both its behaviours use it: a title, the skin's name, the
// category and visibility drop-downs (usable only a second after the window was given its skin), the
// agreement button, and close, Cancel and OK. Close and Cancel empty the name and close the window
// with its animation.
class SkinInfoFormLogic : public MarketWindowLogic {
public:
    static constexpr float kEnableDelay = 1.0f;

    UITextField* tvTitle = nullptr;
    UITextInput* inputName = nullptr;
    UIComboBox* comboType = nullptr;
    UIComboBox* comboPublic = nullptr;
    UIButton* btnAgreement = nullptr;
    UIButton* btnClose = nullptr;
    UIButton* btnCancel = nullptr;
    UIButton* btnOK = nullptr;

    static const UIContract& Contract();

    // Both drop-downs usable or not.
    void setSelectable(bool usable);
    // The category list for skins of that width; the previous choice stays when it is still listed.
    void showCategories(int skinWidth);
    // The name input trimmed of blanks at both ends.
    std::string enteredName() const;

protected:
    SkinInfoFormLogic() : MarketWindowLogic("h_UploadtoSkinStore") {}

    void Awake() override;
    void bindControls() override;
    virtual void onOk() = 0;
    // Off the root now, drop-downs unusable.
    void hideNow();

private:
    void onCloseOrCancel();
};
