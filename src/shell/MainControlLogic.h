#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/SkinParts.h"
#include "flat/PlaneDrawHost.h"
#include "flat/PlaneDrawLayers.h"
#include "flat/PlaneModuleHost.h"
#include "flat/PlaneModuleScene.h"
#include "guides/GuideWindowHost.h"
#include "library/DataService.h"
#include "market/NetWorkUtil.h"
#include "market/SceneWindowHost.h"
#include "platform/math/Color.h"
#include "platform/runtime/Behaviour.h"
#include "platform/texture/Texture2D.h"
#include "platform/ui/UIContract.h"
#include "shell/ExceptionHandler.h"
#include "shell/SwitchEditModeLogic.h"
#include "views3d/EditorViewHost.h"
#include "views3d/PartModuleHost.h"
#include "screens/ThreeDActivityLogic.h"
#include "screens/ThreeDScreenHost.h"

class GameObject;
class MainModuleLogic;
class PartModuleDrawLogic;
class UIButton;
class UIController;
class UITransition;
class UIComponent;
class UIGraph;

// The controller of the editor scene "SkinEdit", on the object named "MainActivity". It keeps the
// scene's window registries, opens windows by name, opens the screen the scene-switch mark asks
// for when the scene starts, switches on each frame only the scene objects of the window on top,
// and is the host the model views, the gesture recogniser and the 3D windows reach the scene
// through.
//
// The scene's main panel "h_Index" is the flat editor's screen: its tool bar, quick colours, face
// buttons, layer switch, undo and redo drive the two flat layers, and its other buttons open the
// windows. Scene objects that a scene leaves out are null and every step that needs them is
// skipped.
class MainControlLogic : public MonoBehaviour,
                         public EditorViewHost,
                         public ThreeDScreenHost,
                         public PlaneDrawHost,
                         public PlaneModuleHost,
                         public PartModuleHost,
                         public CurrentWorkSaver,
                         public SwitchEditModeLogic::PlaneEditor,
                         public SwitchWindowHost,
                         public SceneWindowHost,
                         public GuideWindowHost {
public:
    static constexpr const char* PackagePath = "FGUI/Quillmar";
    static constexpr const char* PackageName = "Quillmar";
    static constexpr int kFlatQuickColorCount = 7;

    // Registries: window name -> window; the second holds the tutorial page and the rating window.
    std::map<std::string, std::shared_ptr<UIComponent>, std::less<>> componentHashTable;
    std::map<std::string, std::shared_ptr<UIComponent>, std::less<>> guideHashtable;

    // Scene objects, assigned when the scene is built.
    GameObject* MainModule = nullptr;
    GameObject* MainAlexModule = nullptr;
    GameObject* StevePartModule = nullptr;
    GameObject* AlexPartModule = nullptr;
    GameObject* PixelParent = nullptr;
    GameObject* PixelClothParent = nullptr;
    GameObject* PlaneModule = nullptr;
    GameObject* PlaneAlexModule = nullptr;
    GameObject* PlayerPlaneRefresh = nullptr;
    GameObject* PlayerAlexPlaneRefresh = nullptr;
    GameObject* SelectSteveModule = nullptr;
    GameObject* SelectAlexModule = nullptr;
    GameObject* ChangeSizeModule = nullptr;
    GameObject* colorPanel = nullptr;
    GameObject* VideoImage = nullptr;
    GameObject* MaskTop = nullptr;
    GameObject* MaskLeft = nullptr;
    GameObject* MaskRight = nullptr;
    GameObject* MaskBottom = nullptr;
    GameObject* MaskDraw = nullptr;
    GameObject* MaskClear = nullptr;
    GameObject* MaskMosaicDraw = nullptr;

    // Behaviours of those objects, looked up at scene start, and the current model's view.
    MainModuleLogic* mainSteveModuleLogic = nullptr;
    MainModuleLogic* mainAlexModuleLogic = nullptr;
    MainModuleLogic* mainModuleLogic = nullptr;
    PartModulePainter* partModuleDrawLogic = nullptr;
    PartModuleDrawLogic* StevePartModuleDrawLogic = nullptr;
    PartModuleDrawLogic* AlexPartModuleDrawLogic = nullptr;

    // The flat layout's objects (set when the scene is built), the two layers driven through them,
    // and the preview models.
    std::optional<PlaneDrawObjects> flatObjects;
    std::optional<PlaneDrawLayers> planeLayers;
    PlaneModuleScene planeModules;
    SkinParts CurrentSelectSkinPart = SkinParts::FACE;

    // The flat editor's main panel and its controls (null where the panel lacks one).
    std::shared_ptr<UIComponent> mainActivity;
    UIButton* btnMenu = nullptr;
    UIButton* btnCreateSkin = nullptr;
    UIButton* btnDraw = nullptr;
    UIButton* btnMosaicDraw = nullptr;
    UIButton* btnFillColor = nullptr;
    UIButton* btnGetColor = nullptr;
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
    UIButton* btnSaveSkin = nullptr;
    UIButton* btnShowModule = nullptr;
    UIButton* btnSkinMarket = nullptr;
    UIButton* btnSelected = nullptr;
    UIButton* btnBack = nullptr;
    UIButton* btnNext = nullptr;
    UIButton* btnSkinScenes = nullptr;
    UIButton* btnShare = nullptr;
    UIButton* btnSwitchEditModule = nullptr;
    UIButton* btnSetting = nullptr;
    UIButton* btnReset = nullptr;
    UIButton* btnSkinOrCloth = nullptr;
    UIButton* colorDisk = nullptr;
    UIButton* SurfaceFront = nullptr;
    UIButton* SurfaceBack = nullptr;
    UIButton* SurfaceLeft = nullptr;
    UIButton* SurfaceRight = nullptr;
    UIButton* SurfaceTop = nullptr;
    UIButton* SurfaceBottom = nullptr;
    std::array<UIButton*, kFlatQuickColorCount> BtnColor{};
    std::array<UIGraph*, kFlatQuickColorCount> QuickColor{};
    UIGraph* ShowColor = nullptr;
    UIController* ButtonCol = nullptr;
    UIController* drawCol = nullptr;
    UIController* clearCol = nullptr;
    UIController* drawMosaicCol = nullptr;
    UITransition* TransDrawIn = nullptr;
    UITransition* TransMosaicDrawIn = nullptr;
    UITransition* TransClearIn = nullptr;

    // The controls of the main panel "h_Index" this controller uses, by name and kind.
    static const UIContract& Contract();

    // --- Window registry ---
    std::shared_ptr<UIComponent> getGComponentByName(const std::string& name) const override;
    // Adds the pair unless the name is present; an existing entry is kept.
    void putGComponent(const std::string& name, std::shared_ptr<UIComponent> window);
    void removeGComponent(const std::string& name);
    std::shared_ptr<UIComponent> getGuideGComponent(const std::string& name) const override;
    void putGuideGComponent(const std::string& name, std::shared_ptr<UIComponent> window) override;
    void removeGuideGComponent(const std::string& name) override;
    void ShowGComponent(const std::shared_ptr<UIComponent>& window) override;
    void HideGComponent(const UIComponent* window) override;
    void HideAll() override;
    void showLoading(bool isLoading) override;
    void hideLoading() override;
    // The registered window, or one made now from the package: full screen at (0, 0), the
    // behaviour of its row in the window table attached, named, registered. Not shown.
    std::shared_ptr<UIComponent> createWindowByName(const std::string& name);
    std::shared_ptr<UIComponent> openWindowByName(const std::string& name) override;

    // --- Screens ---
    void hideOrShowMainActivity(bool isShow) override;
    // Opens the 3D editor on Config::CURRENT_3D_SKIN (IS_STEVE_SKIN set by the caller).
    void openThreeDEditor();
    void ExportSkinWithMc() override;
    void ExportSkinNoMc() override;
    void modulePartShowOrHide() override;

    // --- Quick colours of the flat editor ---
    void initQuickColor();
    void setQuickColor(const Color& colorValue) override;
    void linkColorBtnToDraw();
    void setPaintColor(const Color& color);

    // --- The flat editor ---
    // Loads a skin into both flat layers, shows the front of the shown part, selects the brush and
    // the first quick colour, and hands the skin to the live preview.
    void setPlaneTexture2D(std::shared_ptr<Texture2D> texture) override;
    // The face of Config::CURRENT_SHOW_PLANE_PART named by the selected face button, on both layers.
    void RefreshPlane() override;
    // After a layer switch: the newly painted layer takes the other's texture; the live preview too.
    void SynchronizeSkinAndCloth();
    void resetPlaneSacleAndPosition();
    // The texture of the layer being painted; null before a skin is loaded.
    std::shared_ptr<Texture2D> getPlaneEditTexture2D() const;
    void updateDrawSelected(bool selected);
    void updateMosaicDrawSelected(bool selected);
    void updateClearSelected(bool selected);
    // The click handlers of the main panel (public so the keyboard shortcuts reach the same ones).
    void onDraw();
    void onMosaicDraw();
    void onFillOrGetColor();
    void onClearColor();
    void onBack();
    void onNext();
    void onSkinOrCloth();
    void onQuickColor(int index);
    void onFace(PlaneDrawLayers::FaceButton face);
    void onColorDisk();
    void onShowModule();
    void onSelected();
    void onSwitchEditModule();
    void onSetting();
    void onReset();
    void onSaveSkin();
    void onSkinScenes();
    void onShare();
    void onMenu();
    void onCreateSkin();
    void onSkinMarket();

    // --- Preview models and the body-part editor's host ---
    void showHidePlaneModule(bool isShow, std::shared_ptr<Texture2D> texture) override;
    void setPlaneModuleRotate(int rotate) override;
    void resetModuleRotate() override;
    void openPartChooser() override;
    UIObject* getMainActivityUI() const override;

    // --- The switch window, from the 3D screens ---
    void openSwitchWindow(std::shared_ptr<Texture2D> texture, SwitchWindowHost::From from) override;

    // Writes the skin of the screen on top to the editing file; false when there is none.
    bool saveCurrentWork() override;

    // --- Forwarding for the gesture recogniser and the settings window ---
    std::optional<std::string> topWindowName() const override;
    MainModuleLogic* currentMainModuleLogic() override { return mainModuleLogic; }
    PartModulePainter* currentPartModuleDrawLogic() override { return partModuleDrawLogic; }
    void DrawPlane(bool isTap) override;
    void onEndPlaneLongPressed() override;
    void RefreshModuleMesh() override;
    void RefreshModuleParteMesh() override;
    void RefreshPlaneMesh() override;
    void RefreshAllMeshState();
    QuickColorTarget* quickColorTarget(std::string_view windowName) override;

    // The scene's local database, or null when it could not be opened.
    DataService* GetDataService() const { return dataService.get(); }
    std::unique_ptr<DataService> dataService;

    // A new table: "hash" -> the market sign, "package-name" -> the app's package name.
    NetWorkUtil::HeaderTable getRequestHead() const;
    // The colour sound (see the .cpp).
    void playAudioSource();

    // --- Getters ---
    GameObject* getMainSteveModule() const override { return MainModule; }
    GameObject* getMainAlexModule() const override { return MainAlexModule; }
    MainModuleLogic* getMainSteveModuleLogic() const override { return mainSteveModuleLogic; }
    MainModuleLogic* getMainAlexModuleLogic() const override { return mainAlexModuleLogic; }
    GameObject* getStevePartModule() const override { return StevePartModule; }
    GameObject* getAlexPartModule() const override { return AlexPartModule; }
    GameObject* GetPlaneModule() const { return PlaneModule; }
    GameObject* getColorPanel() const override { return colorPanel; }
    GameObject* getStevePlaneModuleRefresh() const override { return PlayerPlaneRefresh; }
    GameObject* getAlexPlaneModuleRefresh() const override { return PlayerAlexPlaneRefresh; }
    GameObject* getSelectAlexModule() const { return SelectAlexModule; }
    GameObject* getSelectSteveModule() const { return SelectSteveModule; }
    GameObject* getChangeSizeModule() const { return ChangeSizeModule; }
    GameObject* getMaskDraw() const override { return MaskDraw; }
    GameObject* getMaskMosaicDraw() const override { return MaskMosaicDraw; }
    GameObject* getMaskClear() const override { return MaskClear; }
    GameObject* getVideoImage() const { return VideoImage; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void lookUpBehaviours();
    void deactivateModels();
    void loadPackage();
    void openDatabase();
    void openByMark();
    void continueWithMark();
    // The flat editor on Config::CURRENT_PLANE_SKIN, else the editing file, else "steve_64".
    void initPlaneEditor();
    // The rating window on the editor start that brings "open_app_times" to 5, once per scene.
    void showScoreWindowIfDue();
    // The skin a start opens: the handed flat skin, else the editing file, else "steve_64"; sets
    // IS_STEVE_SKIN to match.
    std::shared_ptr<Texture2D> startSkin();
    void bindMainPanel();
    void bindClickHandlers();
    void placeFlatObjects();
    void switchTopWindowObjects();
    void readToolButtons();
    void pointAtCurrentModel();
    void selectTools(bool draw, bool mosaic, bool clear);
    // Writes the painted texture to the editing file.
    void save();
    // A guarded click: ignored while the colour panel is open or when it comes too fast.
    static bool guardPasses();

    std::shared_ptr<UIComponent> loadingWindow_;
    bool scoreWindowAsked_ = false;
};
