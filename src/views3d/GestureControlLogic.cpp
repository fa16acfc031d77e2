/*
 * Turns touches into painting, rotation, panning and zooming of the view that belongs to the top
 * window. Update first settles the view code and the two locks, then hands one finger to a small
 * state machine and two fingers to pan or pinch. The one-finger state lives in batDelta, IsRotate,
 * isLongPressed and isVibrate, which endTouch resets for the next touch. Yaw, position and zoom
 * targets are summed in Config, and tweens bring the transforms to them.
 */
#include "views3d/GestureControlLogic.h"

#include <algorithm>
#include <cmath>

#include "common/CommonUtils.h"
#include "common/Config.h"
#include "platform/input/Input.h"
#include "platform/runtime/DOTween.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "views3d/EditorViewHost.h"
#include "views3d/MainModuleLogic.h"

namespace {

// The engine's normalisation: the zero vector when the length is tiny.
Vector2 normalized(Vector2 v) {
    const float length = glm::length(v);
    return length > 0.00001f ? v / length : Vector2(0.0f);
}

// Zoom settings of one view: ratio is the scale change per unit of finger distance, and lo and hi
// bound the resulting scale.
struct PinchView {
    int code;
    float ratio;
    float lo;
    float hi;
};

// The preview has no row here, so pinch leaves it unscaled.
constexpr std::array<PinchView, 3> kPinchViews = {{
    {GestureControlLogic::IS_SHOW_MODULE, 0.03f, static_cast<float>(Config::MIN_SCALE),
     static_cast<float>(Config::MAX_SCALE)},
    {GestureControlLogic::IS_SHOW_MODULE_PART, 0.05f, static_cast<float>(Config::MIN_PART_SCALE),
     static_cast<float>(Config::MAX_PART_SCALE)},
    {GestureControlLogic::IS_SHOW_PLANE, 0.003f, 1.0f, 3.0f},
}};

}  // namespace

void GestureControlLogic::Start() {
    findHost();
    // The touch that opened the scene (still down when it starts) only turns the view, so it
    // paints nothing; a touch that begins after the scene started paints as any other.
    IsRotate = false;
    for (int k = 0; k < Input::touchCount(); ++k)
        if (Input::GetTouch(k).phase != TouchPhase::Began) IsRotate = true;
}

void GestureControlLogic::findHost() {
    if (GameObject* host = GameObject::Find(Config::MAIN_ACTIVITY))
        mainControl = host->GetComponent<EditorViewHost>();
}

bool GestureControlLogic::shown(const GameObject* go) {
    return go != nullptr && go->activeInHierarchy();
}

void GestureControlLogic::Update() {
    const int count = Input::touchCount();
    if (count == 0) return;
    // The controller may be created after the recogniser started.
    if (!mainControl) findHost();
    const Touch first = Input::GetTouch(0);
    if (mainControl && mainControl->isTouchOverUiLayer(first.fingerId)) return;
    updateCurrentShow();
    if (TouchLock) return;
    // Three or more fingers do nothing and leave the one-finger state as it is.
    if (count == 1) {
        oneFinger(first);
    } else if (count == 2) {
        twoFingers(first, Input::GetTouch(1));
    }
}

void GestureControlLogic::updateCurrentShow() {
    struct ViewWindow {
        const char* name;
        int code;
        bool vibrateLock;
    };
    // The preview locks vibration, and DrawSkin has no branch for its code, so that view can be
    // rotated but not painted.
    static constexpr std::array<ViewWindow, 3> kWindows = {{
        {Config::THREE_D_ACTIVITY, IS_SHOW_MODULE, false},
        {Config::THREE_D_PART_ACTIVITY, IS_SHOW_MODULE_PART, false},
        {Config::SHOW_PLANE_MODULE, IS_SHOW_MODULE_PREVIEW, true},
    }};
    const std::optional<std::string> top = mainControl ? mainControl->topWindowName() : std::nullopt;
    if (!top) {
        TouchLock = false;
        VibrateLock = false;
        CURRENT_SHOW = IS_SHOW_PLANE;
        return;
    }
    for (const ViewWindow& window : kWindows) {
        if (*top != window.name) continue;
        TouchLock = false;
        VibrateLock = window.vibrateLock;
        CURRENT_SHOW = window.code;
        return;
    }
    // Some other window is on top. CURRENT_SHOW keeps its last value, and TouchLock makes Update
    // return before that value is used.
    TouchLock = true;
    VibrateLock = true;
}

