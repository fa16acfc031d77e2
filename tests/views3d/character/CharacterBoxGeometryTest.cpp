#include "views3d/CharacterBoxGeometry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/SkinLayout.h"
#include "engine/SkinTools.h"
#include "views3d/CharacterModelLayout.h"

namespace {

using F = CharacterBoxFace;

// Corners of a face in the mesh's order: bottom-left, bottom-right, top-right, top-left texel corners.
enum Corner { BL = 0, BR = 1, TR = 2, TL = 3 };

struct ModelCase {
    bool isSteve;
    int size;
    std::string label() const { return std::string(isSteve ? "classic" : "slim") + std::to_string(size); }
};
constexpr ModelCase kModels[] = {{true, 64}, {false, 64}, {true, 128}, {false, 128}};

Vector3 corner(const CharacterMeshData& mesh, F face, Corner c) {
    return mesh.vertices[static_cast<int>(face) * 4 + c];
}
Vector2 uvAt(const CharacterMeshData& mesh, F face, Corner c) {
    return mesh.uv[static_cast<int>(face) * 4 + c];
}

void expectNear(const Vector3& a, const Vector3& b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-5f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-5f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-5f) << what;
}

// Where the texel corner at the face rectangle's top-left must lie on the box, as signs along the
// model axes (x: character's right, y: up, z: front); 0 means "anywhere along this axis".
struct OrientationCase {
    F face;
    Vector3 outward;
    Vector3 topLeftCorner;      // the texture rectangle's top-left corner
    Vector3 bottomRightCorner;  // and its bottom-right corner
};
constexpr OrientationCase kOrientation[] = {
    // Side faces upright; seen from outside the texture's left edge is the one a viewer sees on the left.
    {F::RightSide, {1, 0, 0}, {1, 1, -1}, {1, -1, 1}},
    // The front's left column is on the character's right.
    {F::Front, {0, 0, 1}, {1, 1, 1}, {-1, -1, 1}},
    {F::LeftSide, {-1, 0, 0}, {-1, 1, 1}, {-1, -1, -1}},
    {F::Back, {0, 0, -1}, {-1, 1, -1}, {1, -1, -1}},
    // Top: the bottom row (next to the front rectangle) on the front edge, left column on the right.
    {F::Top, {0, 1, 0}, {1, 1, -1}, {-1, 1, 1}},
    // Bottom: the same layout as the top.
    {F::Bottom, {0, -1, 0}, {1, -1, -1}, {-1, -1, 1}},
};

TEST(CharacterBoxGeometry, EveryFaceCornerLiesWhereItsTexelCornerBelongs) {
    const Vector3 centre(3, -2, 1);
    const Vector3 size(4, 12, 6);
    std::array<SkinElement, 6> rects{};
    for (int f = 0; f < 6; ++f) rects[f] = SkinElement("", 8 * f, 10, 4, 12);
    const CharacterMeshData mesh = CharacterBoxGeometry::Build(centre, size, rects, 64);
    ASSERT_EQ(mesh.vertices.size(), 24u);
    ASSERT_EQ(mesh.triangles.size(), 36u);
    for (const OrientationCase& c : kOrientation) {
        const std::string what = "face " + std::to_string(static_cast<int>(c.face));
        const SkinElement& r = rects[static_cast<int>(c.face)];
        // Find the corners by their texture coordinates, not by the mesh's own corner order.
        int seen = 0;
        for (int i = 0; i < 4; ++i) {
            const Vector2 uv = uvAt(mesh, c.face, static_cast<Corner>(i));
            const Vector3 signs = glm::sign(corner(mesh, c.face, static_cast<Corner>(i)) - centre);
            if (uv == Vector2(r.GetX() / 64.0f, (r.GetY() + r.GetHeigth()) / 64.0f)) {
                expectNear(signs, c.topLeftCorner, what + " top-left");
                ++seen;
            } else if (uv == Vector2((r.GetX() + r.GetWidth()) / 64.0f, r.GetY() / 64.0f)) {
                expectNear(signs, c.bottomRightCorner, what + " bottom-right");
                ++seen;
            }
        }
        EXPECT_EQ(seen, 2) << what;
        EXPECT_EQ(CharacterBoxGeometry::Normal(c.face), c.outward) << what;
    }
}

