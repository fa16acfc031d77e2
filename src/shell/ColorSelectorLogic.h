#pragma once

#include <memory>
#include <span>
#include <string>

#include "platform/math/Color.h"
#include "platform/runtime/Behaviour.h"
#include "platform/ui/UIBindingTable.h"
#include "platform/ui/UIContract.h"

class GameObject;
class MainControlLogic;
class UIButton;
class UIComponent;
class UIColorPicker;
class UITransition;

// The colour selector panel of the editor scene, on a child object of the panel object: while the
// panel object is active its overlay ("ColorSelector") shows above the windows. OK stores the
// picker's colour into the selected quick-colour slot of the screen that is showing and paints with
// it; Close and Cancel only close. The panel closes 0.2 s after a button.
class ColorSelectorLogic : public MonoBehaviour {
public:
    static constexpr const char* kOverlayName = "ColorSelector";
    static constexpr float kCloseDelay = 0.2f;

    MainControlLogic* mainControl = nullptr;
    UIColorPicker* colorPicker = nullptr;
    UIButton* btnOk = nullptr;
    UIButton* btnClose = nullptr;
    UIButton* btnCancel = nullptr;
    UITransition* openAnimation = nullptr;
    UITransition* closeAnimation = nullptr;
    GameObject* MainModule = nullptr;
    GameObject* MainAlexModule = nullptr;
    GameObject* StevePartModule = nullptr;
    GameObject* AlexPartModule = nullptr;

    static const UIContract& Contract();

    // The picker's colour as four floats, and setting it (the area, sliders and hex field follow).
    Color pickerColor() const;
    void setPickerColor(const Color& color);
    // Closes the panel kCloseDelay seconds from now.
    void reset();
    void hidePanel();
    UIComponent* overlay() const { return overlay_.get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct ButtonRow;
    static std::span<const ButtonRow> Buttons();
    static const UIBindingTable<ColorSelectorLogic>& Bindings();
    void lookUp();
    bool makeOverlay();
    void onOk();
    void onClose();
    void onCancel();
    // The 3D screen registered under `window`: its slot takes the colour, the eraser leaves for the brush.
    void applyToScreen(const std::string& window, const Color& color);
    // The screen the panel was opened from: the whole model, the body part, else the flat editor.
    std::string showingScreen() const;
    void startFromPaintColor();

    std::shared_ptr<UIComponent> overlay_;
    bool closing_ = false;
};
