#include "views3d/LimbSwing.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/math/Rotation.h"
#include "platform/runtime/GameObject.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Renderer.h"
#include "views3d/SkinModelView.h"

namespace {

// The top centre of a mesh's bounds (the shoulder or the hip), in the mesh object's own space.
Vector3 topCentre(const GameObject* go) {
    const Renderer* renderer = go->GetComponent<Renderer>();
    const auto mesh = renderer ? renderer->drawnMesh() : nullptr;
    if (!mesh) return Vector3(0.0f);
    const Bounds& bounds = mesh->bounds();
    return Vector3(bounds.center.x, bounds.max().y, bounds.center.z);
}

}  // namespace

LimbSwing::LimbSwing(const SkinModelView& model) {
    // Mesh index (0..5 base) with its swing direction: arms against the leg of their side.
    struct LimbSpec {
        int mesh;
        float sign;
    };
    static constexpr std::array<LimbSpec, 4> kLimbs = {{{2, 1.0f}, {3, -1.0f}, {4, 1.0f}, {5, -1.0f}}};
    const auto meshes = model.partMeshes();
    for (const LimbSpec& spec : kLimbs) {
        GameObject* base = meshes[static_cast<std::size_t>(spec.mesh)];
        if (!base) continue;
        Transform* t = base->transform();
        const Vector3 pivot = t->localPosition() + t->localRotation() * (t->localScale() * topCentre(base));
        for (GameObject* go : {base, meshes[static_cast<std::size_t>(spec.mesh + 6)]}) {
            if (!go) continue;
            Transform* limb = go->transform();
            limbs_[static_cast<std::size_t>(limbCount_++)] = {limb, limb->localPosition(),
                                                              limb->localRotation(), pivot, spec.sign};
        }
    }
}

void LimbSwing::Step(const Animator& animator, float deltaTime) {
    const bool run = animator.GetBool("IsRun");
    const bool walk = animator.GetBool("IsMove");
    if (!run && !walk) {
        phase_ = 0.0f;
        pose(0.0f);
        return;
    }
    const float period = run ? kRunPeriod : kWalkPeriod;
    const float amplitude = run ? kRunAmplitude : kWalkAmplitude;
    phase_ = Mathf::Repeat(phase_ + deltaTime / period, 1.0f);
    pose(amplitude * std::sin(phase_ * 2.0f * Mathf::PI));
}

void LimbSwing::pose(float degrees) {
    angle_ = degrees;
    for (int k = 0; k < limbCount_; ++k) {
        Limb& limb = limbs_[static_cast<std::size_t>(k)];
        // A limb swings about the x axis through its pivot; a negative angle about x lifts the
        // hanging limb towards the character's front (+z of the model).
        const Quaternion swing = Rotation::AngleAxis(-degrees * limb.sign, Vector3(1, 0, 0));
        limb.transform->SetLocalRotation(swing * limb.restRotation);
        limb.transform->SetLocalPosition(limb.pivot + swing * (limb.restPosition - limb.pivot));
    }
}
