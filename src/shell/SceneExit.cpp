/*
 * Saves the skin being edited on the way out, by finding the scene's controller object by name and
 * asking its saver component; without either the answer is false.
 */
#include "shell/SceneExit.h"

#include <exception>
#include <string>

#include "common/Config.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/GameObject.h"
#include "shell/ExceptionHandler.h"

bool SceneExit::SaveCurrentWork() {
    GameObject* controller = GameObject::Find(Config::MAIN_ACTIVITY);
    CurrentWorkSaver* saver = controller ? controller->GetComponent<CurrentWorkSaver>() : nullptr;
    if (!saver) return false;
    try {
        return saver->saveCurrentWork();
    } catch (const std::exception& e) {
        Debug::LogWarning(std::string("the skin being edited was not saved: ") + e.what());
    }
    return false;
}
