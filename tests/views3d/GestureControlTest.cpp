/*
 * Feeds simulated fingers to the gesture recogniser frame by frame and checks what it does to the
 * model, the flat layout, the preview and the painted skin. A test may set the top window on the
 * host, which decides the view being controlled, then plays touches and runs frames until the
 * tweens have settled. Results are read from the global Config vectors, the transforms that follow
 * them, the host's counters and the changed texels of the bound skin. Fed touches take effect when
 * a frame runs, so the order of feeds and Frame calls matters.
 */
#include <gtest/gtest.h>

#include "ViewsSceneFixture.h"
#include "platform/math/Mathf.h"

namespace {

class GestureControlTest : public ViewsSceneFixture {
protected:
    // The base SetUp runs first because the view is used right after it. The reset gives the tests
    // a known rest pose, yaw 180 and zoom target 1, and BindSkin supplies the skin that
    // ChangedTexels inspects.
    void SetUp() override {
        ViewsSceneFixture::SetUp();
        view->resetRotateScalePos();
        skin = BindSkin();
    }

    float SignedPitch() const {
        // eulerAngles reports 0 to 360, so a pitch of -85 reads as 275 and is turned back into -85
        // here. Without this the checks around -90 could not compare.
        const float x = modelParent->transform()->eulerAngles().x;
        return x > 180.0f ? x - 360.0f : x;
    }

    // One finger dragged by `step` pixels a frame for `frames` frames, then lifted; tweens settle.
    void Drag(Vector2 from, Vector2 step, int frames, float* minPitch = nullptr, float* maxPitch = nullptr) {
        InputFeed::BeginTouch(0, from);
        Frame();
        Vector2 at = from;
        for (int k = 0; k < frames; ++k) {
            at += step;
            InputFeed::MoveTouch(0, at);
            Frame();
            // Sampled during the drag, so an overshoot that settles later is still seen. The
            // caller's start value carries over into a second drag.
            if (minPitch) *minPitch = std::min(*minPitch, SignedPitch());
            if (maxPitch) *maxPitch = std::max(*maxPitch, SignedPitch());
        }
        InputFeed::EndTouch(0, at);
        Frame();
        Frames(40);
    }

    // Two fingers around `centre`, `spread` pixels apart, moving apart by `grow` pixels a frame.
    void Pinch(Vector2 centre, float spread, float grow, int frames) {
        Vector2 a = centre - Vector2(spread * 0.5f, 0.0f);
        Vector2 b = centre + Vector2(spread * 0.5f, 0.0f);
        InputFeed::BeginTouch(0, a);
        InputFeed::BeginTouch(1, b);
        Frame();
        for (int k = 0; k < frames; ++k) {
            // Each finger takes half of `grow`, so the midpoint stays put and the gesture is a
            // zoom without a pan. The final spread is spread + grow * frames: 100, 60 and 80 give
            // 4900.
            a.x -= grow * 0.5f;
            b.x += grow * 0.5f;
            InputFeed::MoveTouch(0, a);
            InputFeed::MoveTouch(1, b);
            Frame();
        }
        InputFeed::EndTouch(0, a);
        InputFeed::EndTouch(1, b);
        Frame();
        Frames(40);
    }

