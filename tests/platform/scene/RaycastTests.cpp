/*
 * Casts rays through Physics into small scenes and checks what the hit reports: point, distance,
 * normal, uv, triangle and object. The scenes are built from quads and boxes by the SceneTest
 * helper, placed through their transforms, and then queried; no frame has to run between a change
 * and the cast that should see it. Parameterised tables cover uv positions, box faces and
 * parent/child transforms. Single tests cover hit order, activity, layers, back faces, damaged
 * meshes and the seams between neighbouring quads.
 */
#include <ostream>
#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "platform/math/Rotation.h"
#include "platform/scene/BoxCollider.h"

namespace {

// A 2 x 2 quad at z = 5 facing the origin; hit straight on from z = 0.
struct QuadUvCase {
    std::string name;
    Vector2 at;  // x, y of the ray
    bool hits;
    Vector2 uv;
};

void PrintTo(const QuadUvCase& c, std::ostream* os) {
    *os << c.name;
}

// SceneTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would bring in a second Test base and make the class
// ambiguous.
class QuadTextureCoord : public SceneTest, public ::testing::WithParamInterface<QuadUvCase> {};

TEST_P(QuadTextureCoord, ReportsInterpolatedUv) {
    const QuadUvCase& c = GetParam();
    GameObject* quad = MakeMeshObject("Quad", MeshPrimitives::Quad(Vector2(2, 2)));
    quad->transform()->SetPosition(Vector3(0, 0, 5));
    RaycastHit hit;
    ASSERT_EQ(Physics::Raycast(Ray(Vector3(c.at, 0), Vector3(0, 0, 1)), hit), c.hits);
    if (!c.hits) return;
    ExpectNear(hit.textureCoord, c.uv, 1e-5f, c.name);
    ExpectNear(hit.point, Vector3(c.at, 5), 1e-5f, c.name);
    EXPECT_NEAR(hit.distance, 5.0f, 1e-5f);
    ExpectNear(hit.normal, Vector3(0, 0, -1), 1e-5f, c.name);
    EXPECT_EQ(hit.gameObject, quad);
    EXPECT_EQ(hit.transform, quad->transform());
    EXPECT_EQ(hit.collider, quad->GetComponent<MeshCollider>());
    // Either of the quad's two triangles is accepted, because the centre lies on the diagonal they
    // share and the choice between them there is not part of the contract.
    EXPECT_GE(hit.triangleIndex, 0);
    EXPECT_LT(hit.triangleIndex, 2);
}

// The quad spans -1 to 1, so uv = at / 2 + 0.5: UpperLeft (-0.5, 0.5) gives (0.25, 0.75). Corners
// count as hits, while 1.01 is just past the edge. The names become part of the test names, so
// they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Scene, QuadTextureCoord,
                         ::testing::Values(QuadUvCase{"Centre", {0, 0}, true, {0.5f, 0.5f}},
                                           QuadUvCase{"UpperLeft", {-0.5f, 0.5f}, true, {0.25f, 0.75f}},
                                           QuadUvCase{"NearBottomRight", {0.9f, -0.9f}, true, {0.95f, 0.05f}},
                                           QuadUvCase{"TopRightCorner", {1, 1}, true, {1, 1}},
                                           QuadUvCase{"BottomLeftCorner", {-1, -1}, true, {0, 0}},
                                           QuadUvCase{"JustOutside", {1.01f, 0}, false, {0, 0}}),
                         [](const auto& info) { return info.param.name; });

