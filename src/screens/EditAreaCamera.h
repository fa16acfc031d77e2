#pragma once

#include "platform/math/MathTypes.h"

class Camera;
class UIObject;

// The main camera draws into the free middle of the editor screen that shows: its viewport is the
// screen's edit area (an empty element of the window between its columns and bars), so the model
// or the grid is never drawn under a column, a bar or a size panel, and the editing area is what
// the window leaves free at every window size. The field of view stays 60 degrees down the
// viewport; a viewport narrower than kMinAspect widens it, so the model keeps its whole width.
class EditAreaCamera {
public:
    EditAreaCamera() = delete;

    static constexpr float kFieldOfView = 60.0f;
    static constexpr float kMinAspect = 0.45f;

    // The viewport (x, y, width, height in 0..1 of the screen, from the bottom-left) of a UI
    // element; the whole screen for null or an element without area.
    static Vector4 ViewportOf(const UIObject* area);
    // The vertical field of view for a viewport of that width / height.
    static float FieldOfViewFor(float aspect);
    // Points the camera (the main camera for null) at the element's area, the whole screen for null.
    static void Apply(const UIObject* area, Camera* camera = nullptr);
};
