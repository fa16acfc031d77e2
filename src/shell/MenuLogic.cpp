/*
 * Runs the menu window: Start() fetches the window from the splash host and wires its buttons, and
 * the clicks either close it or lead to the editor scene. One button table feeds both the UI
 * contract and the wiring, so the two cannot drift apart. Closing is split in two: the transition
 * starts at once and hide() follows through a named, delayed call that Awake() has to register
 * first.
 */
#include "shell/MenuLogic.h"

#include "common/CommonUtils.h"
#include "common/Config.h"
#include "common/NativeCall.h"
#include "guides/SplashWindowHost.h"
#include "platform/runtime/SceneManager.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIPackage.h"
#include "platform/ui/UITransition.h"
#include "shell/EditorWindowBehaviours.h"

namespace {
constexpr const char* kHide = "hideMenu";
constexpr const char* kQuit = "quit";

using Self = MenuLogic;
struct ButtonRow {
    const char* name;
    UIButton* Self::*field;
    void (Self::*action)();
};
// A new menu button needs a row here, a field and a handler; Contract() and Start() pick it up
// from the table.
constexpr ButtonRow kButtons[] = {
    {Self::kClose, &Self::closeMenu, &Self::close},
    {Self::kMySkin, &Self::mySkin, &Self::openMySkins},
    {Self::kFeedback, &Self::feedBack, &Self::openFeedback},
    {Self::kChangeSize, &Self::btnChangeSize, &Self::openSizeConversion},
};
}  // namespace

const UIContract& MenuLogic::Contract() {
    static const UIContract contract = [] {
        UIContract c{Config::UI_PACKAGE, Config::MENU, {{kQuit, UIKind::Transition}}};
        for (const ButtonRow& b : kButtons) c.controls.push_back({b.name, UIKind::Button});
        return c;
    }();
    return contract;
}

bool MenuLogic::EditorCanOpen(const char* window) {
    // The package has to be loaded before its windows can be looked up by name below.
    if (!UIPackage::HasPackage(Config::UI_PACKAGE))
        UIPackage::AddPackage(std::string("FGUI/") + Config::UI_PACKAGE);
    const WindowEntry* entry = Config::FindWindow(window);
    return entry && !UIPackage::QmlUrl(Config::UI_PACKAGE, window).empty() &&
           EditorWindowBehaviours::Has(entry->logicFor(SceneKind::Editor));
}

void MenuLogic::Awake() {
    RegisterInvokable(kHide, [this] { hide(); });
}

void MenuLogic::Start() {
    SplashControl = SplashWindowHost::Find();
    // Without the host or the window nothing is wired, and the fields stay null for the later
    // checks.
    if (!SplashControl) return;
    menu = SplashControl->getGComponentByName(Config::MENU);
    if (!menu) return;
    closeAnimation = menu->GetTransition(kQuit);
    for (const ButtonRow& b : kButtons) {
        UIButton* button = menu->GetButton(b.name);
        this->*b.field = button;
        if (!button) continue;
        // The fast-click test sits inside the handler so that it runs on each click, not once at
        // wiring.
        button->onClick.Add([this, action = b.action] {
            if (!CommonUtils::isFastClick()) (this->*action)();
        });
    }
}

void MenuLogic::close() {
    if (closeAnimation) closeAnimation->Play();
    // Scheduled even when there is no transition to play, so the window still goes away after the
    // delay.
    Invoke(kHide, kCloseDelay);
}

void MenuLogic::hide() {
    if (SplashControl && menu) SplashControl->HideGComponent(menu.get());
}

void MenuLogic::openMySkins() {
    openInEditor(Config::OPEN_MY_SKIN, Config::MY_SKINS);
}

void MenuLogic::openFeedback() {
    openInEditor(Config::OPEN_FEEDBACK, Config::FEEDBACK);
}

void MenuLogic::openSizeConversion() {
    openInEditor(Config::OPEN_TO_HD, Config::CHANGE_SIZE);
}

void MenuLogic::openInEditor(int mark, const char* window) {
    if (!EditorCanOpen(window)) {
        NativeCall::ShowToast(kNotYet);
        return;
    }
    // The mark must be set before the load, since the editor scene picks the window to open by it.
    Config::SCENES_SWITCH_MARK = mark;
    SceneManager::LoadScene(Config::SCENE_SKIN_EDIT);
}
