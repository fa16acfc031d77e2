#include "shell/EditorScene.h"

#include "common/Config.h"
#include "flat/PlaneDrawBuilder.h"
#include "flat/PlaneModuleScene.h"
#include "guides/GuideControlLogic.h"
#include "guides/GuideShow.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/SceneManager.h"
#include "platform/scene/Camera.h"
#include "platform/ui/UIRoot.h"
#include "screens/ModulePartsLogic.h"
#include "screens/ModulePartsPlaneLogic.h"
#include "screens/ShowPlaneModuleLogic.h"
#include "screens/ThreeDActivityLogic.h"
#include "screens/ThreeDPartsActivityLogic.h"
#include "shell/ColorSelectorLogic.h"
#include "shell/LoadingLogic.h"
#include "shell/MainControlLogic.h"
#include "shell/SettingLogic.h"
#include "shell/SwitchEditModeLogic.h"
#include "shell/TemplateSkinLoader.h"
#include "views3d/CharacterModelBuilder.h"
#include "views3d/GestureControlLogic.h"
#include "views3d/MainModuleLogic.h"
#include "views3d/ModelMaterialRegistry.h"
#include "views3d/PartModuleBuilder.h"

namespace {
// A whole model under its own parent; the root carries the editable view.
GameObject* buildModel(bool isSteve, const char* rootName) {
    GameObject* parent = GameObject::Create(std::string(rootName) + "Parent");
    CharacterModelObjects model = CharacterModelBuilder::Build(parent->transform(), isSteve, rootName);
    model.root->AddComponent<MainModuleLogic>();
    return model.root;
}

GameObject* inactiveObject(const char* name) {
    GameObject* go = GameObject::Create(name);
    go->SetActive(false);
    return go;
}
}  // namespace

void EditorScene::Register(std::vector<std::string> templateFolders) {
    TemplateSkinLoader::SetSearchFolders(std::move(templateFolders));
    for (const UIContract* contract :
         {&ThreeDActivityLogic::Contract(), &ModulePartsLogic::Contract(), &ColorSelectorLogic::Contract(),
          &ThreeDPartsActivityLogic::Contract(), &ShowPlaneModuleLogic::Contract(),
          &ModulePartsPlaneLogic::Contract(), &SettingLogic::Contract(), &LoadingLogic::Contract(),
          &SwitchEditModeLogic::Contract(), &MainControlLogic::Contract(), &GuideControlLogic::Contract(),
          &GuideShow::Contract()})
        if (UIContracts::ForWindow(contract->window).empty()) UIContracts::Register(*contract);
    SceneManager::RegisterScene(Config::SCENE_SKIN_EDIT, [] { Build(); });
}

MainControlLogic* EditorScene::Build() {
    ModelMaterialRegistry::RegisterAll();

    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag(Camera::kMainCameraTag);
    camera->AddComponent<Camera>();

    GameObject* steve = buildModel(true, "MainModule");
    GameObject* alex = buildModel(false, "MainAlexModule");
    PartModulePair parts = PartModuleBuilder::BuildPair();
    PlaneDrawObjects flat = PlaneDrawBuilder::Build();

    GameObject* panel = inactiveObject(kColorPanel);
    GameObject* selector = GameObject::Create(kColorSelector, panel->transform());
    selector->AddComponent<ColorSelectorLogic>();

    GameObject* controllerObject = GameObject::Create(Config::MAIN_ACTIVITY);
    auto* control = controllerObject->AddComponent<MainControlLogic>();
    control->MainModule = steve;
    control->MainAlexModule = alex;
    control->colorPanel = panel;
    control->StevePartModule = parts.steve.root;
    control->AlexPartModule = parts.alex.root;
    control->flatObjects = flat;
    control->PixelParent = flat.PixelParent;
    control->PixelClothParent = flat.PixelClothParent;
    control->planeModules = PlaneModuleScene::Build();
    const PlaneModuleScene& previews = control->planeModules;
    control->PlaneModule = previews.PlaneModule;
    control->PlaneAlexModule = previews.PlaneAlexModule;
    control->PlayerPlaneRefresh = previews.PlayerPlaneRefresh;
    control->PlayerAlexPlaneRefresh = previews.PlayerAlexPlaneRefresh;
    // The masks over the panel's edges, placed when the scene starts.
    control->MaskTop = inactiveObject("MaskTop");
    control->MaskLeft = inactiveObject("MaskLeft");
    control->MaskRight = inactiveObject("MaskRight");
    control->MaskBottom = inactiveObject("MaskBottom");
    // The tool marks: shown while their tool is selected; nothing to draw on the 3D screen.
    control->MaskDraw = inactiveObject("MaskDraw");
    control->MaskMosaicDraw = inactiveObject("MaskMosaicDraw");
    control->MaskClear = inactiveObject("MaskClear");

    GameObject* gestures = GameObject::Create(kGestureControl);
    auto* recogniser = gestures->AddComponent<GestureControlLogic>();
    recogniser->SteveDrawModule = steve;
    recogniser->AlexDrawModule = alex;
    recogniser->StevePartModule = parts.steve.root;
    recogniser->AlexPartModule = parts.alex.root;
    recogniser->StevePreviewModule = previews.PlaneModule;
    recogniser->AlexPreviewModule = previews.PlaneAlexModule;
    recogniser->PixelParent = flat.PixelParent;
    return control;
}

bool EditorScene::ReturnFromScenePreview() {
    if (SceneManager::GetActiveScene().name != Config::SCENE_SKIN_EDIT) return false;
    if (SceneManager::GetPendingScene().IsValid() || UIRoot::inst().numChildren() > 0) return false;
    const int mark = Config::SCENES_SWITCH_MARK;
    if (mark != Config::OPEN_MODULE_EDIT && mark != Config::OPEN_MODULE_PART_EDIT) return false;
    SceneManager::LoadScene(Config::SCENE_SKIN_EDIT);
    return true;
}
