/*
 * Checks the camera's conversions between world points, screen pixels, rays and clip space, and
 * how Camera::main picks its camera. Screen points are in pixels with the origin at the bottom
 * left, and their z is the depth along the camera's forward axis. The expected values assume a 720
 * by 1280 screen. The last test joins the parts: a world point becomes a pixel, the pixel a ray,
 * and the ray a hit with a texture coordinate.
 */
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "platform/math/Rotation.h"
#include "platform/scene/Camera.h"

namespace {

class CameraTest : public SceneTest {
protected:
    // The tag makes the camera a candidate for Camera::main. With no rotation it looks along world
    // +z.
    Camera* MakeCamera(const Vector3& position = Vector3(0), const Vector3& euler = Vector3(0)) {
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag(Camera::kMainCameraTag);
        go->transform()->SetPosition(position);
        go->transform()->SetEulerAngles(euler);
        return go->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, DefaultsOfTheEngine) {
    Camera* camera = MakeCamera();
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 60.0f);
    EXPECT_FLOAT_EQ(camera->nearClipPlane(), 0.3f);
    EXPECT_FLOAT_EQ(camera->farClipPlane(), 1000.0f);
    Screen::SetSize(1000, 500);
    EXPECT_EQ(camera->pixelWidth(), 1000);
    EXPECT_EQ(camera->pixelHeight(), 500);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
}

TEST_F(CameraTest, CentreRayGoesAlongForwardFromTheNearPlane) {
    struct Case {
        Vector3 position;
        Vector3 euler;
        Vector3 forward;
    };
    for (const Case& c : {Case{{0, 0, 0}, {0, 0, 0}, {0, 0, 1}}, Case{{1, 2, -3}, {0, 90, 0}, {1, 0, 0}},
                          Case{{0, 5, 0}, {90, 0, 0}, {0, -1, 0}}}) {
        Camera* camera = MakeCamera(c.position, c.euler);
        // Half of 720 by 1280, the middle of the screen.
        const Ray ray = camera->ScreenPointToRay(Vector2(360, 640));
        ExpectNear(ray.direction, c.forward, 1e-5f, "direction");
        // The ray starts on the near plane, 0.3 units in front of the camera, not at the camera
        // itself.
        ExpectNear(ray.origin, c.position + c.forward * 0.3f, 1e-5f, "origin");
        Object::Destroy(camera->gameObject());
        // Destroyed objects are cleared away by the frame, so each case starts without the last
        // one's camera.
        Runtime::Frame();
    }
}

TEST_F(CameraTest, CornerRaysSpanTheFieldOfView) {
    Camera* camera = MakeCamera();
    // The field of view of 60 degrees is vertical, so the top edge lies 30 degrees off the axis, a
    // slope of about 0.577. Sideways the slope shrinks by the aspect, 0.5625, to about 0.325.
    const float tanHalf = std::tan(glm::radians(30.0f));
    const float aspect = 720.0f / 1280.0f;
    const Ray top = camera->ScreenPointToRay(Vector2(360, 1280));
    // Dividing by z gives the slope, which does not depend on the length of the direction.
    EXPECT_NEAR(top.direction.y / top.direction.z, tanHalf, 1e-5f);
    const Ray bottomLeft = camera->ScreenPointToRay(Vector2(0, 0));
    EXPECT_NEAR(bottomLeft.direction.x / bottomLeft.direction.z, -tanHalf * aspect, 1e-5f);
    EXPECT_NEAR(bottomLeft.direction.y / bottomLeft.direction.z, -tanHalf, 1e-5f);
}

struct ScreenCase {
    std::string name;
    Vector3 cameraPosition;
    Vector3 cameraEuler;
    Vector3 world;
    Vector3 screen;  // expected pixel x, y and depth
};

// GoogleTest finds this by its name and argument type and prints the case name in place of the raw
// bytes.
void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.name;
}

class WorldToScreen : public CameraTest, public ::testing::WithParamInterface<ScreenCase> {};

// Checks both directions on one pair of points, so an error shared by the two conversions cannot
// cancel out as it could in a round trip.
TEST_P(WorldToScreen, LandsOnTheExpectedPixel) {
    const ScreenCase& c = GetParam();
    Camera* camera = MakeCamera(c.cameraPosition, c.cameraEuler);
    ExpectNear(camera->WorldToScreenPoint(c.world), c.screen, 1e-2f, c.name);
    ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world, 1e-3f, c.name);
}

// At depth d the screen half height covers d * tan(30 deg) world units.
const float kHalfAt10 = 10.0f * std::tan(glm::radians(30.0f));

// QuarterUpLeft, traced: the point lies half of the half width to the left and half of the half
// height up, so x = 360 - 180 = 180 and y = 640 + 320 = 960. The names at the end become parts of
// test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Scene, WorldToScreen,
    ::testing::Values(
        ScreenCase{"Centre", {0, 0, 0}, {0, 0, 0}, {0, 0, 29}, {360, 640, 29}},
        ScreenCase{"TopEdge", {0, 0, 0}, {0, 0, 0}, {0, kHalfAt10, 10}, {360, 1280, 10}},
        ScreenCase{"RightEdge", {0, 0, 0}, {0, 0, 0}, {kHalfAt10 * 720.0f / 1280.0f, 0, 10}, {720, 640, 10}},
        ScreenCase{"QuarterUpLeft",
                   {0, 0, 0},
                   {0, 0, 0},
                   {-kHalfAt10 * 0.5f * 0.5625f, kHalfAt10 * 0.5f, 10},
                   {180, 960, 10}},
        // Turned to look along -z: world +x is on the viewer's left.
        ScreenCase{"TurnedAround", {0, 0, 0}, {0, 180, 0}, {kHalfAt10 * 0.5625f, 0, -10}, {0, 640, 10}},
        ScreenCase{"MovedCamera", {5, -2, 1}, {0, 0, 0}, {5, -2 + kHalfAt10, 11}, {360, 1280, 10}}),
    [](const auto& info) { return info.param.name; });

