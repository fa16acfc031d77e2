#pragma once

#include <array>
#include <memory>

#include "platform/math/Color.h"
#include "platform/math/MathTypes.h"
#include "views3d/EditableModelView.h"

// One editable character model of the editor scene (the Steve model "MainModule" or the Alex model
// "MainAlexModule"). It shows the skin being edited on its twelve meshes, owns the painting engine
// over that texture and the paint colour, draws or hides the pixel grid, shows single body parts
// and the overlay layer, resets and steps its zoom, and paints where the finger touches it.
//
// Scene structure: a parent object (pitch and position) > the model root carrying this view (yaw
// and zoom) > the twelve part meshes and the six box objects of the overlay mode.
class MainModuleLogic : public EditableModelView {
public:
    Vector3 scaleUnit{3.0f, 3.0f, 3.0f};

    // Binds the skin texture; 64 and 128 pixels wide only (other widths are kept in mTexture2D but
    // bound to nothing). Every bind makes a new painting engine, so the history starts empty.
    void setTextutreSkin(std::shared_ptr<Texture2D> texture);
    void modulePartShowOrHide();
    void showOrHideCloth();
    void resetRotateScalePos();
    void toBig();
    void toSmall();

    // Paints at touch 0 with the whole-model screen's tool; a tap is one undo step at once, a frame
    // of a held stroke stays open until onEndLonePressed.
    void DrawModule(bool isTap);
    // The texel of the bound texture under the texture coordinate.
    Color GetColorTool(Vector2 uv) const { return texelAt(uv); }

    // The six visibility flags of the current character model, in Renderer08 ... Renderer13 order.
    static std::array<bool, 6> partVisibility();

protected:
    void Start() override;
    void pickColor(Vector2 uv) override;

private:
    void applyOverlayMode(const std::array<bool, 6>& visible);
};
