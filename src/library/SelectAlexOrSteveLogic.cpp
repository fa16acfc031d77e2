/*
 * Puts one picture on two character models and turns a click on either button into opening the
 * edit-mode window for that model. setEditTexture2D stores the picture and restarts the delay
 * after which the buttons answer, while showSelectModule is registered by name so that it can be
 * scheduled separately. choose and onClose both end the round: they cancel a pending show, hide
 * the models and clear clickable.
 */
#include "library/SelectAlexOrSteveLogic.h"

#include "common/Config.h"
#include "library/EditModeLogic.h"
#include "library/LibraryHost.h"
#include "platform/runtime/GameObject.h"

namespace {
using Self = SelectAlexOrSteveLogic;
constexpr Self::Control<Self> kControls[] = {
    {"btnClose", UIKind::Button, &Self::onClose},
    // Guarded in choose, after the test for clickable.
    {"btnAlex", UIKind::Button, &Self::onAlex, false},
    {"btnSteve", UIKind::Button, &Self::onSteve, false},
    {"anchorSteve", UIKind::Component},
    {"anchorAlex", UIKind::Component},
};
constexpr const char* kCanClick = "canClike";
}  // namespace

SelectAlexOrSteveLogic::SelectAlexOrSteveLogic() : LibraryWindowLogic(Config::SELECT_ALEX_OR_STEVE) {}

const UIContract& SelectAlexOrSteveLogic::Contract() {
    static const UIContract contract = ContractOf<Self>(Config::SELECT_ALEX_OR_STEVE, kControls, true);
    return contract;
}

void SelectAlexOrSteveLogic::Awake() {
    LibraryWindowLogic::Awake();
    RegisterInvokable(kCanClick, [this] { clickable = true; });
    RegisterInvokable(kShowSelectModule, [this] { showSelectModule(); });
}

void SelectAlexOrSteveLogic::lookedUp(UIComponent& window) {
    (void)window;
    bindButtons<Self>(*this, kControls);
}

void SelectAlexOrSteveLogic::setEditTexture2D(std::shared_ptr<Texture2D> texture2D) {
    ensureLookedUp();
    cancelClose();
    LibraryHost* editor = editorHost();
    // Both models are fetched together and kept. While the Steve pointer is still null, the next
    // picture tries again.
    if (editor && !SelectSteveModule) {
        SelectSteveModule = editor->getSelectSteveModule();
        SelectAlexModule = editor->getSelectAlexModule();
    }
    mTexture2D = std::move(texture2D);
    if (editor)
        for (GameObject* model : {SelectSteveModule, SelectAlexModule})
            if (model) editor->showOnModel(model, mTexture2D);
    clickable = false;
    // A second picture restarts the wait: with pictures at 0 s and 0.6 s the buttons answer at 1.6
    // s, not at 1.0 s.
    CancelInvoke(kCanClick);
    Invoke(kCanClick, kClickableDelay);
}

void SelectAlexOrSteveLogic::showSelectModule() {
    LibraryHost* editor = editorHost();
    if (!editor || !window()) return;
    const std::pair<GameObject*, const char*> frames[] = {{SelectSteveModule, "anchorSteve"},
                                                          {SelectAlexModule, "anchorAlex"}};
    for (const auto& [model, anchor] : frames) {
        UIObject* element = window()->GetChild(anchor);
        if (model && element) editor->placeModelAt(model, *element);
    }
    editor->hideOrShowMainActivity(false);
    showModels(true);
}

void SelectAlexOrSteveLogic::showModels(bool shown) {
    for (GameObject* model : {SelectSteveModule, SelectAlexModule})
        if (model) model->SetActive(shown);
}

void SelectAlexOrSteveLogic::choose(bool isSteve) {
    // An early click returns here before the guard is asked.
    if (!clickable || !guardPasses()) return;
    LibraryHost* editor = editorHost();
    if (!editor) return;
    if (auto mode = editor->openWindowByName(Config::EDIT_MODE))
        if (auto* logic = mode->gameObject()->GetComponent<EditModeLogic>())
            logic->setEditTexture2D(mTexture2D, isSteve);
    // A show still pending would bring the models back after they are hidden below.
    CancelInvoke(kShowSelectModule);
    showModels(false);
    hideWindow();
    clickable = false;
}

void SelectAlexOrSteveLogic::onAlex() {
    choose(false);
}

void SelectAlexOrSteveLogic::onSteve() {
    choose(true);
}

void SelectAlexOrSteveLogic::onClose() {
    // Cancelled before hiding, so the models cannot reappear during the closing animation.
    CancelInvoke(kShowSelectModule);
    showModels(false);
    closeWithAnimation();
    clickable = false;
}
