#pragma once

#include "platform/scene/Renderer.h"

// A renderer that holds its mesh itself, as the character parts do. There is no bone
// deformation: the parts are moved by their transforms.
class SkinnedMeshRenderer final : public Renderer {
public:
    SkinnedMeshRenderer() = default;
    explicit SkinnedMeshRenderer(std::shared_ptr<Mesh> mesh) : mesh_(std::move(mesh)) {}

    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
    std::shared_ptr<Mesh> drawnMesh() const override { return mesh_; }

private:
    std::shared_ptr<Mesh> mesh_;
};
