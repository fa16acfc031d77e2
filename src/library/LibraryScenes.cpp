/*
 * Leaves a library window for the menu scene, or clears the current scene down to the flat editor
 * when no menu scene exists.
 */
#include "library/LibraryScenes.h"

#include "common/Config.h"
#include "library/LibraryHost.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/SceneManager.h"

void LibraryScenes::LoadMenuScene(LibraryWindowHost& host) {
    if (SceneManager::HasScene(Config::SCENE_SPLASH)) {
        SceneManager::LoadScene(Config::SCENE_SPLASH);
        return;
    }
    Debug::Log("There is no menu scene yet: back to the flat editor instead");
    host.HideAll();
    // Only a LibraryHost owns display models, so for another kind of host the cast gives null and
    // this step is skipped. Models the scene lacks are null as well.
    if (auto* editor = dynamic_cast<LibraryHost*>(&host)) {
        for (GameObject* model :
             {editor->getChangeSizeModule(), editor->getSelectSteveModule(), editor->getSelectAlexModule()})
            if (model) model->SetActive(false);
    }
    // The mark that opened the window is consumed: the flat editor is the screen now.
    Config::SCENES_SWITCH_MARK = Config::OPEN_SPLASH;
}
