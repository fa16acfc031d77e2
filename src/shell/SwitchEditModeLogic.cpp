/*
 * Drives the window that switches the edited skin between the 3D, plane and 3D part editors.
 * Open() gets the window from the host, attaches this behaviour if needed and hands over the
 * texture and the screen it came from. From these, refreshButtons() sets the buttons' states, and
 * a click goes through choose(), which either opens the other editor or plays the quit animation
 * and hides the window after a delay.
 */
#include "shell/SwitchEditModeLogic.h"

#include <utility>

#include "common/CommonUtils.h"
#include "common/Config.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/UIBindingTable.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UITransition.h"
#include "screens/ThreeDActivityLogic.h"
#include "screens/ThreeDPartsActivityLogic.h"
#include "screens/ThreeDScreenHost.h"

namespace {
using Self = SwitchEditModeLogic;

// The editor buttons: the control, its field and the screen it opens (named by that screen's
// origin code).
struct EditorRow {
    const char* name;
    UIButton* Self::*button;
    int openFrom;
};
constexpr EditorRow kEditors[] = {
    {"btnEdit3D", &Self::btnEdit3D, Self::OPEN_FROM_3D},
    {"btnEditPlane", &Self::btnEditPlane, Self::OPEN_FROM_PLANE},
    {"btnEditPart", &Self::btnEditPart, Self::OPEN_FROM_3D_PART},
};

// The buttons that only close the window.
struct CloseRow {
    const char* name;
    UIButton* Self::*button;
};
constexpr CloseRow kClosers[] = {
    {"close", &Self::close},
    {"btnCancel", &Self::btnCancel},
};

// Contract() and lookUp() share this table, so the controls demanded of the package are the ones
// bound to the fields.
const UIBindingTable<SwitchEditModeLogic>& bindings() {
    static const UIBindingTable<SwitchEditModeLogic> table = [] {
        UIBindingTable<SwitchEditModeLogic> t;
        for (const auto& row : kClosers) t.Add(row.name, row.button);
        for (const auto& row : kEditors) t.Add(row.name, row.button);
        t.Add("quit", &Self::closeAnimation);
        return t;
    }();
    return table;
}

// Guarded buttons ignore a click less than 300 ms after the previous one.
bool guardPasses() {
    return !CommonUtils::isFastClick();
}
}  // namespace

const UIContract& SwitchEditModeLogic::Contract() {
    static const UIContract contract = [] {
        UIContract c{Config::UI_PACKAGE, Config::SWITCH_EDIT_MODE, {}};
        bindings().AddTo(c);
        return c;
    }();
    return contract;
}

SwitchEditModeLogic* SwitchEditModeLogic::Open(ThreeDScreenHost& host, std::shared_ptr<Texture2D> texture2D,
                                               int OpenFrom) {
    auto window = host.openWindowByName(Config::SWITCH_EDIT_MODE);
    if (!window) return nullptr;
    GameObject* carrier = window->gameObject();
    auto* logic = carrier->GetComponent<SwitchEditModeLogic>();
    if (!logic) logic = carrier->AddComponent<SwitchEditModeLogic>();
    // Set before setEditTexture2D(), whose lookUp() would otherwise have to search the scene for a
    // host. A host already known from an earlier opening is kept.
    if (!logic->mainControl) logic->mainControl = &host;
    logic->setEditTexture2D(std::move(texture2D), OpenFrom);
    return logic;
}

void SwitchEditModeLogic::Awake() {
    // The name must match the one given to Invoke() and CancelInvoke() below.
    RegisterInvokable("close", [this] { hideWindow(); });
}

void SwitchEditModeLogic::Start() {
    // After Open() the window is already looked up; doing it again would add every click handler a
    // second time.
    if (!editMode) lookUp();
    refreshButtons();
}

// editMode doubles as the mark that this is done. It stays null when the host or the registered
// window is not found, so the next setEditTexture2D() tries again.
void SwitchEditModeLogic::lookUp() {
    GameObject* controller = GameObject::Find(Config::MAIN_ACTIVITY);
    if (!mainControl && controller) mainControl = controller->GetComponent<ThreeDScreenHost>();
    if (!mainControl) {
        Debug::LogWarning("SwitchEditModeLogic: no editor scene controller");
        return;
    }
    // Taken from the scene's controller object, not from mainControl, so it can be null even with
    // a working host; the plane editor is then not offered.
    planeEditor = controller ? controller->GetComponent<PlaneEditor>() : nullptr;
    editMode = mainControl->getGComponentByName(Config::SWITCH_EDIT_MODE).get();
    if (!editMode) return;
    bindings().Bind(*this, *editMode);
    bindButtons();
}