    std::shared_ptr<Texture2D> skin;
};

// The touch that opened the scene is still down when the recogniser starts: it only turns, so
// lifting it paints nothing. The first touch that begins after the start is a tap like any other.
TEST_F(GestureControlTest, OnlyATouchAlreadyDownWhenTheSceneStartsOnlyRotates) {
    // The fixture's recogniser is replaced by one that is created while the finger is already
    // down.
    Object::Destroy(gesture->gameObject());
    InputFeed::BeginTouch(0, HeadFrontOnScreen());
    Frame();
    gesture = GameObject::Create("GestureControl")->AddComponent<GestureControlLogic>();
    gesture->SteveDrawModule = model.root;
    Frame();  // the new recogniser starts with the finger down
    InputFeed::EndTouch(0, HeadFrontOnScreen());
    Frame();
    EXPECT_TRUE(ChangedTexels(*skin).empty()) << "the touch that opened the scene painted";
    Tap(HeadFrontOnScreen());
    EXPECT_EQ(ChangedTexels(*skin).size(), 1u) << "the first touch after the start paints";
}

TEST_F(GestureControlTest, TheFirstTapAfterTheSceneStartsPaints) {
    Tap(HeadFrontOnScreen());
    EXPECT_EQ(ChangedTexels(*skin).size(), 1u);
}

// A tap is judged by when its touch-down and lift arrived, not by the frames that report them: a
// quick click stays a tap while each frame takes 0.4 s (a slow machine), and a press held 0.3 s is
// no tap even when its frames are quick.
TEST_F(GestureControlTest, ATapIsJudgedByWhenItsEventsArrivedNotByTheFrames) {
    const Vector2 head = HeadFrontOnScreen();
    double t = Time::timeAsDouble();
    // The stamps lie 0.05 s apart while frames of 0.4 s pass, so timing by frames would make this
    // a long press.
    InputFeed::BeginTouch(0, head, t + 0.01);
    Frame(0.4);
    InputFeed::EndTouch(0, head, t + 0.06);
    Frame(0.4);
    EXPECT_EQ(ChangedTexels(*skin).size(), 1u) << "a quick click in slow frames painted nothing";

    skin = BindSkin();
    Frames(40);
    t = Time::timeAsDouble();
    InputFeed::BeginTouch(0, head, t + 0.001);
    Frame();
    InputFeed::EndTouch(0, head, t + 0.301);
    Frame();
    EXPECT_TRUE(ChangedTexels(*skin).empty()) << "a press held 0.3 s was taken for a tap";
}

// Drags far past the limit both ways. The second drag has to run from +90 down through 0, which
// takes a larger number of frames.
TEST_F(GestureControlTest, PitchStaysWithinAQuarterTurnBothWays) {
    float lowest = 0.0f;
    float highest = 0.0f;
    // Each frame's tween starts where the pitch is and aims 15 degrees further, so the turn lags.
    Drag(Vector2(360.0f, 200.0f), Vector2(0.0f, 25.0f), 120, &lowest, &highest);
    EXPECT_NEAR(SignedPitch(), 90.0f, 0.05f);
    Drag(Vector2(360.0f, 1100.0f), Vector2(0.0f, -25.0f), 200, &lowest, &highest);
    // Downwards no tween starts once the clamp is reached, so the pitch may rest a step short of -90.
    EXPECT_LT(SignedPitch(), -85.0f);
    EXPECT_GE(lowest, -90.0f - 0.05f);
    EXPECT_LE(highest, 90.0f + 0.05f);
}

TEST_F(GestureControlTest, YawAccumulatesWithoutBound) {
    Drag(Vector2(50.0f, 640.0f), Vector2(30.0f, 0.0f), 20);
    Drag(Vector2(50.0f, 640.0f), Vector2(30.0f, 0.0f), 20);
    Drag(Vector2(50.0f, 640.0f), Vector2(30.0f, 0.0f), 20);
    // 60 moves of 30 px at r ~ 0.993: about 60 * 6 degrees off the rest yaw of 180.
    EXPECT_LT(Config::MODULE_ROTATE_VECTOR3.y, 180.0f - 300.0f);
    // The Config yaw is near -180 and keeps its sign, while the transform reports 0 to 360. Repeat
    // maps -180 to 180 so the two can be compared.
    EXPECT_NEAR(model.root->transform()->localEulerAngles().y,
                Mathf::Repeat(Config::MODULE_ROTATE_VECTOR3.y, 360.0f), 0.05f);
}

// Zooming changes the target by about 0.03 per pixel of spread. Growing 60 px a frame adds 1.8, so
// the way from 20 to 120 takes some 56 of the 80 frames.
TEST_F(GestureControlTest, PinchClampsTheZoomBothWays) {
    Pinch(Vector2(360.0f, 640.0f), 100.0f, 60.0f, 80);
    EXPECT_FLOAT_EQ(Config::TARGET_SCALE.x, 120.0f);
    EXPECT_FLOAT_EQ(model.root->transform()->localScale().x, 120.0f);
    EXPECT_FLOAT_EQ(Config::MeshLineWidth64, Config::MinMeshLineWidth64);
    EXPECT_FLOAT_EQ(Config::MeshLineWidth128, Config::MinMeshLineWidth128);

    // Closing 30 px a frame takes off 0.9, so 100 units need about 112 of the 120 frames. The
    // fingers start 4000 px apart because they close by 3600 and must not cross.
    Pinch(Vector2(360.0f, 640.0f), 4000.0f, -30.0f, 120);
    EXPECT_FLOAT_EQ(Config::TARGET_SCALE.x, 20.0f);
    EXPECT_FLOAT_EQ(model.root->transform()->localScale().x, 20.0f);
    EXPECT_GT(host->moduleMeshRefreshes, 0);
}

TEST_F(GestureControlTest, FirstPinchAfterAResetAimsAtTheClampedTarget) {
    // From the reset target 1, a small spread aims at 1 + 0.03 * 10 and is clamped up to 20.
    Pinch(Vector2(360.0f, 640.0f), 200.0f, 10.0f, 1);
    EXPECT_FLOAT_EQ(Config::TARGET_SCALE.x, 20.0f);
    // The reset leaves the model at 21 with a target of 1, so this outward pinch ends up shrinking
    // the model slightly.
    EXPECT_FLOAT_EQ(model.root->transform()->localScale().x, 20.0f);
}

TEST_F(GestureControlTest, PinchStepAtOrBelowAFifthIsDroppedWithItsDistance) {
    // From the reset target 1, closing by 30 px aims at 1 - 0.9 = 0.1: dropped.
    Pinch(Vector2(360.0f, 640.0f), 300.0f, -30.0f, 1);
    EXPECT_FLOAT_EQ(Config::TARGET_SCALE.x, 1.0f);
    // The stored distance is still that of touch-down, not 270, so the dropped closing still
    // counts when the next step is measured.
    EXPECT_FLOAT_EQ(gesture->touchDis, 300.0f);
    EXPECT_FLOAT_EQ(model.root->transform()->localScale().x, 21.0f);
}

TEST_F(GestureControlTest, TwoFingersMovingTogetherPan) {
    const Vector3 before = Config::MODULE_MOVE_VECTOR3;
    // The fingers stay 120 px apart, so there is nothing to zoom. Both move by (40, 20), which
    // gives 0.4 * r and 0.2 * r in the checks below.
    InputFeed::BeginTouch(0, Vector2(300.0f, 600.0f));
    InputFeed::BeginTouch(1, Vector2(420.0f, 600.0f));
    Frame();
    InputFeed::MoveTouch(0, Vector2(340.0f, 620.0f));
    InputFeed::MoveTouch(1, Vector2(460.0f, 620.0f));
    Frame();
    Frames(30);
    const float r = gesture->rotateSpeedFactor();
    EXPECT_FLOAT_EQ(Config::MODULE_MOVE_VECTOR3.x, before.x + 40.0f * 0.01f * r);
    EXPECT_FLOAT_EQ(Config::MODULE_MOVE_VECTOR3.y, before.y + 20.0f * 0.01f * r);
    EXPECT_FLOAT_EQ(Config::MODULE_MOVE_VECTOR3.z, before.z);
    const Vector3 parentAt = modelParent->transform()->localPosition();
    EXPECT_NEAR(parentAt.x, Config::MODULE_MOVE_VECTOR3.x, 1e-5f);
    EXPECT_NEAR(parentAt.y, Config::MODULE_MOVE_VECTOR3.y, 1e-5f);
}

// The factor is 1 - ((scale - 1) / 240)^2. Scale 21 gives 1 - 0.0833^2, about 0.993, scale 120
// about 0.754 and scale 1 exactly 1, so movement slows as the zoom grows.
TEST_F(GestureControlTest, RotationSpeedFactorFollowsTheZoom) {
    struct Case {
        float scale;
        float factor;
    };
    for (const Case& c :
         {Case{21.0f, 1.0f - (20.0f / 120.0f * 0.5f) * (20.0f / 120.0f * 0.5f)},
          Case{120.0f, 1.0f - (119.0f / 120.0f * 0.5f) * (119.0f / 120.0f * 0.5f)}, Case{1.0f, 1.0f}}) {
        model.root->transform()->SetLocalScale(Vector3(c.scale));
        EXPECT_FLOAT_EQ(gesture->rotateSpeedFactor(), c.factor) << c.scale;
    }
    model.root->transform()->SetLocalScale(Vector3(21.0f));
    EXPECT_NEAR(gesture->rotateSpeedFactor(), 0.993f, 0.001f);
}

TEST_F(GestureControlTest, ViewCodeFollowsTheTopWindow) {
    struct Case {
        std::optional<std::string> top;
        int code;
        bool touchLock;
        bool vibrateLock;
    };
    const Case cases[] = {
        {std::nullopt, GestureControlLogic::IS_SHOW_PLANE, false, false},
        {std::string(Config::THREE_D_ACTIVITY), GestureControlLogic::IS_SHOW_MODULE, false, false},
        {std::string(Config::THREE_D_PART_ACTIVITY), GestureControlLogic::IS_SHOW_MODULE_PART, false, false},
        {std::string(Config::SHOW_PLANE_MODULE), GestureControlLogic::IS_SHOW_MODULE_PREVIEW, false, true},
        // Any other window locks the touches and keeps the last view code.
        {std::string(Config::SETTING), GestureControlLogic::IS_SHOW_MODULE_PREVIEW, true, true},
    };
    // One recogniser goes through the cases in order, which matters for the last row: its code is
    // the one left by the row before it.
    for (const Case& c : cases) {
        host->top = c.top;
        InputFeed::BeginTouch(0, Vector2(5.0f, 5.0f));
        Frame();
        InputFeed::EndTouch(0, Vector2(5.0f, 5.0f));
        Frame();
        EXPECT_EQ(gesture->CURRENT_SHOW, c.code) << c.top.value_or("none");
        EXPECT_EQ(gesture->TouchLock, c.touchLock) << c.top.value_or("none");
        EXPECT_EQ(gesture->VibrateLock, c.vibrateLock) << c.top.value_or("none");
    }
}

TEST_F(GestureControlTest, FlatLayoutTakesTapsAndStrokesButDoesNotRotate) {
    host->top = std::nullopt;
    Tap(Vector2(360.0f, 640.0f));
    EXPECT_EQ(host->planeTaps, 1);

    const Vector3 rotation = Config::MODULE_ROTATE_VECTOR3;
    Drag(Vector2(100.0f, 640.0f), Vector2(30.0f, 0.0f), 10);
    EXPECT_EQ(Config::MODULE_ROTATE_VECTOR3, rotation);

    InputFeed::BeginTouch(0, Vector2(360.0f, 640.0f));
    Frame();
    Frames(20);
    InputFeed::EndTouch(0, Vector2(360.0f, 640.0f));
    Frame();
    EXPECT_GT(host->planeStrokeFrames, 0);
    // This total and the vibration count run from the start of the test, so the tap and the drag
    // above must not add to them.
    EXPECT_EQ(host->planeStrokeEnds, 1);
    EXPECT_EQ(Vibrations(), 1);
}

// Holds a resting finger for 20 frames, which paints a stroke in the model view. In the preview it
// must leave skin, vibration and host alone.
TEST_F(GestureControlTest, PreviewTurnsButIsNeitherPaintedNorVibrated) {
    host->top = std::string(Config::SHOW_PLANE_MODULE);
    InputFeed::BeginTouch(0, HeadFrontOnScreen());
    Frame();
    Frames(20);
    InputFeed::EndTouch(0, HeadFrontOnScreen());
    Frame();
    EXPECT_TRUE(ChangedTexels(*skin).empty());
    EXPECT_EQ(Vibrations(), 0);
    EXPECT_EQ(host->planeStrokeFrames, 0);
}

// The setting switches off the vibration alone; the long press still paints.
TEST_F(GestureControlTest, VibrationFollowsTheSetting) {
    Config::IS_OPEN_VIBRATE = false;
    InputFeed::BeginTouch(0, HeadFrontOnScreen());
    Frame();
    Frames(20);
    InputFeed::EndTouch(0, HeadFrontOnScreen());
    Frame();
    EXPECT_FALSE(ChangedTexels(*skin).empty());
    EXPECT_EQ(Vibrations(), 0);
}

TEST_F(GestureControlTest, FlatLayoutZoomsItsParentBetweenOneAndThreeAndPans) {
    host->top = std::nullopt;
    GameObject* holder = GameObject::Create("PlaneHolder");
    // The recogniser is given the child but zooms and pans its parent, so the child's own scale
    // must stay 1.
    GameObject* pixelParent = GameObject::Create("PixelParent", holder->transform());
    gesture->PixelParent = pixelParent;

    Pinch(Vector2(360.0f, 640.0f), 100.0f, 100.0f, 20);
    EXPECT_FLOAT_EQ(Config::TARGET_SCALE.x, 3.0f);
    EXPECT_FLOAT_EQ(holder->transform()->localScale().x, 3.0f);
    EXPECT_EQ(pixelParent->transform()->localScale(), Vector3(1.0f));

    Pinch(Vector2(360.0f, 640.0f), 2000.0f, -100.0f, 15);
    EXPECT_FLOAT_EQ(Config::TARGET_SCALE.x, 1.0f);
    EXPECT_FLOAT_EQ(holder->transform()->localScale().x, 1.0f);

    InputFeed::BeginTouch(0, Vector2(300.0f, 600.0f));
    InputFeed::BeginTouch(1, Vector2(420.0f, 600.0f));
    Frame();
    InputFeed::MoveTouch(0, Vector2(280.0f, 650.0f));
    InputFeed::MoveTouch(1, Vector2(400.0f, 650.0f));
    Frame();
    Frames(30);
    const float r = gesture->rotateSpeedFactor();
    EXPECT_FLOAT_EQ(Config::PLANE_MOVE_VECTOR3.x, -20.0f * 0.01f * r);
    EXPECT_FLOAT_EQ(Config::PLANE_MOVE_VECTOR3.y, 50.0f * 0.01f * r);
    EXPECT_NEAR(glm::distance(holder->transform()->localPosition(), Config::PLANE_MOVE_VECTOR3), 0.0f, 1e-5f);
    EXPECT_EQ(Config::MODULE_MOVE_VECTOR3, Vector3(0.0f, 0.0f, 29.0f));
}

TEST_F(GestureControlTest, PreviewModelTurnsButNeitherPansNorZooms) {
    host->top = std::string(Config::SHOW_PLANE_MODULE);
    GameObject* previewParent = GameObject::Create("PreviewParent");
    GameObject* preview = GameObject::Create("PlaneModule", previewParent->transform());
    preview->transform()->SetLocalScale(Vector3(10.0f));
    gesture->StevePreviewModule = preview;
    // The preview's rotation is a global separate from the model's. It is set to a known start
    // here and put back at the end for the tests that follow.
    Config::MODULE_PREVIEW_ROTATE_VECTOR3 = Vector3(0.0f, 180.0f, 0.0f);

    Drag(Vector2(100.0f, 640.0f), Vector2(30.0f, 0.0f), 10);
    EXPECT_LT(Config::MODULE_PREVIEW_ROTATE_VECTOR3.y, 170.0f);
    EXPECT_NEAR(preview->transform()->localEulerAngles().y,
                Mathf::Repeat(Config::MODULE_PREVIEW_ROTATE_VECTOR3.y, 360.0f), 0.05f);
    EXPECT_EQ(Config::MODULE_ROTATE_VECTOR3, Vector3(0.0f, 180.0f, 0.0f));

    Pinch(Vector2(360.0f, 640.0f), 100.0f, 50.0f, 10);
    EXPECT_EQ(Config::TARGET_SCALE, Vector3(1.0f));
    EXPECT_EQ(preview->transform()->localScale(), Vector3(10.0f));
    EXPECT_EQ(previewParent->transform()->localPosition(), Vector3(0.0f));
    Config::MODULE_PREVIEW_ROTATE_VECTOR3 = Vector3(0.0f, 180.0f, 0.0f);
}

// The limit lies between 6 and 7 px in one frame: slower movement paints, faster movement turns
// the model, and a touch does one or the other.
TEST_F(GestureControlTest, OneFrameMovementDecidesBetweenStrokeAndRotation) {
    struct Case {
        float pixelsPerFrame;
        bool rotates;
    };
    for (const Case& c : {Case{4.0f, false}, Case{6.0f, false}, Case{7.0f, true}, Case{12.0f, true}}) {
        auto fresh = BindSkin();
        const float yaw = Config::MODULE_ROTATE_VECTOR3.y;
        // Starts 30 px left of the head's front point, so the slow cases, which cover 32 and 48
        // px, drag across it.
        const Vector2 start = HeadFrontOnScreen() - Vector2(30.0f, 0.0f);
        InputFeed::BeginTouch(0, start);
        Frame();
        Vector2 at = start;
        for (int k = 0; k < 8; ++k) {
            at.x += c.pixelsPerFrame;
            InputFeed::MoveTouch(0, at);
            Frame();
        }
        // Resting is what lets a long press begin, so this shows that a touch that has turned the
        // model does not start painting later.
        Frames(20);  // then the finger rests
        InputFeed::EndTouch(0, at);
        Frame();
        Frames(30);
        EXPECT_EQ(Config::MODULE_ROTATE_VECTOR3.y != yaw, c.rotates) << c.pixelsPerFrame;
        EXPECT_EQ(ChangedTexels(*fresh).empty(), c.rotates) << c.pixelsPerFrame;
        view->resetRotateScalePos();
    }
}

// Stands in for the body-part painter and counts calls; isTap tells a tap from a frame of a
// stroke.
class CountingPartPainter : public PartModulePainter {
public:
    void DrawModulePart(bool isTap) override { ++(isTap ? taps : strokeFrames); }
    void onEndLonePressed() override { ++strokeEnds; }
    int taps = 0;
    int strokeFrames = 0;
    int strokeEnds = 0;
};

TEST_F(GestureControlTest, BodyPartViewIsPaintedThroughItsPainter) {
    CountingPartPainter part;
    host->partModule = &part;
    host->top = std::string(Config::THREE_D_PART_ACTIVITY);
    Tap(Vector2(360.0f, 640.0f));
    EXPECT_EQ(part.taps, 1);
    EXPECT_EQ(part.strokeFrames, 0);

    InputFeed::BeginTouch(0, Vector2(360.0f, 640.0f));
    Frame();
    Frames(20);
    InputFeed::EndTouch(0, Vector2(360.0f, 640.0f));
    Frame();
    EXPECT_GT(part.strokeFrames, 0);
    EXPECT_EQ(part.strokeEnds, 1);
    EXPECT_EQ(part.taps, 1);
    // Nothing reached the whole model.
    EXPECT_TRUE(ChangedTexels(*skin).empty());
}

TEST_F(GestureControlTest, ThreeFingersDoNothing) {
    const Vector3 rotation = Config::MODULE_ROTATE_VECTOR3;
    for (int finger = 0; finger < 3; ++finger) {
        InputFeed::BeginTouch(finger, Vector2(200.0f + 100.0f * static_cast<float>(finger), 640.0f));
    }
    Frame();
    // The three fingers shift right together and move up by 0, 20 and 40 px a frame. Taken singly
    // or in pairs they would turn, pan or zoom, so the unchanged vectors show that a third finger
    // stops all of it.
    for (int k = 1; k <= 10; ++k) {
        for (int finger = 0; finger < 3; ++finger) {
            InputFeed::MoveTouch(
                finger, Vector2(200.0f + 100.0f * static_cast<float>(finger) + 30.0f * static_cast<float>(k),
                                640.0f + 20.0f * static_cast<float>(finger * k)));
        }
        Frame();
    }
    for (int finger = 0; finger < 3; ++finger) InputFeed::EndTouch(finger, Vector2(0.0f));
    Frame();
    EXPECT_EQ(Config::MODULE_ROTATE_VECTOR3, rotation);
    EXPECT_EQ(Config::TARGET_SCALE, Vector3(1.0f));
    EXPECT_EQ(Config::MODULE_MOVE_VECTOR3, Vector3(0.0f, 0.0f, 29.0f));
    EXPECT_TRUE(ChangedTexels(*skin).empty());
}

}  // namespace
