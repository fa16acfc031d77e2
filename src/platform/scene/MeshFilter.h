#pragma once

#include <memory>

#include "platform/runtime/Component.h"
#include "platform/scene/Mesh.h"

// Holds the mesh that the object's MeshRenderer draws. Meshes are shared, not copied: give each
// object that changes its own vertices (colours) a mesh of its own.
class MeshFilter final : public Component {
public:
    MeshFilter() = default;
    explicit MeshFilter(std::shared_ptr<Mesh> mesh) : mesh_(std::move(mesh)) {}

    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

private:
    std::shared_ptr<Mesh> mesh_;
};
