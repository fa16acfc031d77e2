#pragma once

#include <array>

#include "platform/math/MathTypes.h"

class Animator;
class SkinModelView;
class Transform;

// The walk and run animations of a display model, played from the animator's bool parameters
// "IsMove" and "IsRun": the arms and legs swing about the shoulders and hips, each arm opposite to
// the leg on its side, the overlay meshes with their base meshes. With both parameters off the
// limbs return to their rest pose at once.
class LimbSwing {
public:
    static constexpr float kWalkAmplitude = 35.0f;  // degrees
    static constexpr float kWalkPeriod = 1.0f;      // seconds per stride cycle
    static constexpr float kRunAmplitude = 60.0f;
    static constexpr float kRunPeriod = 0.6f;

    // Takes the rest pose of the model's limb meshes as they are now and the pivots from their meshes.
    explicit LimbSwing(const SkinModelView& model);

    // One frame: advances the cycle by deltaTime when walking or running and poses the limbs.
    void Step(const Animator& animator, float deltaTime);
    // The current swing angle in degrees (positive: the right arm forward).
    float angle() const { return angle_; }

private:
    struct Limb {
        Transform* transform = nullptr;
        Vector3 restPosition{0.0f};
        Quaternion restRotation{1.0f, 0.0f, 0.0f, 0.0f};
        Vector3 pivot{0.0f};  // in the parent's space
        float sign = 1.0f;
    };
    void pose(float degrees);

    std::array<Limb, 8> limbs_{};
    int limbCount_ = 0;
    float phase_ = 0.0f;  // 0..1 of the cycle
    float angle_ = 0.0f;
};
