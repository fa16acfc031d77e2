#include "platform/math/Rotation.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"

namespace {

// Wraps into [0, 360) in float: a value that rounds to 360 becomes 0, and -0 becomes 0.
float wrapDegrees(double degrees) {
    double r = std::fmod(degrees, 360.0);
    if (r < 0.0) r += 360.0;
    const auto f = static_cast<float>(r);
    return f >= 360.0f || f == 0.0f ? 0.0f : f;  // also turns -0 into 0
}

glm::dquat toDouble(const Quaternion& q) {
    return glm::normalize(glm::dquat(q.w, q.x, q.y, q.z));
}

}  // namespace

Quaternion Rotation::EulerToQuaternion(const Vector3& degrees) {
    const glm::dvec3 r = glm::radians(glm::dvec3(degrees));
    const glm::dquat qx = glm::angleAxis(r.x, glm::dvec3(1, 0, 0));
    const glm::dquat qy = glm::angleAxis(r.y, glm::dvec3(0, 1, 0));
    const glm::dquat qz = glm::angleAxis(r.z, glm::dvec3(0, 0, 1));
    return Quaternion(qy * qx * qz);
}

Vector3 Rotation::QuaternionToEuler(const Quaternion& q) {
    // With R = Ry * Rx * Rz: R[1][2] = -sin x, R[0][2] = sin y cos x, R[2][2] = cos y cos x,
    // R[1][0] = cos x sin z, R[1][1] = cos x cos z (row, column). GLM indexes m[column][row].
    const glm::dmat3 m = glm::mat3_cast(toDouble(q));
    const double sinX = -m[2][1];
    const double cosX = std::hypot(m[2][0], m[2][2]);
    const double x = std::atan2(sinX, cosX);
    double y = 0.0;
    double z = 0.0;
    // A float quaternion carries about 1e-7 of noise; below this cos x, the y/z split would be noise.
    if (cosX > 1e-4) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // cos x = 0: only y - z (or y + z) is defined; put it all in y. With z = 0,
        // R[0][0] = cos y and R[2][0] = -sin y.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return Vector3(wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)), wrapDegrees(glm::degrees(z)));
}

Quaternion Rotation::AngleAxis(float degrees, const Vector3& axis) {
    const float length = glm::length(axis);
    if (length <= 0.0f) return Identity();
    return glm::angleAxis(degrees * Mathf::Deg2Rad, axis / length);
}

Quaternion Rotation::LookRotation(const Vector3& forward, const Vector3& up) {
    const float length = glm::length(forward);
    if (length <= 0.0f) return Identity();
    const glm::vec3 f = forward / length;
    glm::vec3 right = glm::cross(up, f);
    if (glm::length(right) < 1e-6f) {
        // Up is parallel to forward: any perpendicular will do, pick a stable one.
        const glm::vec3 other = std::fabs(f.z) < 0.9f ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0);
        right = glm::cross(other, f);
    }
    right = glm::normalize(right);
    const glm::vec3 realUp = glm::cross(f, right);
    return glm::normalize(glm::quat_cast(glm::mat3(right, realUp, f)));
}

Quaternion Rotation::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    const Quaternion target = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(a * (1.0f - t) + target * t);
}

Quaternion Rotation::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    // glm::slerp takes the shorter arc and falls back to a linear blend for nearly equal inputs.
    return glm::normalize(glm::slerp(glm::normalize(a), glm::normalize(b), Mathf::Clamp01(t)));
}

float Rotation::Angle(const Quaternion& a, const Quaternion& b) {
    const double d = std::fabs(glm::dot(toDouble(a), toDouble(b)));
    return static_cast<float>(glm::degrees(2.0 * std::acos(std::min(d, 1.0))));
}