// A quad whose uvs are one 8 x 8 rectangle of a 64-pixel skin: a hit maps to the texel below it.
TEST_F(SceneTest, HitOnSkinRectangleGivesItsTexel) {
    auto mesh = MeshPrimitives::Quad(Vector2(8, 8));
    const float s = 1.0f / 64.0f;
    // The uvs follow the quad's vertex order: bottom left, bottom right, top right, top left. A
    // different order would turn or mirror the rectangle.
    mesh->SetUVs(
        {Vector2(8 * s, 48 * s), Vector2(16 * s, 48 * s), Vector2(16 * s, 56 * s), Vector2(8 * s, 56 * s)});
    GameObject* face = MakeMeshObject("Face", mesh);
    face->transform()->SetPosition(Vector3(0, 0, 10));
    struct Case {
        Vector2 at;
        int x, y;
    };
    // Quad corners are at +-4; texel columns 8..15 left to right, rows 48..55 bottom to top.
    for (const Case& c :
         {Case{{-3.5f, -3.5f}, 8, 48}, Case{{3.5f, 3.5f}, 15, 55}, Case{{0.5f, -0.5f}, 12, 51}}) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(Ray(Vector3(c.at, 0), Vector3(0, 0, 1)), hit));
        // The sample points lie at half texels, so the cut to int cannot tip over a texel border.
        // For x = 0.5 the ray is 4.5 units from the left edge at -4, which gives 8 + 4.5 = 12.5
        // and column 12.
        EXPECT_EQ(static_cast<int>(hit.textureCoord.x * 64), c.x);
        EXPECT_EQ(static_cast<int>(hit.textureCoord.y * 64), c.y);
    }
}

// Rays from outside along each axis hit the near face of a unit box with the face's uv.
struct BoxFaceCase {
    std::string name;
    Vector3 origin;
    Vector3 direction;
    int face;  // MeshPrimitives::Box face order
    Vector2 uv;
};

void PrintTo(const BoxFaceCase& c, std::ostream* os) {
    *os << c.name;
}

class BoxFaces : public SceneTest, public ::testing::WithParamInterface<BoxFaceCase> {};

TEST_P(BoxFaces, NearFaceWithItsUv) {
    const BoxFaceCase& c = GetParam();
    MakeMeshObject("Box", MeshPrimitives::Box(Vector3(2)));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray(c.origin, c.direction), hit));
    // A box face consists of two consecutive triangles, so halving the index gives the face:
    // triangles 10 and 11 both belong to face 5.
    EXPECT_EQ(hit.triangleIndex / 2, c.face);
    ExpectNear(hit.textureCoord, c.uv, 1e-5f, c.name);
    ExpectNear(hit.normal, -c.direction, 1e-5f, c.name);
    // The rays start 5 units from the centre and the face lies 1 unit from it. A hit on the far
    // face would report 6.
    EXPECT_NEAR(hit.distance, 4.0f, 1e-5f);
}

// On Front, x = 0.5 on a face from -1 to 1 gives u = (0.5 + 1) / 2 = 0.75. Back is hit at the same
// x but seen from the other side, so its u is 1 - 0.75 = 0.25.
INSTANTIATE_TEST_SUITE_P(Scene, BoxFaces,
                         ::testing::Values(
                             // Seen from -z (the default camera side): u to the right (+x), v up.
                             BoxFaceCase{"Front", {0.5f, -0.5f, -5}, {0, 0, 1}, 5, {0.75f, 0.25f}},
                             // Seen from +z, the viewer's right is -x.
                             BoxFaceCase{"Back", {0.5f, -0.5f, 5}, {0, 0, -1}, 4, {0.25f, 0.25f}},
                             // Seen from +x, the viewer's right is +z.
                             BoxFaceCase{"PlusX", {5, 0.5f, 0.5f}, {-1, 0, 0}, 0, {0.75f, 0.75f}},
                             BoxFaceCase{"MinusX", {-5, 0.5f, 0.5f}, {1, 0, 0}, 1, {0.25f, 0.75f}},
                             BoxFaceCase{"Top", {0.5f, 5, 0.5f}, {0, -1, 0}, 2, {0.75f, 0.75f}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SceneTest, NearestHitFirstAndAllHitsSorted) {
    // Made far to near, so creation order is not distance order.
    GameObject* far = MakeMeshObject("Far", MeshPrimitives::Quad(Vector2(2)));
    far->transform()->SetPosition(Vector3(0, 0, 9));
    GameObject* mid = MakeMeshObject("Mid", MeshPrimitives::Quad(Vector2(2)));
    mid->transform()->SetPosition(Vector3(0, 0, 6));
    GameObject* near = MakeMeshObject("Near", MeshPrimitives::Quad(Vector2(2)));
    near->transform()->SetPosition(Vector3(0, 0, 3));
    const Ray ray(Vector3(0), Vector3(0, 0, 1));

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.gameObject, near);

    const std::vector<RaycastHit> all = Physics::RaycastAll(ray);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].gameObject, near);
    EXPECT_EQ(all[1].gameObject, mid);
    EXPECT_EQ(all[2].gameObject, far);

    // The limit 7 keeps the quads at 3 and 6 and drops the one at 9. The limit 2.5 ends before the
    // nearest quad.
    EXPECT_EQ(Physics::RaycastAll(ray, 7.0f).size(), 2u);
    ASSERT_FALSE(Physics::Raycast(ray, hit, 2.5f));
}