void GestureControlLogic::oneFinger(const Touch& touch) {
    switch (touch.phase) {
        case TouchPhase::Began:
            tapTimeExact = touch.eventTime;
            tapTime = static_cast<float>(tapTimeExact);
            break;
        case TouchPhase::Stationary:
            longPressStep(isVibrate);
            break;
        // The order of the tests decides the gesture: a rotating touch keeps rotating, one held
        // long enough paints, a fast one starts to rotate, and a slow one goes on waiting. Once
        // batDelta has reached batTime, even a fast movement therefore paints.
        case TouchPhase::Moved: {
            const Vector2 delta = touch.deltaPosition;
            if (IsRotate) {
                batDelta = 0.0f;
                rotate(delta);
            } else if (batDelta >= batTime) {
                isLongPressed = true;
                DrawSkin(false, isVibrate);
                // Cleared after the first paint, so a held stroke vibrates at most once; endTouch
                // sets it again.
                isVibrate = false;
            } else if (std::sqrt(0.1f * delta.x * 0.1f * delta.x + 0.1f * delta.y * 0.1f * delta.y) >=
                       kRotateThreshold) {
                // The scaled length reaches 0.65 at a movement of 6.5 in one frame: (6, 3) gives
                // about 0.67 and rotates, while (5, 4) gives about 0.64 and keeps waiting.
                IsRotate = true;
                batDelta = 0.0f;
                rotate(delta);
            } else {
                longPressStep(isVibrate);
            }
            break;
        }
        case TouchPhase::Ended:
            endTouch(touch.eventTime);
            break;
        case TouchPhase::Canceled:
            break;
    }
}

void GestureControlLogic::endTouch(double liftTime) {
    // This test must come before the resets below, which clear both tapTimeExact and IsRotate. A
    // touch down at 12.00 and lifted at 12.10 is a tap unless it has rotated the view.
    if (liftTime - tapTimeExact < kTapSeconds && !IsRotate) DrawSkin(true, false);
    // Only a held stroke needs closing; a tap is passed on with isTap set instead.
    if (isLongPressed) {
        isLongPressed = false;
        closeStroke();
    }
    batDelta = 0.0f;
    tapTime = 0.0f;
    tapTimeExact = 0.0;
    IsRotate = false;
    isVibrate = true;
}

void GestureControlLogic::closeStroke() {
    if (!mainControl) return;
    // These branches must match those in DrawSkin, or a view that can be painted would not be told
    // that its stroke has ended.
    if (CURRENT_SHOW == IS_SHOW_MODULE) {
        if (MainModuleLogic* view = mainControl->currentMainModuleLogic()) view->onEndLonePressed();
    } else if (CURRENT_SHOW == IS_SHOW_MODULE_PART) {
        if (PartModulePainter* view = mainControl->currentPartModuleDrawLogic()) view->onEndLonePressed();
    } else if (CURRENT_SHOW == IS_SHOW_PLANE) {
        mainControl->onEndPlaneLongPressed();
    }
}

void GestureControlLogic::longPressStep(bool vibrate) {
    if (IsRotate) return;
    if (batDelta >= batTime) {
        isLongPressed = true;
        DrawSkin(false, vibrate);
        isVibrate = false;
        return;
    }
    // Time counts 1.5 times as fast here, so the default batTime of 0.3 fills after about 0.2
    // seconds of holding, which is beyond the tap limit of 0.15. Painting starts with the next
    // call after that.
    batDelta += Time::deltaTime() * 1.5f;
}

void GestureControlLogic::DrawSkin(bool isTap, bool vibrate) {
    if (vibrate && !VibrateLock && Config::IS_OPEN_VIBRATE) CommonUtils::Vibrate();
    if (!mainControl) return;
    if (CURRENT_SHOW == IS_SHOW_MODULE) {
        if (MainModuleLogic* view = mainControl->currentMainModuleLogic()) view->DrawModule(isTap);
    } else if (CURRENT_SHOW == IS_SHOW_MODULE_PART) {
        if (PartModulePainter* view = mainControl->currentPartModuleDrawLogic()) view->DrawModulePart(isTap);
    } else if (CURRENT_SHOW == IS_SHOW_PLANE) {
        mainControl->DrawPlane(isTap);
    }
}

