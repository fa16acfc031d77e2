/*
 * Checks the arithmetic between local and world values, and which calls count as a change of the
 * scene. Most tests place a parent with a position, a turn and a scale, then read a child's world
 * values or set them and read them back. Expected numbers are worked out by hand and compared
 * within a tolerance, because the values pass through quaternions and matrices. The last test
 * compares the runtime's change counter before and after a setter.
 */
#include "RuntimeTestSupport.h"
#include "platform/math/Rotation.h"

namespace {

constexpr float kTol = 1e-4f;

void expectNear(const Vector3& actual, const Vector3& expected, float tol = kTol) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

// Same rotation: q and -q are equal rotations.
void expectSameRotation(const Quaternion& a, const Quaternion& b) {
    EXPECT_LT(Rotation::Angle(a, b), 0.01f);
}

}  // namespace

class TransformTest : public RuntimeTest {};

TEST_F(TransformTest, ChildWorldValuesFollowTheParent) {
    // Parent at (1, 2, 3), turned 90 degrees about y (x goes to -z), scaled 2.
    GameObject* parent = GameObject::Create("P");
    parent->transform()->SetLocalPosition(Vector3(1, 2, 3));
    parent->transform()->SetLocalEulerAngles(Vector3(0, 90, 0));
    parent->transform()->SetLocalScale(Vector3(2));
    GameObject* child = GameObject::Create("C", parent->transform());
    Transform* c = child->transform();
    c->SetLocalPosition(Vector3(1, 0, 0));
    c->SetLocalScale(Vector3(1, 3, 1));

    // Scale first, then turn, then move: (1, 0, 0) becomes (2, 0, 0), then (0, 0, -2), and adding
    // (1, 2, 3) gives (1, 2, 1).
    expectNear(c->position(), Vector3(1, 2, 1));
    // The scales multiply axis by axis: 2 * (1, 3, 1). The child has no turn of its own, so no
    // axes are mixed.
    expectNear(c->lossyScale(), Vector3(2, 6, 2));
    expectNear(c->eulerAngles(), Vector3(0, 90, 0));
    expectNear(c->forward(), Vector3(1, 0, 0));
    // (0, 1, 1) is scaled to (0, 2, 2), turned to (2, 2, 0) as z goes to x, and moved to (3, 4,
    // 3). The inverse call below must lead back to the start.
    expectNear(parent->transform()->TransformPoint(Vector3(0, 1, 1)), Vector3(3, 4, 3));
    // A direction is only turned and keeps its length. A vector is also scaled, hence -2 on the
    // next line, and neither is moved.
    expectNear(parent->transform()->TransformDirection(Vector3(1, 0, 0)), Vector3(0, 0, -1));
    expectNear(parent->transform()->TransformVector(Vector3(1, 0, 0)), Vector3(0, 0, -2));
    expectNear(parent->transform()->InverseTransformPoint(Vector3(3, 4, 3)), Vector3(0, 1, 1));
    expectNear(parent->transform()->InverseTransformDirection(Vector3(0, 0, -1)), Vector3(1, 0, 0));

    // The product must be the identity: ones where i equals j, zeros elsewhere.
    const Matrix4x4 product = c->localToWorldMatrix() * c->worldToLocalMatrix();
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(product[i][j], i == j ? 1.0f : 0.0f, kTol);
    }
    // Matrices are indexed by column first, so [3] is the translation column.
    expectNear(Vector3(c->localToWorldMatrix()[3]), c->position());
}