// Three quads stand behind one another at z = 2, 3 and 4. Taking out the front one each time must
// uncover the next, so the nearest hit shows exactly which colliders still take part.
TEST_F(SceneTest, OnlyEnabledCollidersOnActiveObjectsTakePart) {
    GameObject* overlay = MakeMeshObject("Overlay", MeshPrimitives::Quad(Vector2(2)));
    overlay->transform()->SetPosition(Vector3(0, 0, 2));
    GameObject* holder = GameObject::Create("Holder");
    GameObject* nested = MakeMeshObject("Nested", MeshPrimitives::Quad(Vector2(2)), holder->transform());
    nested->transform()->SetPosition(Vector3(0, 0, 3));
    GameObject* base = MakeMeshObject("Base", MeshPrimitives::Quad(Vector2(2)));
    base->transform()->SetPosition(Vector3(0, 0, 4));
    const Ray ray(Vector3(0), Vector3(0, 0, 1));
    // Uses a new hit for each call and turns a miss into null, so a result left from an earlier
    // cast cannot pass for a current one.
    auto nearest = [&ray]() -> GameObject* {
        RaycastHit hit;
        return Physics::Raycast(ray, hit) ? hit.gameObject : nullptr;
    };

    EXPECT_EQ(nearest(), overlay);
    overlay->SetActive(false);
    EXPECT_EQ(nearest(), nested);
    holder->SetActive(false);  // inactive through its parent
    EXPECT_EQ(nearest(), base);
    base->GetComponent<MeshCollider>()->SetEnabled(false);
    EXPECT_EQ(nearest(), nullptr);
    // The collider alone can still be asked.
    RaycastHit hit;
    // Enabled and active states are filters of the scene query. Asking the collider directly goes
    // past them and still finds the surface.
    EXPECT_TRUE(base->GetComponent<MeshCollider>()->Raycast(ray, hit, Physics::kInfinity));

    base->GetComponent<MeshCollider>()->SetEnabled(true);
    // Destroy takes the object out of queries at once, before any frame has run. The collider is
    // enabled again beforehand, so that the miss can be put down to Destroy and not to the
    // disabled state.
    Object::Destroy(base);
    EXPECT_EQ(nearest(), nullptr) << "an object being destroyed is out of the scene";
    Runtime::Frame();
    // The list is empty because the overlay and the holder were left inactive and the base is gone
    // after the frame. The base pointer must not be used from here on.
    EXPECT_TRUE(Physics::RaycastAll(ray).empty());
}

TEST_F(SceneTest, LayerMaskSelectsColliders) {
    GameObject* ignored = MakeMeshObject("Ignored", MeshPrimitives::Quad(Vector2(2)));
    ignored->transform()->SetPosition(Vector3(0, 0, 2));
    ignored->SetLayer(Physics::kIgnoreRaycastLayer);
    GameObject* other = MakeMeshObject("Other", MeshPrimitives::Quad(Vector2(2)));
    other->transform()->SetPosition(Vector3(0, 0, 3));
    other->SetLayer(8);
    const Ray ray(Vector3(0), Vector3(0, 0, 1));
    RaycastHit hit;
    // Without a mask argument the cast passes over the ignore layer, so the farther object wins
    // although the other one is in front.
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.gameObject, other);
    // The mask comes after the distance, so kInfinity has to be spelled out to reach it. With all
    // layers asked for, the object at z = 2 is the nearest again.
    ASSERT_TRUE(Physics::Raycast(ray, hit, Physics::kInfinity, Physics::kAllLayers));
    EXPECT_EQ(hit.gameObject, ignored);
    // A mask has one bit per layer number. Bit 5 selects a layer that neither object is on; the
    // second one would need 1 << 8.
    EXPECT_FALSE(Physics::Raycast(ray, hit, Physics::kInfinity, 1 << 5));
}

