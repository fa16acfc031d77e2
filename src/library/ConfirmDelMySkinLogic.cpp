/*
 * Carries out one confirmed deletion. The list hands over a row through setSkinBean, and onOk
 * passes it to the database, withdraws it from the collection if it has a market id, then closes
 * and refreshes the list. Both other buttons lead only to the closing animation.
 */
#include "library/ConfirmDelMySkinLogic.h"

#include "common/Config.h"
#include "common/ConfigString.h"
#include "common/MarketPrefs.h"
#include "library/DataService.h"
#include "library/LibraryWindowHost.h"
#include "library/MySkinsLogic.h"
#include "platform/ui/UITextField.h"

namespace {
using Self = ConfirmDelMySkinLogic;
constexpr Self::Control<Self> kControls[] = {
    {"windowTitle", UIKind::Text},
    {"windowContent", UIKind::Text},
    {"closeTips", UIKind::Button, &Self::onClose},
    {"btnCancel", UIKind::Button, &Self::onClose},
    {"btnOk", UIKind::Button, &Self::onOk},
};

// A skin that came from the market has a market id: set, not empty, neither "-1" nor "0".
bool isMarketId(const std::string& id) {
    return !id.empty() && id != "-1" && id != "0";
}
}  // namespace

ConfirmDelMySkinLogic::ConfirmDelMySkinLogic() : LibraryWindowLogic(Config::TIPS_WINDOW) {}

const UIContract& ConfirmDelMySkinLogic::Contract() {
    static const UIContract contract = ContractOf<Self>(Config::TIPS_WINDOW, kControls, true);
    return contract;
}

void ConfirmDelMySkinLogic::lookedUp(UIComponent& window) {
    if (UITextField* title = window.GetTextField("windowTitle")) title->SetText(ConfigString::NOTICE);
    if (UITextField* content = window.GetTextField("windowContent"))
        content->SetText(ConfigString::CONFIRM_DEL);
    bindButtons<Self>(*this, kControls);
}

void ConfirmDelMySkinLogic::setSkinBean(const MySkinBean& bean) {
    ensureLookedUp();
    // A close still pending from the last use must not take away the window now shown for another
    // row.
    cancelClose();
    // A copy is kept, so the list may change its own rows while the question is open.
    SkinBean = bean;
}

void ConfirmDelMySkinLogic::onClose() {
    closeWithAnimation();
}

void ConfirmDelMySkinLogic::onOk() {
    DataService* db = host() ? host()->GetDataService() : nullptr;
    if (!db || !SkinBean) return;
    db->deleteMySkin(*SkinBean);
    if (isMarketId(SkinBean->SkinID)) withdrawFromMarket(SkinBean->SkinID);
    closeWithAnimation();
    // Comes after the deletion so that the refreshed list no longer holds the row.
    MySkinsLogic::Refresh(*host());
}

void ConfirmDelMySkinLogic::withdrawFromMarket(const std::string& skinId) {
    DataService* db = host()->GetDataService();
    // No stored reaction for this skin means nothing to withdraw, so no report is queued either.
    std::optional<SkinDetailCountBean> counts = db->GetSkinDetailCountBean(skinId);
    if (!counts) return;
    // One record serves twice, so the order matters: it is stored with only fav_count changed,
    // then overwritten for the report. A like_count of 1 stays 1 in the database but goes out as
    // -1.
    counts->fav_count = -1;
    db->insertOrUpdateSkinDetail(*counts);
    // The report: collection removed, nothing else changed.
    counts->download_count = 0;
    counts->fav_count = 0;
    counts->like_count = -1;
    counts->dislike_count = -1;
    MarketPrefs::AddPendingReport(*counts);
}
