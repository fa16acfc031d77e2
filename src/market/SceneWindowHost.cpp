/*
 * Finds the running scene's window host by object name, passing over an object that has no
 * SceneWindowHost component.
 */
#include "market/SceneWindowHost.h"

#include "common/Config.h"
#include "platform/runtime/GameObject.h"

SceneWindowHost* SceneWindowHost::Current() {
    for (const char* name : {Config::SKIN_MARKET_ACTIVITY, Config::MAIN_ACTIVITY}) {
        GameObject* controller = GameObject::Find(name);
        if (!controller) continue;
        if (auto* host = controller->GetComponent<SceneWindowHost>()) return host;
    }
    return nullptr;
}
