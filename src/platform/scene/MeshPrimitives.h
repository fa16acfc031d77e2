#pragma once

#include <memory>

#include "platform/math/MathTypes.h"
#include "platform/scene/Mesh.h"

// Small meshes built in code, centred on the origin, white vertex colours.
class MeshPrimitives {
public:
    MeshPrimitives() = delete;

    // A rectangle in the x-y plane facing -z (towards a default camera), uv (0, 0) at its
    // bottom-left corner and (1, 1) at its top-right.
    static std::shared_ptr<Mesh> Quad(const Vector2& size = Vector2(1.0f));

    // A box with four vertices per face, in the order +x, -x, +y, -y, +z, -z (two triangles each,
    // so triangles 2k and 2k + 1 are face k). Each face carries uv 0..1 seen from outside: u to the
    // right, v up; on the top and bottom faces v grows towards +z.
    static std::shared_ptr<Mesh> Box(const Vector3& size = Vector3(1.0f));
};
