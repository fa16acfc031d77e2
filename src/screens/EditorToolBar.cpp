/*
 * Runs the editor tool bar from constant tables that pair control names with member pointers. The
 * same tables drive the lookup by name, the click handlers, the tool switching and the reading of
 * the size buttons. Tool flags, sizes and the layer flag live outside the object, behind the
 * pointers in tools_ and settings_, while changes to the skin go through screen_. bind() has to
 * run before bindClicks(), because a button that is still null gets no handler, and setHost() has
 * to run before any handler that uses the host. After that readToolBar() copies the button states
 * out each frame.
 */
#include "screens/EditorToolBar.h"

#include "common/CommonUtils.h"
#include "common/Config.h"
#include "common/GameSkinFolders.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/SceneManager.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIController.h"
#include "platform/ui/UIGraph.h"
#include "platform/ui/UITransition.h"
#include "screens/ThreeDScreenHost.h"

namespace {
using Self = EditorToolBar;

// The bar's buttons by control name and field, with what each does and how its clicks are
// filtered. The size buttons have no handler: their state is read every frame. The quick-colour
// slots are bound by number.
struct ButtonRow {
    const char* name;
    UIButton* Self::*field;
    ClickGuard guard = ClickGuard::None;
    // A null action still binds the control by name, but bindClicks() skips the row.
    void (Self::*action)() = nullptr;
};
constexpr ButtonRow kButtons[] = {
    {"btnMenu", &Self::btnMenu, ClickGuard::Guarded, &Self::onMenu},
    {"btnCreateSkin", &Self::btnCreateSkin, ClickGuard::Guarded, &Self::onCreateSkin},
    {"btnDraw", &Self::btnDraw, ClickGuard::None, &Self::onDraw},
    {"btnMosaicDraw", &Self::btnMosaicDraw, ClickGuard::None, &Self::onMosaicDraw},
    {"btnClearColor", &Self::btnClearColor, ClickGuard::None, &Self::onClearColor},
    {"btnFillColor", &Self::btnFillColor, ClickGuard::None, &Self::onFillColor},
    {"btnGetColor", &Self::btnGetColor, ClickGuard::None, &Self::onGetColor},
    {"btnPaintSize1", &Self::btnPaintSize1},
    {"btnPaintSize4", &Self::btnPaintSize4},
    {"btnPaintSize9", &Self::btnPaintSize9},
    {"btnMosaicPaintSize1", &Self::btnMosaicPaintSize1},
    {"btnMosaicPaintSize4", &Self::btnMosaicPaintSize4},
    {"btnMosaicPaintSize9", &Self::btnMosaicPaintSize9},
    {"btnClearSize1", &Self::btnClearSize1},
    {"btnClearSize4", &Self::btnClearSize4},
    {"btnClearSize9", &Self::btnClearSize9},
    {"btnSaveSkin", &Self::btnSaveSkin, ClickGuard::Guarded, &Self::onSaveSkin},
    {"btnSkinMarket", &Self::btnSkinMarket, ClickGuard::Guarded, &Self::onSkinMarket},
    {"btnBack", &Self::btnBack, ClickGuard::ColorPanel, &Self::onBack},
    {"btnNext", &Self::btnNext, ClickGuard::ColorPanel, &Self::onNext},
    {"btnShare", &Self::btnShare, ClickGuard::Guarded, &Self::onShare},
    {"btnSwitchEditModule", &Self::btnSwitchEditModule, ClickGuard::Guarded, &Self::onSwitchEditModule},
    {"btnSetting", &Self::btnSetting, ClickGuard::Guarded, &Self::onSetting},
    {"colorDisk", &Self::colorDisk, ClickGuard::FastClick, &Self::onColorDisk},
    {"btnSkinOrCloth", &Self::btnSkinOrCloth, ClickGuard::ColorPanel, &Self::onSkinOrCloth},
};

// The three drawing tools with their flag, size bar, its opening transition and their mask.
enum Tool { kDraw = 0, kMosaic = 1, kClear = 2 };
struct ToolRow {
    // Points to a ToolSettings member that is itself a pointer, so `*(tools_.*row.flag)` is needed
    // to reach the bool.
    bool* Self::ToolSettings::*flag;
    const char* controller;
    const char* transition;
    UIController* Self::*col;
    UITransition* Self::*trans;
    // Filled by setHost() from the scene, not by name, which is why makeBindings() leaves it out.
    GameObject* Self::*mask;
};
// Indexed by Tool, so the rows must stay in the enum's order: brush, mosaic, eraser.
constexpr ToolRow kTools[] = {
    {&Self::ToolSettings::draw, "c5", "brush_display", &Self::drawCol, &Self::TransDrawIn, &Self::MaskDraw},
    {&Self::ToolSettings::mosaicDraw, "c7", "mosaic_display", &Self::drawMosaicCol, &Self::TransMosaicDrawIn,
     &Self::MaskMosaicDraw},
    {&Self::ToolSettings::clearColor, "c6", "rubber_display", &Self::clearCol, &Self::TransClearIn,
     &Self::MaskClear},
};

// The three size bars: which size each sets from its buttons 1, 4 (else 9).
struct SizeBar {
    int* Self::ToolSettings::*size;
    UIButton* Self::*one;
    UIButton* Self::*four;
};
constexpr SizeBar kSizeBars[] = {
    {&Self::ToolSettings::paintSize, &Self::btnPaintSize1, &Self::btnPaintSize4},
    {&Self::ToolSettings::mosaicPaintSize, &Self::btnMosaicPaintSize1, &Self::btnMosaicPaintSize4},
    {&Self::ToolSettings::clearSize, &Self::btnClearSize1, &Self::btnClearSize4},
};

UIBindingTable<EditorToolBar> makeBindings(int quickColors) {
    UIBindingTable<EditorToolBar> table;
    for (const ButtonRow& b : kButtons) table.Add(b.name, b.field);
    for (int i = 0; i < quickColors; ++i) {
        // Control names count from 1 and array slots from 0: "BtnColor1" goes to BtnColor[0].
        table.Add(Self::SlotName("BtnColor", i), &Self::BtnColor, static_cast<std::size_t>(i));
        table.Add(Self::SlotName("QuickColor", i), &Self::QuickColor, static_cast<std::size_t>(i));
    }
    table.Add("ShowColor", &Self::ShowColor);
    table.Add("c1", &Self::ButtonCol);
    for (const ToolRow& t : kTools) {
        table.Add(t.controller, t.col);
        table.Add(t.transition, t.trans);
    }
    return table;
}

// The menu and market scenes come with their own screens. Until a build has one, its button only
// saves: asking for a missing scene is logged as an error, and an error ends the application.
void loadSceneIfBuilt(const char* scene) {
    if (SceneManager::HasScene(scene)) SceneManager::LoadScene(scene);
}
}  // namespace

