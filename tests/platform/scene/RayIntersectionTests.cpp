/*
 * Checks the bare ray formulas for a triangle and an axis-aligned box, without any scene objects.
 * Two tables of named cases feed one parameterised test each: the test compares the hit flag first
 * and looks at the output values only when a hit is expected, so the numbers in a missing case are
 * placeholders.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/scene/RayIntersection.h"

namespace {

// Triangle in the z = 0 plane, front towards -z (cross(b - a, c - a) = -z).
const Vector3 kA{0, 0, 0};
const Vector3 kB{0, 1, 0};
const Vector3 kC{1, 0, 0};

struct TriangleCase {
    std::string name;
    Vector3 origin;
    Vector3 direction;
    bool frontOnly;
    bool hits;
    // Counted in lengths of the direction vector, which need not be normalised.
    float t;
    float u;  // weight of b
    float v;  // weight of c
};

// GoogleTest finds this overload by argument type and prints the name in failure messages instead
// of the raw bytes of the struct.
void PrintTo(const TriangleCase& c, std::ostream* os) {
    *os << c.name;
}

class TriangleRay : public ::testing::TestWithParam<TriangleCase> {};

TEST_P(TriangleRay, HitsWhereExpected) {
    const TriangleCase& c = GetParam();
    RayIntersection::TriangleHit hit;
    ASSERT_EQ(RayIntersection::Triangle(c.origin, c.direction, kA, kB, kC, c.frontOnly, hit), c.hits);
    if (!c.hits) return;
    EXPECT_NEAR(hit.t, c.t, 1e-5f);
    EXPECT_NEAR(hit.u, c.u, 1e-5f);
    EXPECT_NEAR(hit.v, c.v, 1e-5f);
}

// In DirectionLengthScalesT the ray needs 2 units to reach z = 0 but moves 2 per step of t, so t
// is 1. The hit point (0.25, 0.5) is 0.5 * kB + 0.25 * kC, hence u = 0.5 and v = 0.25.
INSTANTIATE_TEST_SUITE_P(
    Scene, TriangleRay,
    ::testing::Values(
        TriangleCase{"FrontInside", {0.25f, 0.25f, -2}, {0, 0, 1}, true, true, 2, 0.25f, 0.25f},
        TriangleCase{"DirectionLengthScalesT", {0.25f, 0.5f, -2}, {0, 0, 2}, true, true, 1, 0.5f, 0.25f},
        TriangleCase{"CornerCounts", {0, 1, -1}, {0, 0, 1}, true, true, 1, 1, 0},
        TriangleCase{"EdgeCounts", {0.5f, 0.5f, -1}, {0, 0, 1}, true, true, 1, 0.5f, 0.5f},
        TriangleCase{"OutsideEdge", {0.6f, 0.6f, -1}, {0, 0, 1}, true, false, 0, 0, 0},
        TriangleCase{"BackCulled", {0.25f, 0.25f, 2}, {0, 0, -1}, true, false, 0, 0, 0},
        TriangleCase{"BackAllowed", {0.25f, 0.25f, 2}, {0, 0, -1}, false, true, 2, 0.25f, 0.25f},
        TriangleCase{"BehindOrigin", {0.25f, 0.25f, 1}, {0, 0, 1}, false, false, 0, 0, 0},
        TriangleCase{"Parallel", {0.25f, 0.25f, -1}, {1, 0, 0}, false, false, 0, 0, 0},
        TriangleCase{"ZeroDirection", {0.25f, 0.25f, -1}, {0, 0, 0}, false, false, 0, 0, 0}),
    [](const auto& info) { return info.param.name; });

struct BoxCase {
    std::string name;
    Vector3 origin;
    Vector3 direction;
    float tMax;
    bool hits;
    float enter;
    float exit;
};

void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << c.name;
}

class BoxRay : public ::testing::TestWithParam<BoxCase> {};

TEST_P(BoxRay, ClipsToTheBox) {
    const BoxCase& c = GetParam();
    float enter = -1, exit = -1;
    ASSERT_EQ(RayIntersection::Box(c.origin, c.direction, Vector3(-1), Vector3(1), 0.0f, c.tMax, enter, exit),
              c.hits);
    if (!c.hits) return;
    EXPECT_FLOAT_EQ(enter, c.enter);
    EXPECT_FLOAT_EQ(exit, c.exit);
}

// Through starts at z = -5 and meets the planes z = -1 and z = 1 at t = 4 and 6. TooShort is the
// same ray with tMax 3, which ends before the entry at 4. FromInside would enter at t = -1, but
// the lower limit 0 passed by the test clips that to 0.
INSTANTIATE_TEST_SUITE_P(Scene, BoxRay,
                         ::testing::Values(BoxCase{"Through", {0, 0, -5}, {0, 0, 1}, 100, true, 4, 6},
                                           BoxCase{"FromInside", {0, 0, 0}, {1, 0, 0}, 100, true, 0, 1},
                                           BoxCase{"Beside", {2, 0, -5}, {0, 0, 1}, 100, false, 0, 0},
                                           BoxCase{"TooShort", {0, 0, -5}, {0, 0, 1}, 3, false, 0, 0},
                                           BoxCase{"AwayFromIt", {0, 0, -5}, {0, 0, -1}, 100, false, 0, 0},
                                           BoxCase{"Diagonal", {-3, -3, 0}, {1, 1, 0}, 100, true, 2, 4}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