TEST(CharacterBoxGeometry, UvCornersSpanTheFaceRectangle) {
    std::array<SkinElement, 6> rects{};
    for (int f = 0; f < 6; ++f) rects[f] = SkinElement("", 16 * f, 96, 16, 24);
    const CharacterMeshData mesh = CharacterBoxGeometry::Build(Vector3(0), Vector3(1), rects, 128);
    for (int f = 0; f < 6; ++f) {
        const F face = static_cast<F>(f);
        const SkinElement& r = rects[f];
        EXPECT_EQ(uvAt(mesh, face, BL) * 128.0f, Vector2(r.GetX(), r.GetY()));
        EXPECT_EQ(uvAt(mesh, face, BR) * 128.0f, Vector2(r.GetX() + r.GetWidth(), r.GetY()));
        EXPECT_EQ(uvAt(mesh, face, TR) * 128.0f, Vector2(r.GetX() + r.GetWidth(), r.GetY() + r.GetHeigth()));
        EXPECT_EQ(uvAt(mesh, face, TL) * 128.0f, Vector2(r.GetX(), r.GetY() + r.GetHeigth()));
    }
}

// The strip wraps the box without a seam: each side face's right edge is the next one's left edge,
// and the top's and the bottom's front rows lie on the front's top and bottom edges.
TEST(CharacterBoxGeometry, StripTopAndBottomJoinTheFrontWithoutSeams) {
    std::array<SkinElement, 6> rects{};
    const CharacterMeshData mesh =
        CharacterBoxGeometry::Build(Vector3(1, 2, 3), Vector3(3, 12, 4), rects, 64);
    const F strip[] = {F::RightSide, F::Front, F::LeftSide, F::Back};
    for (int i = 0; i < 4; ++i) {
        const F a = strip[i];
        const F b = strip[(i + 1) % 4];
        const std::string what = "strip " + std::to_string(i);
        expectNear(corner(mesh, a, BR), corner(mesh, b, BL), what);
        expectNear(corner(mesh, a, TR), corner(mesh, b, TL), what);
    }
    expectNear(corner(mesh, F::Top, BL), corner(mesh, F::Front, TL), "top front row, right end");
    expectNear(corner(mesh, F::Top, BR), corner(mesh, F::Front, TR), "top front row, left end");
    expectNear(corner(mesh, F::Top, TL), corner(mesh, F::RightSide, TL), "top left column at the right side");
    expectNear(corner(mesh, F::Bottom, BL), corner(mesh, F::Front, BL), "bottom front row");
    expectNear(corner(mesh, F::Bottom, BR), corner(mesh, F::Front, BR), "bottom front row");
    expectNear(corner(mesh, F::Bottom, TL), corner(mesh, F::RightSide, BL), "bottom left column");
}

