#pragma once

#include <string>

#include "market/windows/MarketWindowLogic.h"
#include "platform/ui/UIContract.h"

class MarketAnswer;

// The delete confirmation of the market scene (on "h_SuccessGallery"), for the owner of a market
// skin: OK sends "deleteskinnew"; on success the detail window closes, the market list reloads, the
// report of the deleted skin is dropped and the search results, when the search window exists, load
// again from page 1.
class ConfirmDelSkinLogic : public MarketWindowLogic {
public:
    static constexpr const char* kLogPrefix = "deleteSkin ======";

    std::string skinID;
    UITextField* tvTitle = nullptr;
    UITextField* tvContent = nullptr;
    UIButton* btnClose = nullptr;
    UIButton* btnOK = nullptr;

    ConfirmDelSkinLogic() : MarketWindowLogic("h_SuccessGallery") {}

    static const UIContract& Contract();

protected:
    void bindControls() override;

private:
    void onOk();
    void onAnswer(const MarketAnswer& answer);
};