std::string EditorToolBar::SlotName(const char* prefix, int index) {
    return prefix + std::to_string(index + 1);
}

const UIBindingTable<EditorToolBar>& EditorToolBar::Bindings(int quickColors) {
    // Both tables are built on the first call and live until the program ends, so the returned
    // reference stays valid. Any count other than kMaxQuickColors gets the five-slot table. The
    // loops over settings_.quickColors index the slot arrays directly, so that count must not
    // exceed kMaxQuickColors.
    static const UIBindingTable<EditorToolBar> five = makeBindings(5);
    static const UIBindingTable<EditorToolBar> seven = makeBindings(kMaxQuickColors);
    return quickColors == kMaxQuickColors ? seven : five;
}

void EditorToolBar::AddTo(UIContract& contract, int quickColors) {
    Bindings(quickColors).AddTo(contract);
}

void EditorToolBar::BindClick(UIButton* button, const std::string& name, ClickGuard guard,
                              std::function<void()> action) {
    if (!button) return;
    // The handler holds its own copies of the name, guard and action, since callers pass
    // temporaries such as the result of SlotName().
    button->onClick.Add([name, guard, action] { ThreeDClickGuard::Run(name, guard, action); });
}

void EditorToolBar::setHost(ThreeDScreenHost& sceneHost) {
    // Only a pointer is kept, so the host must outlive every use the bar makes of it.
    host = &sceneHost;
    MaskDraw = host->getMaskDraw();
    MaskMosaicDraw = host->getMaskMosaicDraw();
    MaskClear = host->getMaskClear();
    colorPanel = host->getColorPanel();
}

