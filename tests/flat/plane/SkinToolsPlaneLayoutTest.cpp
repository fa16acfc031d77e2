/*
 * Tests how SkinToolsPlane maps each face of the skin to a rectangle of texels. The size table
 * drives a check of every face over both models, both texture sizes and both layers, while a
 * second table pins chosen faces to absolute texel positions and fixes the order of the listing.
 * The remaining tests cover state: the model flag is read when the plane is constructed, and a
 * listing refills one list from the texture's current pixels. Config::IS_STEVE_SKIN therefore has
 * to be set before a plane is built.
 */
#include <string>

#include "PlaneFixture.h"

using P = SkinParts;

namespace {

// Every face's size in 64-pixel units, as the game's skin file lays them out; the slim model's arms
// are 3 pixels wide at the front, rear, top and bottom. Both layers have the same sizes.
struct FaceSize {
    SkinParts part;
    int w, h;
    int slimW;
};
constexpr FaceSize kSizes[] = {
    {P::FACE, 8, 8, 8},
    {P::HEAD_LEFT, 8, 8, 8},
    {P::HEAD_RIGHT, 8, 8, 8},
    {P::HEAD_REAR, 8, 8, 8},
    {P::HEAD_TOP, 8, 8, 8},
    {P::HEAD_BOTTOM, 8, 8, 8},
    {P::BODY_FRONT, 8, 12, 8},
    {P::BODY_LEFT, 4, 12, 4},
    {P::BODY_RIGHT, 4, 12, 4},
    {P::BODY_REAR, 8, 12, 8},
    {P::BODY_TOP, 8, 4, 8},
    {P::BODY_BOTTOM, 8, 4, 8},
    {P::LEFT_ARM_FRONT, 4, 12, 3},
    {P::LEFT_ARM_LEFT, 4, 12, 4},
    {P::LEFT_ARM_RIGHT, 4, 12, 4},
    {P::LEFT_ARM_REAR, 4, 12, 3},
    {P::LEFT_ARM_TOP, 4, 4, 3},
    {P::LEFT_ARM_BOTTOM, 4, 4, 3},
    {P::RIGHT_ARM_FRONT, 4, 12, 3},
    {P::RIGHT_ARM_LEFT, 4, 12, 4},
    {P::RIGHT_ARM_RIGHT, 4, 12, 4},
    {P::RIGHT_ARM_REAR, 4, 12, 3},
    {P::RIGHT_ARM_TOP, 4, 4, 3},
    {P::RIGHT_ARM_BOTTOM, 4, 4, 3},
    {P::LEFT_LEG_FRONT, 4, 12, 4},
    {P::LEFT_LEG_LEFT, 4, 12, 4},
    {P::LEFT_LEG_RIGHT, 4, 12, 4},
    {P::LEFT_LEG_REAR, 4, 12, 4},
    {P::LEFT_LEG_TOP, 4, 4, 4},
    {P::LEFT_LEG_BOTTOM, 4, 4, 4},
    {P::RIGHT_LEG_FRONT, 4, 12, 4},
    {P::RIGHT_LEG_LEFT, 4, 12, 4},
    {P::RIGHT_LEG_RIGHT, 4, 12, 4},
    {P::RIGHT_LEG_REAR, 4, 12, 4},
    {P::RIGHT_LEG_TOP, 4, 4, 4},
    {P::RIGHT_LEG_BOTTOM, 4, 4, 4},
};

}  // namespace

class SkinToolsPlaneLayout : public PlaneFixture {};

TEST_F(SkinToolsPlaneLayout, EveryFaceHasItsGridSizeInBothModelsBothSizesAndBothLayers) {
    // Ties the number of rows to kSkinPartsCount, so a change to that count without a matching row
    // stops the build. It compares the number of rows only, not which faces they name.
    static_assert(std::size(kSizes) == kSkinPartsCount);
    for (bool isSteve : {true, false}) {
        for (int size : {64, 128}) {
            Config::IS_STEVE_SKIN = isSteve;
            // Built inside the loop, after the flag is set, because a plane keeps the model it was
            // constructed with.
            SkinToolsPlane plane(patterned(size));
            const int ratio = size / 64;
            EXPECT_EQ(plane.ratio(), ratio);
            for (const FaceSize& f : kSizes) {
                // Table sizes scale with the texture. For example, the slim LEFT_ARM_FRONT at size
                // 128 is 3 * 2 by 12 * 2, which is 6 by 24 texels and a listing of 144 points.
                const glm::ivec2 expected((isSteve ? f.w : f.slimW) * ratio, f.h * ratio);
                const std::string what = "steve=" + std::to_string(isSteve) +
                                         " size=" + std::to_string(size) +
                                         " face=" + std::to_string(ToIndex(f.part));
                EXPECT_EQ(plane.getPartSize(f.part), expected) << what;
                EXPECT_EQ(plane.getClothPartSize(f.part), expected) << what;
                const auto expectedCount = static_cast<std::size_t>(expected.x * expected.y);
                EXPECT_EQ(plane.getSkinPlane(f.part).size(), expectedCount) << what;
                EXPECT_EQ(plane.getClothPlane(f.part).size(), expectedCount) << what;
            }
        }
    }
}

