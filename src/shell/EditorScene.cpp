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
#include "screens/FlatEditorScreen.h"
#include "shell/ColorSelectorLogic.h"
#include "shell/EditingFileSaver.h"
#include "shell/EditorLibraryHost.h"
#include "shell/EditorWindowBehaviours.h"
#include "shell/MainControlLogic.h"
#include "shell/TemplateSkinLoader.h"
#include "views3d/ChangeSizeModuleLogic.h"
#include "views3d/CharacterModelBuilder.h"
#include "views3d/GestureControlLogic.h"
#include "views3d/MainModuleLogic.h"
#include "views3d/ModelMaterialRegistry.h"
#include "views3d/PartModuleBuilder.h"
#include "views3d/SelectModuleLogic.h"

namespace {
// A whole model under its own parent; the root carries the editable view.
GameObject* buildModel(bool isSteve, const char* rootName) {
    GameObject* parent = GameObject::Create(std::string(rootName) + "Parent");
    CharacterModelObjects model = CharacterModelBuilder::Build(parent->transform(), isSteve, rootName);
    model.root->AddComponent<MainModuleLogic>();
    return model.root;
}

// A display model under its own parent (placed and scaled by the window that shows it), hidden.
template <class View>
GameObject* buildDisplayModel(bool isSteve, const char* rootName) {
    GameObject* parent = GameObject::Create(std::string(rootName) + "Parent");
    CharacterModelObjects model = CharacterModelBuilder::Build(parent->transform(), isSteve, rootName);
    // The overlay-mode shells are the editable models' only.
    for (GameObject* box : model.boxes) Object::Destroy(box);
    model.root->AddComponent<View>();
    model.root->SetActive(false);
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
    RegisterContracts();
    SceneManager::RegisterScene(Config::SCENE_SKIN_EDIT, [] { Build(); });
}

std::vector<const UIContract*> EditorScene::Contracts() {
    // The scene's own screens beside the behaviours its windows get by name.
    std::vector<const UIContract*> all = {&FlatEditorScreen::Contract(), &ColorSelectorLogic::Contract(),
                                          &GuideControlLogic::Contract(), &GuideShow::Contract()};
    for (const UIContract* contract : EditorWindowBehaviours::Contracts()) all.push_back(contract);
    return all;
}

void EditorScene::RegisterContracts() {
    for (const UIContract* contract : Contracts())
        if (UIContracts::ForWindow(contract->window).empty()) UIContracts::Register(*contract);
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
    // The controller wakes first: it loads the package the flat editor's screen makes its panel from.
    auto* control = controllerObject->AddComponent<MainControlLogic>();
    auto* flatScreen = controllerObject->AddComponent<FlatEditorScreen>();
    // The skin being edited is written in the background of editing.
    controllerObject->AddComponent<EditingFileSaver>();
    control->flatScreen = flatScreen;
    control->MainModule = steve;
    control->MainAlexModule = alex;
    control->colorPanel = panel;
    control->StevePartModule = parts.steve.root;
    control->AlexPartModule = parts.alex.root;
    // The model choice's two characters and the size conversion's.
    control->SelectSteveModule = buildDisplayModel<SelectModuleLogic>(true, "SelectSteveModule");
    control->SelectAlexModule = buildDisplayModel<SelectModuleLogic>(false, "SelectAlexModule");
    control->ChangeSizeModule = buildDisplayModel<ChangeSizeModuleLogic>(true, "ChangeSizeModule");
    controllerObject->AddComponent<EditorLibraryHost>();
    flatScreen->flatObjects = flat;
    flatScreen->planeModules = PlaneModuleScene::Build();
    const PlaneModuleScene& previews = flatScreen->planeModules;
    // The masks over the panel's edges, placed when the scene starts.
    flatScreen->MaskTop = inactiveObject("MaskTop");
    flatScreen->MaskLeft = inactiveObject("MaskLeft");
    flatScreen->MaskRight = inactiveObject("MaskRight");
    flatScreen->MaskBottom = inactiveObject("MaskBottom");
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
