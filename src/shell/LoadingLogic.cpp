/*
 * Switches the loading window between its loading and uploading pages and runs the matching
 * spinner. Start finds the scene's controller object, takes the window from its registry and binds
 * the UI parts that show uses. Both public calls go through show, which puts itself off by name
 * until Start has run. Update then watches the UI root and stops a playing spinner once the window
 * has left it.
 */
#include "shell/LoadingLogic.h"

#include "common/Config.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/UIBindingTable.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIController.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UITransition.h"
#include "screens/ThreeDScreenHost.h"

namespace {
using Self = LoadingLogic;

// Contract and lookUp share this one table, so the names the contract declares are the names that
// get bound.
const UIBindingTable<LoadingLogic>& bindings() {
    static const UIBindingTable<LoadingLogic> table = [] {
        UIBindingTable<LoadingLogic> t;
        t.Add(Self::kController, &Self::Controller_);
        t.Add(Self::kLoadingTransition, &Self::LoadingTrans);
        t.Add(Self::kUploadingTransition, &Self::UploadingTrans);
        return t;
    }();
    return table;
}

// The registered loading window of a controller object, through whichever registry it offers.
std::shared_ptr<UIComponent> registeredWindow(const GameObject* controller) {
    if (!controller) return nullptr;
    if (const auto* registry = controller->GetComponent<SceneWindowRegistry>())
        return registry->getGComponentByName(Config::LOADING);
    if (const auto* host = controller->GetComponent<ThreeDScreenHost>())
        return host->getGComponentByName(Config::LOADING);
    return nullptr;
}
}  // namespace

const UIContract& LoadingLogic::Contract() {
    static const UIContract contract = [] {
        UIContract c{Config::UI_PACKAGE, Config::LOADING, {}};
        bindings().AddTo(c);
        return c;
    }();
    return contract;
}

void LoadingLogic::Awake() {
    // These names must match the retryName strings passed to show, since Invoke finds the method
    // by name.
    RegisterInvokable("showLoading", [this] { showLoading(); });
    RegisterInvokable("showUploading", [this] { showUploading(); });
}

void LoadingLogic::Start() {
    lookUp();
    started_ = true;
}

void LoadingLogic::lookUp() {
    MainActivity = GameObject::Find(Config::MAIN_ACTIVITY);
    // The market object is searched for only when the editor's is absent, so the editor wins if
    // both exist.
    SkinMarket = MainActivity ? nullptr : GameObject::Find(Config::SKIN_MARKET_ACTIVITY);
    // Loading is a plain pointer and does not keep the window alive; the window needs another
    // owner.
    Loading = registeredWindow(MainActivity ? MainActivity : SkinMarket).get();
    if (!Loading) {
        Debug::LogWarning("LoadingLogic: no registered loading window");
        // The UI pointers stay unbound here, yet Start still sets started_, so later show calls
        // pass their null checks and do nothing.
        return;
    }
    bindings().Bind(*this, *Loading);
}

void LoadingLogic::showLoading() {
    show(kLoadingPage, LoadingTrans, UploadingTrans, "showLoading");
}

void LoadingLogic::showUploading() {
    show(kUploadingPage, UploadingTrans, LoadingTrans, "showUploading");
}

void LoadingLogic::show(int page, UITransition* spin, UITransition* other, const char* retryName) {
    if (!started_) {
        Invoke(retryName, kRetryDelay);
        return;
    }
    if (Controller_) Controller_->SetSelectedIndex(page);
    // Stopping the other spinner matters when the page changes without a hide in between, such as
    // loading followed directly by uploading.
    if (other) other->SetAutoPlay(false, 0, 0.0);
    if (spin) spin->SetAutoPlay(true, kSpinTimes, kSpinDelay);
}

void LoadingLogic::Update() {
    // Taken off the root: the spinner stops, so an idle UI does not keep drawing.
    if (Loading && UIRoot::inst().GetChildIndex(Loading) < 0) stopSpinning();
}

void LoadingLogic::stopSpinning() {
    // The playing check keeps Update from resetting idle transitions on each frame the window is
    // hidden.
    for (UITransition* spin : {LoadingTrans, UploadingTrans})
        if (spin && spin->playing()) spin->SetAutoPlay(false, 0, 0.0);
}
