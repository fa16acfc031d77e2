/*
 * Shows a skin on a display model that can spin by itself, and passes the walk and run switches to
 * the animator, whose frame hook drives the limb swing.
 */
#include "views3d/DetailModuleLogic.h"

#include "platform/runtime/GameObject.h"
#include "platform/scene/Animator.h"
#include "common/Config.h"

void DetailModuleLogic::Start() {
    loadMaterials();
    animator = GetComponent<Animator>();
    // The walk and run animations are played by our own limb swing from the animator's parameters.
    if (!animator) animator = gameObject()->AddComponent<Animator>();
    swing_ = std::make_unique<LimbSwing>(*this);
    // The hook uses swing_ on each call, so swing_ is created first.
    animator->SetFrameHook([this](Animator& a, float deltaTime) { swing_->Step(a, deltaTime); });
}

void DetailModuleLogic::Update() {
    if (!Config::MODULE_ROTATE_SELF) return;
    rotateAngles.y -= RotateSpeed;
    transform()->SetLocalEulerAngles(rotateAngles);
}

void DetailModuleLogic::setDetailTextutreSkin(std::shared_ptr<Texture2D> texture) {
    mTexture2D = std::move(texture);
    // A refused texture stays in mTexture2D, but the model is neither turned nor bound to it.
    if (!acceptSize(mTexture2D)) return;
    rotateAngles = Vector3(0.0f, 180.0f, 0.0f);
    transform()->SetLocalEulerAngles(rotateAngles);
    bindAtSize();
}

void DetailModuleLogic::MoveOrRun() {
    if (!animator) animator = GetComponent<Animator>();
    if (!animator) return;
    animator->SetBool("IsMove", Config::MODULE_MOVE_SELF);
    animator->SetBool("IsRun", Config::MODULE_RUN_SELF);
}
