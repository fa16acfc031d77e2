/*
 * Deletes one market skin after the user confirms. OK sends a request for the id in skinID, which
 * must be set before then, and the answer comes back later to onAnswer. That method closes the
 * window first and then brings the other windows of the scene in line with the deletion. Close and
 * Cancel send nothing.
 */
#include "market/windows/ConfirmDelSkinLogic.h"

#include <optional>

#include "common/Config.h"
#include "common/ConfigString.h"
#include "market/FeedBackBean.h"
#include "market/MarketAnswer.h"
#include "market/MarketRequests.h"
#include "market/windows/MarketSceneHost.h"
#include "market/windows/SearchSkinLogic.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/SafeCall.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UITextField.h"

const UIContract& ConfirmDelSkinLogic::Contract() {
    static const UIContract contract{Config::UI_PACKAGE,
                                     Config::TIPS_WINDOW,
                                     {{"windowTitle", UIKind::Text},
                                      {"windowContent", UIKind::Text},
                                      {"closeTips", UIKind::Button},
                                      {"btnCancel", UIKind::Button},
                                      {"btnOk", UIKind::Button},
                                      {"quit", UIKind::Transition}}};
    return contract;
}

void ConfirmDelSkinLogic::bindControls() {
    tvTitle = Text("windowTitle");
    tvContent = Text("windowContent");
    btnClose = Button("closeTips");
    btnOK = Button("btnOk");
    if (tvTitle) tvTitle->SetText(ConfigString::NOTICE);
    if (tvContent) tvContent->SetText(ConfigString::CONFIRM_DEL);
    onClick(btnClose, [this] { closeWithAnimation(); });
    // The window is shared with My Skins, which offers Cancel too.
    onClick(Button("btnCancel"), [this] { closeWithAnimation(); });
    onClick(btnOK, [this] { onOk(); });
}

void ConfirmDelSkinLogic::onOk() {
    // The answer can arrive after this window is gone, so the callback holds an ObjectRef and does
    // nothing once get() returns null; a captured this would dangle.
    ObjectRef<ConfirmDelSkinLogic> self(this);
    MarketRequests::DeleteSkin(skinID).Send([self](const MarketAnswer& answer) {
        if (ConfirmDelSkinLogic* logic = self.get())
            SafeCall("delete answer", [&] { logic->onAnswer(answer); });
    });
}

void ConfirmDelSkinLogic::onAnswer(const MarketAnswer& answer) {
    // Without a readable FeedBackBean nothing is closed or refreshed, so the window stays open and
    // OK can be pressed again.
    if (!answer.Read<FeedBackBean>(kLogPrefix)) return;
    closeWithAnimation();
    MarketSceneHost* scene = market();
    if (!scene) return;
    if (auto detail = scene->getGComponentByName(Config::SKIN_DETAIL)) scene->HideGComponent(detail.get());
    scene->refreshSkinList();
    Config::UploadDetailDataBean.reset();
    // Both steps are checked: the search window may not exist, and the reload needs its
    // SearchSkinLogic component.
    if (auto search = scene->getGComponentByName(Config::SEARCH_SKIN))
        if (auto* logic = search->gameObject()->GetComponent<SearchSkinLogic>()) logic->OnPullDownToRefresh();
}