TEST_F(SceneTest, BackFacesAndRaysFromInside) {
    GameObject* box = MakeMeshObject("Box", MeshPrimitives::Box(Vector3(2)));
    (void)box;
    const Ray fromInside(Vector3(0), Vector3(0, 0, 1));
    RaycastHit hit;
    // From the centre of the box the ray meets faces from behind, and those are not hit by
    // default.
    EXPECT_FALSE(Physics::Raycast(fromInside, hit));
    // The setting is shared by all casts and outlives this test's objects; the fixture switches it
    // off again in TearDown.
    Physics::SetQueriesHitBackfaces(true);
    ASSERT_TRUE(Physics::Raycast(fromInside, hit));
    EXPECT_NEAR(hit.distance, 1.0f, 1e-5f);
    // The wall at z = 1 faces outwards, along +z. For a back-face hit the reported normal is
    // turned round, so it points against the ray.
    ExpectNear(hit.normal, Vector3(0, 0, -1), 1e-5f, "normal faces the ray");
}

// A quad under a parent: the hit point, uv and normal follow the world matrix.
struct TransformCase {
    std::string name;
    Vector3 parentPosition;
    Vector3 parentEuler;
    Vector3 parentScale;
    Vector3 childPosition;
    Vector3 childEuler;
    Vector3 childScale;
    Vector3 localPoint;  // on the unit quad
    Vector2 uv;
};

void PrintTo(const TransformCase& c, std::ostream* os) {
    *os << c.name;
}

// The table lists the point on the unit quad and its uv, and the test derives the ray from them.
// That way the expected uv stays local + 0.5 however the parent and child are placed.
class TransformedCollider : public SceneTest, public ::testing::WithParamInterface<TransformCase> {};

TEST_P(TransformedCollider, HitFollowsTheWorldMatrix) {
    const TransformCase& c = GetParam();
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetLocalPosition(c.parentPosition);
    parent->transform()->SetLocalEulerAngles(c.parentEuler);
    parent->transform()->SetLocalScale(c.parentScale);
    GameObject* quad = MakeMeshObject("Quad", MeshPrimitives::Quad(), parent->transform());
    quad->transform()->SetLocalPosition(c.childPosition);
    quad->transform()->SetLocalEulerAngles(c.childEuler);
    quad->transform()->SetLocalScale(c.childScale);

    const Transform* t = quad->transform();
    // In ScaledParent the child's offset -0.2 and the local point (-0.25, 0.25) are both scaled by
    // 21. The target is therefore x = -5.25, y = -4.2 + 5.25 = 1.05, z = 10.
    const Vector3 target = t->TransformPoint(c.localPoint);
    // The quad's outside (-z in its own frame) as a world direction.
    const Vector3 outside =
        glm::normalize(glm::transpose(glm::inverse(glm::mat3(t->localToWorldMatrix()))) * Vector3(0, 0, -1));
    // The ray starts 3 units in front of the target and runs back along the outside direction,
    // which has unit length, so the expected distance is 3 in world units whatever the scales are.
    const Ray ray(target + outside * 3.0f, -outside);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    ExpectNear(hit.point, target, 1e-4f, c.name);
    EXPECT_NEAR(hit.distance, 3.0f, 1e-4f);
    ExpectNear(hit.textureCoord, c.uv, 1e-4f, c.name);
    ExpectNear(hit.normal, outside, 1e-4f, c.name);
    // From the other side the quad is not seen.
    EXPECT_FALSE(Physics::Raycast(Ray(target - outside * 3.0f, outside), hit));
}

