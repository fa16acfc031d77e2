#pragma once

#include <memory>

#include "engine/SkinTools.h"
#include "platform/math/Color.h"
#include "platform/math/MathTypes.h"
#include "platform/scene/RaycastHit.h"
#include "views3d/SkinModelView.h"

class Camera;
class EditorViewHost;
class QuickColorTarget;

// One editable character model of the editor scene (the Steve model "MainModule" or the Alex model
// "MainAlexModule"). It shows the skin being edited on its twelve meshes, owns the painting engine
// over that texture and the paint colour, draws or hides the pixel grid, shows single body parts
// and the overlay layer, resets and steps its zoom, and paints where the finger touches it.
//
// Scene structure: a parent object (pitch and position) > the model root carrying this view (yaw
// and zoom) > the twelve part meshes and the six box objects of the overlay mode.
class MainModuleLogic : public SkinModelView {
public:
    MainModuleLogic() : SkinModelView(MaterialFamily::Editable) {}

    // The box objects of the overlay mode, shown only together with the overlay meshes. Looked up
    // by name among the descendants when left null.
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
    Vector3 scaleUnit{3.0f, 3.0f, 3.0f};
    bool bigChange = false;
    bool smallChange = false;

    // Binds the skin texture; 64 and 128 pixels wide only (other widths are kept in mTexture2D but
    // bound to nothing). Every bind makes a new painting engine, so the history starts empty.
    void setTextutreSkin(std::shared_ptr<Texture2D> texture);
    // The main texture of the head material of the bound size, or none.
    std::shared_ptr<Texture2D> GetTexture2D() const;
    // Writes the grid-line widths to the twelve part renderers.
    void refreshMeshState();
    void modulePartShowOrHide();
    void showOrHideCloth();
    void resetRotateScalePos();
    void toBig();
    void toSmall();
    void lastStep();
    void nextStep();
    void setPaintColor(const Color& color) { paintColor = color; }

    // Paints at touch 0 with the whole-model screen's tool; a tap is one undo step at once, a frame
    // of a held stroke stays open until onEndLonePressed.
    void DrawModule(bool isTap);
    // The texel of the bound texture under the texture coordinate.
    Color GetColorTool(Vector2 uv) const;
    void onEndLonePressed();

    // The six visibility flags of the current character model, in Renderer08 ... Renderer13 order.
    static std::array<bool, 6> partVisibility();
    std::array<GameObject*, 6> boxes() const {
        return {BoxHead, BoxBody, BoxRightArm, BoxLeftArm, BoxLeftLeg, BoxRightLeg};
    }

protected:
    void Start() override;
    void findPartObjects() override;

private:
    void bindAtSizeWithEngine();
    void setGridWidths(float width1, float width2);
    void applyOverlayMode(const std::array<bool, 6>& visible);
    // The hit of a ray from the main camera through a screen point.
    bool castFrom(Vector2 screenPoint, RaycastHit& result) const;
    void pickColor(Vector2 uv);
};
