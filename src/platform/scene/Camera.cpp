/*
 * Lists every living camera and combines a camera's settings, its transform and the current Screen
 * size into a CameraProjection, which does the actual point and ray conversions. The projection is
 * rebuilt on each call, so a moved camera or resized Screen counts from the next query, with no
 * cache to invalidate.
 */
#include "platform/scene/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/GameObject.h"
#include "platform/scene/Screen.h"

namespace {
std::vector<Camera*>& registry() {
    // Never destroyed: objects still alive when the program exits unregister after statics are gone.
    static auto* cameras = new std::vector<Camera*>();
    return *cameras;
}
}  // namespace

// Appending keeps creation order, which decides the camera main() picks when several qualify.
Camera::Camera() {
    registry().push_back(this);
}

Camera::~Camera() {
    std::erase(registry(), this);
}

Camera* Camera::main() {
    for (Camera* camera : registry()) {
        // A camera can still be registered while it or its object is being destroyed; such a
        // camera must not be handed out as the main one.
        if (camera->isDestroying() || camera->gameObject()->isDestroying()) continue;
        if (camera->isActiveAndEnabled() && camera->CompareTag(kMainCameraTag)) return camera;
    }
    return nullptr;
}

// This is the live list: creating or destroying a camera while iterating over it invalidates the
// iterators.
const std::vector<Camera*>& Camera::allCameras() {
    return registry();
}

void Camera::SetRect(const Vector4& rect) {
    if (rect.z <= 0.0f || rect.w <= 0.0f) return;
    rect_ = rect;
}

int Camera::pixelWidth() const {
    // The minimum of 1 keeps aspect() and the projection from dividing by zero. A Screen width of
    // 721 with a rect width of 0.5 gives 360.5, rounded to 361.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(Screen::width()) * rect_.z)));
}

int Camera::pixelHeight() const {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(Screen::height()) * rect_.w)));
}

float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

CameraProjection Camera::projection() const {
    CameraProjection p;
    p.fieldOfView = fieldOfView_;
    p.nearClipPlane = near_;
    p.farClipPlane = far_;
    p.pixelX = std::round(static_cast<float>(Screen::width()) * rect_.x);
    p.pixelY = std::round(static_cast<float>(Screen::height()) * rect_.y);
    p.pixelWidth = static_cast<float>(pixelWidth());
    p.pixelHeight = static_cast<float>(pixelHeight());
    p.position = transform()->position();
    p.rotation = transform()->rotation();
    return p;
}

Ray Camera::ScreenPointToRay(const Vector3& screenPoint) const {
    // Dropping z means the ray starts at the near plane whatever depth the point carries.
    return projection().ScreenPointToRay(Vector2(screenPoint));
}

Vector3 Camera::WorldToScreenPoint(const Vector3& worldPoint) const {
    return projection().WorldToScreenPoint(worldPoint);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screenPoint) const {
    return projection().ScreenToWorldPoint(screenPoint);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& worldPoint) const {
    return projection().WorldToViewportPoint(worldPoint);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewportPoint) const {
    return projection().ViewportToWorldPoint(viewportPoint);
}
