#pragma once

#include <array>
#include <memory>

#include "platform/runtime/Behaviour.h"
#include "platform/texture/Texture2D.h"

class GameObject;
class Material;

// The character model of the size-conversion window: shows a 64- or 128-pixel skin with the four
// materials of its own ("Materials/64_change", "Materials/64_change_cloth", "Materials/128_change",
// "Materials/128_change_cloth"), the base material on the six base meshes Renderer08 ... Renderer13
// and the overlay material on Renderer14 ... Renderer19. Paints nothing.
class ChangeSizeModuleLogic : public MonoBehaviour {
public:
    // The twelve part meshes, base first; found below the model root by name when left null.
    std::array<GameObject*, 12> renderers{};

    std::shared_ptr<Material> meshRender64;
    std::shared_ptr<Material> meshRenderCloth64;
    std::shared_ptr<Material> meshRender128;
    std::shared_ptr<Material> meshRenderCloth128;
    std::shared_ptr<Texture2D> mTexture2D;

    // Width 64 uses the 64-pixel pair of materials, 128 the 128-pixel pair; any other width changes
    // nothing. A texture of another format is replaced by its RGBA copy; point filtering.
    void setTextureSkin(std::shared_ptr<Texture2D> texture);

protected:
    void Awake() override;

private:
    void findRenderers();
    void loadMaterials();
};
