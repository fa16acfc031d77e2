#pragma once

#include "platform/runtime/Behaviour.h"
#include "platform/ui/UIContract.h"

class EditorViewHost;
class GameObject;
class ThreeDScreenHost;
class UIButton;
class UIComponent;
class UITextField;
class UITransition;

// The settings window "h_setting" of the editor: mirror drawing, grid lines, sounds and vibration
// as switches, and the mosaic brush's colour range in steps of 5. OK stores everything (the fixed
// words in the preference store, the bools in Config) and re-applies the grid on every view; the
// close cross (and Cancel) leaves the settings as they were.
//
// The window is reused while the editor scene lives: the grid, sound and vibration switches keep
// what the user left them at when closing without OK; the mirror switch and the range go back to
// the stored values on closing.
class SettingLogic : public MonoBehaviour {
public:
    // Seconds between the start of the "quit" transition and taking the window off the UI root.
    static constexpr float kCloseDelay = 0.3f;
    static constexpr float kRangeStep = 5.0f;
    static constexpr float kRangeMin = 5.0f;
    static constexpr float kRangeMax = 50.0f;

    // The editor scene controller (on the object named "MainActivity"): its window registry and
    // the views whose grid lines follow the setting.
    GameObject* MainActivity = nullptr;
    ThreeDScreenHost* mainControl = nullptr;
    EditorViewHost* viewHost = nullptr;

    UIComponent* Setting = nullptr;
    UIButton* btnClose = nullptr;
    UIButton* btnCancel = nullptr;
    UIButton* btnOK = nullptr;
    UIButton* btnGrid = nullptr;
    UIButton* btnMirror = nullptr;
    UIButton* btnSound = nullptr;
    UIButton* btnVibrate = nullptr;
    UIButton* btnAdd = nullptr;
    UIButton* btnReduce = nullptr;
    UITextField* tvColorRange = nullptr;
    UITransition* closeAnimation = nullptr;
    // The mosaic range being edited.
    float ColorRangeValue = 20.0f;

    static const UIContract& Contract();

    // A stored range brought onto the scale: clamped to 5..50 and rounded to the nearest step.
    static float NormalizeRange(float value);
    // The stored range, normalised ("Mosaic_color_range", 20 when missing).
    static float StoredRange();

    // Minus off at 5, plus off at 50, both on in between.
    void refreshBtnState();
    // Off the UI root; the range back to the stored value.
    void close();

protected:
    void Awake() override;
    void Start() override;

private:
    void lookUp();
    void bindButtons();
    void showRange();
    void stepRange(float delta);
    void onAdd() { stepRange(kRangeStep); }
    void onReduce() { stepRange(-kRangeStep); }
    void onOk();
    void onClose();
    void playQuitThenClose();
};