void EditorToolBar::bind(UIComponent& window) {
    Bindings(settings_.quickColors).Bind(*this, window);
}

void EditorToolBar::bindClicks() {
    for (const ButtonRow& b : kButtons) {
        // Captures `this` and a copy of the row, so the bar must still exist whenever one of these
        // buttons is clicked.
        if (b.action) BindClick(this->*b.field, b.name, b.guard, [this, b] { (this->*b.action)(); });
    }
    for (int i = 0; i < settings_.quickColors; ++i)
        BindClick(BtnColor[i], SlotName("BtnColor", i), ClickGuard::None, [this, i] { onQuickColor(i); });
}

void EditorToolBar::readToolBar() {
    showHistoryButtons();
    // A window without this button leaves the stored flag as it was.
    if (btnFillColor) *tools_.fillColor = btnFillColor->selected();
    if (btnGetColor) *tools_.getColor = btnGetColor->selected();
    for (const SizeBar& bar : kSizeBars) {
        UIButton* one = this->*bar.one;
        UIButton* four = this->*bar.four;
        // If either button is missing, the stored size stays unchanged. Otherwise button 1 wins
        // over button 4, and with neither selected the size is 9, so the third button is never
        // consulted.
        if (!one || !four) continue;
        *(tools_.*bar.size) = one->selected() ? 1 : four->selected() ? 4 : 9;
    }
}

void EditorToolBar::showHistoryButtons() {
    const auto show = [](UIButton* button, bool enabled) {
        // Called every frame through readToolBar(), so SetEnabled() runs only when the state
        // really changes.
        if (button && button->enabled() != enabled) button->SetEnabled(enabled);
    };
    show(btnBack, screen_.canUndo());
    show(btnNext, screen_.canRedo());
}

bool EditorToolBar::sizeBarOpen() const {
    for (const ToolRow& row : kTools) {
        const UIController* col = this->*row.col;
        // Page 1 of the controller is the open bar and page 0 the closed one. The tool's flag must
        // be set as well, so an open page of an inactive tool does not count here, although
        // closeSizeBar() would still close it.
        if (*(tools_.*row.flag) && col && col->selectedIndex() == 1) return true;
    }
    return false;
}

bool EditorToolBar::closeSizeBar() {
    bool closed = false;
    // Goes through all the bars without stopping at the first open one. The tool flags are
    // untouched, so the active tool stays active with its bar closed; the result tells whether
    // anything was closed.
    for (const ToolRow& row : kTools) {
        UIController* col = this->*row.col;
        if (!col || col->selectedIndex() != 1) continue;
        col->SetSelectedIndex(0);
        closed = true;
    }
    return closed;
}

void EditorToolBar::updateDrawSelected(bool on) {
    switchTool(kDraw, on);
}
void EditorToolBar::updateMosaicDrawSelected(bool on) {
    switchTool(kMosaic, on);
}
void EditorToolBar::updateClearSelected(bool on) {
    switchTool(kClear, on);
}

// Selecting a tool opens its size bar (sliding it in unless it is open already) and shows its
// mask; deselecting closes the bar and hides the mask.
void EditorToolBar::switchTool(int tool, bool on) {
    // There is no range check: `tool` must be one of the Tool values.
    const ToolRow& row = kTools[tool];
    *(tools_.*row.flag) = on;
    UIController* col = this->*row.col;
    if (on) {
        if (col && col->selectedIndex() == 1) return;
        // Without a controller the transition still plays and the mask still follows `on`.
        if (col) col->SetSelectedIndex(1);
        if (UITransition* in = this->*row.trans) in->Play();
    } else if (col) {
        col->SetSelectedIndex(0);
    }
    GameObject* mask = this->*row.mask;
    if (mask && mask->activeSelf() != on) mask->SetActive(on);
}

