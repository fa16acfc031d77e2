#pragma once

#include <memory>

#include "platform/math/MathTypes.h"
#include "views3d/LimbSwing.h"
#include "views3d/SkinModelView.h"

class Animator;

// The display model of the market's skin detail window: shows a skin with the "detail" materials,
// spins by itself while Config::MODULE_ROTATE_SELF is on, and walks or runs from
// Config::MODULE_MOVE_SELF and Config::MODULE_RUN_SELF.
class DetailModuleLogic : public SkinModelView {
public:
    DetailModuleLogic() : SkinModelView(MaterialFamily::Detail) {}

    Vector3 rotateAngles{0.0f};
    // Degrees taken off the yaw per frame while spinning.
    float RotateSpeed = 1.0f;
    Animator* animator = nullptr;

    // Shows a 64- or 128-pixel skin and turns the model to its front (yaw 180).
    void setDetailTextutreSkin(std::shared_ptr<Texture2D> texture);
    // The main texture of the head material of the shown size, or none.
    std::shared_ptr<Texture2D> GetDetailTexture2D() const { return headTexture(); }
    // Applies the walk and run switches to the animator's "IsMove" and "IsRun".
    void MoveOrRun();

protected:
    void Start() override;
    void Update() override;

private:
    std::unique_ptr<LimbSwing> swing_;
};
