/*
 * Registers the control contracts of the menu scene's windows and makes the scene loadable by
 * name; loading it runs Build(), which creates the controller object.
 */
#include "shell/SplashScene.h"

#include "common/Config.h"
#include "guides/CommonErrorLogic.h"
#include "guides/DrawVideoLogic.h"
#include "guides/GestureVideoLogic.h"
#include "guides/ToMcVideoLogic.h"
#include "guides/UserManualLogic.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/SceneManager.h"
#include "shell/MenuLogic.h"
#include "shell/Splash.h"

void SplashScene::Register() {
    // A window that already has a contract is skipped, so calling Register() again adds no
    // duplicates and an earlier contract is kept.
    for (const UIContract* contract :
         {&Splash::Contract(), &MenuLogic::Contract(), &UserManualLogic::Contract(),
          &GestureVideoLogic::Contract(), &DrawVideoLogic::Contract(), &ToMcVideoLogic::Contract(),
          &CommonErrorLogic::Contract()})
        if (UIContracts::ForWindow(contract->window).empty()) UIContracts::Register(*contract);
    SceneManager::RegisterScene(Config::SCENE_SPLASH, [] { Build(); });
}

Splash* SplashScene::Build() {
    GameObject* controller = GameObject::Create(Config::SPLASH);
    return controller->AddComponent<Splash>();
}
