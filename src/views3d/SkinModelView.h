#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "platform/runtime/Behaviour.h"
#include "platform/texture/Texture2D.h"
#include "views3d/ModelMaterialPaths.h"

class GameObject;
class Material;
class Renderer;

// The part of a textured character model that every model view shares: the twelve part meshes
// below the model root, a family of 24 materials, and showing one skin texture on all of them.
//
// Meshes: Renderer08 head, Renderer09 body, Renderer10 right arm, Renderer11 left arm, Renderer12
// left leg, Renderer13 right leg, and Renderer14 ... Renderer19 the overlay meshes in the same order.
// A field left null when the view awakes is looked up by its name among the root's descendants, so
// a model built in code only has to name its objects.
class SkinModelView : public MonoBehaviour {
public:
    GameObject* Renderer08 = nullptr;
    GameObject* Renderer09 = nullptr;
    GameObject* Renderer10 = nullptr;
    GameObject* Renderer11 = nullptr;
    GameObject* Renderer12 = nullptr;
    GameObject* Renderer13 = nullptr;
    GameObject* Renderer14 = nullptr;
    GameObject* Renderer15 = nullptr;
    GameObject* Renderer16 = nullptr;
    GameObject* Renderer17 = nullptr;
    GameObject* Renderer18 = nullptr;
    GameObject* Renderer19 = nullptr;

    std::shared_ptr<Texture2D> mTexture2D;
    bool pngIs128 = false;

    // The 24 materials in load order (ModelMaterialPaths::Index); an entry is empty when its path
    // yielded no material.
    std::array<std::shared_ptr<Material>, ModelMaterialPaths::kCount> materials;
    const std::shared_ptr<Material>& meshRender64_Head() const {
        return material(false, false, ModelPart::Head);
    }
    const std::shared_ptr<Material>& meshRender128_Head() const {
        return material(true, false, ModelPart::Head);
    }
    const std::shared_ptr<Material>& material(bool is128, bool cloth, ModelPart part) const {
        return materials[ModelMaterialPaths::Index(is128, cloth, part)];
    }

    MaterialFamily family() const { return family_; }

    // The body part each mesh shows, Renderer08 to Renderer13 (the overlay meshes follow the same order).
    static constexpr std::array<ModelPart, 6> kMeshParts = {ModelPart::Head,     ModelPart::Body,
                                                            ModelPart::RightArm, ModelPart::LeftArm,
                                                            ModelPart::LeftLeg,  ModelPart::RightLeg};
    // The twelve mesh objects, base first; entries may be null.
    std::array<GameObject*, 12> partMeshes() const;
    // The renderer of mesh i (0..11), or null.
    Renderer* partRenderer(int index) const;

    // Loads the 24 materials of the family from the shared material library, in load order.
    void loadMaterials();
    // The main texture of the head material of the shown size, or none.
    std::shared_ptr<Texture2D> headTexture() const;

protected:
    explicit SkinModelView(MaterialFamily family) : family_(family) {}

    void Awake() override;
    // Finds the object fields still null among the descendants by their names; runs when the view
    // awakes and again at every bind, so a model whose parts are added later is found too.
    virtual void findPartObjects();
    // The first descendant of the model root with that name, depth first, or null.
    GameObject* findDescendant(std::string_view name) const;

    // Steps of showing a texture. Returns false (nothing changes) for other widths;
    // otherwise it records the size and reloads the materials when the head material is missing.
    bool acceptSize(const std::shared_ptr<Texture2D>& texture);
    // An RGBA copy replaces a texture of another pixel format; point filtering; the texture becomes
    // the main texture of the twelve materials of the size, and each mesh gets its material.
    void bindAtSize();

private:
    MaterialFamily family_;
};