TEST_F(TransformTest, SettingWorldValuesUnderAParent) {
    GameObject* parent = GameObject::Create("P");
    parent->transform()->SetLocalPosition(Vector3(5, 0, 0));
    parent->transform()->SetLocalEulerAngles(Vector3(30, 45, 10));
    // Uneven scale together with a turn on three axes makes the conversion to local values depend
    // on undoing the steps in the right order. A mistake there would not cancel out as it could
    // with a plain parent.
    parent->transform()->SetLocalScale(Vector3(2, 1, 0.5f));
    Transform* c = GameObject::Create("C", parent->transform())->transform();

    c->SetPosition(Vector3(-1, 4, 2));
    expectNear(c->position(), Vector3(-1, 4, 2));
    c->SetEulerAngles(Vector3(10, 200, 0));
    expectNear(c->eulerAngles(), Vector3(10, 200, 0), 1e-3f);
    // One unit along the world's z takes z from 2 to 3, whatever the parent's turn and scale are.
    c->Translate(Vector3(0, 0, 1), Transform::Space::World);
    expectNear(c->position(), Vector3(-1, 4, 3));
}

TEST_F(TransformTest, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vector3 set, expected;
    };
    // Angles come back wrapped by whole turns: -45 as 315, 370 as 10, 720 as 0. At x = -90 the y
    // and z turns share one axis and many triples describe the same rotation, so the case fixes
    // the one that is read back: (270, 0, 0).
    const Case cases[] = {
        {{-90, 0, 0}, {270, 0, 0}},   {{0, -45, 0}, {0, 315, 0}},    {{0, 0, 720}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}}, {{0, 370, -10}, {0, 10, 350}}, {{45, 180, 90}, {45, 180, 90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.set.x << "," << c.set.y << "," << c.set.z);
        Transform* t = GameObject::Create("T")->transform();
        t->SetLocalEulerAngles(c.set);
        // Compares plain numbers without wrapping, so a result of 359.9999 where 0 is expected
        // fails although the rotation is nearly the same.
        expectNear(t->localEulerAngles(), c.expected, 1e-3f);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(t->localEulerAngles()[i], 0.0f);
            EXPECT_LT(t->localEulerAngles()[i], 360.0f);
        }
    }
}

TEST_F(TransformTest, RotateAboutOwnOrWorldAxes) {
    // Turned 90 degrees about z first, a turn about its own x differs from one about the world x.
    Transform* self = GameObject::Create("S")->transform();
    Transform* world = GameObject::Create("W")->transform();
    for (Transform* t : {self, world}) t->SetLocalEulerAngles(Vector3(0, 0, 90));
    self->Rotate(Vector3(90, 0, 0), Transform::Space::Self);
    world->Rotate(Vector3(90, 0, 0), Transform::Space::World);
    // A turn about the object's own axes is multiplied on the right, one about the world's axes on
    // the left. With the z turn already in place the two orders give different results.
    expectSameRotation(self->rotation(), Rotation::Euler(0, 0, 90) * Rotation::Euler(90, 0, 0));
    expectSameRotation(world->rotation(), Rotation::Euler(90, 0, 0) * Rotation::Euler(0, 0, 90));
    // A turn of 90 about world x takes forward (0, 0, 1) to (0, -1, 0); about its own x (world y after
    // the z turn) it takes forward to (1, 0, 0).
    expectNear(world->forward(), Vector3(0, -1, 0));
    expectNear(self->forward(), Vector3(1, 0, 0));
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalValues) {
    GameObject* parent = GameObject::Create("P");
    parent->transform()->SetLocalPosition(Vector3(10, 0, 0));
    parent->transform()->SetLocalEulerAngles(Vector3(0, 90, 0));
    parent->transform()->SetLocalScale(Vector3(2));

    // With the parent turned 90 and scaled 2, keeping world values needs a local yaw of 30 - 90 =
    // -60, read as 300, and a local scale of 4 / 2 = 2. Keeping local values gives a world yaw of
    // 30 + 90 = 120 and a scale of 4 * 2 = 8.
    for (bool stays : {true, false}) {
        SCOPED_TRACE(stays ? "world position stays" : "local values stay");
        Transform* t = GameObject::Create("T")->transform();
        t->SetLocalPosition(Vector3(1, 2, 3));
        t->SetLocalEulerAngles(Vector3(0, 30, 0));
        t->SetLocalScale(Vector3(4));
        t->SetParent(parent->transform(), stays);
        EXPECT_EQ(t->parent(), parent->transform());
        if (stays) {
            expectNear(t->position(), Vector3(1, 2, 3));
            expectNear(t->eulerAngles(), Vector3(0, 30, 0), 1e-3f);
            expectNear(t->lossyScale(), Vector3(4));
            expectNear(t->localEulerAngles(), Vector3(0, 300, 0), 1e-3f);
            expectNear(t->localScale(), Vector3(2));
        } else {
            expectNear(t->localPosition(), Vector3(1, 2, 3));
            expectNear(t->localEulerAngles(), Vector3(0, 30, 0), 1e-3f);
            expectNear(t->eulerAngles(), Vector3(0, 120, 0), 1e-3f);
            expectNear(t->lossyScale(), Vector3(8));
        }
        // Detaching makes the transform its own root, not a transform with a null root.
        t->SetParent(nullptr, true);
        EXPECT_EQ(t->parent(), nullptr);
        EXPECT_EQ(t->root(), t);
    }
}

