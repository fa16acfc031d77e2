/*
 * Fits a camera to a UI element: the element's rectangle becomes a normalised viewport, and narrow
 * viewports get a wider vertical field of view.
 */
#include "screens/EditAreaCamera.h"

#include <cmath>

#include "platform/scene/Camera.h"
#include "platform/ui/UIObject.h"
#include "platform/ui/UIRoot.h"

Vector4 EditAreaCamera::ViewportOf(const UIObject* area) {
    const UIRoot& root = UIRoot::inst();
    const Vector4 whole(0.0f, 0.0f, 1.0f, 1.0f);
    if (!area || root.width() <= 0.0f || root.height() <= 0.0f) return whole;
    if (area->width() <= 0.0f || area->height() <= 0.0f) return whole;
    // The UI's y runs down from the top, the viewport's up from the bottom.
    const float x = area->rootX() / root.width();
    // With a root 1000 high and an area 600 high at y 100, top is 0.1, h is 0.6 and the viewport's
    // y is 0.3.
    const float top = area->rootY() / root.height();
    const float w = area->width() / root.width();
    const float h = area->height() / root.height();
    return Vector4(x, 1.0f - top - h, w, h);
}

float EditAreaCamera::FieldOfViewFor(float aspect) {
    // The negated test also catches NaN.
    if (!(aspect > 0.0f) || aspect >= kMinAspect) return kFieldOfView;
    // Scaling the half-angle's tangent keeps the horizontal view constant: aspect 0.225 doubles
    // it, giving about 98 degrees.
    const float halfTan = std::tan(glm::radians(kFieldOfView) * 0.5f) * kMinAspect / aspect;
    return glm::degrees(2.0f * std::atan(halfTan));
}

void EditAreaCamera::Apply(const UIObject* area, Camera* camera) {
    if (!camera) camera = Camera::main();
    if (!camera) return;
    camera->SetRect(ViewportOf(area));
    // The aspect is read after SetRect() because the angle is meant for the new viewport.
    camera->SetFieldOfView(FieldOfViewFor(camera->aspect()));
}
