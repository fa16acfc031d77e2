/*
 * Checks the conversions between Euler angles in degrees and quaternions, and the builders and
 * interpolations around them. The convention is z first, then x, then y, and it is tested both
 * with hand-worked vectors and against matrices built independently. Since several angle triples
 * describe one rotation, reading back is judged by angles compared on the circle and by the
 * rotation they rebuild.
 */
#include "platform/math/Rotation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/math/Mathf.h"

namespace {

// The rotation built the slow way: explicit axis matrices multiplied as Ry * Rx * Rz.
glm::dmat3 referenceMatrix(glm::dvec3 deg) {
    const glm::dvec3 r = glm::radians(deg);
    const double cx = std::cos(r.x), sx = std::sin(r.x);
    const double cy = std::cos(r.y), sy = std::sin(r.y);
    const double cz = std::cos(r.z), sz = std::sin(r.z);
    // glm::dmat3 takes columns.
    const glm::dmat3 rx(glm::dvec3(1, 0, 0), glm::dvec3(0, cx, sx), glm::dvec3(0, -sx, cx));
    // With y = 90 the third column is (1, 0, 0), so forward +z turns to +x, the same sign as in
    // the table of turned axes below.
    const glm::dmat3 ry(glm::dvec3(cy, 0, -sy), glm::dvec3(0, 1, 0), glm::dvec3(sy, 0, cy));
    const glm::dmat3 rz(glm::dvec3(cz, sz, 0), glm::dvec3(-sz, cz, 0), glm::dvec3(0, 0, 1));
    // The rightmost matrix acts on a vector first, which gives the order z, x, y.
    return ry * rx * rz;
}

void expectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Angles compared on the circle, so 359.9999 and 0 are equal.
void expectSameAngles(Vector3 actual, Vector3 expected, float toleranceDegrees) {
    EXPECT_NEAR(Mathf::DeltaAngle(actual.x, expected.x), 0.0f, toleranceDegrees) << "x " << actual.x;
    EXPECT_NEAR(Mathf::DeltaAngle(actual.y, expected.y), 0.0f, toleranceDegrees) << "y " << actual.y;
    EXPECT_NEAR(Mathf::DeltaAngle(actual.z, expected.z), 0.0f, toleranceDegrees) << "z " << actual.z;
}

void expectInRange(Vector3 e) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(e[i], 0.0f);
        // -0.0f passes the >= 0 test above, so the sign bit is checked on its own.
        EXPECT_FALSE(std::signbit(e[i])) << "negative zero";
        EXPECT_LT(e[i], 360.0f);
    }
}

