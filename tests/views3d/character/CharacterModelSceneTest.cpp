#include "views3d/CharacterModelBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "engine/SkinLayout.h"
#include "platform/math/Rotation.h"
#include "platform/runtime/FakeClock.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Camera.h"
#include "platform/scene/MeshCollider.h"
#include "platform/scene/Physics.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/Screen.h"
#include "views3d/CharacterModelLayout.h"

namespace {

using F = CharacterBoxFace;

// A real scene: the default camera at the origin looking along +z, a 720 x 1280 screen, and one
// character model built under its parent in the rest pose.
class CharacterSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset(std::make_shared<FakeClock>());
        Screen::SetSize(720, 1280);
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag(Camera::kMainCameraTag);
        camera = cameraObject->AddComponent<Camera>();
    }
    void TearDown() override { Runtime::Reset(std::make_shared<FakeClock>()); }

    void BuildModel(bool isSteve) {
        parent = GameObject::Create(isSteve ? "MainModule" : "MainAlexModule");
        model = CharacterModelBuilder::Build(parent->transform(), isSteve, "ModelRoot");
        steve = isSteve;
    }
    // Base mode: base meshes only. Overlay mode: overlay meshes and boxes too.
    void ShowOverlay(bool overlay) {
        for (int i = 0; i < 6; ++i) {
            model.cloth[i]->SetActive(overlay);
            model.boxes[i]->SetActive(overlay);
        }
    }
    const CharacterPartInfo& Part(std::string_view tag) const {
        return *CharacterModelLayout::FindPart(steve, tag);
    }

    // The world point on a face of a part's base or overlay box at (col, row) texture texels from the
    // top-left of the face's rectangle (1.5, 1.5 is the middle of its second texel on a 64-pixel
    // skin). The side faces are seen so from outside; the top and the bottom have their top row at
    // the back and their left column on the character's right. The overlay box is larger, so its
    // texels are stretched to cover it.
    Vector3 TexelPoint(const CharacterPartInfo& part, F face, bool cloth, float col, float row) const {
        const float grow = cloth ? part.clothGrowTexels : 0.0f;
        const Vector3 size = part.sizeTexels;
        const Vector3 half = size * 0.5f + Vector3(grow);
        const Vector3 stretch = (size + Vector3(2.0f * grow)) / size;
        const Vector3 c = part.centreTexels;
        const float y = c.y + half.y - row * stretch.y;
        const float x = c.x + half.x - col * stretch.x;  // the top's and the bottom's column
        const float z = c.z - half.z + row * stretch.z;  // the top's and the bottom's row
        Vector3 p(0.0f);
        switch (face) {
            case F::Front:
                p = {c.x + half.x - col * stretch.x, y, c.z + half.z};
                break;
            case F::Back:
                p = {c.x - half.x + col * stretch.x, y, c.z - half.z};
                break;
            case F::RightSide:
                p = {c.x + half.x, y, c.z - half.z + col * stretch.z};
                break;
            case F::LeftSide:
                p = {c.x - half.x, y, c.z + half.z - col * stretch.z};
                break;
            case F::Top:
                p = {x, c.y + half.y, z};
                break;
            case F::Bottom:
                p = {x, c.y - half.y, z};
                break;
        }
        return model.root->transform()->TransformPoint(p / CharacterModelLayout::kTexelsPerUnit);
    }
    bool CastAt(const Vector3& world, RaycastHit& hit) const {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        return Physics::Raycast(camera->ScreenPointToRay(Vector2(screen)), hit);
    }

    Camera* camera = nullptr;
    GameObject* parent = nullptr;
    CharacterModelObjects model;
    bool steve = true;
};

