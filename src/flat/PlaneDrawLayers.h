#pragma once

#include <memory>
#include <optional>

#include "engine/SkinParts.h"
#include "flat/PlaneDrawBuilder.h"
#include "platform/math/Color.h"

class PlaneDrawView;
class Texture2D;

// The flat editor's two layers as the editor scene controller drives them: loading a skin into
// both, showing a face on both (base first), keeping the painted layer's texture in step after a
// layer switch, forwarding paint events and undo to the layer being painted
// (Config::IS_DRAW_SKIN_PLANE), and the frames of each frame.
class PlaneDrawLayers {
public:
    // The six face buttons.
    enum class FaceButton { Front, Back, Left, Right, Top, Bottom };

    explicit PlaneDrawLayers(PlaneDrawObjects objects) : objects_(objects) {}

    const PlaneDrawObjects& objects() const { return objects_; }
    // The view of the layer being painted.
    PlaneDrawView* paintedView() const;

    // The face of body part 1..6 (head, body, left arm, right arm, left leg, right leg) that a
    // face button names; none for a part outside 1..6.
    static std::optional<SkinParts> FaceOf(int part, FaceButton button);

    // The texture of the layer being painted.
    std::shared_ptr<Texture2D> getPlaneEditTexture2D() const;
    // A new skin into both views, with the view reset (zoom range, line width).
    void loadSkin(const std::shared_ptr<Texture2D>& texture);
    // Shows the face on the base view, then on the overlay view.
    void showFace(SkinParts face);
    // After a layer switch: the newly painted view is reloaded from the other view's texture
    // without a reset and the face is shown again. Returns the texture now painted (for the live
    // preview).
    std::shared_ptr<Texture2D> SynchronizeSkinAndCloth();
    // Stops the root's tweens, puts it back at rest and resets the shared zoom target and pan.
    void resetPlaneSacleAndPosition();

    void DrawPlane(bool isTap);
    // The end of a held stroke: both layers close their strokes, base first.
    void onEndPlaneLongPressed();
    void RefreshPlaneMesh();
    void setPaintColor(const Color& color);
    // Undo and redo on the layer being painted.
    void lastStep();
    void nextStep();
    bool canUndo() const;
    bool canRedo() const;
    // The frames of one frame: with a window open none; otherwise the dashed outline always and
    // the red box while the overlay is painted.
    void updateFrames(bool windowOpen);

private:
    PlaneDrawObjects objects_;
};