TEST_F(SkinToolsPlaneLayout, AListingRunsColumnByColumnFromTheBottomWithTheTexelColours) {
    // Origins worked out from the skin file's layout (file rows counted from the top).
    struct Case {
        const char* what;
        int size;
        bool isSteve;
        bool cloth;
        SkinParts part;
        // The corner with the lowest x and y, with y counted upwards from the bottom of the
        // texture. The 128 face fills file rows 16 to 31 from the top, so its lowest y is 128 - 32
        // = 96.
        glm::ivec2 origin;
        glm::ivec2 extent;
    };
    const Case cases[] = {
        {"128 face", 128, true, false, P::FACE, {16, 96}, {16, 16}},
        {"128 body front", 128, true, false, P::BODY_FRONT, {40, 64}, {16, 24}},
        {"head bottom", 64, true, false, P::HEAD_BOTTOM, {16, 56}, {8, 8}},
        {"overlay head bottom", 64, true, true, P::HEAD_BOTTOM, {48, 56}, {8, 8}},
        {"body bottom", 64, true, false, P::BODY_BOTTOM, {28, 44}, {8, 4}},
        {"leg bottom", 64, true, false, P::LEFT_LEG_BOTTOM, {8, 44}, {4, 4}},
        {"slim overlay arm bottom", 64, false, true, P::RIGHT_ARM_BOTTOM, {55, 12}, {3, 4}},
        {"slim arm rear", 64, false, false, P::LEFT_ARM_REAR, {51, 32}, {3, 12}},
        {"128 overlay leg bottom", 128, true, true, P::RIGHT_LEG_BOTTOM, {16, 24}, {8, 8}},
        {"128 slim arm front", 128, false, false, P::RIGHT_ARM_FRONT, {72, 0}, {6, 24}},
    };
    for (const auto& c : cases) {
        Config::IS_STEVE_SKIN = c.isSteve;
        auto skin = patterned(c.size, 7);
        SkinToolsPlane plane(skin);
        const auto& points = list(plane, c.cloth, c.part);
        ASSERT_EQ(points.size(), static_cast<std::size_t>(c.extent.x * c.extent.y)) << c.what;
        for (std::size_t i = 0; i < points.size(); ++i) {
            // The listing climbs one column before it moves to the next, so the face's height is
            // the divisor. For the body bottom, with origin (28, 44) and height 4, point 5 is
            // column 1, row 1, which is texel (29, 45).
            const int column = static_cast<int>(i) / c.extent.y;
            const int row = static_cast<int>(i) % c.extent.y;
            const glm::ivec2 texel = c.origin + glm::ivec2(column, row);
            ASSERT_EQ(glm::ivec2(points[i].pointXY), texel) << c.what << " point " << i;
            EXPECT_EQ(points[i].defaultColor, skin->GetPixel(texel.x, texel.y)) << c.what << " point " << i;
            // A fresh listing carries the texture's colour in defaultColor only. The draw colour
            // is still default-constructed and the tag is empty.
            EXPECT_EQ(points[i].drawColor, Color{}) << c.what;
            EXPECT_TRUE(points[i].partTag.empty()) << c.what;
        }
    }
}

TEST_F(SkinToolsPlaneLayout, TheModelIsTakenOnceAtConstruction) {
    Config::IS_STEVE_SKIN = false;
    SkinToolsPlane slim(patterned(64));
    // Flipping the flag after construction must not widen the arm: it stays 3 by 12, which gives
    // the 36 points checked below. The second plane checks the opposite change.
    Config::IS_STEVE_SKIN = true;
    EXPECT_EQ(slim.getPartSize(P::LEFT_ARM_FRONT), glm::ivec2(3, 12));
    EXPECT_EQ(slim.getSkinPlane(P::LEFT_ARM_FRONT).size(), 36u);
    SkinToolsPlane classic(patterned(64));
    Config::IS_STEVE_SKIN = false;
    EXPECT_EQ(classic.getPartSize(P::LEFT_ARM_FRONT), glm::ivec2(4, 12));
}

TEST_F(SkinToolsPlaneLayout, ListingRefillsTheSameListAndReadsTheTextureAsItIsNow) {
    auto skin = patterned(64);
    SkinToolsPlane plane(skin);
    const auto* first = &plane.getSkinPlane(P::FACE);
    const Color red = exact(255, 0, 0, 255);
    // Texel (8, 48) is the face's lowest corner and so the first point of its listing, which is
    // why front() is read at the end.
    plane.setPartToTexture2D(P::FACE, glm::ivec2(8, 48), red, false);
    const auto& again = plane.getSkinPlane(P::BODY_TOP);
    // The same address comes back for another face, so a reference kept from an earlier listing
    // now shows the new face's points. Code that needs the old points has to copy them first.
    EXPECT_EQ(&again, first);
    EXPECT_EQ(again.size(), 32u);
    EXPECT_EQ(plane.getSkinPlane(P::FACE).front().defaultColor, red);
}
