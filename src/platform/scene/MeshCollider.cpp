#include "platform/scene/MeshCollider.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "platform/runtime/GameObject.h"
#include "platform/scene/AffineTransform.h"
#include "platform/scene/MeshFilter.h"
#include "platform/scene/Physics.h"
#include "platform/scene/RayIntersection.h"
#include "platform/scene/SkinnedMeshRenderer.h"

namespace {

// The mesh bounds, grown a little so that rounding never rejects a hit on an edge of the mesh.
void paddedBounds(const Bounds& b, Vector3& lo, Vector3& hi) {
    const Vector3 pad = b.extents * 1e-4f + Vector3(1e-6f);
    lo = b.min() - pad;
    hi = b.max() + pad;
}

}  // namespace

MeshCollider::MeshCollider() {
    if (const auto* filter = GetComponent<MeshFilter>()) {
        mesh_ = filter->sharedMesh();
    } else if (const auto* skinned = GetComponent<SkinnedMeshRenderer>()) {
        mesh_ = skinned->sharedMesh();
    }
}

bool MeshCollider::RaycastShape(const Ray& ray, float maxDistance, const AffineTransform& toWorld,
                                RaycastHit& hit) const {
    const Mesh* mesh = mesh_.get();
    if (!mesh || mesh->triangleCount() == 0 || !mesh->IndicesValid()) return false;
    const glm::mat3& linear = toWorld.linear;
    const float det = glm::determinant(linear);
    if (det == 0.0f || !std::isfinite(det)) return false;  // a collapsed object has no surface
    const glm::mat3 toLocal = glm::inverse(linear);
    // The same parameter t names the same point in both spaces, since the map is affine.
    const Vector3 origin = toLocal * (ray.origin - toWorld.translation);
    const Vector3 direction = toLocal * ray.direction;

    Vector3 lo, hi;
    paddedBounds(mesh->bounds(), lo, hi);
    float tEnter = 0.0f, tExit = 0.0f;
    if (!RayIntersection::Box(origin, direction, lo, hi, 0.0f, maxDistance, tEnter, tExit)) return false;

    const bool frontOnly = !Physics::queriesHitBackfaces();
    const auto& v = mesh->vertices();
    const auto& tri = mesh->triangles();
    int best = -1;
    RayIntersection::TriangleHit bestHit;
    bestHit.t = maxDistance;
    RayIntersection::TriangleHit h;
    for (int i = 0; i < mesh->triangleCount(); ++i) {
        const std::size_t k = static_cast<std::size_t>(i) * 3;
        if (!RayIntersection::Triangle(origin, direction, v[tri[k]], v[tri[k + 1]], v[tri[k + 2]], frontOnly,
                                       h)) {
            continue;
        }
        if (h.t > bestHit.t || (best >= 0 && h.t == bestHit.t)) continue;
        best = i;
        bestHit = h;
    }
    if (best < 0) return false;

    const std::size_t k = static_cast<std::size_t>(best) * 3;
    const Vector3 a = v[tri[k]], b = v[tri[k + 1]], c = v[tri[k + 2]];
    // Normals go to world space by the inverse transpose. That keeps the outside of a mesh its
    // outside under a mirroring scale too, which is why the front test is made in local space.
    Vector3 normal = glm::normalize(glm::transpose(toLocal) * glm::cross(b - a, c - a));
    if (glm::dot(normal, ray.direction) > 0.0f) normal = -normal;  // a back face, when allowed

    hit.point = ray.GetPoint(bestHit.t);
    hit.distance = bestHit.t;
    hit.normal = normal;
    hit.triangleIndex = best;
    hit.barycentricCoordinate = Vector3(1.0f - bestHit.u - bestHit.v, bestHit.u, bestHit.v);
    hit.textureCoord = mesh->InterpolateUV(best, bestHit.u, bestHit.v);
    return true;
}