TEST_F(CameraTest, ScreenWorldRoundTrip) {
    Camera* camera = MakeCamera(Vector3(1, 2, 3), Vector3(20, 35, 5));
    // Includes a point on the near plane at depth 0.3 and one outside the screen at (-50, 1400);
    // the conversions must not clamp to the screen.
    for (const Vector3& p : {Vector3(0, 0, 1), Vector3(360, 640, 29), Vector3(12.5f, 1200, 0.3f),
                             Vector3(719, 3, 500), Vector3(-50, 1400, 7)}) {
        const Vector3 world = camera->ScreenToWorldPoint(p);
        ExpectNear(camera->WorldToScreenPoint(world), p, 2e-2f, "round trip");
        // The ray through the pixel passes through that world point.
        const Ray ray = camera->ScreenPointToRay(Vector2(p));
        // At depth 0.3 the world point is the ray's own origin, so this difference is close to
        // zero and has no usable direction. The condition below leaves that case out.
        const Vector3 toPoint = glm::normalize(world - ray.origin);
        if (p.z > 0.3f + 1e-3f) ExpectNear(toPoint, ray.direction, 1e-4f, "ray through point");
    }
}

TEST_F(CameraTest, MatricesProjectLikeWorldToScreenPoint) {
    Camera* camera = MakeCamera(Vector3(0, 1, -2), Vector3(10, 200, 0));
    // Applied right to left: world to view first, then view to clip.
    const Matrix4x4 clipFromWorld = camera->projectionMatrix() * camera->worldToCameraMatrix();
    // With a yaw of 200 degrees the camera looks mostly towards -z, so points at lower z are in
    // front of it.
    for (const Vector3& world : {Vector3(0, 1, -12), Vector3(2, 3, -20), Vector3(-1, 0, -8)}) {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        ASSERT_GT(screen.z, 0.3f);
        const Vector4 clip = clipFromWorld * Vector4(world, 1.0f);
        // After the division by w, visible points lie within -1 to 1 on each axis. Times 0.5 plus
        // 0.5 turns that into 0 to 1, then the screen size gives pixels: 0 lands on x = 360.
        const Vector3 ndc = Vector3(clip) / clip.w;
        EXPECT_NEAR((ndc.x * 0.5f + 0.5f) * 720.0f, screen.x, 1e-2f);
        EXPECT_NEAR((ndc.y * 0.5f + 0.5f) * 1280.0f, screen.y, 1e-2f);
        EXPECT_GT(ndc.z, -1.0f);
        EXPECT_LT(ndc.z, 1.0f);
        // The view matrix is right-handed with the camera looking down -z.
        const Vector4 view = camera->worldToCameraMatrix() * Vector4(world, 1.0f);
        EXPECT_NEAR(-view.z, screen.z, 1e-3f);
        ExpectNear(Vector3(camera->cameraToWorldMatrix() * view), world, 1e-3f, "camera to world");
    }
    // Depth -1 at the near plane, 1 at the far plane.
    const Camera& c = *camera;
    for (const auto& [distance, depth] : {std::pair{0.3f, -1.0f}, std::pair{1000.0f, 1.0f}}) {
        // The distance is negated because this point is in view space, where the camera looks down
        // -z.
        const Vector4 clip = c.projectionMatrix() * Vector4(0, 0, -distance, 1);
        EXPECT_NEAR(clip.z / clip.w, depth, 1e-4f);
    }
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraOnAnActiveObject) {
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject* untagged = GameObject::Create("Other");
    untagged->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera();
    Camera* second = MakeCamera();
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    first->SetEnabled(true);
    EXPECT_EQ(Camera::main(), first);
    Object::Destroy(first->gameObject());
    // The destroyed camera is passed over at once, before any frame has run.
    EXPECT_EQ(Camera::main(), nullptr);
    Runtime::Frame();
    // The untagged camera and the one on the inactive object remain: this list does not filter by
    // tag or active state.
    EXPECT_EQ(Camera::allCameras().size(), 2u);
}

// The paint path: a tap on the screen hits the mesh under it, at the texel drawn there.
TEST_F(CameraTest, TapOnScreenHitsTheQuadUnderIt) {
    MakeCamera();
    GameObject* quad = MakeMeshObject("Quad", MeshPrimitives::Quad(Vector2(4, 4)));
    quad->transform()->SetPosition(Vector3(0, 0, 10));
    const Vector3 pixel = Camera::main()->WorldToScreenPoint(Vector3(1, -1, 10));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Camera::main()->ScreenPointToRay(pixel), hit));
    // The quad spans -2 to 2 on both axes, so x = 1 gives u = (1 + 2) / 4 = 0.75 and y = -1 gives
    // v = (-1 + 2) / 4 = 0.25.
    ExpectNear(hit.textureCoord, Vector2(0.75f, 0.25f), 1e-4f, "uv under the tap");
}

}  // namespace
