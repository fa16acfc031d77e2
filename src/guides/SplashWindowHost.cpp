/*
 * Finds the menu scene's controller by object name, giving null when that object is absent.
 */
#include "guides/SplashWindowHost.h"

#include "common/Config.h"
#include "platform/runtime/GameObject.h"

SplashWindowHost* SplashWindowHost::Find() {
    GameObject* controller = GameObject::Find(Config::SPLASH);
    return controller ? controller->GetComponent<SplashWindowHost>() : nullptr;
}