void SwitchEditModeLogic::bindButtons() {
    for (const auto& row : kClosers)
        if (UIButton* button = this->*row.button) button->onClick.Add([this] { onClose(); });
    for (const auto& row : kEditors)
        if (UIButton* button = this->*row.button)
            button->onClick.Add([this, openFrom = row.openFrom] { choose(openFrom); });
}

void SwitchEditModeLogic::setEditTexture2D(std::shared_ptr<Texture2D> texture2D, int OpenFrom) {
    if (!editMode) lookUp();
    // A close still pending from the last use would take the reopened window away.
    CancelInvoke("close");
    mTexture2D = std::move(texture2D);
    OPEN_FROM_TYPE = OpenFrom;
    refreshButtons();
}

// Every editor needs a host and a texture to work on; the plane editor also needs the PlaneEditor
// found by lookUp().
bool SwitchEditModeLogic::canOpen(int openFrom) const {
    if (!mainControl || !mTexture2D) return false;
    return openFrom != OPEN_FROM_PLANE || planeEditor != nullptr;
}

bool SwitchEditModeLogic::offers(int openFrom) const {
    return openFrom != OPEN_FROM_TYPE && canOpen(openFrom);
}

// For example, coming from 3D with a texture but no PlaneEditor: 3D is selected and enabled, the
// part editor is enabled and the plane editor is disabled. With no texture, only the 3D button
// stays enabled.
void SwitchEditModeLogic::refreshButtons() {
    for (const auto& row : kEditors) {
        UIButton* button = this->*row.button;
        if (!button) continue;
        const bool current = row.openFrom == OPEN_FROM_TYPE;
        button->SetSelected(current);
        // The current screen's button stays usable: it closes the window.
        button->SetEnabled(current || canOpen(row.openFrom));
    }
}

void SwitchEditModeLogic::choose(int openFrom) {
    if (!guardPasses()) return;
    // The current screen, or one that cannot be opened, turns the click into a close.
    if (!offers(openFrom)) {
        playQuitThenClose();
        return;
    }
    // A close scheduled earlier must not fire once the new editor is up. HideAll() comes before
    // openEditor(), or it would hide the screen just opened.
    CancelInvoke("close");
    mainControl->HideAll();
    openEditor(openFrom);
}

// Relies on choose() having checked offers(): mainControl and, for the plane editor, planeEditor
// are used here without a test.
void SwitchEditModeLogic::openEditor(int openFrom) {
    switch (openFrom) {
        case OPEN_FROM_3D: {
            // setMainModuleTexture2D() takes no argument, so the texture is put in Config before
            // the window opens. The part editor gets its texture the same way.
            Config::CURRENT_3D_SKIN = mTexture2D;
            auto window = mainControl->openWindowByName(Config::THREE_D_ACTIVITY);
            if (!window) return;
            GameObject* carrier = window->gameObject();
            auto* logic = carrier->GetComponent<ThreeDActivityLogic>();
            if (!logic) logic = carrier->AddComponent<ThreeDActivityLogic>();
            logic->setMainModuleTexture2D();
            return;
        }
        case OPEN_FROM_3D_PART:
            Config::CURRENT_3D_PART_SKIN = mTexture2D;
            ThreeDPartsActivityLogic::Open(*mainControl);
            return;
        case OPEN_FROM_PLANE:
            planeEditor->setPlaneTexture2D(mTexture2D);
            return;
        default:
            return;
    }
}

void SwitchEditModeLogic::onClose() {
    if (guardPasses()) playQuitThenClose();
}

// The window closes after kCloseDelay whether or not the package has the animation; the delay does
// not wait for the animation's end.
void SwitchEditModeLogic::playQuitThenClose() {
    if (closeAnimation) closeAnimation->Play();
    Invoke("close", kCloseDelay);
}

void SwitchEditModeLogic::hideWindow() {
    if (mainControl && editMode) mainControl->HideGComponent(editMode);
}