TEST_F(CharacterSceneTest, BuildsTheEighteenNamedObjectsWithTagsAndColliders) {
    for (bool isSteve : {true, false}) {
        Runtime::Reset(std::make_shared<FakeClock>());
        BuildModel(isSteve);
        const char* names[] = {"Renderer08", "Renderer09", "Renderer10",
                               "Renderer11", "Renderer12", "Renderer13"};
        const char* clothNames[] = {"Renderer14", "Renderer15", "Renderer16",
                                    "Renderer17", "Renderer18", "Renderer19"};
        const char* boxNames[] = {"BoxHead",    "BoxBody",    "BoxRightArm",
                                  "BoxLeftArm", "BoxLeftLeg", "BoxRightLeg"};
        const char* tags[] = {"Head", "Body", "RightArm", "LeftArm", "LeftLeg", "RightLeg"};
        ASSERT_EQ(model.root->transform()->parent(), parent->transform());
        EXPECT_EQ(model.root->transform()->childCount(), 18);
        for (int i = 0; i < 6; ++i) {
            for (GameObject* go : {model.base[i], model.cloth[i]}) {
                EXPECT_EQ(go->tag(), tags[i]) << go->name();
                EXPECT_NE(go->GetComponent<Renderer>(), nullptr) << go->name();
                EXPECT_NE(go->GetComponent<MeshCollider>(), nullptr) << go->name();
                EXPECT_EQ(go->transform()->parent(), model.root->transform());
            }
            EXPECT_EQ(model.base[i]->name(), names[i]);
            EXPECT_EQ(model.cloth[i]->name(), clothNames[i]);
            EXPECT_EQ(model.boxes[i]->name(), boxNames[i]);
            EXPECT_EQ(model.boxes[i]->GetComponent<Collider>(), nullptr) << boxNames[i];
            EXPECT_NE(model.boxes[i]->GetComponent<Renderer>(), nullptr) << boxNames[i];
            EXPECT_EQ(model.root->transform()->Find(names[i])->gameObject(), model.base[i]);
        }
    }
}

// At rest the whole character stands upright in the view, facing the camera, about two thirds of the
// window's height and centred; its right side (the "left" parts) shows on the viewer's left.
TEST_F(CharacterSceneTest, RestPoseFramesTheWholeCharacterUprightFacingTheViewer) {
    for (bool isSteve : {true, false}) {
        Runtime::Reset(std::make_shared<FakeClock>());
        Screen::SetSize(720, 1280);
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag(Camera::kMainCameraTag);
        camera = cameraObject->AddComponent<Camera>();
        BuildModel(isSteve);
        float minX = std::numeric_limits<float>::max(), maxX = -minX, minY = minX, maxY = -minX;
        for (const CharacterPartInfo& part : CharacterModelLayout::Parts(isSteve)) {
            const CharacterMeshData mesh = CharacterModelLayout::PartMesh(part, isSteve, true, 64);
            for (const Vector3& v : mesh.vertices) {
                const Vector3 s = camera->WorldToScreenPoint(model.root->transform()->TransformPoint(v));
                minX = std::min(minX, s.x), maxX = std::max(maxX, s.x);
                minY = std::min(minY, s.y), maxY = std::max(maxY, s.y);
            }
        }
        const float height = (maxY - minY) / 1280.0f;
        EXPECT_GT(height, 0.6f);
        EXPECT_LT(height, 0.75f);
        EXPECT_NEAR((maxY + minY) / 2.0f, 640.0f, 0.05f * 1280.0f) << "not centred vertically";
        EXPECT_NEAR((maxX + minX) / 2.0f, 360.0f, 1.0f) << "not centred horizontally";
        EXPECT_GT(minX, 0.0f);
        EXPECT_LT(maxX, 720.0f);
        // Upright: the head above the feet; facing: the character's right arm on the viewer's left.
        const Vector3 head = camera->WorldToScreenPoint(TexelPoint(Part("Head"), F::Front, false, 4, 4));
        const Vector3 leg = camera->WorldToScreenPoint(TexelPoint(Part("LeftLeg"), F::Front, false, 2, 6));
        const Vector3 rightArm =
            camera->WorldToScreenPoint(TexelPoint(Part("LeftArm"), F::Front, false, 1, 6));
        const Vector3 leftArm =
            camera->WorldToScreenPoint(TexelPoint(Part("RightArm"), F::Front, false, 1, 6));
        EXPECT_GT(head.y, leg.y);
        EXPECT_LT(rightArm.x, 360.0f);
        EXPECT_GT(leftArm.x, 360.0f);
        EXPECT_LT(
            camera->transform()->InverseTransformPoint(TexelPoint(Part("Head"), F::Front, false, 4, 4)).z,
            camera->transform()->InverseTransformPoint(TexelPoint(Part("Head"), F::Back, false, 4, 4)).z)
            << "the face is turned away";
    }
}

