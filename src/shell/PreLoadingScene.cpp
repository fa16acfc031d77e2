/*
 * Makes the first scene loadable by name: loading it runs Build(), which creates one object
 * carrying the PreLoading behaviour.
 */
#include "shell/PreLoadingScene.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/SceneManager.h"
#include "shell/PreLoading.h"

void PreLoadingScene::Register() {
    if (UIContracts::ForWindow(PreLoading::Contract().window).empty())
        UIContracts::Register(PreLoading::Contract());
    SceneManager::RegisterScene(kName, [] { Build(); });
}

PreLoading* PreLoadingScene::Build() {
    GameObject* holder = GameObject::Create("PreLoading");
    return holder->AddComponent<PreLoading>();
}
