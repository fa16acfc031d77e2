#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/runtime/Behaviour.h"
#include "platform/scene/CameraProjection.h"
#include "platform/scene/Ray.h"

// A perspective camera looking along its object's +z onto its viewport, a part of the Screen
// (normalised x, y, width, height from the bottom-left; the whole Screen by default). Position and
// rotation come from its transform (scale is ignored). Defaults: vertical field of view 60
// degrees, near plane 0.3, far plane 1000.
class Camera final : public Behaviour {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    Camera();
    ~Camera() override;

    // The first enabled camera on an active object tagged "MainCamera", or null.
    static Camera* main();
    static const std::vector<Camera*>& allCameras();

    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float nearClipPlane() const { return near_; }
    void SetNearClipPlane(float distance) { near_ = distance; }
    float farClipPlane() const { return far_; }
    void SetFarClipPlane(float distance) { far_ = distance; }
    const Color& backgroundColor() const { return background_; }
    void SetBackgroundColor(const Color& color) { background_ = color; }

    // The viewport as (x, y, width, height) in 0..1 of the Screen, from the bottom-left. A rect
    // without area is ignored.
    const Vector4& rect() const { return rect_; }
    void SetRect(const Vector4& rect);

    // The viewport's size in pixels.
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // OpenGL conventions; see CameraProjection.
    Matrix4x4 projectionMatrix() const { return projection().projectionMatrix(); }
    Matrix4x4 worldToCameraMatrix() const { return projection().worldToCameraMatrix(); }
    Matrix4x4 cameraToWorldMatrix() const { return projection().cameraToWorldMatrix(); }

    // Screen points are pixels from the bottom-left; z is the distance along the view axis.
    Ray ScreenPointToRay(const Vector3& screenPoint) const;
    Ray ScreenPointToRay(const Vector2& screenPoint) const {
        return ScreenPointToRay(Vector3(screenPoint, 0.0f));
    }
    Vector3 WorldToScreenPoint(const Vector3& worldPoint) const;
    Vector3 ScreenToWorldPoint(const Vector3& screenPoint) const;
    Vector3 WorldToViewportPoint(const Vector3& worldPoint) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewportPoint) const;

    // The camera's projection as it stands now.
    CameraProjection projection() const;

private:
    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    Color background_{0.227f, 0.247f, 0.294f, 1.0f};
    Vector4 rect_{0.0f, 0.0f, 1.0f, 1.0f};
};
