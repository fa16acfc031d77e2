#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "library/DataService.h"
#include "market/NetWorkUtil.h"
#include "platform/math/Color.h"
#include "platform/runtime/Behaviour.h"
#include "platform/texture/Texture2D.h"
#include "views3d/EditorViewHost.h"
#include "views3d/ThreeDScreenHost.h"

class GameObject;
class MainModuleLogic;
class UIButton;
class UIComponent;
class UIGraph;

// The controller of the editor scene "SkinEdit", on the object named "MainActivity". It keeps the
// scene's window registries, opens windows by name, opens the screen the scene-switch mark asks
// for when the scene starts, switches on each frame only the scene objects of the window on top,
// and is the host the model views, the gesture recogniser and the 3D windows reach the scene
// through.
//
// The flat editor (the scene's main panel, its layers, previews and buttons) and the body-part
// editor join with their own code; until then their objects are null and every step that needs
// them is skipped.
class MainControlLogic : public MonoBehaviour, public EditorViewHost, public ThreeDScreenHost {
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

    // The flat editor's main panel and its quick-colour controls (none until the flat editor exists).
    std::shared_ptr<UIComponent> mainActivity;
    UIButton* btnDraw = nullptr;
    std::array<UIButton*, kFlatQuickColorCount> BtnColor{};
    std::array<UIGraph*, kFlatQuickColorCount> QuickColor{};
    UIGraph* ShowColor = nullptr;

    // --- Window registry ---
    std::shared_ptr<UIComponent> getGComponentByName(const std::string& name) const override;
    // Adds the pair unless the name is present; an existing entry is kept.
    void putGComponent(const std::string& name, std::shared_ptr<UIComponent> window);
    void removeGComponent(const std::string& name);
    std::shared_ptr<UIComponent> getGuideGComponent(const std::string& name) const;
    void putGuideGComponent(const std::string& name, std::shared_ptr<UIComponent> window);
    void removeGuideGComponent(const std::string& name);
    void ShowGComponent(const std::shared_ptr<UIComponent>& window) override;
    void HideGComponent(const UIComponent* window) override;
    void HideAll() override;
    void showLoading(bool isLoading);
    void hideLoading();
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
    void setQuickColor(const Color& colorValue);
    void linkColorBtnToDraw();
    void setPaintColor(const Color& color);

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
    GameObject* getStevePartModule() const { return StevePartModule; }
    GameObject* getAlexPartModule() const { return AlexPartModule; }
    GameObject* GetPlaneModule() const { return PlaneModule; }
    GameObject* getColorPanel() const override { return colorPanel; }
    GameObject* getStevePlaneModuleRefresh() const { return PlayerPlaneRefresh; }
    GameObject* getAlexPlaneModuleRefresh() const { return PlayerAlexPlaneRefresh; }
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
    // Stand-in for the flat editor's start until it exists: the 3D editor on the skin the flat
    // editor would load.
    void openStartScreen(std::shared_ptr<Texture2D> preferred);
    void switchTopWindowObjects();
    void pointAtCurrentModel();

    std::shared_ptr<UIComponent> loadingWindow_;
};
