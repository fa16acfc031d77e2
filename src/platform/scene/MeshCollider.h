#pragma once

#include <memory>

#include "platform/scene/Collider.h"
#include "platform/scene/Mesh.h"

// A collider shaped by a triangle mesh; hits report the mesh's texture coordinate. Made with no
// mesh given, it takes the mesh of the object's MeshFilter or SkinnedMeshRenderer at that moment.
// The mesh is read as it is at every cast, so changed vertices take effect at once.
class MeshCollider final : public Collider {
public:
    MeshCollider();
    explicit MeshCollider(std::shared_ptr<Mesh> mesh) : mesh_(std::move(mesh)) {}

    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

protected:
    bool RaycastShape(const Ray& ray, float maxDistance, const AffineTransform& toWorld,
                      RaycastHit& hit) const override;

private:
    std::shared_ptr<Mesh> mesh_;
};
