/*
 * Sets up the market scene in two stages. Register declares the UI contracts of the market's
 * windows and hands the scene manager a builder; Build, run through that builder, creates the
 * camera, the two character models and the controller object. The controller comes last because it
 * is given pointers to the finished models.
 */
#include "shell/MarketScene.h"

#include <string>

#include "common/Config.h"
#include "guides/PublicAgreementWindowLogic.h"
#include "market/windows/ConfirmDelSkinLogic.h"
#include "market/windows/EditModeInMarketLogic.h"
#include "market/windows/EditSkinLogic.h"
#include "market/windows/EditSkinNameInMarketLogic.h"
#include "market/windows/EditSkinNoMcLogic.h"
#include "market/windows/SaveToGalleryTipsInMarketLogic.h"
#include "market/windows/SearchSkinLogic.h"
#include "market/windows/SkinDetailLogic.h"
#include "market/windows/SkinInfoFormLogic.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Transform.h"
#include "platform/scene/Camera.h"
#include "shell/SkinMarketControlLogic.h"
#include "views3d/CharacterModelBuilder.h"
#include "views3d/DetailModuleLogic.h"
#include "views3d/ModelMaterialRegistry.h"

namespace {
// A detail model: the whole character under its parent, without the overlay-mode box shells.
DetailModuleLogic* buildDetailModel(bool isSteve, const char* name) {
    // The offset goes on a separate parent, leaving the model root's own transform as the builder
    // made it. Both models get the same position, so they overlap when both are active.
    GameObject* parent = GameObject::Create(std::string(name) + "Parent");
    CharacterModelObjects model = CharacterModelBuilder::Build(parent->transform(), isSteve, name);
    parent->transform()->SetLocalPosition(Vector3(0.0f, MarketScene::kModelHeight, MarketScene::kModelDepth));
    for (GameObject* box : model.boxes) Object::Destroy(box);
    return model.root->AddComponent<DetailModuleLogic>();
}
}  // namespace

void MarketScene::Register() {
    // A window that already has a contract is skipped, so calling Register again does not add
    // these contracts twice.
    for (const UIContract* contract :
         {&SkinMarketControlLogic::Contract(), &SkinDetailLogic::Contract(), &SearchSkinLogic::Contract(),
          &SkinInfoFormLogic::Contract(), &ConfirmDelSkinLogic::Contract(),
          &EditModeInMarketLogic::Contract(), &EditSkinLogic::Contract(), &EditSkinNoMcLogic::Contract(),
          &EditSkinNameInMarketLogic::Contract(), &SaveToGalleryTipsInMarketLogic::Contract(),
          &PublicAgreementWindowLogic::Contract()})
        if (UIContracts::ForWindow(contract->window).empty()) UIContracts::Register(*contract);
    // The lambda drops the controller pointer that Build returns.
    SceneManager::RegisterScene(Config::SCENE_SKIN_MARKET, [] { Build(); });
}

SkinMarketControlLogic* MarketScene::Build() {
    ModelMaterialRegistry::RegisterAll();

    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag(Camera::kMainCameraTag);
    camera->AddComponent<Camera>();

    DetailModuleLogic* steve = buildDetailModel(true, kSteveModel);
    DetailModuleLogic* alex = buildDetailModel(false, kAlexModel);

    // LoadingLogic finds the market's controller by this object name, so the two must stay the
    // same.
    GameObject* controllerObject = GameObject::Create(Config::SKIN_MARKET_ACTIVITY);
    auto* control = controllerObject->AddComponent<SkinMarketControlLogic>();
    // These fields are filled only after AddComponent returns, so the controller's constructor
    // cannot rely on them.
    control->DetailSteveModule = steve->gameObject();
    control->DetailAlexModule = alex->gameObject();
    control->detailSteveModuleLogic = steve;
    control->detailAlexModuleLogic = alex;
    return control;
}