// TurnedParent is yawed by 180 degrees, so its child's offset of 0.5 * 3 = 1.5 points towards the
// origin and the quad stands at z = 8.5 with its front away from the origin. UnevenScale combines
// turned children with an uneven parent scale, which shears the quad.
INSTANTIATE_TEST_SUITE_P(Scene, TransformedCollider,
                         ::testing::Values(TransformCase{"Moved",
                                                         {1, 2, 3},
                                                         {0, 0, 0},
                                                         {1, 1, 1},
                                                         {0, 0, 4},
                                                         {0, 0, 0},
                                                         {1, 1, 1},
                                                         {0.25f, 0, 0},
                                                         {0.75f, 0.5f}},
                                           TransformCase{"ScaledParent",
                                                         {0, 0, 10},
                                                         {0, 0, 0},
                                                         {21, 21, 21},
                                                         {0, -0.2f, 0},
                                                         {0, 0, 0},
                                                         {1, 1, 1},
                                                         {-0.25f, 0.25f, 0},
                                                         {0.25f, 0.75f}},
                                           TransformCase{"TurnedParent",
                                                         {0, 0, 10},
                                                         {0, 180, 0},
                                                         {3, 3, 3},
                                                         {0, 0, 0.5f},
                                                         {0, 0, 0},
                                                         {1, 1, 1},
                                                         {0.4f, -0.4f, 0},
                                                         {0.9f, 0.1f}},
                                           TransformCase{"PitchedAndYawed",
                                                         {0, -1, 29},
                                                         {30, 0, 0},
                                                         {1, 1, 1},
                                                         {0, 0, 0},
                                                         {0, 135, 0},
                                                         {21, 21, 21},
                                                         {0.1f, 0.3f, 0},
                                                         {0.6f, 0.8f}},
                                           TransformCase{"UnevenScale",
                                                         {0, 0, 5},
                                                         {0, 0, 90},
                                                         {2, 0.5f, 1},
                                                         {0, 0, 0},
                                                         {10, 20, 30},
                                                         {1, 3, 1},
                                                         {-0.3f, 0.45f, 0},
                                                         {0.2f, 0.95f}},
                                           TransformCase{"MirroredX",
                                                         {0, 0, 5},
                                                         {0, 0, 0},
                                                         {-1, 1, 1},
                                                         {0, 0, 0},
                                                         {0, 0, 0},
                                                         {1, 1, 1},
                                                         {0.25f, 0.25f, 0},
                                                         {0.75f, 0.75f}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SceneTest, ColliderTakesTheMeshOfItsObject) {
    auto mesh = MeshPrimitives::Quad();
    GameObject* go = GameObject::Create("Cell");
    go->AddComponent<MeshFilter>(mesh);
    auto* collider = go->AddComponent<MeshCollider>();
    // No mesh was given to the collider; it picks up the one held by the MeshFilter on the same
    // object.
    EXPECT_EQ(collider->sharedMesh(), mesh);
    // Changes of the mesh take effect at the next cast.
    go->transform()->SetPosition(Vector3(0, 0, 1));
    RaycastHit hit;
    const Ray ray(Vector3(0.9f, 0, 0), Vector3(0, 0, 1));
    // The unit quad reaches only to x = 0.5, so a ray at 0.9 misses. The new vertices reach to 1
    // and the same ray then hits, without touching the collider. Anything cached from the old
    // vertices must be renewed by then.
    EXPECT_FALSE(Physics::Raycast(ray, hit));
    mesh->SetVertices({Vector3(-1, -1, 0), Vector3(1, -1, 0), Vector3(1, 1, 0), Vector3(-1, 1, 0)});
    EXPECT_TRUE(Physics::Raycast(ray, hit));
}

TEST_F(SceneTest, BrokenMeshesAreNotHit) {
    GameObject* go = MakeMeshObject("Broken", MeshPrimitives::Quad());
    go->transform()->SetPosition(Vector3(0, 0, 1));
    auto mesh = go->GetComponent<MeshFilter>()->sharedMesh();
    const Ray ray(Vector3(0), Vector3(0, 0, 1));
    RaycastHit hit;
    // The hit on the intact mesh comes first, so the misses that follow are due to the damage and
    // not to a badly aimed ray.
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    mesh->SetVertices({Vector3(0), Vector3(1, 0, 0)});  // the triangles now point past the end
    EXPECT_FALSE(Physics::Raycast(ray, hit));
    go->GetComponent<MeshCollider>()->SetSharedMesh(nullptr);
    EXPECT_FALSE(Physics::Raycast(ray, hit));
    // A collapsed object (scale 0) has no surface.
    GameObject* flat = MakeMeshObject("Flat", MeshPrimitives::Quad());
    flat->transform()->SetPosition(Vector3(0, 0, 2));
    // A zero scale makes the world matrix singular, so it has no inverse to take the ray into the
    // object's frame. The cast must report a miss instead of a hit with unusable numbers.
    flat->transform()->SetLocalScale(Vector3(1, 0, 1));
    EXPECT_FALSE(Physics::Raycast(ray, hit));
    EXPECT_FALSE(Physics::Raycast(Ray(Vector3(0), Vector3(0)), hit)) << "a zero direction hits nothing";
}

TEST_F(SceneTest, BoxColliderReportsEntryFaceWithoutUv) {
    GameObject* go = GameObject::Create("Box");
    go->AddComponent<BoxCollider>(Vector3(0), Vector3(2, 2, 2));
    go->transform()->SetPosition(Vector3(0, 0, 5));
    // The quarter turn maps the cube onto itself, so the distance stays 5 - 1 = 4. The entry face
    // is now one of the collider's own x faces, which shows that the normal is reported in world
    // space.
    go->transform()->SetLocalEulerAngles(Vector3(0, 90, 0));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray(Vector3(0.5f, 0.5f, 0), Vector3(0, 0, 1)), hit));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-5f);
    ExpectNear(hit.normal, Vector3(0, 0, -1), 1e-5f, "entry face");
    // A box collider has no triangles and no uvs, so the index is -1 and the coordinate is zero.
    // Code that reads the texture coordinate can tell this case by the index.
    EXPECT_EQ(hit.triangleIndex, -1);
    EXPECT_EQ(hit.textureCoord, Vector2(0));
    EXPECT_FALSE(Physics::Raycast(Ray(Vector3(0, 0, 5), Vector3(0, 0, 1)), hit)) << "from inside";
}

}  // namespace