void EditorToolBar::selectTools(bool draw, bool mosaic, bool clear) {
    // Every call writes all three flags, so passing one true turns the other two tools off. The
    // fill and picker buttons pass three times false, which leaves no drawing tool active and
    // closes their bars.
    updateDrawSelected(draw);
    updateMosaicDrawSelected(mosaic);
    updateClearSelected(clear);
}

void EditorToolBar::selectBrush() {
    // The button's selection and the tool's flag are separate states, so choosing the brush from
    // code has to set both.
    if (btnDraw) btnDraw->SetSelected(true);
    selectTools(true, false, false);
}

void EditorToolBar::linkColorBtnToDraw() {
    const auto isSelected = [](const UIButton* b) { return b && b->selected(); };
    // The eraser is not in this list: choosing a colour while erasing switches back to the brush.
    if (isSelected(btnFillColor) || isSelected(btnGetColor) || isSelected(btnMosaicDraw)) return;
    selectBrush();
}

void EditorToolBar::showLayerButton() {
    if (btnSkinOrCloth) btnSkinOrCloth->SetSelected(!*settings_.drawSkin);
}

void EditorToolBar::initQuickColor() {
    // The fallback equals the value compared with, so a missing preference counts as a first
    // opening. The defaults must be written before showQuickColors() reads the slots back.
    if (PlayerPrefs::GetInt(Config::IS_FIRST_TIME_OPEN_APP, Config::FIRST_TIME_DEFAULT) ==
        Config::FIRST_TIME_DEFAULT)
        CommonUtils::setDefaultQuickColor();
    showQuickColors();
}

void EditorToolBar::showQuickColors() {
    for (int i = 0; i < settings_.quickColors; ++i)
        if (QuickColor[i]) QuickColor[i]->SetColor(CommonUtils::loadQuickColor(i + 1));
    setPaintColor(CommonUtils::loadQuickColor(1));
}

void EditorToolBar::selectQuickColor(int index) {
    // An index outside the slots, such as -1, deselects them all.
    for (int i = 0; i < settings_.quickColors; ++i)
        if (BtnColor[i]) BtnColor[i]->SetSelected(i == index);
}

void EditorToolBar::setQuickColor(const Color& color) {
    for (int i = 0; i < settings_.quickColors; ++i) {
        if (!BtnColor[i] || !BtnColor[i]->selected()) continue;
        if (QuickColor[i]) QuickColor[i]->SetColor(color);
        // The key list is indexed from 0, unlike loadQuickColor(). The preference is written even
        // when the slot has no swatch; with no slot selected nothing is stored and only the paint
        // colour changes.
        CommonUtils::saveColor(Config::QUICK_COLOR_KEYS()[i], color);
    }
    setPaintColor(color);
}

void EditorToolBar::setPaintColor(const Color& color) {
    screen_.paintWith(color);
    if (ShowColor) ShowColor->SetColor(color);
}

void EditorToolBar::saveEditingFile() {
    // The shared pointer keeps the texture alive during the save; with no skin being edited
    // nothing is written.
    if (auto texture = screen_.editedSkin()) CommonUtils::saveEditingSkin(*texture);
}

// --- Click handlers ---

void EditorToolBar::onMenu() {
    // Saved before the scene change is requested, so the edit is on file whether or not the menu
    // scene exists.
    saveEditingFile();
    loadSceneIfBuilt(Config::SCENE_SPLASH);
}

void EditorToolBar::onCreateSkin() {
    host->openWindowByName(Config::NEW_CHARACTER);
    saveEditingFile();
}

