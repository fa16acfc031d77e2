#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/texture/Texture2D.h"
#include "platform/ui/UIBindingTable.h"
#include "platform/ui/UIContract.h"
#include "screens/SwitchWindowHost.h"
#include "screens/ThreeDClickGuard.h"

class GameObject;
class ThreeDScreenHost;
class UIButton;
class UIComponent;
class UIController;
class UIGraph;
class UITransition;

// The tool bar the three editor screens (flat, whole model, body part) share, from one table: the
// top bar (menu, new skin, export, market, share, settings), the tool column (brush, mosaic brush
// and eraser with their size bars, face fill, colour picker), undo, redo and the layer switch, the
// switch to another screen, the quick colours with the colour panel button and the colour shown. Each screen
// keeps its tool flags and sizes, the skin it hands to other scenes and its scene-switch mark in its own
// Config fields, named in its settings; what acts on the skin (paint colour, undo, redo) is the
// screen's.
class EditorToolBar {
public:
    static constexpr int kMaxQuickColors = 7;

    // The Config fields one screen's tool bar reads and writes.
    struct ToolSettings {
        bool* draw;
        bool* mosaicDraw;
        bool* clearColor;
        bool* fillColor;
        bool* getColor;
        int* paintSize;
        int* mosaicPaintSize;
        int* clearSize;
    };

    // What else tells one screen's bar from another's: its number of quick colours, the Config
    // flag of its layer switch (true while the base layer is painted), the Config skin it hands
    // to other scenes, the scene-switch mark that brings the scene back to it, and how it names
    // itself to the switch window.
    struct ScreenSettings {
        int quickColors;
        bool* drawSkin;
        std::shared_ptr<Texture2D>* skin;
        int switchMark;
        SwitchWindowHost::From from;
    };

    // The screen that owns the bar, as far as the bar acts on its skin.
    class Screen {
    public:
        virtual ~Screen() = default;
        // The skin being edited, or null.
        virtual std::shared_ptr<Texture2D> editedSkin() const = 0;
        // Makes `color` the colour the screen's views paint with.
        virtual void paintWith(const Color& color) = 0;
        virtual void undo() = 0;
        virtual void redo() = 0;
        // After the layer switch changed the layer flag: shows the layers as the flag says.
        virtual void showLayers() = 0;
    };

    EditorToolBar(Screen& screen, const ToolSettings& tools, const ScreenSettings& settings)
        : screen_(screen), tools_(tools), settings_(settings) {}
    EditorToolBar(const EditorToolBar&) = delete;
    EditorToolBar& operator=(const EditorToolBar&) = delete;

    // The scene's host and its objects the bar switches, from setHost().
    ThreeDScreenHost* host = nullptr;
    GameObject* MaskDraw = nullptr;
    GameObject* MaskMosaicDraw = nullptr;
    GameObject* MaskClear = nullptr;
    GameObject* colorPanel = nullptr;

    UIButton* btnMenu = nullptr;
    UIButton* btnCreateSkin = nullptr;
    UIButton* btnDraw = nullptr;
    UIButton* btnMosaicDraw = nullptr;
    UIButton* btnClearColor = nullptr;
    UIButton* btnFillColor = nullptr;
    UIButton* btnGetColor = nullptr;
    UIButton* btnPaintSize1 = nullptr;
    UIButton* btnPaintSize4 = nullptr;
    UIButton* btnPaintSize9 = nullptr;
    UIButton* btnMosaicPaintSize1 = nullptr;
    UIButton* btnMosaicPaintSize4 = nullptr;
    UIButton* btnMosaicPaintSize9 = nullptr;
    UIButton* btnClearSize1 = nullptr;
    UIButton* btnClearSize4 = nullptr;
    UIButton* btnClearSize9 = nullptr;
    UIButton* btnSaveSkin = nullptr;
    UIButton* btnSkinMarket = nullptr;
    UIButton* btnBack = nullptr;
    UIButton* btnNext = nullptr;
    UIButton* btnShare = nullptr;
    UIButton* btnSwitchEditModule = nullptr;
    UIButton* btnSetting = nullptr;
    UIButton* colorDisk = nullptr;
    UIButton* btnSkinOrCloth = nullptr;
    std::array<UIButton*, kMaxQuickColors> BtnColor{};
    std::array<UIGraph*, kMaxQuickColors> QuickColor{};
    UIGraph* ShowColor = nullptr;
    UIController* ButtonCol = nullptr;
    UIController* drawCol = nullptr;
    UIController* clearCol = nullptr;
    UIController* drawMosaicCol = nullptr;
    UITransition* TransDrawIn = nullptr;
    UITransition* TransMosaicDrawIn = nullptr;
    UITransition* TransClearIn = nullptr;

    // The bar's controls of a window with that many quick colours (5 or 7), by name and field.
    static const UIBindingTable<EditorToolBar>& Bindings(int quickColors);
    // Appends them to a window's contract.
    static void AddTo(UIContract& contract, int quickColors);
    static std::string SlotName(const char* prefix, int index);
    // Runs `action` on the button's clicks that `guard` lets through (also for a screen's own
    // buttons); nothing for a null button.
    static void BindClick(UIButton* button, const std::string& name, ClickGuard guard,
                          std::function<void()> action);

    // The scene's host, and the masks and the colour panel it holds.
    void setHost(ThreeDScreenHost& host);
    // Finds the bar's controls in `window`.
    void bind(UIComponent& window);
    // Binds the click handlers of the controls found (after setHost).
    void bindClicks();
    const ScreenSettings& settings() const { return settings_; }

    // Each frame: the fill and picker states and the three size bars into the Config fields.
    void readToolBar();
    void updateDrawSelected(bool on);
    void updateMosaicDrawSelected(bool on);
    void updateClearSelected(bool on);
    void selectTools(bool draw, bool mosaic, bool clear);
    // Selects the brush button and the brush tool.
    void selectBrush();
    // Selects the brush unless the fill, the colour picker or the mosaic brush is selected.
    void linkColorBtnToDraw();
    // The layer button shows the overlay layer selected while it is painted.
    void showLayerButton();

    // Writes the defaults first when the app's first-open mark is missing, then showQuickColors().
    void initQuickColor();
    // Fills the swatches from the preferences and paints with slot 1.
    void showQuickColors();
    // Selects slot `index`, which clears the other slots of the group.
    void selectQuickColor(int index);
    // Stores the colour into every selected slot (swatch and preference) and paints with it.
    void setQuickColor(const Color& color);
    // The screen's paint colour and the colour shown.
    void setPaintColor(const Color& color);
    // Writes the skin being edited to the editing file.
    void saveEditingFile();

    // Click handlers of the bar's buttons.
    void onMenu();
    void onCreateSkin();
    void onDraw();
    void onMosaicDraw();
    void onFillColor();
    void onGetColor();
    void onClearColor();
    void onSaveSkin();
    void onSkinMarket();
    void onBack();
    void onNext();
    void onShare();
    void onSwitchEditModule();
    void onSetting();
    void onColorDisk();
    // The base/overlay switch: paints the other layer with the brush, tool bar on its first page.
    void onSkinOrCloth();
    void onQuickColor(int index);

private:
    void switchTool(int tool, bool on);
    void pickTool(bool draw, bool mosaic, bool clear);

    Screen& screen_;
    ToolSettings tools_;
    ScreenSettings settings_;
};