float GestureControlLogic::rotateSpeedFactor() const {
    const float s = SteveDrawModule ? SteveDrawModule->transform()->localScale().x : 1.0f;
    // The larger the model, the slower it turns and pans. With scaleMax at 120, a zoom of 61 gives
    // q = 0.25 and a factor of 0.9375. The min keeps the factor from going below zero, which would
    // reverse the movement.
    const float q = (s - 1.0f) / scaleMax * 0.5f;
    return 1.0f - std::min(q * q, 1.0f);
}

std::array<GameObject*, 2> GestureControlLogic::currentPair() const {
    switch (CURRENT_SHOW) {
        case IS_SHOW_MODULE:
            return {SteveDrawModule, AlexDrawModule};
        case IS_SHOW_MODULE_PART:
            return {StevePartModule, AlexPartModule};
        case IS_SHOW_MODULE_PREVIEW:
            return {StevePreviewModule, AlexPreviewModule};
        default:
            return {nullptr, nullptr};
    }
}

// Returns a pointer into Config, so the yaw added in rotateModel is kept there between touches.
Vector3* GestureControlLogic::currentRotateVector() const {
    switch (CURRENT_SHOW) {
        case IS_SHOW_MODULE:
            return &Config::MODULE_ROTATE_VECTOR3;
        case IS_SHOW_MODULE_PART:
            return &Config::MODULE_PART_ROTATE_VECTOR3;
        case IS_SHOW_MODULE_PREVIEW:
            return &Config::MODULE_PREVIEW_ROTATE_VECTOR3;
        default:
            return nullptr;
    }
}

void GestureControlLogic::rotate(Vector2 delta) {
    Vector3* rotateVector = currentRotateVector();
    if (!rotateVector) return;
    const float r = rotateSpeedFactor();
    const Vector2 n = normalized(delta);
    // Each axis is weighted by its share of the direction, which damps sideways drift: with r = 1,
    // a delta of (10, 1) gives a yaw of about -1.99 and a pitch of only about 0.06.
    const float yawStep = r * std::fabs(n.x) * (-delta.x) * 0.2f;
    const float pitchStep = r * std::fabs(n.y) * delta.y * 0.6f;
    for (GameObject* root : currentPair()) {
        if (shown(root)) rotateModel(root, *rotateVector, yawStep, pitchStep);
    }
}

void GestureControlLogic::rotateModel(GameObject* root, Vector3& rotateVector, float yawStep,
                                      float pitchStep) {
    Transform* parent = root->transform()->parent();
    rotateVector.y += yawStep;
    if (parent) {
        const Vector3 e = parent->eulerAngles();
        // Euler angles are read as 0 to 360, so a pitch of -10 arrives as 350. Without the
        // conversion the clamp would take it for a large positive angle and jump to limitUp.
        float p = pitchStep + (e.x > 270.0f ? e.x - 360.0f : e.x);
        p = std::clamp(p, limitDown, limitUp);
        // A negative step that would end on limitDown is dropped. At the default of -90 the angle
        // would read back as 270, which the conversion above does not turn negative.
        if (!(pitchStep < 0.0f && p == limitDown)) {
            DOTween::DORotate(*parent, Vector3(p, e.y, e.z), kRotateDuration).SetEase(Ease::OutQuad);
        }
    }
    DOTween::DOLocalRotate(*root->transform(), rotateVector, kRotateDuration).SetEase(Ease::OutQuad);
}

void GestureControlLogic::twoFingers(const Touch& first, const Touch& second) {
    // A second finger cancels the waiting time, so a finger that stays down afterwards must be
    // held anew before it paints.
    batDelta = 0.0f;
    const auto isPhase = [&](TouchPhase phase) { return first.phase == phase || second.phase == phase; };
    // Takes a fresh base distance when a finger lands or rests, so the next pinch is not measured
    // from an older one.
    if (isPhase(TouchPhase::Began) || isPhase(TouchPhase::Stationary)) {
        touchDis = glm::distance(first.position, second.position);
    }
    if (!isPhase(TouchPhase::Moved)) return;
    const float similarity = glm::dot(normalized(first.deltaPosition), normalized(second.deltaPosition));
    // The dot product of the two directions is 1 for the same way and -1 for opposite ways. A
    // finger with no movement gives the zero vector and so 0, which counts as a pan.
    if (similarity >= 0.0f) {
        pan(first.deltaPosition);
    } else {
        pinch(glm::distance(first.position, second.position));
    }
}

