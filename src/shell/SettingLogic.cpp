/*
 * Edits the editor's settings in a window that is reused. Start() finds the scene controller,
 * binds the controls and loads the current values; the switches hold their edits in the buttons
 * and the range in ColorRangeValue until OK writes them out. OK and Cancel both end in a delayed
 * close(), which takes the window off and reloads the range from the store.
 */
#include "shell/SettingLogic.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "common/Config.h"
#include "common/SettingsPrefs.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/UIBindingTable.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UITransition.h"
#include "screens/ThreeDScreenHost.h"
#include "views3d/EditorViewHost.h"

namespace {
using Self = SettingLogic;

// The four switches: the control and the Config bool it edits (its stored words are the row of
// SettingsPrefs::Words() with the same field).
struct SwitchRow {
    const char* name;
    UIButton* Self::*button;
    bool* setting;
};
const SwitchRow kSwitches[] = {
    {"btnMirror", &Self::btnMirror, &Config::IS_MIRROR_DRAW},
    {"btnGrid", &Self::btnGrid, &Config::IS_SHOW_MESH},
    {"btnSound", &Self::btnSound, &Config::IS_OPEN_SOUND},
    {"btnVibrate", &Self::btnVibrate, &Config::IS_OPEN_VIBRATE},
};

struct ButtonRow {
    const char* name;
    UIButton* Self::*button;
};
const ButtonRow kActions[] = {
    {"btnClose", &Self::btnClose}, {"btnCancel", &Self::btnCancel}, {"btnOK", &Self::btnOK},
    {"btnAdd", &Self::btnAdd},     {"btnReduce", &Self::btnReduce},
};

// Built once from the two tables plus the text field and the transition, and used by both
// Contract() and lookUp(), so the declared controls are the ones that get bound.
const UIBindingTable<SettingLogic>& bindings() {
    static const UIBindingTable<SettingLogic> table = [] {
        UIBindingTable<SettingLogic> t;
        for (const auto& row : kActions) t.Add(row.name, row.button);
        for (const auto& row : kSwitches) t.Add(row.name, row.button);
        t.Add("tvColorRange", &Self::tvColorRange);
        t.Add("quit", &Self::closeAnimation);
        return t;
    }();
    return table;
}

const SettingWord* wordFor(const bool* setting) {
    // Matched by the address of the Config bool, not its value, so each row must point at the very
    // same variable.
    for (const SettingWord& word : SettingsPrefs::Words())
        if (word.field == setting) return &word;
    return nullptr;
}

std::string rangeText(float value) {
    return std::to_string(static_cast<int>(std::lround(value)));
}
}  // namespace

const UIContract& SettingLogic::Contract() {
    static const UIContract contract = [] {
        UIContract c{Config::UI_PACKAGE, Config::SETTING, {}};
        bindings().AddTo(c);
        return c;
    }();
    return contract;
}

float SettingLogic::NormalizeRange(float value) {
    // NaN would pass through the rounding and the clamp unchanged, so non-finite values get the
    // default instead.
    if (!std::isfinite(value)) return Config::MOSAIC_COLOR_RANGE_DEFAULT;
    // Rounds before clamping: 23 / 5 = 4.6 rounds to 5 and gives 25, while 2 rounds down to 0 and
    // the clamp lifts it to 5.
    const float stepped = std::round(value / kRangeStep) * kRangeStep;
    return std::clamp(stepped, kRangeMin, kRangeMax);
}

float SettingLogic::StoredRange() {
    return NormalizeRange(SettingsPrefs::MosaicColorRange());
}

void SettingLogic::Awake() {
    // The name must match the one playQuitThenClose() invokes.
    RegisterInvokable("close", [this] { close(); });
}

void SettingLogic::Start() {
    if (!Setting) lookUp();
    ColorRangeValue = StoredRange();
    showRange();
    refreshBtnState();
    for (const auto& row : kSwitches)
        if (UIButton* button = this->*row.button) button->SetSelected(*row.setting);
}