struct VectorCase {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

TEST(RotationTest, EulerTurnsAxesAsTheWorldConventionsSay) {
    // In the fifth row the x turn sends (0, 0, 1) to (0, -1, 0), which lies on the y axis, so the
    // yaw after it changes nothing. The opposite order would end at (1, 0, 0), so the row tells
    // the two orders apart.
    const std::vector<VectorCase> cases = {
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},    // yaw right: forward turns to the right
        {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},   // pitch down: forward turns to look down
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},    // roll: right turns to up
        {{90, 90, 0}, {1, 0, 0}, {0, 0, -1}},  // x first, then y about the fixed vertical
        {{90, 90, 0}, {0, 0, 1}, {0, -1, 0}},
        {{0, 90, 90}, {1, 0, 0}, {0, 1, 0}},  // z first: right goes up, then yaw leaves up alone
        {{0, 180, 0}, {0, 0, 1}, {0, 0, -1}},
        {{0, -90, 0}, {0, 0, 1}, {-1, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "euler " << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        expectNear(Rotation::Euler(c.euler.x, c.euler.y, c.euler.z) * c.input, c.expected, 1e-5f);
    }
}

TEST(RotationTest, EulerMatchesTheComposedAxisMatrices) {
    // Negative angles, angles beyond a full turn and a pitch of exactly -90 belong here: building
    // a quaternion has no singular case, only reading angles back has.
    const std::vector<glm::dvec3> angles = {
        {10, 20, 30}, {-45, 135, 60}, {89, -170, 5}, {200, 300, -400}, {0.5, 359.5, 180}, {-90, 45, 45},
    };
    for (const auto& a : angles) {
        SCOPED_TRACE(testing::Message() << a.x << "," << a.y << "," << a.z);
        // The reference is computed in double, so its own rounding stays far below the tolerance
        // of 1e-5.
        const glm::dmat3 expected = referenceMatrix(a);
        const glm::mat3 actual = glm::mat3_cast(Rotation::EulerToQuaternion(Vector3(a)));
        for (int col = 0; col < 3; ++col)
            for (int row = 0; row < 3; ++row) EXPECT_NEAR(actual[col][row], expected[col][row], 1e-5);
    }
}

// readBack names the same rotation as input, but may differ from it in all three angles.
struct EulerCase {
    Vector3 input;
    Vector3 readBack;
};

TEST(RotationTest, ReadsBackAnglesInZeroTo360) {
    // A pitch of 120 becomes 180 - 120 = 60, with y and z each turned by 180. At a pitch of 90, y
    // and z turn about the same axis and just their difference survives: (90, 30, 20) gives y = 30
    // - 20 = 10 with z = 0, and (90, -10, 20) gives -30, read as 330.
    const std::vector<EulerCase> cases = {
        {{0, 0, 0}, {0, 0, 0}},
        {{-90, 0, 0}, {270, 0, 0}},
        {{10, -30, -45}, {10, 330, 315}},
        {{370, 720, -370}, {10, 0, 350}},
        {{45, 200, 30}, {45, 200, 30}},
        {{0, 180, 0}, {0, 180, 0}},
        {{-0.0001f, -0.0001f, -0.0001f}, {0, 0, 0}},
        // Pitch beyond 90 is read back as the equivalent rotation with pitch in [-90, 90].
        {{120, 0, 0}, {60, 180, 180}},
        {{180, 0, 0}, {0, 180, 180}},
        // Near the gimbal the three angles still come back.
        {{89.9f, 30, 20}, {89.9f, 30, 20}},
        {{-89.9f, 30, 20}, {270.1f, 30, 20}},
        // At the gimbal the roll folds into y: y - z for +90, y + z for -90.
        {{90, 30, 0}, {90, 30, 0}},
        {{90, 30, 20}, {90, 10, 0}},
        {{-90, 30, 20}, {270, 50, 0}},
        {{90, -10, 20}, {90, 330, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "input " << c.input.x << "," << c.input.y << "," << c.input.z);
        const Vector3 back = Rotation::QuaternionToEuler(Rotation::EulerToQuaternion(c.input));
        expectInRange(back);
        // Comparing on the circle lets the input of -0.0001 come back as either 0 or 359.9999.
        expectSameAngles(back, c.readBack, 0.02f);
    }
}

// The grid includes pitches of exactly -90 and 90. The angles are not compared with the input,
// because a pitch beyond 90 comes back as another triple; the rotation rebuilt from them has to
// match.
TEST(RotationTest, ReadBackAnglesRebuildTheSameRotation) {
    for (float x = -180; x <= 180; x += 22.5f)
        for (float y = -360; y <= 360; y += 45)
            for (float z = -90; z <= 90; z += 30) {
                const Quaternion q = Rotation::Euler(x, y, z);
                const Vector3 back = Rotation::QuaternionToEuler(q);
                expectInRange(back);
                // The grid has 17 * 17 * 7 = 2023 points, so ASSERT ends the test at the first
                // mismatch.
                ASSERT_LT(Rotation::Angle(q, Rotation::EulerToQuaternion(back)), 0.05f)
                    << x << "," << y << "," << z << " -> " << back.x << "," << back.y << "," << back.z;
            }
}

TEST(RotationTest, ReadBackAcceptsUnnormalisedQuaternions) {
    // Scaling by 3 keeps the rotation meant but breaks the unit length that the usual conversion
    // formulas rely on.
    const Quaternion q = Rotation::Euler(20, 40, 60) * 3.0f;
    expectSameAngles(Rotation::QuaternionToEuler(q), {20, 40, 60}, 0.01f);
}

TEST(RotationTest, AngleAxisNormalisesTheAxisAndIgnoresAZeroAxis) {
    EXPECT_LT(Rotation::Angle(Rotation::AngleAxis(90, {0, 2, 0}), Rotation::Euler(0, 90, 0)), 0.01f);
    EXPECT_LT(Rotation::Angle(Rotation::AngleAxis(-30, {1, 0, 0}), Rotation::Euler(-30, 0, 0)), 0.01f);
    // A zero axis cannot be normalised without dividing by zero, so the result is exactly the
    // identity whatever the angle.
    EXPECT_EQ(Rotation::AngleAxis(45, {0, 0, 0}), Rotation::Identity());
}

TEST(RotationTest, LookRotationPointsForwardAndKeepsUp) {
    // Forward need not have unit length, as (0, 0, -3) shows. In the fourth and fifth rows it is
    // parallel to up, where the cross product of the two is zero and gives no sideways axis.
    const struct {
        Vector3 forward;
        Vector3 up;
    } cases[] = {{{1, 0, 0}, {0, 1, 0}}, {{0, 0, -3}, {0, 1, 0}}, {{1, 1, 1}, {0, 1, 0}},
                 {{0, 1, 0}, {0, 1, 0}}, {{0, -1, 0}, {0, 1, 0}}, {{0, 0, 1}, {1, 0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.forward.x << "," << c.forward.y << "," << c.forward.z);
        const Quaternion q = Rotation::LookRotation(c.forward, c.up);
        expectNear(q * Vector3(0, 0, 1), glm::normalize(c.forward), 1e-5f);
        const Vector3 up = q * Vector3(0, 1, 0);
        // The resulting up is at right angles to forward, so for (1, 1, 1) the requested up is
        // tilted and not copied.
        EXPECT_NEAR(glm::dot(up, glm::normalize(c.forward)), 0.0f, 1e-5f);
        // Unless up is parallel to forward, the new up leans towards the requested one.
        if (glm::length(glm::cross(c.forward, c.up)) > 0.0f) {
            EXPECT_GT(glm::dot(up, c.up), 0.0f);
        }
    }
    EXPECT_EQ(Rotation::LookRotation({0, 0, 0}), Rotation::Identity());
}

TEST(RotationTest, InterpolationsClampTAndTakeTheShorterArc) {
    const Quaternion a = Rotation::Identity();
    const Quaternion b = Rotation::Euler(0, 90, 0);
    // Halfway between two rotations Lerp and Slerp agree by symmetry, so the same 45 degrees can
    // be asked of both.
    for (auto interpolate : {&Rotation::Lerp, &Rotation::Slerp}) {
        EXPECT_LT(Rotation::Angle(interpolate(a, b, 0.5f), Rotation::Euler(0, 45, 0)), 0.01f);
        // -b is the same rotation as b, but blending towards it unchanged would go 270 degrees the
        // other way round and stand at -135 in the middle.
        EXPECT_LT(Rotation::Angle(interpolate(a, -b, 0.5f), Rotation::Euler(0, 45, 0)), 0.01f);
        EXPECT_LT(Rotation::Angle(interpolate(a, b, 2.0f), b), 0.01f);
        EXPECT_LT(Rotation::Angle(interpolate(a, b, -1.0f), a), 0.01f);
        // Blending components shortens a quaternion, so Lerp has to normalise its result.
        EXPECT_NEAR(glm::length(interpolate(a, b, 0.3f)), 1.0f, 1e-6f);
    }
    // Slerp keeps an even angular speed; a quarter of the way is a quarter of the angle.
    EXPECT_NEAR(Rotation::Angle(a, Rotation::Slerp(a, Rotation::Euler(0, 160, 0), 0.25f)), 40.0f, 0.01f);
}

}  // namespace
