/*
 * Finds a model's twelve part meshes by name and shows one skin texture on them. A bind runs in
 * two steps: acceptSize checks the width, fills missing objects and materials and records the
 * size, then bindAtSize puts the texture into the materials and the materials on the renderers.
 * The flag pngIs128 carries the size from the first step to the second, so the order matters.
 */
#include "views3d/SkinModelView.h"

#include "platform/runtime/GameObject.h"
#include "platform/scene/Material.h"
#include "platform/scene/MaterialLibrary.h"
#include "platform/scene/Renderer.h"
#include "common/CommonUtils.h"

namespace {

GameObject* findBelow(const Transform* root, std::string_view name) {
    for (Transform* child : root->children()) {
        if (child->gameObject()->name() == name) return child->gameObject();
        if (GameObject* found = findBelow(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

GameObject* SkinModelView::findDescendant(std::string_view name) const {
    return findBelow(transform(), name);
}

std::array<GameObject*, 12> SkinModelView::partMeshes() const {
    return {Renderer08, Renderer09, Renderer10, Renderer11, Renderer12, Renderer13,
            Renderer14, Renderer15, Renderer16, Renderer17, Renderer18, Renderer19};
}

// The index is not checked and must lie in 0 to 11; a missing mesh gives null.
Renderer* SkinModelView::partRenderer(int index) const {
    GameObject* mesh = partMeshes()[static_cast<std::size_t>(index)];
    return mesh ? mesh->GetComponent<Renderer>() : nullptr;
}

void SkinModelView::Awake() {
    findPartObjects();
}

void SkinModelView::findPartObjects() {
    static constexpr std::array<const char*, 12> kNames = {
        "Renderer08", "Renderer09", "Renderer10", "Renderer11", "Renderer12", "Renderer13",
        "Renderer14", "Renderer15", "Renderer16", "Renderer17", "Renderer18", "Renderer19"};
    const std::array<GameObject**, 12> fields = {&Renderer08, &Renderer09, &Renderer10, &Renderer11,
                                                 &Renderer12, &Renderer13, &Renderer14, &Renderer15,
                                                 &Renderer16, &Renderer17, &Renderer18, &Renderer19};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // A field that is already set is kept, so repeated calls cost a search only for objects
        // still missing.
        if (!*fields[i]) *fields[i] = findDescendant(kNames[i]);
    }
}

void SkinModelView::loadMaterials() {
    const auto paths = ModelMaterialPaths::Paths(family_);
    // The paths must come in the order of ModelMaterialPaths::Index, because material() looks
    // entries up by that index.
    for (std::size_t i = 0; i < paths.size(); ++i) materials[i] = MaterialLibrary::Load(paths[i]);
}

std::shared_ptr<Texture2D> SkinModelView::headTexture() const {
    const std::shared_ptr<Material>& head = pngIs128 ? meshRender128_Head() : meshRender64_Head();
    return head ? head->mainTexture() : nullptr;
}

bool SkinModelView::acceptSize(const std::shared_ptr<Texture2D>& texture) {
    if (!texture) return false;
    findPartObjects();
    if (texture->width() == 64) {
        pngIs128 = false;
    } else if (texture->width() == 128) {
        pngIs128 = true;
    } else {
        return false;
    }
    // The head material stands for the whole family: if it is missing at the new size, the
    // materials of both sizes are loaded again.
    if (!(pngIs128 ? meshRender128_Head() : meshRender64_Head())) loadMaterials();
    return true;
}

// Needs a non-null mTexture2D and a current pngIs128, so it is to be called only after acceptSize
// returned true.
void SkinModelView::bindAtSize() {
    // Views hand the painting engine and the renderer only RGBA textures: paint a copy of another
    // format, never the caller's texture.
    if (mTexture2D->format() != TextureFormat::RGBA32)
        mTexture2D = CommonUtils::duplicateTexture(*mTexture2D);
    mTexture2D->setFilterMode(FilterMode::Point);
    for (bool cloth : {false, true}) {
        for (ModelPart part : ModelMaterialPaths::kLoadOrder) {
            if (const auto& m = material(pngIs128, cloth, part)) m->SetMainTexture(mTexture2D);
        }
    }
    for (int i = 0; i < 12; ++i) {
        Renderer* renderer = partRenderer(i);
        if (!renderer) continue;
        // Meshes 6 to 11 are the overlays of parts 0 to 5: mesh 8 takes the overlay material of
        // part 8 % 6 = 2, the right arm.
        renderer->SetSharedMaterial(material(pngIs128, i >= 6, kMeshParts[static_cast<std::size_t>(i % 6)]));
    }
}
