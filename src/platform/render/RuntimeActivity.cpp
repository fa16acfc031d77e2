/*
 * Asks the world, the tweens and the scene manager in turn, stopping at the first that has work.
 */
#include "platform/render/RuntimeActivity.h"

#include "platform/runtime/DOTween.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/World.h"

bool RuntimeActivity::Pending() {
    World& world = World::Get();
    return world.invokes().size() > 0 || world.routines().size() > 0 || DOTween::TotalPlayingTweens() > 0 ||
           SceneManager::GetPendingScene().IsValid();
}
