/*
 * Runs the large character preview and keeps the screen beneath it hidden while it is up. Update
 * compares the window's place on the UI root with covering_ and calls coverScreen or uncoverScreen
 * when the two disagree, so opening needs no explicit call. coverScreen records just what it hid,
 * and uncoverScreen restores that record and empties it. onClose uncovers at once and sets
 * closing_, which stops Update from covering the screen again while the window is still on the
 * root for its transition.
 */
#include "screens/ShowPlaneModuleLogic.h"

#include "common/Config.h"
#include "flat/PlaneModuleHost.h"
#include "flat/PlaneModuleLogic.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/UIBindingTable.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UITransition.h"
#include "screens/ThreeDClickGuard.h"

namespace {
using Self = ShowPlaneModuleLogic;

// The side buttons and the side each turns the model to.
struct SideButton {
    const char* name;
    UIButton* Self::*field;
    int rotate;
};
const SideButton kSides[] = {
    {"btnFront", &Self::btnFront, PlaneModuleLogic::ROTATE_FRONT},
    {"btnBack", &Self::btnBack, PlaneModuleLogic::ROTATE_BACK},
    {"btnLeft", &Self::btnLeft, PlaneModuleLogic::ROTATE_LEFT},
    {"btnRight", &Self::btnRight, PlaneModuleLogic::ROTATE_RIGHT},
};
constexpr const char* kClose = "close";

const UIBindingTable<ShowPlaneModuleLogic>& bindings() {
    static const UIBindingTable<ShowPlaneModuleLogic> table = [] {
        UIBindingTable<ShowPlaneModuleLogic> t;
        t.Add(kClose, &Self::close_);
        for (const auto& side : kSides) t.Add(side.name, side.field);
        t.Add("quit", &Self::closeAnimation);
        return t;
    }();
    return table;
}
}  // namespace

const UIContract& ShowPlaneModuleLogic::Contract() {
    static const UIContract contract = [] {
        UIContract c{Config::UI_PACKAGE, Config::SHOW_PLANE_MODULE, {}};
        bindings().AddTo(c);
        return c;
    }();
    return contract;
}

void ShowPlaneModuleLogic::Awake() {
    // onClose schedules this by the same name, so the two strings must stay equal.
    RegisterInvokable("hideWindow", [this] { hideWindow(); });
}

void ShowPlaneModuleLogic::Start() {
    if (!mainControl) lookUp();
}

// Start calls this only while mainControl is null, because each full run adds another click
// handler to every button found.
void ShowPlaneModuleLogic::lookUp() {
    GameObject* controller = GameObject::Find(Config::MAIN_ACTIVITY);
    mainControl = controller ? controller->GetComponent<PlaneModuleHost>() : nullptr;
    if (!mainControl) {
        Debug::LogWarning("ShowPlaneModuleLogic: no editor scene controller");
        return;
    }
    showPlaneModule = mainControl->getGComponentByName(Config::SHOW_PLANE_MODULE).get();
    if (!showPlaneModule) return;
    bindings().Bind(*this, *showPlaneModule);

    if (close_)
        close_->onClick.Add(
            [this] { ThreeDClickGuard::Run(kClose, ClickGuard::None, [this] { onClose(); }); });
    for (const auto& side : kSides) {
        UIButton* button = this->*side.field;
        if (!button) continue;
        // Copied into locals so that the handler holds the values themselves and does not refer
        // back to the loop variable.
        const int rotate = side.rotate;
        const char* name = side.name;
        button->onClick.Add([this, name, rotate] {
            ThreeDClickGuard::Run(name, ClickGuard::None, [this, rotate] {
                if (mainControl) mainControl->setPlaneModuleRotate(rotate);
            });
        });
    }
}

void ShowPlaneModuleLogic::Update() {
    // A negative index means the window is not on the root.
    const bool onRoot = showPlaneModule && UIRoot::inst().GetChildIndex(showPlaneModule) >= 0;
    // Once the window has left the root the closing is over; without this reset the next opening
    // would never cover the screen.
    if (!onRoot) closing_ = false;
    const bool up = onRoot && !closing_;
    if (up && !covering_) coverScreen();
    if (!up && covering_) uncoverScreen();
}

void ShowPlaneModuleLogic::coverScreen() {
    UIRoot& root = UIRoot::inst();
    const int index = root.GetChildIndex(showPlaneModule);
    // Only children below the preview are hidden. With the preview at index 2, children 0 and 1
    // are looked at and any window above it stays visible.
    for (int k = 0; k < index; ++k) {
        std::shared_ptr<UIComponent> window = root.GetChildShared(k);
        // Windows that were already hidden are not recorded, so uncoverScreen does not show
        // something that was hidden for another reason.
        if (!window || !window->visible()) continue;
        window->SetVisible(false);
        // Stored as a weak pointer, so a covered window can be destroyed in the meantime;
        // uncoverScreen then skips it.
        coveredWindows_.push_back(window);
    }
    // The main panel is remembered separately, as a raw pointer, and is compared with the root's
    // present panel before it is used again.
    UIComponent* panel = root.layerContent(UILayer::MainPanel);
    if (panel && panel->visible()) {
        panel->SetVisible(false);
        coveredPanel_ = panel;
    }
    covering_ = true;
}

void ShowPlaneModuleLogic::uncoverScreen() {
    for (const auto& covered : coveredWindows_)
        if (auto window = covered.lock()) window->SetVisible(true);
    coveredWindows_.clear();
    // Only the panel that is still the scene's: a new scene brings its own.
    if (coveredPanel_ && UIRoot::inst().layerContent(UILayer::MainPanel) == coveredPanel_)
        coveredPanel_->SetVisible(true);
    coveredPanel_ = nullptr;
    covering_ = false;
}

void ShowPlaneModuleLogic::onClose() {
    // Set before anything else, so the next Update sees the window as no longer up although it
    // stays on the root for another kCloseDelay seconds.
    closing_ = true;
    // The screen returns in the same call in which the model is hidden below, without waiting for
    // the next Update.
    if (covering_) uncoverScreen();
    if (closeAnimation) closeAnimation->Play();
    // Only the window waits for the transition; the model is hidden and the rotation reset in this
    // call.
    Invoke("hideWindow", kCloseDelay);
    if (!mainControl) return;
    mainControl->showHidePlaneModule(false, nullptr);
    mainControl->resetModuleRotate();
}

void ShowPlaneModuleLogic::hideWindow() {
    if (mainControl && showPlaneModule) mainControl->HideGComponent(showPlaneModule);
}
