#pragma once

#include <array>

#include "platform/math/MathTypes.h"
#include "platform/runtime/Behaviour.h"

class EditorViewHost;
class GameObject;
struct Touch;

// The one touch recogniser of the editor scene. Every frame it takes the view the user looks at
// from the top window and turns the touches into that view's actions: a tap paints once, a held
// finger opens a paint stroke that follows the finger, a quick one-finger drag rotates the model,
// two fingers moving the same way pan and two fingers moving apart or together zoom.
class GestureControlLogic : public MonoBehaviour {
public:
    // View codes.
    static constexpr int IS_SHOW_PLANE = 30001;
    static constexpr int IS_SHOW_MODULE = 30002;
    static constexpr int IS_SHOW_MODULE_PART = 30003;
    static constexpr int IS_SHOW_MODULE_PREVIEW = 30004;

    // A finger lifted less than this many seconds after it touched down (by the times the two
    // events arrived, not the frames that reported them) is a tap.
    static constexpr double kTapSeconds = 0.15;
    // One frame's movement (scaled by 0.1) from which a waiting touch turns into a rotation.
    static constexpr float kRotateThreshold = 0.65f;
    static constexpr float kRotateDuration = 0.3f;
    static constexpr float kMoveDuration = 0.3f;
    static constexpr float kScaleDuration = 0.5f;

    // Scene references: the model roots of each pair and the root of the flat layout. Pitch and
    // position go to a root's parent, yaw and zoom to the root.
    GameObject* SteveDrawModule = nullptr;
    GameObject* AlexDrawModule = nullptr;
    GameObject* StevePartModule = nullptr;
    GameObject* AlexPartModule = nullptr;
    GameObject* StevePreviewModule = nullptr;
    GameObject* AlexPreviewModule = nullptr;
    GameObject* PixelParent = nullptr;

    EditorViewHost* mainControl = nullptr;
    int CURRENT_SHOW = IS_SHOW_PLANE;
    bool TouchLock = false;
    bool VibrateLock = false;
    float tapTime = 0.0f;
    double tapTimeExact = 0.0;  // tapTime at full precision, for the tap test
    float batDelta = 0.0f;
    float batTime = 0.3f;
    // Rotating until the current one-finger touch ends. True from construction; at the start of
    // the scene it stays true only for a touch that is already down then.
    bool IsRotate = true;
    bool isVibrate = true;
    bool isLongPressed = false;
    float touchDis = 0.0f;
    float scaleRatio = 0.01f;
    float moveRatio = 0.01f;
    float limitDown = -90.0f;
    float limitUp = 90.0f;
    float scaleMax = 120.0f;
    Vector3 scale{0.0f};

    // Vibrates when asked and allowed, then paints once on the current view.
    void DrawSkin(bool isTap, bool vibrate);

    // 1 - min(q^2, 1) with q = (s - 1) / scaleMax * 0.5, s the whole Steve model's zoom.
    float rotateSpeedFactor() const;

protected:
    void Start() override;
    void Update() override;

private:
    void findHost();
    void updateCurrentShow();
    void oneFinger(const Touch& touch);
    void twoFingers(const Touch& first, const Touch& second);
    void longPressStep(bool vibrate);
    // The lift at `liftTime` (its event's time): a tap when it came soon enough after the touch-down.
    void endTouch(double liftTime);
    void closeStroke();
    void rotate(Vector2 delta);
    void rotateModel(GameObject* root, Vector3& rotateVector, float yawStep, float pitchStep);
    void pan(Vector2 delta);
    void pinch(float distance);
    // The grid refresh of the current view's pair (both models of a kind, or both flat layers).
    void refreshGrids();
    // The two models of the current view and their rotation vector; null pair for the flat view.
    std::array<GameObject*, 2> currentPair() const;
    Vector3* currentRotateVector() const;
    static bool shown(const GameObject* go);
};