namespace {

// The flat editor's grid: neighbouring cells are separate quads. A ray through a shared edge or
// corner must hit one of them, with a texture coordinate inside 0..1.
TEST_F(SceneTest, RaysThroughSharedCellEdgesAlwaysHit) {
    GameObject* holder = GameObject::Create("PlaneParent");
    holder->transform()->SetLocalScale(Vector3(1.2f));
    GameObject* layer = GameObject::Create("PixelParent", holder->transform());
    layer->transform()->SetLocalPosition(Vector3(0, 0, 10));
    const float pitch = 0.2f;
    const int cells = 6;
    for (int i = 0; i < cells; ++i) {
        for (int j = 0; j < cells; ++j) {
            GameObject* cell = MakeMeshObject("Pixel", MeshPrimitives::Quad(), layer->transform());
            // Six cells of pitch 0.2 are centred on the parent, with centres from -0.5 to 0.5.
            // Neighbours compute their common edge from different matrices, so rounding may place
            // it slightly differently for the two.
            cell->transform()->SetLocalPosition(Vector3((i - 2.5f) * pitch, (j - 2.5f) * pitch, 0));
            cell->transform()->SetLocalScale(Vector3(pitch, pitch, 1));
        }
    }
    int checked = 0;
    // Every corner and edge midpoint strictly inside the grid, in world units.
    for (int a = 1; a < cells * 2; ++a) {
        for (int b = 1; b < cells * 2; ++b) {
            // One step of a or b is half a cell: 0.2 * 0.5 * 1.2 = 0.12 in world units. Even
            // values lie on edges between cells and odd ones on cell centre lines; a = 2 gives x =
            // -0.48, the first inner edge. The depth is the layer's 10 times the holder's scale
            // 1.2.
            const Vector3 target((a - cells) * pitch * 0.5f * 1.2f, (b - cells) * pitch * 0.5f * 1.2f, 12);
            RaycastHit hit;
            // The target doubles as the direction, since the ray starts at the origin. Most rays
            // therefore meet the grid at a slant, where rounding differs from a straight hit.
            ASSERT_TRUE(Physics::Raycast(Ray(Vector3(0), target), hit)) << a << "," << b;
            EXPECT_GE(hit.textureCoord.x, 0.0f);
            EXPECT_LE(hit.textureCoord.x, 1.0f);
            EXPECT_GE(hit.textureCoord.y, 0.0f);
            EXPECT_LE(hit.textureCoord.y, 1.0f);
            ++checked;
        }
    }
    // Both loops run from 1 to 11, so 11 * 11 points must have been cast. The count catches loop
    // bounds that were changed by mistake.
    EXPECT_EQ(checked, 121);
}

}  // namespace