// A tap on a texel of the head's front at rest hits the head's base mesh at exactly that texel of
// FACE; in overlay mode the same tap hits the overlay mesh at the same texel of the hat.
TEST_F(CharacterSceneTest, TapOnTheFrontOfTheHeadHitsFaceOrHatTexel) {
    struct Case {
        bool isSteve;
        int size;
        float col, row;  // a point on the face in texels from its top-left as the viewer sees it
    };
    const Case cases[] = {{true, 64, 1.5f, 1.5f},    {true, 64, 6.5f, 5.5f},     {false, 64, 3.5f, 7.5f},
                          {true, 128, 0.25f, 0.25f}, {false, 128, 7.75f, 2.25f}, {false, 128, 4.25f, 4.75f}};
    for (const Case& c : cases) {
        Runtime::Reset(std::make_shared<FakeClock>());
        Screen::SetSize(720, 1280);
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag(Camera::kMainCameraTag);
        camera = cameraObject->AddComponent<Camera>();
        BuildModel(c.isSteve);
        const int ratio = c.size / 64;
        const std::string what = std::string(c.isSteve ? "classic " : "slim ") + std::to_string(c.size) +
                                 " at " + std::to_string(c.col) + "," + std::to_string(c.row);
        for (bool overlay : {false, true}) {
            ShowOverlay(overlay);
            RaycastHit hit;
            const Vector3 aim = TexelPoint(Part("Head"), F::Front, overlay, c.col, c.row);
            ASSERT_TRUE(CastAt(aim, hit)) << what;
            EXPECT_EQ(hit.gameObject, overlay ? model.cloth[0] : model.base[0]) << what;
            EXPECT_EQ(hit.gameObject->tag(), "Head");
            const SkinElement rect = (overlay ? SkinLayout::PartsClothTable(c.isSteve)
                                              : SkinLayout::PartsTable(c.isSteve))[SkinParts::FACE]
                                         .Scaled(ratio);
            const int px = static_cast<int>(hit.textureCoord.x * static_cast<float>(c.size));
            const int py = static_cast<int>(hit.textureCoord.y * static_cast<float>(c.size));
            // The face's left column (col 0) is the rectangle's left column; row 0 its top row.
            EXPECT_EQ(px, rect.GetX() + static_cast<int>(c.col * ratio))
                << what << (overlay ? " hat" : " face");
            EXPECT_EQ(py, rect.GetY() + rect.GetHeigth() - 1 - static_cast<int>(c.row * ratio))
                << what << (overlay ? " hat" : " face");
        }
    }
}

