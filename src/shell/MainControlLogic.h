#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "guides/TutorialHost.h"
#include "library/DataService.h"
#include "market/NetWorkUtil.h"
#include "market/SceneWindowHost.h"
#include "platform/runtime/Behaviour.h"
#include "platform/texture/Texture2D.h"
#include "screens/SwitchWindowHost.h"
#include "screens/ThreeDScreenHost.h"
#include "shell/ExceptionHandler.h"
#include "shell/SceneWindowTable.h"
#include "views3d/EditorViewHost.h"
#include "views3d/PartModuleHost.h"

class FlatEditorScreen;
class GameObject;
class MainModuleLogic;
class PartModuleDrawLogic;
class UIComponent;
class UIObject;

// The controller of the editor scene "SkinEdit", on the object named "MainActivity". It keeps the
// scene's window registries, opens windows by name, opens the screen the scene-switch mark asks
// for when the scene starts, switches on each frame only the scene objects of the window on top,
// and is the host the model views, the gesture recogniser and the editor screens reach the scene
// through. The flat editor's screen (FlatEditorScreen, beside it on the same object) owns the main
// panel and the flat layout; this controller starts it and tells it each frame whether it shows.
//
// Scene objects that a scene leaves out are null and every step that needs them is skipped.
class MainControlLogic : public MonoBehaviour,
                         public EditorViewHost,
                         public ThreeDScreenHost,
                         public PartModuleHost,
                         public CurrentWorkSaver,
                         public SwitchWindowHost,
                         public SceneWindowHost,
                         public TutorialHost {
public:
    static constexpr const char* PackagePath = "FGUI/Quillmar";
    static constexpr const char* PackageName = "Quillmar";

    // Registries: window name -> window; the second holds the tutorial page and the rating window.
    SceneWindowTable::Windows componentHashTable;
    SceneWindowTable::Windows guideHashtable;

    // Scene objects, assigned when the scene is built.
    GameObject* MainModule = nullptr;
    GameObject* MainAlexModule = nullptr;
    GameObject* StevePartModule = nullptr;
    GameObject* AlexPartModule = nullptr;
    GameObject* SelectSteveModule = nullptr;
    GameObject* SelectAlexModule = nullptr;
    GameObject* ChangeSizeModule = nullptr;
    GameObject* colorPanel = nullptr;
    GameObject* VideoImage = nullptr;
    // The tool marks of the editor screens' tool bars.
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
    // The flat editor's screen on this object, or null in a scene without one.
    FlatEditorScreen* flatScreen = nullptr;

    MainControlLogic();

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
    // The switch window from an editor screen, on the skin it edits (written to the editing file).
    void openSwitchWindow(std::shared_ptr<Texture2D> texture, SwitchWindowHost::From from) override;
    // The skin being edited: the one of the topmost editor screen, else the flat editor's; null
    // before any skin is loaded.
    std::shared_ptr<Texture2D> currentWork();
    // Writes the skin of the screen on top to the editing file; false when there is none.
    bool saveCurrentWork() override;

    // --- The body-part editor's host ---
    GameObject* getStevePartModule() const override { return StevePartModule; }
    GameObject* getAlexPartModule() const override { return AlexPartModule; }
    void openPartChooser() override;
    // The flat editor's large preview.
    void showHidePlaneModule(bool isShow, std::shared_ptr<Texture2D> texture) override;

    // --- The gesture recogniser and the settings window ---
    std::optional<std::string> topWindowName() const override;
    MainModuleLogic* currentMainModuleLogic() override { return mainModuleLogic; }
    PartModulePainter* currentPartModuleDrawLogic() override { return partModuleDrawLogic; }
    // Painting on the flat layout, through the flat editor's layers.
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
    GameObject* getColorPanel() const override { return colorPanel; }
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
    void switchTopWindowObjects();
    // The window of the screen that shows: the top window that is no dialog, or null when only
    // dialogs (or nothing) lie over the flat editor's main panel.
    UIComponent* screenWindow() const;
    // The free middle of a 3D editor window, or null for any other window.
    static UIObject* editAreaOf(UIComponent* window);
    void pointAtCurrentModel();

    SceneWindowTable windows_;
    // The guides' windows: found, kept and disposed of like the others, made by the guides.
    SceneWindowTable guides_;
    bool scoreWindowAsked_ = false;
};
