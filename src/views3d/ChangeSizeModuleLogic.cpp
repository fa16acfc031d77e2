/*
 * Shows one skin texture on a twelve-mesh model through two material pairs, one pair per
 * resolution. Awake finds the meshes and loads the materials; setTextureSkin then picks a pair by
 * texture width, gives both its materials the texture and binds them to the meshes. It repeats the
 * mesh search for empty slots, and the loading when the needed base material is null, so it does
 * not depend on Awake having run.
 */
#include "views3d/ChangeSizeModuleLogic.h"

#include <string_view>

#include "common/CommonUtils.h"
#include "platform/runtime/GameObject.h"
#include "platform/scene/Material.h"
#include "platform/scene/MaterialLibrary.h"
#include "platform/scene/Renderer.h"
#include "views3d/ModelMaterialPaths.h"

namespace {

// Searches depth first and returns the first match in child order; the root's own name is not
// tested, and null means no descendant matched.
GameObject* findBelow(const Transform* root, std::string_view name) {
    for (Transform* child : root->children()) {
        if (child->gameObject()->name() == name) return child->gameObject();
        if (GameObject* found = findBelow(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void ChangeSizeModuleLogic::Awake() {
    findRenderers();
    loadMaterials();
}

void ChangeSizeModuleLogic::findRenderers() {
    static constexpr std::array<const char*, 12> kNames = {
        "Renderer08", "Renderer09", "Renderer10", "Renderer11", "Renderer12", "Renderer13",
        "Renderer14", "Renderer15", "Renderer16", "Renderer17", "Renderer18", "Renderer19"};
    for (std::size_t i = 0; i < renderers.size(); ++i)
        if (!renderers[i]) renderers[i] = findBelow(transform(), kNames[i]);
}

void ChangeSizeModuleLogic::loadMaterials() {
    meshRender64 = MaterialLibrary::Load(ModelMaterialPaths::ChangePath(false, false));
    meshRenderCloth64 = MaterialLibrary::Load(ModelMaterialPaths::ChangePath(false, true));
    meshRender128 = MaterialLibrary::Load(ModelMaterialPaths::ChangePath(true, false));
    meshRenderCloth128 = MaterialLibrary::Load(ModelMaterialPaths::ChangePath(true, true));
}

void ChangeSizeModuleLogic::setTextureSkin(std::shared_ptr<Texture2D> texture) {
    if (!texture || (texture->width() != 64 && texture->width() != 128)) return;
    const bool is128 = texture->width() == 128;
    if (!(is128 ? meshRender128 : meshRender64)) loadMaterials();
    // The copy comes before the filter change, so point filtering lands on the texture that is
    // shown. A texture already in RGBA32 is used directly, and the caller's object changes its
    // filter mode.
    if (texture->format() != TextureFormat::RGBA32) texture = CommonUtils::duplicateTexture(*texture);
    texture->setFilterMode(FilterMode::Point);
    mTexture2D = std::move(texture);
    const std::shared_ptr<Material>& base = is128 ? meshRender128 : meshRender64;
    const std::shared_ptr<Material>& cloth = is128 ? meshRenderCloth128 : meshRenderCloth64;
    for (const auto& material : {base, cloth})
        if (material) material->SetMainTexture(mTexture2D);
    findRenderers();
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        Renderer* renderer = renderers[i] ? renderers[i]->GetComponent<Renderer>() : nullptr;
        if (renderer) renderer->SetSharedMaterial(i < 6 ? base : cloth);
    }
}
