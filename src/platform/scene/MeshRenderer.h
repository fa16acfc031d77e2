#pragma once

#include "platform/scene/Renderer.h"

// Draws the mesh of the object's MeshFilter.
class MeshRenderer final : public Renderer {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }

    std::shared_ptr<Mesh> drawnMesh() const override;
};
