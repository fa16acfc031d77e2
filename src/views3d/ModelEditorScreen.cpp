/*
 * Drives the shared tool bar from tables that pair control names with member pointers. The same
 * tables build a window's contract and fill the fields in lookUpToolBar, so a control added to a
 * table is both declared and found. After the lookup, readToolBar copies button states into the
 * window's Config fields through settings_, while the tool switches write their flags there
 * directly and update the size bars and masks. Missing buttons, controllers, transitions and masks
 * are skipped, but the settings_ pointers are dereferenced unchecked and must all be set.
 */
#include "views3d/ModelEditorScreen.h"

#include "platform/runtime/GameObject.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIController.h"
#include "platform/ui/UIGraph.h"
#include "platform/ui/UITransition.h"
#include "shell/common/Config.h"

namespace {
using Self = ModelEditorScreen;

// Buttons by control name and field.
struct ButtonField {
    const char* name;
    UIButton* Self::*field;
};
constexpr ButtonField kButtonFields[] = {
    {"btnMenu", &Self::btnMenu},
    {"btnCreateSkin", &Self::btnCreateSkin},
    {"btnDraw", &Self::btnDraw},
    {"btnMosaicDraw", &Self::btnMosaicDraw},
    {"btnClearColor", &Self::btnClearColor},
    {"btnPaintSize1", &Self::btnPaintSize1},
    {"btnPaintSize4", &Self::btnPaintSize4},
    {"btnPaintSize9", &Self::btnPaintSize9},
    {"btnMosaicPaintSize1", &Self::btnMosaicPaintSize1},
    {"btnMosaicPaintSize4", &Self::btnMosaicPaintSize4},
    {"btnMosaicPaintSize9", &Self::btnMosaicPaintSize9},
    {"btnClearSize1", &Self::btnClearSize1},
    {"btnClearSize4", &Self::btnClearSize4},
    {"btnClearSize9", &Self::btnClearSize9},
    {"btnFillColor", &Self::btnFillColor},
    {"btnGetColor", &Self::btnGetColor},
    {"btnSaveSkin", &Self::btnSaveSkin},
    {"btnSkinMarket", &Self::btnSkinMarket},
    {"btnSelected", &Self::btnSelected},
    {"btnBack", &Self::btnBack},
    {"btnNext", &Self::btnNext},
    {"btnSkinScenes", &Self::btnSkinScenes},
    {"btnShare", &Self::btnShare},
    {"btnSwitchEditModule", &Self::btnSwitchEditModule},
    {"btnSetting", &Self::btnSetting},
    {"colorDisk", &Self::colorDisk},
    {"btnSkinOrCloth", &Self::btnSkinOrCloth},
    {"btnResetRotate", &Self::btnResetRotate},
};

// The three drawing tools with their flag, size bar, its opening transition and their scene object.
enum Tool { kDraw = 0, kMosaic = 1, kClear = 2 };
struct ToolRow {
    // A member pointer to a field that is itself a pointer into Config, so reaching the flag takes
    // two steps: settings_.*flag gives the address, and a further * gives the bool.
    bool* Self::ToolSettings::*flag;
    const char* controller;
    const char* transition;
    UIController* Self::*col;
    UITransition* Self::*trans;
    GameObject* Self::*mask;
};
// Rows are indexed by Tool, so their order must follow the enum. The controller names do not run
// in that order: the mosaic brush has c7 and the eraser c6.
constexpr ToolRow kTools[] = {
    {&Self::ToolSettings::draw, "c5", "brush_display", &Self::drawCol, &Self::TransDrawIn, &Self::MaskDraw},
    {&Self::ToolSettings::mosaicDraw, "c7", "mosaic_display", &Self::drawMosaicCol, &Self::TransMosaicDrawIn,
     &Self::MaskMosaicDraw},
    {&Self::ToolSettings::clearColor, "c6", "rubber_display", &Self::clearCol, &Self::TransClearIn,
     &Self::MaskClear},
};

// The three size bars: which size each sets from its buttons 1, 4, 9.
struct SizeBar {
    // There is no entry for the size 9 button, because readToolBar takes 9 when neither of the
    // other two is selected.
    int* Self::ToolSettings::*size;
    UIButton* Self::*one;
    UIButton* Self::*four;
};
constexpr SizeBar kSizeBars[] = {
    {&Self::ToolSettings::paintSize, &Self::btnPaintSize1, &Self::btnPaintSize4},
    {&Self::ToolSettings::mosaicPaintSize, &Self::btnMosaicPaintSize1, &Self::btnMosaicPaintSize4},
    {&Self::ToolSettings::clearSize, &Self::btnClearSize1, &Self::btnClearSize4},
};
}  // namespace

std::string ModelEditorScreen::slotName(const char* prefix, int index) {
    // Slots count from 0 in code but from 1 in control names: index 0 with "BtnColor" gives
    // "BtnColor1".
    return prefix + std::to_string(index + 1);
}

