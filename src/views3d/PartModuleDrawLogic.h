#pragma once

#include <array>
#include <memory>

#include "platform/math/Color.h"
#include "platform/math/MathTypes.h"
#include "views3d/EditableModelView.h"
#include "views3d/EditorViewHost.h"
#include "views3d/PlanePartModuleView.h"

// One body-part model of the editor scene (the Steve object "StevePartModule" or the Alex object
// "AlexPartModule"): the skin being edited on the twelve part meshes, of which one body part is
// shown at a time, large. It owns the painting engine over the bound texture and the paint colour,
// draws the pixel grid, rests, resets and steps its zoom, and paints where the finger touches it.
//
// Scene structure as for the whole model: a parent object (pitch and position) > the model root
// carrying this view (yaw and zoom) > the twelve part meshes and the six box objects. The flat
// editor's part chooser drives it as a PlanePartModuleView.
class PartModuleDrawLogic : public EditableModelView, public PartModulePainter, public PlanePartModuleView {
public:
    // The part a value of Config::CURRENT_SHOW_PLANE_PART names, with its three objects as indices
    // into partMeshes() and boxes().
    struct PartRow {
        int value;
        int baseMesh;
        int clothMesh;
        int box;
    };
    // 1 head, 2 body, 3 left arm, 4 right arm, 5 left leg, 6 right leg.
    static constexpr std::array<PartRow, 6> kPartRows = {{
        {1, 0, 6, 0},
        {2, 1, 7, 1},
        {3, 3, 9, 3},
        {4, 2, 8, 2},
        {5, 4, 10, 4},
        {6, 5, 11, 5},
    }};
    static const PartRow* FindPartRow(int value);

    // The rest pose the window opens with.
    static constexpr float kRestRootY = -0.4f;
    static constexpr float kRestParentY = -0.8f;
    // One zoom step on each axis.
    static constexpr float kZoomStep = 2.0f;

    PartModuleDrawLogic() = default;

    // Binds the skin texture (64 or 128 pixels wide; other widths are kept but bound to nothing).
    // Every bind makes a new painting engine, restores the grid widths and the zoom mark to 40.
    void setTextutreSkin(std::shared_ptr<Texture2D> texture);

    // Paints at touch 0 with the body-part screen's tool; a tap is one undo step at once, a frame
    // of a held stroke stays open until onEndLonePressed.
    void DrawModulePart(bool isTap) override;
    void onEndLonePressed() override { EditableModelView::onEndLonePressed(); }
    // The texel under the texture coordinate; the coordinate and the texel position go to the log.
    Color GetColorTool(Vector2 uv) const;

    // Shows the base mesh of the part in Config::CURRENT_SHOW_PLANE_PART and, while the overlay is
    // painted, its overlay mesh and box; everything else hidden.
    void ModulePartDrawShowOrHide() override;
    void hideAll();
    // The resting pose when the window opens; resetRotateZero is the reset button's, which also
    // stops the running tweens and restores the grid.
    void resetRotate();
    void resetRotateZero() override;
    void toBig();
    void toSmall();

protected:
    void pickColor(Vector2 uv) override;

private:
    void restPose(bool alsoLocalRotation);
};
