#pragma once

#include "platform/math/MathTypes.h"

// Rotations with the engine's conventions: Euler angles in degrees, applied about the fixed axes
// z, then x, then y (R = Ry * Rx * Rz); angles read back from a rotation each lie in [0, 360).
// World axes: x right, y up, z forward.
class Rotation {
public:
    static Quaternion Identity() { return Quaternion(1.0f, 0.0f, 0.0f, 0.0f); }

    static Quaternion EulerToQuaternion(const Vector3& degrees);
    static Quaternion Euler(float x, float y, float z) { return EulerToQuaternion(Vector3(x, y, z)); }
    // The Euler angles of a rotation, each in [0, 360). At a pitch of +-90 degrees (gimbal lock)
    // the roll z is 0 and the whole turn about the vertical is reported in y.
    static Vector3 QuaternionToEuler(const Quaternion& q);

    // A rotation of `degrees` about `axis` (any length but zero; a zero axis gives the identity).
    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    // The rotation that turns +z onto `forward` with its y axis as close to `up` as possible.
    // A zero forward gives the identity; an up parallel to forward falls back to another up.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3(0, 1, 0));

    // Interpolations along the shorter arc; t is clamped to [0, 1], results are normalised.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);

    // The angle in degrees between two rotations, in [0, 180].
    static float Angle(const Quaternion& a, const Quaternion& b);
};
