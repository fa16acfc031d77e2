#pragma once

#include "platform/math/MathTypes.h"

class Collider;
class GameObject;
class Transform;

// What a ray cast found. The pointers stay valid until the hit object is destroyed.
struct RaycastHit {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    Vector3 point{0.0f};
    // The surface normal at the hit, world space, unit length, towards the ray's side.
    Vector3 normal{0.0f};
    float distance = 0.0f;
    // The mesh's uv interpolated at the hit (zero for colliders without a mesh), 0..1 from the
    // bottom-left of the texture.
    Vector2 textureCoord{0.0f};
    // Weights of the hit triangle's three corners.
    Vector3 barycentricCoordinate{0.0f};
    // Index of the hit triangle in the mesh (three indices each); -1 without a mesh.
    int triangleIndex = -1;
};
