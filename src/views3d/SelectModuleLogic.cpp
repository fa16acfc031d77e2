/*
 * Shows a skin on a display-only model: Start finds the host and loads the materials, and
 * setTextureSkin binds textures of an accepted width.
 */
#include "views3d/SelectModuleLogic.h"

#include "platform/runtime/GameObject.h"
#include "common/Config.h"
#include "views3d/EditorViewHost.h"

void SelectModuleLogic::Start() {
    if (GameObject* host = GameObject::Find(Config::MAIN_ACTIVITY))
        mainControl = host->GetComponent<EditorViewHost>();
    loadMaterials();
}

void SelectModuleLogic::setTextureSkin(std::shared_ptr<Texture2D> texture) {
    mTexture2D = std::move(texture);
    if (acceptSize(mTexture2D)) bindAtSize();
}