UIContract ModelEditorScreen::toolBarContract(const std::string& window,
                                              std::initializer_list<const char*> extraButtons) {
    UIContract c{Config::UI_PACKAGE, window, {}};
    for (const auto& b : kButtonFields) c.controls.push_back({b.name, UIKind::Button});
    for (const char* name : extraButtons) c.controls.push_back({name, UIKind::Button});
    for (int i = 0; i < kQuickColorCount; ++i) {
        c.controls.push_back({slotName("BtnColor", i), UIKind::Button});
        c.controls.push_back({slotName("QuickColor", i), UIKind::Graph});
    }
    c.controls.push_back({"ShowColor", UIKind::Graph});
    c.controls.push_back({"c1", UIKind::Controller});
    for (const auto& t : kTools) {
        c.controls.push_back({t.controller, UIKind::Controller});
        c.controls.push_back({t.transition, UIKind::Transition});
    }
    return c;
}

void ModelEditorScreen::lookUpToolBar(UIComponent& window) {
    // Overwrites every shared button field, so this has to run before anything reads the buttons;
    // until then they are null and the readers skip them.
    for (const auto& b : kButtonFields) this->*b.field = window.GetButton(b.name);
    for (int i = 0; i < kQuickColorCount; ++i) {
        BtnColor[i] = window.GetButton(slotName("BtnColor", i));
        QuickColor[i] = window.GetGraph(slotName("QuickColor", i));
    }
    ShowColor = window.GetGraph("ShowColor");
    ButtonCol = window.GetController("c1");
    for (const auto& t : kTools) {
        this->*t.col = window.GetController(t.controller);
        this->*t.trans = window.GetTransition(t.transition);
    }
}

void ModelEditorScreen::readToolBar() {
    // Without its button, a setting keeps the value it already had in Config.
    if (btnFillColor) *settings_.fillColor = btnFillColor->selected();
    if (btnGetColor) *settings_.getColor = btnGetColor->selected();
    for (const auto& bar : kSizeBars) {
        UIButton* one = this->*bar.one;
        UIButton* four = this->*bar.four;
        // Both buttons are needed to tell the three sizes apart. With 1 unselected and 4 selected
        // the result is 4; with neither selected it is 9, even if button 9 is not selected either.
        if (!one || !four) continue;
        *(settings_.*bar.size) = one->selected() ? 1 : four->selected() ? 4 : 9;
    }
}

void ModelEditorScreen::setQuickSwatch(int index, const Color& color) {
    // The index is not range-checked and must lie in 0 to kQuickColorCount - 1; only an empty slot
    // is tolerated.
    if (QuickColor[index]) QuickColor[index]->SetColor(color);
}

void ModelEditorScreen::linkColorBtnToDraw() {
    const auto isSelected = [](const UIButton* b) { return b && b->selected(); };
    // These three tools work with the chosen colour, so they stay selected. The eraser is not
    // among them: picking a colour while erasing switches to the brush, and selectTools then
    // clears the eraser's flag and closes its bar.
    if (isSelected(btnFillColor) || isSelected(btnGetColor) || isSelected(btnMosaicDraw)) return;
    if (btnDraw) btnDraw->SetSelected(true);
    selectTools(true, false, false);
}

void ModelEditorScreen::updateDrawSelected(bool on) {
    switchTool(kDraw, on);
}
void ModelEditorScreen::updateMosaicDrawSelected(bool on) {
    switchTool(kMosaic, on);
}
void ModelEditorScreen::updateClearSelected(bool on) {
    switchTool(kClear, on);
}

void ModelEditorScreen::switchTool(int tool, bool on) {
    // The flag behind row.flag is written before any UI check, so the painting code sees the
    // change even when the controls are missing or the bar is already open.
    const ToolRow& row = kTools[tool];
    *(settings_.*row.flag) = on;
    UIController* col = this->*row.col;
    if (on) {
        // Page 1 is the open size bar. Leaving here keeps the opening transition from playing
        // again when the tool is selected twice, and the mask stays as it was. Without a
        // controller this test cannot succeed, so the transition plays on each call.
        if (col && col->selectedIndex() == 1) return;
        if (col) col->SetSelectedIndex(1);
        if (UITransition* in = this->*row.trans) in->Play();
    } else if (col) {
        col->SetSelectedIndex(0);
    }
    // Reached when the tool is switched off or its bar has just been opened, so the mask follows
    // the new state.
    if (GameObject* mask = this->*row.mask) mask->SetActive(on);
}

void ModelEditorScreen::selectTools(bool draw, bool mosaic, bool clear) {
    // Each tool is switched on its own and nothing here makes them exclusive; callers that want a
    // single tool pass one true and two false, as linkColorBtnToDraw does.
    updateDrawSelected(draw);
    updateMosaicDrawSelected(mosaic);
    updateClearSelected(clear);
}
