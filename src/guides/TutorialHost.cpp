/*
 * Finds the editor scene's controller by object name, giving null when that object is absent.
 */
#include "guides/TutorialHost.h"

#include "common/Config.h"
#include "platform/runtime/GameObject.h"

TutorialHost* TutorialHost::Find() {
    GameObject* controller = GameObject::Find(Config::MAIN_ACTIVITY);
    return controller ? controller->GetComponent<TutorialHost>() : nullptr;
}
