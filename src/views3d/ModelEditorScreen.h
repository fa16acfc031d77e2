#pragma once

#include <array>
#include <initializer_list>
#include <string>

#include "platform/math/Color.h"
#include "platform/runtime/Behaviour.h"
#include "platform/ui/UIContract.h"
#include "views3d/ThreeDColorTarget.h"

class GameObject;
class UIButton;
class UIComponent;
class UIController;
class UIGraph;
class UITransition;

// What the two 3D editor windows share: the tool bar (brush, mosaic brush and eraser with their
// size bars, face fill, colour picker), five quick colours, the colour shown and the common
// buttons. Each window keeps its tool flags and sizes in its own Config fields, named here.
class ModelEditorScreen : public MonoBehaviour, public ThreeDColorTarget {
public:
    static constexpr int kQuickColorCount = 5;

    // The Config fields one window's tool bar reads and writes.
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

    GameObject* MaskDraw = nullptr;
    GameObject* MaskMosaicDraw = nullptr;
    GameObject* MaskClear = nullptr;
    GameObject* colorPanel = nullptr;

    UIController* drawCol = nullptr;
    UIController* clearCol = nullptr;
    UIController* drawMosaicCol = nullptr;
    UIController* ButtonCol = nullptr;
    UITransition* TransDrawIn = nullptr;
    UITransition* TransMosaicDrawIn = nullptr;
    UITransition* TransClearIn = nullptr;

    UIButton* btnMenu = nullptr;
    UIButton* btnCreateSkin = nullptr;
    UIButton* btnDraw = nullptr;
    UIButton* btnMosaicDraw = nullptr;
    UIButton* btnClearColor = nullptr;
    UIButton* btnPaintSize1 = nullptr;
    UIButton* btnPaintSize4 = nullptr;
    UIButton* btnPaintSize9 = nullptr;
    UIButton* btnMosaicPaintSize1 = nullptr;
    UIButton* btnMosaicPaintSize4 = nullptr;
    UIButton* btnMosaicPaintSize9 = nullptr;
    UIButton* btnClearSize1 = nullptr;
    UIButton* btnClearSize4 = nullptr;
    UIButton* btnClearSize9 = nullptr;
    UIButton* btnFillColor = nullptr;
    UIButton* btnGetColor = nullptr;
    UIButton* btnSaveSkin = nullptr;
    UIButton* btnSkinMarket = nullptr;
    UIButton* btnSelected = nullptr;
    UIButton* btnBack = nullptr;
    UIButton* btnNext = nullptr;
    UIButton* btnSkinScenes = nullptr;
    UIButton* btnShare = nullptr;
    UIButton* btnSwitchEditModule = nullptr;
    UIButton* btnSetting = nullptr;
    UIButton* colorDisk = nullptr;
    UIButton* btnSkinOrCloth = nullptr;
    UIButton* btnResetRotate = nullptr;
    std::array<UIButton*, kQuickColorCount> BtnColor{};
    std::array<UIGraph*, kQuickColorCount> QuickColor{};
    UIGraph* ShowColor = nullptr;

    void updateDrawSelected(bool on);
    void updateMosaicDrawSelected(bool on);
    void updateClearSelected(bool on);
    // Selects the brush unless the fill, the colour picker or the mosaic brush is selected.
    void linkColorBtnToDraw() override;

protected:
    explicit ModelEditorScreen(const ToolSettings& settings) : settings_(settings) {}

    // A window's control list: the shared buttons, then `extraButtons`, then the quick colours,
    // the colour shown and the tool bar's controllers and transitions.
    static UIContract toolBarContract(const std::string& window,
                                      std::initializer_list<const char*> extraButtons);
    static std::string slotName(const char* prefix, int index);
    // Finds the shared controls in `window`.
    void lookUpToolBar(UIComponent& window);
    // Reads the fill and picker states and the three size bars into the window's Config fields.
    void readToolBar();
    void selectTools(bool draw, bool mosaic, bool clear);
    void setQuickSwatch(int index, const Color& color);

private:
    void switchTool(int tool, bool on);

    ToolSettings settings_;
};