// Placing an object where it already is, or showing what is shown, is no scene change; every
// setter with a new value is one.
TEST_F(TransformTest, OnlyRealChangesOfTransformsAndActivityAreSceneChanges) {
    // `same` sets a value the transform already has and must leave the counter alone. `changed`
    // sets a different one and must raise it.
    struct Case {
        const char* what;
        std::function<void(Transform&, Transform& other)> same;
        std::function<void(Transform&, Transform& other)> changed;
    };
    const Case cases[] = {
        {"local position", [](Transform& t, Transform&) { t.SetLocalPosition(t.localPosition()); },
         [](Transform& t, Transform&) { t.SetLocalPosition(t.localPosition() + Vector3(0, 0, 0.5f)); }},
        {"local rotation", [](Transform& t, Transform&) { t.SetLocalRotation(t.localRotation()); },
         [](Transform& t, Transform&) { t.SetLocalEulerAngles(Vector3(0, 10, 0)); }},
        {"the opposite quaternion", [](Transform& t, Transform&) { t.SetLocalRotation(-t.localRotation()); },
         [](Transform& t, Transform&) { t.Rotate(0, 0, 5); }},
        {"local euler angles", [](Transform& t, Transform&) { t.SetLocalEulerAngles(Vector3(30, 40, 50)); },
         [](Transform& t, Transform&) { t.SetLocalEulerAngles(Vector3(30, 40, 51)); }},
        {"local scale", [](Transform& t, Transform&) { t.SetLocalScale(t.localScale()); },
         [](Transform& t, Transform&) { t.SetLocalScale(Vector3(2)); }},
        {"world position of a root", [](Transform& t, Transform&) { t.SetPosition(t.position()); },
         [](Transform& t, Transform&) { t.Translate(Vector3(1, 0, 0)); }},
        {"parent", [](Transform& t, Transform&) { t.SetParent(t.parent()); },
         [](Transform& t, Transform& other) { t.SetParent(&other); }},
        {"activity", [](Transform& t, Transform&) { t.gameObject()->SetActive(true); },
         [](Transform& t, Transform&) { t.gameObject()->SetActive(false); }},
    };
    for (const Case& c : cases) {
        Transform& t = *GameObject::Create("T")->transform();
        Transform& other = *GameObject::Create("Other")->transform();
        // The "local euler angles" case relies on these numbers: its `same` sets exactly (30, 40,
        // 50). A turned start also makes the opposite quaternion a real test of equal rotations
        // with different components.
        t.SetLocalEulerAngles(Vector3(30, 40, 50));
        // Read after the objects are created and turned, so that this preparation is not counted.
        // One reading serves both checks, because `same` must not move the counter.
        const std::uint64_t before = Runtime::sceneChanges();
        c.same(t, other);
        EXPECT_EQ(Runtime::sceneChanges(), before) << c.what << ": set to its own value";
        c.changed(t, other);
        EXPECT_GT(Runtime::sceneChanges(), before) << c.what << ": a new value";
    }
}
