#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/runtime/Behaviour.h"
#include "platform/texture/Texture2D.h"
#include "platform/ui/UIContract.h"
#include "screens/ThreeDClickGuard.h"
#include "screens/ThreeDColorTarget.h"

class EditableModelView;
class GameObject;
class ThreeDScreenHost;
class UIButton;
class UIComponent;
class UIController;
class UIGraph;
class UITransition;

// What the switch buttons of the 3D screens need from the editor scene controller: the switch
// window opened over the screen with the skin being edited and the screen it comes from. The
// controller implements it beside ThreeDScreenHost; without it the button only opens the window.
class SwitchWindowHost {
public:
    enum class From { ThreeD, Part };
    virtual ~SwitchWindowHost() = default;
    virtual void openSwitchWindow(std::shared_ptr<Texture2D> texture, From from) = 0;
};

// What the two 3D editor windows share: the tool bar (brush, mosaic brush and eraser with their
// size bars, face fill, colour picker), five quick colours, the colour shown, the common buttons
// and their click handlers. Each window keeps its tool flags and sizes, its layer flag and the skin
// it hands on in its own Config fields, named here; the model view a handler acts on is the
// window's current one.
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

    // What else tells one window from the other: the other 3D window's name (hidden when this one
    // opens), the name it logs under, the Config flag of its layer switch (true while the base layer is
    // painted), the Config skin it hands to other scenes, the scene-switch mark that brings the scene back to
    // it and how it names itself to the switch window.
    struct ScreenSettings {
        const char* otherWindow;
        const char* logName;
        bool* drawSkin;
        std::shared_ptr<Texture2D>* skin;
        int switchMark;
        SwitchWindowHost::From from;
    };

    ThreeDScreenHost* mainControlLogic = nullptr;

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

    bool started() const { return mainControlLogic != nullptr; }
    // Binds the window's Config skin to the current view with a new undo history; brush selected.
    virtual void setTexture2D() = 0;
    // The texture of the current view, or null.
    std::shared_ptr<Texture2D> get3DEditTexture2D() const;
    void setPaintColor(const Color& color);
    // Stores the colour into every selected quick-colour slot (swatch and preference) and paints with it.
    void setQuickColor(const Color& color) override;
    // The current view's paint colour (opaque red before any model is bound).
    Color currentPaintColor() const override;
    void ExportSkinWithMc();
    void ExportSkinNoMc();
    // Writes the defaults first when the app's first-open mark is missing; fills the five swatches
    // from the preferences; paints with slot 1.
    void initQuickColor();

    // Click handlers, bound through the button table with their guards.
    void onMenu();
    void onCreateSkin();
    void onDraw();
    void onMosaicDraw();
    void onFillColor();
    void onGetColor();
    void onClearColor();
    void onSaveSkin();
    void onSkinMarket();
    virtual void onSelected() = 0;
    void onBack();
    void onNext();
    void onSkinScenes();
    void onColorDisk();
    void onShare();
    void onSwitchEditModule();
    void onSetting();
    void onSkinOrCloth();
    void onResetRotate();

protected:
    ModelEditorScreen(const ToolSettings& settings, const ScreenSettings& screen)
        : settings_(settings), screen_(screen) {}

    void Start() override;
    void Update() override;

    // Finds the controller, the scene objects and the controls, and binds the click handlers.
    void lookUp();
    // Prepares and fills the window for its Config skin; the opener has set IS_STEVE_SKIN and
    // that skin and shown the window.
    void openOnSkin();
    // Selects the brush button and the brush tool.
    void selectBrush();
    // Writes the current view's texture to the editing file.
    void saveEditingFile();
    // The layer button shows the overlay layer selected while it is painted.
    void showLayerButton();
    // Runs `action` on the button's clicks that `guard` lets through.
    void bindClick(UIButton* button, const char* name, ClickGuard guard, std::function<void()> action);

    // Finds the window's views among the controller's objects; returns the window, or null.
    virtual UIComponent* lookUpScene(GameObject& controller) = 0;
    // Finds and binds the window's own buttons besides the shared ones.
    virtual void lookUpExtraButtons(UIComponent& /*window*/) {}
    // Names the current character model's view in the window's field.
    virtual void refreshCurrentView() = 0;
    // The view of the current character model (Steve when IS_STEVE_SKIN), or null.
    virtual EditableModelView* currentModel() const = 0;
    // The reset button's pose for the current view, and its layer switch's showing of the layers.
    virtual void resetCurrentView() = 0;
    virtual void showCurrentLayers() = 0;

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
    void bindButtons();
    void switchTool(int tool, bool on);
    void pickTool(bool draw, bool mosaic, bool clear);
    void onQuickColor(int index);

    ToolSettings settings_;
    ScreenSettings screen_;
};
