/*
 * Runs the colour overlay while the panel object is active. Enabling finds the controller and the
 * scene's models, makes and binds the overlay if there is no valid one, puts it in its own UI
 * layer and loads the picker from the showing 3D screen's paint colour. The buttons go through the
 * click guard to handlers that end in reset(), which plays the fade-out and schedules hidePanel()
 * to switch the panel off. closing_ is raised by reset() and lowered by the next successful
 * enable, so clicks in between do nothing.
 */
#include "shell/ColorSelectorLogic.h"

#include "common/Config.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/UIBindingTable.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColorPicker.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIPackage.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UITransition.h"
#include "screens/FlatEditorScreen.h"
#include "screens/ThreeDClickGuard.h"
#include "screens/ThreeDColorTarget.h"
#include "shell/EditorSound.h"
#include "shell/MainControlLogic.h"

namespace {
// False for null and for an object that is itself active under an inactive parent.
bool shown(const GameObject* go) {
    return go && go->activeInHierarchy();
}

// Null when there is no controller, the window is not registered yet, or its object carries no
// colour target.
ThreeDColorTarget* screenTarget(MainControlLogic* control, const std::string& window) {
    auto registered = control ? control->getGComponentByName(window) : nullptr;
    return registered ? registered->gameObject()->GetComponent<ThreeDColorTarget>() : nullptr;
}

using Self = ColorSelectorLogic;

// The parts of the overlay's colour picker, which the toolkit's picker drives itself: the panel
// relies on them without binding them.
struct PickerPart {
    const char* name;
    UIKind kind;
};
constexpr PickerPart kPickerParts[] = {
    {"pickerColor", UIKind::Graph}, {"svArea", UIKind::Component}, {"hueStrip", UIKind::Component},
    {"hexField", UIKind::Input},    {"sliderR", UIKind::Slider},   {"sliderG", UIKind::Slider},
    {"sliderB", UIKind::Slider},    {"sliderA", UIKind::Slider},
};
}  // namespace

// The overlay's buttons with what each does.
struct ColorSelectorLogic::ButtonRow {
    const char* name;
    UIButton* Self::*field;
    void (Self::*action)();
};

// One table feeds the field binding, the contract and the click handlers, so a button added here
// gets all three.
std::span<const ColorSelectorLogic::ButtonRow> ColorSelectorLogic::Buttons() {
    static constexpr ButtonRow rows[] = {
        {"btnOk", &Self::btnOk, &Self::onOk},
        {"btnClose", &Self::btnClose, &Self::onClose},
        {"btnCancel", &Self::btnCancel, &Self::onCancel},
    };
    return rows;
}

// Built once and shared: the table holds member pointers, not the controls of one instance.
const UIBindingTable<ColorSelectorLogic>& ColorSelectorLogic::Bindings() {
    static const UIBindingTable<ColorSelectorLogic> table = [] {
        UIBindingTable<ColorSelectorLogic> t;
        for (const ButtonRow& b : Buttons()) t.Add(b.name, b.field);
        t.Add("colorPicker", &Self::colorPicker);
        t.Add("open", &Self::openAnimation);
        t.Add("quit", &Self::closeAnimation);
        return t;
    }();
    return table;
}

const UIContract& ColorSelectorLogic::Contract() {
    static const UIContract contract = [] {
        UIContract c{Config::UI_PACKAGE, kOverlayName, {}};
        Bindings().AddTo(c);
        for (const PickerPart& part : kPickerParts) c.controls.push_back({part.name, part.kind});
        return c;
    }();
    return contract;
}

// Invoke finds the method by this name, and OnEnable may already need it when the overlay is
// missing.
void ColorSelectorLogic::Awake() {
    RegisterInvokable("hidePanel", [this] { hidePanel(); });
}

// Without a controller the model fields stay null, and the next enable tries again.
void ColorSelectorLogic::lookUp() {
    GameObject* controller = GameObject::Find(Config::MAIN_ACTIVITY);
    mainControl = controller ? controller->GetComponent<MainControlLogic>() : nullptr;
    if (!mainControl) return;
    MainModule = mainControl->getMainSteveModule();
    MainAlexModule = mainControl->getMainAlexModule();
    StevePartModule = mainControl->getStevePartModule();
    AlexPartModule = mainControl->getAlexPartModule();
}

