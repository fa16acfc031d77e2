#include "shell/EditorScene.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/SceneManager.h"
#include "platform/scene/Camera.h"
#include "shell/ColorSelectorLogic.h"
#include "shell/MainControlLogic.h"
#include "shell/TemplateSkinLoader.h"
#include "shell/common/Config.h"
#include "views3d/CharacterModelBuilder.h"
#include "views3d/GestureControlLogic.h"
#include "views3d/MainModuleLogic.h"
#include "views3d/ModelMaterialRegistry.h"
#include "views3d/ModulePartsLogic.h"
#include "views3d/ThreeDActivityLogic.h"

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
         {&ThreeDActivityLogic::Contract(), &ModulePartsLogic::Contract(), &ColorSelectorLogic::Contract()})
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

    GameObject* panel = inactiveObject(kColorPanel);
    GameObject* selector = GameObject::Create(kColorSelector, panel->transform());
    selector->AddComponent<ColorSelectorLogic>();

    GameObject* controllerObject = GameObject::Create(Config::MAIN_ACTIVITY);
    auto* control = controllerObject->AddComponent<MainControlLogic>();
    control->MainModule = steve;
    control->MainAlexModule = alex;
    control->colorPanel = panel;
    // The tool marks: shown while their tool is selected; nothing to draw on the 3D screen.
    control->MaskDraw = inactiveObject("MaskDraw");
    control->MaskMosaicDraw = inactiveObject("MaskMosaicDraw");
    control->MaskClear = inactiveObject("MaskClear");

    GameObject* gestures = GameObject::Create(kGestureControl);
    auto* recogniser = gestures->AddComponent<GestureControlLogic>();
    recogniser->SteveDrawModule = steve;
    recogniser->AlexDrawModule = alex;
    return control;
}