// Turning the root shows each face to the camera: the ray through the middle of a part's face then
// lands in that face's rectangle, for every part of both models.
TEST_F(CharacterSceneTest, TurnedModelShowsEachFaceOfEveryPart) {
    struct Turn {
        float pitch, yaw;
        F facing;
    };
    // Yaw 180 is the rest pose (front to the camera); yaw 90 turns the character's right side to it,
    // pitch 90 its top and pitch -90 its bottom.
    const Turn turns[] = {{0, 180, F::Front},    {0, 0, F::Back},   {0, 90, F::RightSide},
                          {0, 270, F::LeftSide}, {90, 180, F::Top}, {-90, 180, F::Bottom}};
    for (bool isSteve : {true, false}) {
        Runtime::Reset(std::make_shared<FakeClock>());
        Screen::SetSize(720, 1280);
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag(Camera::kMainCameraTag);
        camera = cameraObject->AddComponent<Camera>();
        BuildModel(isSteve);
        ShowOverlay(false);
        for (const Turn& t : turns) {
            model.root->transform()->SetLocalEulerAngles(Vector3(t.pitch, t.yaw, 0));
            for (const CharacterPartInfo& part : CharacterModelLayout::Parts(isSteve)) {
                // The arms hide the body's sides and the inner sides of the limbs: test the outer sides only.
                const bool innerArm = (part.tag == "LeftArm" && t.facing == F::LeftSide) ||
                                      (part.tag == "RightArm" && t.facing == F::RightSide);
                const bool innerLeg = (part.tag == "LeftLeg" && t.facing == F::LeftSide) ||
                                      (part.tag == "RightLeg" && t.facing == F::RightSide);
                const bool bodySide =
                    part.tag == "Body" && (t.facing == F::LeftSide || t.facing == F::RightSide);
                // The head covers the body's top, the body the legs' tops and the head's bottom, the
                // legs the body's bottom.
                const bool top = t.facing == F::Top;
                const bool bottom = t.facing == F::Bottom;
                const bool covered =
                    (top && (part.tag == "Body" || part.tag == "LeftLeg" || part.tag == "RightLeg")) ||
                    (bottom && (part.tag == "Head" || part.tag == "Body"));
                if (innerArm || innerLeg || bodySide || covered) continue;
                const bool across = t.facing == F::Front || t.facing == F::Back || top || bottom;
                const float w = across ? part.sizeTexels.x : part.sizeTexels.z;
                const float h = top || bottom ? part.sizeTexels.z : part.sizeTexels.y;
                // Seen from above or below, the head and the legs hide the inner half of a slim arm's
                // top and bottom: there aim at the outer quarter (columns run from the character's right).
                const float outward = part.centreTexels.x > 0.0f ? -1.0f : 1.0f;
                const float col = top || bottom ? w / 2 + outward * w / 4 : w / 2 - 0.25f;
                RaycastHit hit;
                const Vector3 aim = TexelPoint(part, t.facing, false, col, h / 2 - 0.25f);
                const std::string what = std::string(isSteve ? "classic " : "slim ") + std::string(part.tag) +
                                         " pitch " + std::to_string(t.pitch) + " yaw " +
                                         std::to_string(t.yaw);
                ASSERT_TRUE(CastAt(aim, hit)) << what;
                EXPECT_EQ(hit.gameObject->tag(), part.tag) << what;
                const SkinElement rect =
                    SkinLayout::PartsTable(isSteve)[part.faces[static_cast<int>(t.facing)]];
                const Vector2 texel = hit.textureCoord * 64.0f;
                EXPECT_GT(texel.x, rect.GetX()) << what;
                EXPECT_LT(texel.x, rect.GetX() + rect.GetWidth()) << what;
                EXPECT_GT(texel.y, rect.GetY()) << what;
                EXPECT_LT(texel.y, rect.GetY() + rect.GetHeigth()) << what;
            }
        }
    }
}

// The box shells of the overlay mode never stop a paint ray: with every part mesh hidden nothing is
// hit, and with the overlay shown no hit along a ray through the whole model is a box.
TEST_F(CharacterSceneTest, BoxObjectsNeverStopARay) {
    BuildModel(true);
    ShowOverlay(true);
    const Vector3 aim = TexelPoint(Part("Body"), F::Front, true, 2.5f, 5.5f);
    const Vector3 screen = camera->WorldToScreenPoint(aim);
    const Ray ray = camera->ScreenPointToRay(Vector2(screen));
    const auto hits = Physics::RaycastAll(ray);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject, model.cloth[1]);
    for (const RaycastHit& h : hits)
        EXPECT_NE(h.gameObject->name().rfind("Box", 0), 0u) << h.gameObject->name();
    for (int i = 0; i < 6; ++i) {
        model.base[i]->SetActive(false);
        model.cloth[i]->SetActive(false);
    }
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(ray, hit)) << "hit " << (hit.gameObject ? hit.gameObject->name() : "");
}

}  // namespace