TEST(CharacterBoxGeometry, TrianglesFaceOutwardAndCoverEachFaceOnce) {
    const Vector3 centre(0.5f, 1, -2);
    const CharacterMeshData mesh = CharacterBoxGeometry::Build(centre, Vector3(8, 12, 4), {}, 64);
    ASSERT_EQ(mesh.triangles.size(), 36u);
    for (std::size_t t = 0; t < mesh.triangles.size(); t += 3) {
        const Vector3 a = mesh.vertices[mesh.triangles[t]];
        const Vector3 b = mesh.vertices[mesh.triangles[t + 1]];
        const Vector3 c = mesh.vertices[mesh.triangles[t + 2]];
        const Vector3 n = glm::cross(b - a, c - a);
        const int face = mesh.triangles[t] / 4;
        EXPECT_EQ(mesh.triangles[t + 1] / 4, face);
        EXPECT_EQ(mesh.triangles[t + 2] / 4, face);
        EXPECT_GT(glm::dot(n, (a + b + c) / 3.0f - centre), 0.0f) << "triangle " << t / 3 << " winds inward";
        // Two triangles of a face together cover its whole area.
        const Vector3 half = Vector3(8, 12, 4) * 0.5f;
        const Vector3 normal = CharacterBoxGeometry::Normal(static_cast<F>(face));
        const float faceArea =
            4.0f * glm::dot(glm::abs(normal), Vector3(half.y * half.z, half.x * half.z, half.x * half.y));
        EXPECT_NEAR(glm::length(n), faceArea, 1e-4f) << "triangle " << t / 3;
    }
}

// The model's boxes in the game's proportions, the overlay 0.5 texel (head) or 0.25 larger per side,
// and where overlays meet a hair more by rank (body 0.06, arms 0.04, right leg 0.02).
TEST(CharacterModelLayout, BoxesHaveTheGameProportionsAndOverlayMargins) {
    struct Expect {
        std::string_view tag;
        Vector3 classic, slim;
        float grow;
    };
    const Expect table[] = {
        {"Head", {8, 8, 8}, {8, 8, 8}, 0.5f},        {"Body", {8, 12, 4}, {8, 12, 4}, 0.31f},
        {"RightArm", {4, 12, 4}, {3, 12, 4}, 0.29f}, {"LeftArm", {4, 12, 4}, {3, 12, 4}, 0.29f},
        {"LeftLeg", {4, 12, 4}, {4, 12, 4}, 0.25f},  {"RightLeg", {4, 12, 4}, {4, 12, 4}, 0.27f},
    };
    for (bool isSteve : {true, false}) {
        ASSERT_EQ(CharacterModelLayout::Parts(isSteve).size(), 6u);
        for (const Expect& e : table) {
            const CharacterPartInfo* part = CharacterModelLayout::FindPart(isSteve, e.tag);
            ASSERT_NE(part, nullptr) << e.tag;
            const Vector3 base =
                CharacterModelLayout::Size(*part, false) * CharacterModelLayout::kTexelsPerUnit;
            const Vector3 cloth =
                CharacterModelLayout::Size(*part, true) * CharacterModelLayout::kTexelsPerUnit;
            expectNear(base, isSteve ? e.classic : e.slim, std::string(e.tag));
            expectNear(cloth - base, Vector3(2 * e.grow), std::string(e.tag) + " overlay");
        }
    }
    EXPECT_EQ(CharacterModelLayout::FindPart(true, "Tail"), nullptr);
}

