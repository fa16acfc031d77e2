/*
 * Picks the menu or editor scene from the scene-switch mark, shared state in Config, and from
 * whether the menu scene exists.
 */
#include "market/MarketScenes.h"

#include "common/Config.h"
#include "platform/runtime/SceneManager.h"

void MarketScenes::LoadMenu() {
    if (SceneManager::HasScene(Config::SCENE_SPLASH)) {
        SceneManager::LoadScene(Config::SCENE_SPLASH);
        return;
    }
    LoadEditor(Config::OPEN_SPLASH);
}

void MarketScenes::LeaveMarket() {
    if (Config::SCENES_SWITCH_MARK == Config::OPEN_SPLASH) {
        LoadMenu();
        return;
    }
    SceneManager::LoadScene(Config::SCENE_SKIN_EDIT);
}

void MarketScenes::LoadEditor(int mark) {
    // Set before the load, so the editor scene finds the mark when it starts.
    Config::SCENES_SWITCH_MARK = mark;
    SceneManager::LoadScene(Config::SCENE_SKIN_EDIT);
}