void GestureControlLogic::pan(Vector2 delta) {
    const float r = rotateSpeedFactor();
    const Vector2 step(delta.x * moveRatio * r, delta.y * moveRatio * r);
    const auto moveParent = [](GameObject* go, const Vector3& target) {
        if (!shown(go) || !go->transform()->parent()) return;
        DOTween::DOLocalMove(*go->transform()->parent(), target, kMoveDuration).SetEase(Ease::OutQuad);
    };
    const auto movePair = [&](Vector3& vector, GameObject* steve, GameObject* alex) {
        // The step is added once to the shared Config vector before either parent moves, so both
        // models aim at the same position.
        vector.x += step.x;
        vector.y += step.y;
        moveParent(steve, vector);
        moveParent(alex, vector);
    };
    if (CURRENT_SHOW == IS_SHOW_MODULE) {
        movePair(Config::MODULE_MOVE_VECTOR3, SteveDrawModule, AlexDrawModule);
    } else if (CURRENT_SHOW == IS_SHOW_MODULE_PART) {
        movePair(Config::MODULE_PART_MOVE_VECTOR3, StevePartModule, AlexPartModule);
    } else if (CURRENT_SHOW == IS_SHOW_PLANE) {
        // The flat layout has a single root; shown() rejects the null second one.
        movePair(Config::PLANE_MOVE_VECTOR3, PixelParent, nullptr);
    }
}

void GestureControlLogic::pinch(float distance) {
    const auto view = std::find_if(kPinchViews.begin(), kPinchViews.end(),
                                   [&](const PinchView& v) { return v.code == CURRENT_SHOW; });
    if (view == kPinchViews.end()) return;
    scaleRatio = view->ratio;
    // Fingers that move from 200 to 220 apart add 20 * 0.03 = 0.6 to the target scale of the whole
    // model.
    float a = (distance - touchDis) * scaleRatio + Config::TARGET_SCALE.x;
    // Such a result is dropped before touchDis changes, so the next frame still measures from the
    // same base.
    if (a <= 0.2f) return;
    a = std::clamp(a, view->lo, view->hi);
    scale = Vector3(a);
    Config::TARGET_SCALE = Vector3(a);
    // TARGET_SCALE now contains this change, so the base moves along with it; otherwise the next
    // frame would count the same distance again.
    touchDis = distance;

    // Each measured object with the object it scales (the flat layout scales PixelParent's parent).
    std::array<std::pair<GameObject*, Transform*>, 2> targets{};
    if (CURRENT_SHOW == IS_SHOW_PLANE) {
        Transform* parent = PixelParent ? PixelParent->transform()->parent() : nullptr;
        targets[0] = {PixelParent, parent};
    } else {
        const auto pair = currentPair();
        for (int i = 0; i < 2; ++i) targets[i] = {pair[i], pair[i] ? pair[i]->transform() : nullptr};
    }
    for (const auto& [measured, scaled] : targets) {
        if (!shown(measured) || !scaled) continue;
        const float current = measured->transform()->localScale().x;
        // Line widths shrink as the model grows: from a scale of 40 to a target of 50, f is 1.25
        // and a width is divided by it, within its limits. A scale of zero gives f = 1 and leaves
        // the widths unscaled.
        const float f = current != 0.0f ? Config::TARGET_SCALE.x / current : 1.0f;
        Config::MeshLineWidth64 =
            std::clamp(Config::MeshLineWidth64 / f, Config::MinMeshLineWidth64, Config::MaxMeshLineWidth64);
        Config::MeshLineWidth128 = std::clamp(Config::MeshLineWidth128 / f, Config::MinMeshLineWidth128,
                                              Config::MaxMeshLineWidth128);
        // Comes after both widths are stored, since the 3D models read them from Config when they
        // refresh.
        refreshGrids();
        DOTween::DOScale(*scaled, Config::TARGET_SCALE, kScaleDuration).SetEase(Ease::OutQuad);
    }
}

void GestureControlLogic::refreshGrids() {
    if (!mainControl) return;
    if (CURRENT_SHOW == IS_SHOW_MODULE) {
        mainControl->RefreshModuleMesh();
    } else if (CURRENT_SHOW == IS_SHOW_MODULE_PART) {
        mainControl->RefreshModuleParteMesh();
    } else if (CURRENT_SHOW == IS_SHOW_PLANE) {
        mainControl->RefreshPlaneMesh();
    }
}
