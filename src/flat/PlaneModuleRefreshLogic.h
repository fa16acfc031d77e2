#pragma once

#include <memory>

#include "flat/PlaneDrawHost.h"
#include "views3d/SkinModelView.h"

class PlaneModuleHost;
class Transform;

// The small live preview beside the flat layout: one body part (Config::CURRENT_SHOW_PLANE_PART)
// of the skin being painted, with its overlay while the overlay layer is painted, turned to the
// side of the selected face button. The flat views hand it the texture after every stroke, undo
// and redo. It shares the "plane" materials with the large preview.
//
// Scene structure: a parent object (turned to the side) > the object carrying this view > six
// separate part meshes "Renderer08" ... "Renderer13", each centred on its own origin, and their
// overlay meshes "Renderer14" ... "Renderer19"; the shown pair is moved to
// Config::refreshModulePosition.
class PlaneModuleRefreshLogic : public SkinModelView, public PlaneDrawPreview {
public:
    static constexpr int ROTATE_FRONT = 1;
    static constexpr int ROTATE_BACK = 2;
    static constexpr int ROTATE_LEFT = 3;
    static constexpr int ROTATE_RIGHT = 4;
    static constexpr int ROTATE_TOP = 5;
    static constexpr int ROTATE_BOTTOM = 6;

    PlaneModuleRefreshLogic() : SkinModelView(MaterialFamily::Plane) {}

    PlaneModuleHost* mainControl = nullptr;
    // The object whose local rotation turns the preview; the parent of this view's object when
    // left null (this object itself when it has no parent).
    Transform* rotateParent = nullptr;

    // Shows a 64- or 128-pixel skin; other widths leave the previous texture on the materials.
    void setTextureSkin(const std::shared_ptr<Texture2D>& texture) override;
    // Turns the preview to a side (an unknown code keeps the rotation) and re-applies the part
    // visibility.
    void refreshRotate(int rotateType);
    // Shows only the edited body part, and its overlay while the overlay is painted, at
    // Config::refreshModulePosition. A part number outside 1..6 leaves everything hidden.
    void RefreshModulePartShowOrHide();
    void hideAll();

    // The mesh index (0..5, Renderer08 ... Renderer13) of a part number 1..6 of
    // Config::CURRENT_SHOW_PLANE_PART, or -1.
    static int MeshIndexOfPart(int part);
    Transform* turnedObject();

protected:
    void Start() override;
};
