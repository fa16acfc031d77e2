#pragma once

#include "platform/math/MathTypes.h"
#include "platform/scene/Ray.h"

// The perspective projection of a camera at `position` turned by `rotation`, looking along its
// +z axis, onto a viewport of pixelWidth x pixelHeight pixels whose bottom-left corner lies at
// (pixelX, pixelY) on the screen (origin bottom-left, y up).
//
// Screen points carry the distance in front of the camera along its view axis in z. The
// matrices follow the OpenGL conventions: camera space is right-handed with the camera looking
// down -z (the world's z is flipped), and the projection maps the view volume to clip space
// with depth -1 at the near plane and 1 at the far plane.
struct CameraProjection {
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float pixelX = 0.0f;
    float pixelY = 0.0f;
    float pixelWidth = 720.0f;
    float pixelHeight = 1280.0f;
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};

    float aspect() const { return pixelWidth / pixelHeight; }

    Matrix4x4 projectionMatrix() const;
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;

    // The ray from the near plane through the screen pixel (x, y), pointing away from the camera.
    Ray ScreenPointToRay(const Vector2& screenPoint) const;
    // Pixel position (x, y) and distance along the view axis z. A point on the camera's own plane
    // (z = 0) has no image; it is projected as if it were a hair in front.
    Vector3 WorldToScreenPoint(const Vector3& worldPoint) const;
    // The world point at pixel (x, y), screenPoint.z units in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screenPoint) const;
    // As the screen variants with x and y in 0..1 over the viewport.
    Vector3 WorldToViewportPoint(const Vector3& worldPoint) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewportPoint) const;

private:
    // The view direction (unnormalised, z = 1) in camera space through a viewport point.
    Vector3 ViewportDirection(float vx, float vy) const;
};
