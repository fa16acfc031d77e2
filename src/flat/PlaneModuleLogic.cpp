/*
 * Puts a skin on the large model and turns the model to one of four fixed sides. The chosen angles
 * are kept in Config::MODULE_PREVIEW_ROTATE_VECTOR3 rather than in the view, so they are shared
 * with whatever else reads that vector.
 */
#include "flat/PlaneModuleLogic.h"

#include "flat/PlaneModuleHost.h"
#include "platform/math/Rotation.h"
#include "platform/runtime/DOTween.h"
#include "platform/runtime/GameObject.h"
#include "common/Config.h"

namespace {
// The model's yaw for each side code: the front faces the camera at 180 degrees.
struct SideRow {
    int code;
    Vector3 euler;
};
constexpr SideRow kSides[] = {
    {PlaneModuleLogic::ROTATE_FRONT, {0.0f, 180.0f, 0.0f}},
    {PlaneModuleLogic::ROTATE_BACK, {0.0f, 0.0f, 0.0f}},
    {PlaneModuleLogic::ROTATE_LEFT, {0.0f, -90.0f, 0.0f}},
    {PlaneModuleLogic::ROTATE_RIGHT, {0.0f, 90.0f, 0.0f}},
};
}  // namespace

void PlaneModuleLogic::Start() {
    if (GameObject* host = GameObject::Find(Config::MAIN_ACTIVITY))
        mainControl = host->GetComponent<PlaneModuleHost>();
    loadMaterials();
}

void PlaneModuleLogic::setTextureSkin(const std::shared_ptr<Texture2D>& texture) {
    mTexture2D = texture;
    // The materials are rebound after the size test passes, while mTexture2D is replaced either
    // way.
    if (acceptSize(mTexture2D)) bindAtSize();
}

void PlaneModuleLogic::setRotate(int rotate) {
    Transform* model = transform();
    // Tweens stop first, since a running one would go on writing over the angles set below.
    DOTween::Kill(*model);
    if (Transform* parent = model->parent()) {
        DOTween::Kill(*parent);
        parent->SetRotation(Rotation::Identity());
    }
    // ROTATE_LEFT, for example, stores a yaw of -90.
    for (const SideRow& row : kSides) {
        if (row.code == rotate) Config::MODULE_PREVIEW_ROTATE_VECTOR3 = row.euler;
    }
    model->SetLocalEulerAngles(Config::MODULE_PREVIEW_ROTATE_VECTOR3);
}