void SettingLogic::lookUp() {
    MainActivity = GameObject::Find(Config::MAIN_ACTIVITY);
    mainControl = MainActivity ? MainActivity->GetComponent<ThreeDScreenHost>() : nullptr;
    viewHost = MainActivity ? MainActivity->GetComponent<EditorViewHost>() : nullptr;
    if (!mainControl) {
        Debug::LogWarning("SettingLogic: no editor scene controller");
        return;
    }
    Setting = mainControl->getGComponentByName(Config::SETTING).get();
    if (!Setting) return;
    // Binding has to come first, because bindButtons() copies the button pointers and skips those
    // that are null.
    bindings().Bind(*this, *Setting);
    bindButtons();
}

void SettingLogic::bindButtons() {
    const std::pair<UIButton*, void (Self::*)()> bindings[] = {
        {btnClose, &Self::onClose}, {btnCancel, &Self::onClose},  {btnOK, &Self::onOk},
        {btnAdd, &Self::onAdd},     {btnReduce, &Self::onReduce},
    };
    for (const auto& [button, action] : bindings)
        if (button) button->onClick.Add([this, action = action] { (this->*action)(); });
}

void SettingLogic::showRange() {
    if (tvColorRange) tvColorRange->SetText(rangeText(ColorRangeValue));
}

void SettingLogic::stepRange(float delta) {
    // At 50 another step of 5 would give 55 and is held at 50, so the value stays in range even if
    // a click gets past a disabled button.
    ColorRangeValue = std::clamp(ColorRangeValue + delta, kRangeMin, kRangeMax);
    showRange();
    refreshBtnState();
}

void SettingLogic::refreshBtnState() {
    // Exact comparison works because the range moves in whole multiples of 5, which a float holds
    // exactly.
    if (btnReduce) btnReduce->SetEnabled(ColorRangeValue > kRangeMin);
    if (btnAdd) btnAdd->SetEnabled(ColorRangeValue < kRangeMax);
}

void SettingLogic::onOk() {
    // This only starts the transition and the timer; the writes below are done before close()
    // runs.
    playQuitThenClose();
    for (const auto& row : kSwitches) {
        const UIButton* button = this->*row.button;
        // A switch missing from the window leaves its setting as it was.
        if (!button) continue;
        *row.setting = button->selected();
        if (const SettingWord* word = wordFor(row.setting)) SettingsPrefs::Write(*word, *row.setting);
    }
    if (Config::IS_OPEN_SOUND)
        UIRoot::inst().EnableSound();
    else
        UIRoot::inst().DisableSound();
    // close() reloads the range from the store, so it must be written by then: going from 20 to
    // 25, a missing write would bring back 20.
    PlayerPrefs::SetFloat(Config::MOSAIC_COLOR_RANGE, ColorRangeValue);
    // The views are refreshed last, once the grid switch has reached Config.
    if (viewHost) {
        viewHost->RefreshModuleMesh();
        viewHost->RefreshModuleParteMesh();
        viewHost->RefreshPlaneMesh();
    }
}

void SettingLogic::onClose() {
    // Only the mirror switch is put back here; the range follows in close(), and the other
    // switches keep their unsaved state, which a later OK would store.
    if (btnMirror) btnMirror->SetSelected(Config::IS_MIRROR_DRAW);
    playQuitThenClose();
}

void SettingLogic::playQuitThenClose() {
    if (closeAnimation) closeAnimation->Play();
    Invoke("close", kCloseDelay);
}

void SettingLogic::close() {
    if (mainControl && Setting) mainControl->HideGComponent(Setting);
    // Discards range steps that were not confirmed, so the reused window next opens on the stored
    // value with matching plus and minus buttons.
    ColorRangeValue = StoredRange();
    showRange();
    refreshBtnState();
}
