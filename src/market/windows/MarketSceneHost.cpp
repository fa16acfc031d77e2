/*
 * Finds the market scene's controller by its object name, giving null when the object or its host
 * component is absent.
 */
#include "market/windows/MarketSceneHost.h"

#include "common/Config.h"
#include "platform/runtime/GameObject.h"

MarketSceneHost* MarketSceneHost::Find() {
    GameObject* controller = GameObject::Find(Config::SKIN_MARKET_ACTIVITY);
    return controller ? controller->GetComponent<MarketSceneHost>() : nullptr;
}