// Where two overlay boxes meet, a face of one would lie in the plane of a face of the other at the
// game's margins, and the two would flicker in turn there. Every such pair of faces lies apart,
// the higher-ranked box outside: the body over the arms, the arms over the legs, the right leg
// over the left, so one wins at every angle.
TEST(CharacterModelLayout, WhereOverlaysMeetOneLiesClearlyOutsideTheOther) {
    const auto gameMargin = [](const CharacterPartInfo& p) { return p.tag == "Head" ? 0.5f : 0.25f; };
    const auto rank = [](std::string_view tag) {
        if (tag == "Body") return 3;
        if (tag == "RightArm" || tag == "LeftArm") return 2;
        if (tag == "RightLeg") return 1;
        return 0;
    };
    for (bool isSteve : {true, false}) {
        const auto parts = CharacterModelLayout::Parts(isSteve);
        int sharedPlanes = 0;
        for (const CharacterPartInfo& a : parts) {
            for (const CharacterPartInfo& b : parts) {
                if (a.tag >= b.tag) continue;
                const Vector3 ha = a.sizeTexels * 0.5f + Vector3(gameMargin(a));
                const Vector3 hb = b.sizeTexels * 0.5f + Vector3(gameMargin(b));
                const Vector3 gap = glm::abs(a.centreTexels - b.centreTexels) - (ha + hb);
                if (gap.x >= 0.0f || gap.y >= 0.0f || gap.z >= 0.0f) continue;  // the overlays do not meet
                for (int axis = 0; axis < 3; ++axis) {
                    for (float side : {-1.0f, 1.0f}) {
                        const float faceA = a.centreTexels[axis] + side * ha[axis];
                        const float faceB = b.centreTexels[axis] + side * hb[axis];
                        if (std::abs(faceA - faceB) > 1e-4f) continue;
                        ++sharedPlanes;
                        const float outA = side * (a.centreTexels[axis] +
                                                   side * (a.sizeTexels[axis] * 0.5f + a.clothGrowTexels));
                        const float outB = side * (b.centreTexels[axis] +
                                                   side * (b.sizeTexels[axis] * 0.5f + b.clothGrowTexels));
                        const std::string what = std::string(a.tag) + "/" + std::string(b.tag) + " axis " +
                                                 std::to_string(axis) + (side > 0 ? " +" : " -");
                        EXPECT_GE(std::abs(outA - outB), 0.015f) << what;
                        EXPECT_NE(rank(a.tag), rank(b.tag)) << what;
                        EXPECT_EQ(outA > outB, rank(a.tag) > rank(b.tag)) << what;
                    }
                }
            }
        }
        // Body and arms, body and legs, the legs, arms and legs: planes shared at the game's margins.
        EXPECT_GE(sharedPlanes, 8) << (isSteve ? "classic" : "slim");
    }
}

// The boxes stack into one figure: legs under the body, head on it, arms beside it, touching.
TEST(CharacterModelLayout, BoxesTouchWithoutOverlapping) {
    for (bool isSteve : {true, false}) {
        auto box = [&](std::string_view tag) {
            const CharacterPartInfo* p = CharacterModelLayout::FindPart(isSteve, tag);
            const Vector3 c = p->centreTexels, h = p->sizeTexels * 0.5f;
            return std::pair<Vector3, Vector3>(c - h, c + h);
        };
        const auto [headMin, headMax] = box("Head");
        const auto [bodyMin, bodyMax] = box("Body");
        const auto [rArmMin, rArmMax] = box("RightArm");
        const auto [lArmMin, lArmMax] = box("LeftArm");
        const auto [lLegMin, lLegMax] = box("LeftLeg");
        const auto [rLegMin, rLegMax] = box("RightLeg");
        EXPECT_EQ(headMin.y, bodyMax.y);
        EXPECT_EQ(lLegMax.y, bodyMin.y);
        EXPECT_EQ(rLegMax.y, bodyMin.y);
        // The character's right (the "left" parts, seen by a viewer facing it) is +x.
        EXPECT_EQ(lArmMin.x, bodyMax.x);
        EXPECT_EQ(rArmMax.x, bodyMin.x);
        EXPECT_EQ(lLegMin.x, 0.0f);
        EXPECT_EQ(rLegMax.x, 0.0f);
        EXPECT_EQ(lArmMax.y, bodyMax.y);
        EXPECT_EQ(rArmMin.y, bodyMin.y);
        // 32 texels tall: one model unit.
        EXPECT_EQ(headMax.y - lLegMin.y, CharacterModelLayout::kTexelsPerUnit);
    }
}