// A valid overlay is reused, so the click handlers are not added twice.
bool ColorSelectorLogic::makeOverlay() {
    if (overlay_ && overlay_->isValid()) return true;
    overlay_ = UIPackage::CreateObject(MainControlLogic::PackageName, kOverlayName);
    if (!overlay_) return false;
    overlay_->MakeFullScreen();
    Bindings().Bind(*this, *overlay_);
    for (const ButtonRow& b : Buttons()) {
        UIButton* button = this->*b.field;
        // A button the overlay lacks is skipped; the others still work.
        if (!button) continue;
        button->onClick.Add([this, b] {
            ThreeDClickGuard::Run(b.name, ClickGuard::None, [this, b] { (this->*b.action)(); });
        });
    }
    return true;
}

void ColorSelectorLogic::OnEnable() {
    if (!mainControl) lookUp();
    if (!makeOverlay()) {
        // Without its overlay the panel could never be closed, and every guarded button would stay
        // dead: it closes again at once.
        Debug::LogError("the colour selector overlay is missing from the UI package");
        // Goes through Invoke even with no delay, so the panel is not switched off from inside its
        // own OnEnable.
        Invoke("hidePanel", 0.0f);
        return;
    }
    closing_ = false;
    overlay_->SetVisible(true);
    UIRoot::inst().SetLayerContent(UILayer::ColorSelector, overlay_);
    // Fades in; this also undoes the fade-out of the last closing.
    if (openAnimation) openAnimation->Play();
    startFromPaintColor();
}

// Clears the layer only while it still holds this overlay, so content set by others stays. The
// overlay itself is kept for the next opening.
void ColorSelectorLogic::OnDisable() {
    UIRoot& root = UIRoot::inst();
    if (overlay_ && root.layerContent(UILayer::ColorSelector) == overlay_.get())
        root.SetLayerContent(UILayer::ColorSelector, nullptr);
}

Color ColorSelectorLogic::pickerColor() const {
    return colorPicker ? colorPicker->color() : Color{1, 0, 0, 1};
}

void ColorSelectorLogic::setPickerColor(const Color& color) {
    if (colorPicker) colorPicker->SetColor(color);
}

// The whole model is asked before the body part. Empty means that neither is active, which onOk
// takes as the flat editor.
std::string ColorSelectorLogic::showingScreen() const {
    if (shown(MainModule) || shown(MainAlexModule)) return Config::THREE_D_ACTIVITY;
    if (shown(StevePartModule) || shown(AlexPartModule)) return Config::THREE_D_PART_ACTIVITY;
    return {};
}

void ColorSelectorLogic::startFromPaintColor() {
    // The picker opens on the colour the showing screen paints with.
    const std::string screen = showingScreen();
    // Over the flat editor the picker keeps the colour it already has.
    if (screen.empty()) return;
    if (ThreeDColorTarget* target = screenTarget(mainControl, screen))
        setPickerColor(target->currentPaintColor());
}

void ColorSelectorLogic::applyToScreen(const std::string& window, const Color& color) {
    ThreeDColorTarget* target = screenTarget(mainControl, window);
    if (!target) return;
    target->setQuickColor(color);
    target->linkColorBtnToDraw();
}

// The showing screen alone decides who gets the colour: a 3D screen without a target does not pass
// it on to the flat editor.
void ColorSelectorLogic::onOk() {
    if (closing_) return;
    const Color color = pickerColor();
    const std::string screen = showingScreen();
    if (!screen.empty()) {
        applyToScreen(screen, color);
    } else if (FlatEditorScreen* flat = mainControl ? mainControl->flatScreen : nullptr) {
        flat->setQuickColor(color);
        flat->linkColorBtnToDraw();
    }
    if (mainControl) mainControl->playAudioSource();
    reset();
}

void ColorSelectorLogic::onClose() {
    if (closing_) return;
    // The panel's own sound: the same clip as the scene's.
    if (Config::IS_OPEN_SOUND) EditorSound::Play();
    reset();
}

void ColorSelectorLogic::onCancel() {
    if (closing_) return;
    if (mainControl) mainControl->playAudioSource();
    reset();
}

// The closing follows the delay, not the animation, so it happens without one too. A click at 0 s
// hides the panel at about 0.2 s; a second click at 0.1 s finds closing_ set and is dropped.
void ColorSelectorLogic::reset() {
    closing_ = true;
    if (overlay_ && closeAnimation) closeAnimation->Play();
    Invoke("hidePanel", kCloseDelay);
}

// Switches off the parent, because the panel is opened through it: with only this child inactive,
// activating the panel would not bring the overlay back.
void ColorSelectorLogic::hidePanel() {
    Config::COLOR_PANEL_IS_SHOW = false;
    Transform* parent = transform()->parent();
    GameObject* panel = parent ? parent->gameObject() : gameObject();
    panel->SetActive(false);
}