// The tool buttons: the fill and the picker flags themselves are the buttons' selection, read
// every frame.
void EditorToolBar::pickTool(bool draw, bool mosaic, bool clear) {
    selectTools(draw, mosaic, clear);
    saveEditingFile();
}
// The first press of the brush finds its flag false, so pickTool() activates it and opens its bar.
// A second press moves the controller from page 1 to 0, and a third opens it again with the
// transition; the flag stays true throughout. Without a controller there is nothing to toggle, so
// each press simply selects the tool again.
void EditorToolBar::pressDrawingTool(int tool) {
    const ToolRow& row = kTools[tool];
    UIController* col = this->*row.col;
    if (!*(tools_.*row.flag) || !col) {
        pickTool(tool == kDraw, tool == kMosaic, tool == kClear);
        return;
    }
    // The tool was selected already: the press only opens or closes its size bar.
    if (col->selectedIndex() == 1) {
        col->SetSelectedIndex(0);
    } else {
        col->SetSelectedIndex(1);
        if (UITransition* in = this->*row.trans) in->Play();
    }
    saveEditingFile();
}
void EditorToolBar::onDraw() {
    pressDrawingTool(kDraw);
}
void EditorToolBar::onMosaicDraw() {
    pressDrawingTool(kMosaic);
}
void EditorToolBar::onFillColor() {
    pickTool(false, false, false);
}
void EditorToolBar::onGetColor() {
    pickTool(false, false, false);
}
void EditorToolBar::onClearColor() {
    pressDrawingTool(kClear);
}

void EditorToolBar::onSaveSkin() {
    // Stored before either export call, so the skin is in place when the host starts; it is null
    // when no skin is being edited.
    Config::EXPORT_EDIT_SKIN = screen_.editedSkin();
    // The game's entry only when the game is installed and the system still lets an app write there.
    if (GameSkinFolders::OffersGame())
        host->ExportSkinWithMc();
    else
        host->ExportSkinNoMc();
}

void EditorToolBar::onSkinMarket() {
    *settings_.skin = screen_.editedSkin();
    saveEditingFile();
    // The skin and this mark are both set before the load is requested, since they are what the
    // bar leaves for other scenes.
    Config::SCENES_SWITCH_MARK = settings_.switchMark;
    loadSceneIfBuilt(Config::SCENE_SKIN_MARKET);
}

// Both buttons show the history's new state at once, before the next frame.
void EditorToolBar::onBack() {
    screen_.undo();
    showHistoryButtons();
}
void EditorToolBar::onNext() {
    screen_.redo();
    showHistoryButtons();
}

void EditorToolBar::onShare() {
    CommonUtils::showShareDialog();
    saveEditingFile();
}

void EditorToolBar::onSwitchEditModule() {
    // A host that also implements SwitchWindowHost receives the skin and the originating screen
    // directly; any other host opens the window by name, without them.
    if (auto* switcher = dynamic_cast<SwitchWindowHost*>(host)) {
        switcher->openSwitchWindow(screen_.editedSkin(), settings_.from);
        return;
    }
    host->openWindowByName(Config::SWITCH_EDIT_MODE);
}

void EditorToolBar::onSetting() {
    host->openWindowByName(Config::SETTING);
}

void EditorToolBar::onColorDisk() {
    // The flag is raised even if the scene has no colour panel object.
    Config::COLOR_PANEL_IS_SHOW = true;
    if (colorPanel) colorPanel->SetActive(true);
    saveEditingFile();
}

void EditorToolBar::onSkinOrCloth() {
    *settings_.drawSkin = !*settings_.drawSkin;
    // The flag has to be flipped first, because the layer button's state is derived from it and
    // showLayers() follows it too.
    showLayerButton();
    screen_.showLayers();
    if (ButtonCol) ButtonCol->SetSelectedIndex(0);
    selectBrush();
}

void EditorToolBar::onQuickColor(int index) {
    // The tool is settled before the colour is applied. The colour comes from the preferences, not
    // from the swatch: a click on "BtnColor3" arrives as index 2 and loads slot 3.
    linkColorBtnToDraw();
    setPaintColor(CommonUtils::loadQuickColor(index + 1));
}