// Every face of every box, both models, both sizes, both layers: the rectangle's corners lie on the
// right corners of the face, and at the face's centre the painting engine's face lookup names that
// face for the box's tag (the overlay mesh against the overlay rectangles).
TEST(CharacterModelLayout, EveryFaceCentreMapsToItsOwnFaceInBothLayers) {
    for (const ModelCase& m : kModels) {
        SkinTools tools(std::make_shared<Texture2D>(m.size, m.size), m.isSteve);
        const int ratio = m.size / 64;
        for (const CharacterPartInfo& part : CharacterModelLayout::Parts(m.isSteve)) {
            for (bool cloth : {false, true}) {
                const CharacterMeshData mesh = CharacterModelLayout::PartMesh(part, m.isSteve, cloth, m.size);
                const SkinPartsTable& table =
                    cloth ? SkinLayout::PartsClothTable(m.isSteve) : SkinLayout::PartsTable(m.isSteve);
                for (int f = 0; f < 6; ++f) {
                    const F face = static_cast<F>(f);
                    const Vector2 centre =
                        (uvAt(mesh, face, BL) + uvAt(mesh, face, TR)) * 0.5f * static_cast<float>(m.size);
                    const SkinParts expected = part.faces[f];
                    const SkinElement r = table[expected].Scaled(ratio);
                    const std::string what = m.label() + " " + std::string(part.tag) +
                                             (cloth ? " cloth " : " ") + std::string(r.GetName());
                    // The rectangle's top-left and bottom-right texel corners sit on the corners of
                    // the face that the game's orientation names.
                    const Vector2 topLeft(r.GetX(), r.GetY() + r.GetHeigth());
                    const Vector2 bottomRight(r.GetX() + r.GetWidth(), r.GetY());
                    int seen = 0;
                    for (int i = 0; i < 4; ++i) {
                        const Vector2 texel =
                            uvAt(mesh, face, static_cast<Corner>(i)) * static_cast<float>(m.size);
                        const Vector3 signs = glm::sign(corner(mesh, face, static_cast<Corner>(i)) -
                                                        CharacterModelLayout::Centre(part));
                        if (texel == topLeft) {
                            expectNear(signs, kOrientation[f].topLeftCorner, what + " top-left");
                            ++seen;
                        } else if (texel == bottomRight) {
                            expectNear(signs, kOrientation[f].bottomRightCorner, what + " bottom-right");
                            ++seen;
                        }
                    }
                    EXPECT_EQ(seen, 2) << what;
                    const SkinParts found = cloth ? tools.getClothPartsName(part.tag, centre)
                                                  : tools.getPartsName(part.tag, centre);
                    EXPECT_EQ(found, expected) << what;
                }
            }
        }
    }
}

// The faces of a box in mesh order follow the strip of the texture: the character's right side lies
// left of the front, the character's left side right of it, the back last; top and bottom above it.
TEST(CharacterModelLayout, SideFacesLieInTextureOrderAroundTheFront) {
    for (bool isSteve : {true, false}) {
        const SkinPartsTable& table = SkinLayout::PartsTable(isSteve);
        for (const CharacterPartInfo& part : CharacterModelLayout::Parts(isSteve)) {
            const SkinElement right = table[part.faces[0]], front = table[part.faces[1]];
            const SkinElement left = table[part.faces[2]], back = table[part.faces[3]];
            const SkinElement top = table[part.faces[4]], bottom = table[part.faces[5]];
            const std::string what(part.tag);
            EXPECT_EQ(right.GetX() + right.GetWidth(), front.GetX()) << what;
            EXPECT_EQ(front.GetX() + front.GetWidth(), left.GetX()) << what;
            EXPECT_EQ(left.GetX() + left.GetWidth(), back.GetX()) << what;
            EXPECT_EQ(top.GetX(), front.GetX()) << what;
            EXPECT_EQ(top.GetY(), front.GetY() + front.GetHeigth()) << what;
            EXPECT_EQ(bottom.GetX(), top.GetX() + top.GetWidth()) << what;
            // The rectangles fit the box: front width x height, sides depth x height, top width x depth.
            const Vector3 s = part.sizeTexels;
            EXPECT_EQ(front.GetWidth(), s.x) << what;
            EXPECT_EQ(front.GetHeigth(), s.y) << what;
            EXPECT_EQ(right.GetWidth(), s.z) << what;
            EXPECT_EQ(top.GetHeigth(), s.z) << what;
        }
    }
}

}  // namespace
