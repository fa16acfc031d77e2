#pragma once

#include <memory>

#include "views3d/SkinModelView.h"

class PlaneModuleHost;

// The large preview of the flat editor and the body-part editor: the whole character in the
// preview window "h_look", shown with the "plane" materials (shared with the live preview), turned
// by touch or to a fixed side by the window's four buttons. Paints nothing.
//
// Scene structure: a parent object (pitch, reset when the window closes) > the model root carrying
// this view (yaw) > the twelve part meshes.
class PlaneModuleLogic : public SkinModelView {
public:
    static constexpr int ROTATE_FRONT = 1;
    static constexpr int ROTATE_BACK = 2;
    static constexpr int ROTATE_LEFT = 3;
    static constexpr int ROTATE_RIGHT = 4;

    PlaneModuleLogic() : SkinModelView(MaterialFamily::Plane) {}

    PlaneModuleHost* mainControl = nullptr;

    // Shows a 64- or 128-pixel skin; other widths leave the previous texture on the materials.
    void setTextureSkin(const std::shared_ptr<Texture2D>& texture);
    // Stops the model's and its parent's tweens, levels the parent, and turns the model to a side;
    // the touch rotation continues from Config::MODULE_PREVIEW_ROTATE_VECTOR3. An unknown code
    // keeps the vector as it was.
    void setRotate(int rotate);

protected:
    void Start() override;
};
