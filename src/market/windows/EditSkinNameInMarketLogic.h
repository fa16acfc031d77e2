#pragma once

#include "market/windows/MarketWindowLogic.h"
#include "platform/ui/UIContract.h"

// The market's naming window (on "h_SavetoMySkins"): saves the skin of the detail window into My
// Skins under a name of the user's as a skin of their own (SkinID "-1"), and counts a download. The
// name follows the rules of My Skins (SkinNameRules); it may not repeat a name or a file of My Skins.
class EditSkinNameInMarketLogic : public MarketWindowLogic {
public:
    UITextInput* inputName = nullptr;

    EditSkinNameInMarketLogic() : MarketWindowLogic("h_SavetoMySkins") {}

    static const UIContract& Contract();

protected:
    void bindControls() override;

private:
    void onOk();
    void onCloseOrCancel();
};
