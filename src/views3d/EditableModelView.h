#pragma once

#include <array>
#include <memory>

#include "engine/SkinTools.h"
#include "platform/math/Color.h"
#include "platform/math/MathTypes.h"
#include "platform/scene/RaycastHit.h"
#include "views3d/SkinModelView.h"

class Camera;
class EditorViewHost;
class QuickColorTarget;
struct ModelToolState;

// What the two paintable models of the editor scene (the whole model and the body-part model)
// share on top of a model view: the six box objects of the overlay mode, the painting engine over
// the bound texture with its history, the paint colour, the pixel grid whose line widths follow
// the zoom, and painting where the finger touches a part mesh.
class EditableModelView : public SkinModelView {
public:
    // The box objects of the overlay mode; looked up by name among the descendants when left null.
    GameObject* BoxHead = nullptr;
    GameObject* BoxBody = nullptr;
    GameObject* BoxRightArm = nullptr;
    GameObject* BoxLeftArm = nullptr;
    GameObject* BoxLeftLeg = nullptr;
    GameObject* BoxRightLeg = nullptr;

    Camera* mainCamera = nullptr;
    Color paintColor{1, 0, 0, 1};
    Color TransparentColor{0, 0, 0, 0};
    std::unique_ptr<SkinTools> skinTools;
    EditorViewHost* mainControl = nullptr;
    QuickColorTarget* activityLogic = nullptr;
    RaycastHit hit;
    bool bigChange = false;
    bool smallChange = false;

    // The main texture of the head material of the bound size, or none.
    std::shared_ptr<Texture2D> GetTexture2D() const;
    // Writes the grid-line widths to the twelve part renderers.
    void refreshMeshState();
    void lastStep();
    void nextStep();
    // Whether the painting engine's history has a step to undo or to redo.
    bool canUndo() const;
    bool canRedo() const;
    void onEndLonePressed();
    void setPaintColor(const Color& color) { paintColor = color; }

    std::array<GameObject*, 6> boxes() const {
        return {BoxHead, BoxBody, BoxRightArm, BoxLeftArm, BoxLeftLeg, BoxRightLeg};
    }

protected:
    EditableModelView() : SkinModelView(MaterialFamily::Editable) {}

    // Finds the scene controller and the main camera and loads the materials.
    void Start() override;
    void findPartObjects() override;
    void findHost();

    // Keeps the texture; a 64 or 128 pixels wide one is bound and gets a new painting engine, so
    // the history starts empty.
    void bindWithEngine(std::shared_ptr<Texture2D> texture);
    // The widest grid lines, written to the renderers.
    void restoreGridWidths();
    // One zoom step in: thinner grid lines down to the minimum widths.
    void narrowGridLines();
    // One zoom step out: wider grid lines up to the maximum widths.
    void widenGridLines();

    // The texel of the bound texture under the texture coordinate, or transparent without one.
    Color texelAt(Vector2 uv) const;
    // Hands the paint colour to the quick-colour slot of the window of that name.
    void sendQuickColor(const char* activity);
    // Takes the colour under the texture coordinate as the paint colour.
    virtual void pickColor(Vector2 uv) = 0;
    // Paints at touch 0 with the tools on the part mesh under it; a tap is one undo step at once.
    // A disabled renderer is painted only when paintDisabled is set.
    void paintAtTouch(bool isTap, const ModelToolState& tools, bool paintDisabled);

private:
    void setGridWidths(float width1, float width2);
    // The hit of a ray from the main camera through a screen point.
    bool castFrom(Vector2 screenPoint, RaycastHit& result) const;
};
