/*
 * Converts points between world, viewport and screen, and builds the matching matrices. The point
 * conversions work in the camera object's own frame, with +z forward, while the matrices flip z.
 * WorldToScreenPoint and ScreenToWorldPoint only remap pixels and leave the rest to the viewport
 * variants.
 */
#include "platform/scene/CameraProjection.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace {
constexpr float kMinDepth = 1e-6f;
}

Matrix4x4 CameraProjection::projectionMatrix() const {
    return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

Matrix4x4 CameraProjection::cameraToWorldMatrix() const {
    // Camera space looks down -z; the camera object looks along its +z.
    return glm::translate(Matrix4x4(1.0f), position) * glm::mat4_cast(rotation) *
           glm::scale(Matrix4x4(1.0f), Vector3(1.0f, 1.0f, -1.0f));
}

Matrix4x4 CameraProjection::worldToCameraMatrix() const {
    // Inverts cameraToWorldMatrix() by undoing its factors in reverse order; the z flip is its own
    // inverse.
    return glm::scale(Matrix4x4(1.0f), Vector3(1.0f, 1.0f, -1.0f)) * glm::mat4_cast(glm::inverse(rotation)) *
           glm::translate(Matrix4x4(1.0f), -position);
}

Vector3 CameraProjection::ViewportDirection(float vx, float vy) const {
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // With z = 1, x and y are offsets per unit of depth. At 90 degrees on a square viewport, the
    // right edge (vx = 1) gives x = 1.
    return Vector3((vx * 2.0f - 1.0f) * tanHalf * aspect(), (vy * 2.0f - 1.0f) * tanHalf, 1.0f);
}

Ray CameraProjection::ScreenPointToRay(const Vector2& screenPoint) const {
    const Vector3 local =
        ViewportDirection((screenPoint.x - pixelX) / pixelWidth, (screenPoint.y - pixelY) / pixelHeight);
    const Vector3 direction = rotation * local;
    // As the local z is 1, multiplying by nearClipPlane puts the origin on the near plane itself,
    // also for pixels away from the centre.
    return Ray(position + direction * nearClipPlane, direction);
}

Vector3 CameraProjection::WorldToViewportPoint(const Vector3& worldPoint) const {
    const Vector3 local = glm::inverse(rotation) * (worldPoint - position);
    float depth = local.z;
    // Only the divisor is replaced; the returned z stays the true depth.
    if (std::abs(depth) < kMinDepth) depth = kMinDepth;
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // Behind the camera the depth is negative and the image comes out mirrored, so callers need to
    // check the sign of z.
    const float vx = (local.x / (depth * tanHalf * aspect())) * 0.5f + 0.5f;
    const float vy = (local.y / (depth * tanHalf)) * 0.5f + 0.5f;
    return Vector3(vx, vy, local.z);
}

Vector3 CameraProjection::ViewportToWorldPoint(const Vector3& viewportPoint) const {
    const Vector3 local = ViewportDirection(viewportPoint.x, viewportPoint.y) * viewportPoint.z;
    return position + rotation * local;
}

Vector3 CameraProjection::WorldToScreenPoint(const Vector3& worldPoint) const {
    const Vector3 v = WorldToViewportPoint(worldPoint);
    return Vector3(pixelX + v.x * pixelWidth, pixelY + v.y * pixelHeight, v.z);
}

Vector3 CameraProjection::ScreenToWorldPoint(const Vector3& screenPoint) const {
    return ViewportToWorldPoint(Vector3((screenPoint.x - pixelX) / pixelWidth,
                                        (screenPoint.y - pixelY) / pixelHeight, screenPoint.z));
}
