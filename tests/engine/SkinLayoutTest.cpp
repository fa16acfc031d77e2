/*
 * Checks the tables that place each face of the model on the skin, and the lookups built on them.
 * The first tests walk the static tables of both arm models and both layers for overlaps, sizes,
 * mirror pairs and tags. The FaceLookup tests then go through SkinTools, which picks the tables by
 * arm model and scales them by texture height. Faces are numbered in boxes of six, and several
 * tests rely on that order.
 */
#include <set>
#include <string>

#include "EngineFixture.h"
#include "engine/SkinLayout.h"
#include "engine/SkinMirror.h"
#include "engine/SkinTools.h"

namespace {

// Selects one of the four face tables: classic or slim arms, base or overlay.
struct ModelLayer {
    bool isSteve;
    bool cloth;
};

const SkinPartsTable& tableOf(ModelLayer m) {
    return m.cloth ? SkinLayout::PartsClothTable(m.isSteve) : SkinLayout::PartsTable(m.isSteve);
}

constexpr ModelLayer kAllModelLayers[] = {{true, false}, {true, true}, {false, false}, {false, true}};

}  // namespace

TEST(SkinLayout, NoTwoFacesOfALayerOverlapAndAllLieInTheSkin) {
    for (ModelLayer m : kAllModelLayers) {
        const SkinPartsTable& table = tableOf(m);
        // One entry per skin pixel, holding the index of the face that claimed it, or -1 while it
        // is free.
        std::vector<int> owner(64 * 64, -1);
        for (std::size_t i = 0; i < kSkinPartsCount; ++i) {
            const SkinElement& e = table.at(SkinPartAt(i));
            ASSERT_GT(e.GetWidth(), 0);
            ASSERT_GT(e.GetHeigth(), 0);
            ASSERT_GE(e.GetX(), 0);
            ASSERT_GE(e.GetY(), 0);
            // The bounds are asserted before the loops because the pixel index y * 64 + x is not
            // checked; a face past the edge would write outside the vector.
            ASSERT_LE(e.GetX() + e.GetWidth(), 64) << e.GetName();
            ASSERT_LE(e.GetY() + e.GetHeigth(), 64) << e.GetName();
            for (int x = e.GetX(); x < e.GetX() + e.GetWidth(); ++x) {
                for (int y = e.GetY(); y < e.GetY() + e.GetHeigth(); ++y) {
                    int& o = owner[static_cast<std::size_t>(y * 64 + x)];
                    EXPECT_EQ(o, -1) << e.GetName() << " overlaps face " << o << " at (" << x << ", " << y
                                     << ") steve=" << m.isSteve << " cloth=" << m.cloth;
                    o = static_cast<int>(i);
                }
            }
        }
    }
}

// Faces are matched by index, so the two layers have to list them in the same order. The layers
// may place a face anywhere, but a pixel of one needs its counterpart in the other.
TEST(SkinLayout, BaseAndOverlayOfAFaceHaveTheSameSizeAndName) {
    for (bool isSteve : {true, false}) {
        for (std::size_t i = 0; i < kSkinPartsCount; ++i) {
            const SkinElement& base = SkinLayout::PartsTable(isSteve).at(SkinPartAt(i));
            const SkinElement& cloth = SkinLayout::PartsClothTable(isSteve).at(SkinPartAt(i));
            EXPECT_EQ(base.GetWidth(), cloth.GetWidth()) << base.GetName();
            EXPECT_EQ(base.GetHeigth(), cloth.GetHeigth()) << base.GetName();
            EXPECT_EQ(base.GetName(), cloth.GetName());
        }
    }
}

TEST(SkinLayout, OnlyTheArmsDifferBetweenTheModels) {
    for (bool cloth : {false, true}) {
        const SkinPartsTable& steve = tableOf({true, cloth});
        const SkinPartsTable& alex = tableOf({false, cloth});
        for (std::size_t i = 0; i < kSkinPartsCount; ++i) {
            // The arms are boxes 2 and 3 of six faces each, hence indices 12 to 23.
            const bool arm = i >= 12 && i <= 23;
            const bool same = steve.at(SkinPartAt(i)) == alex.at(SkinPartAt(i));
            // The slim arms' outer sides keep their place; every other arm face changes.
            const bool outerSide =
                SkinPartAt(i) == SkinParts::LEFT_ARM_LEFT || SkinPartAt(i) == SkinParts::RIGHT_ARM_LEFT;
            // Checks both directions: an arm face that should change but stays the same fails just
            // as a leg face that changes does.
            EXPECT_EQ(same, !arm || outerSide) << steve.at(SkinPartAt(i)).GetName();
        }
    }
}

// Mirror drawing needs as many pixels on the opposite face as on the touched one. With slim arms
// both fronts are 3 wide; if one were 4, a column would have no partner.
TEST(SkinLayout, EachFaceAndItsMirrorFaceHaveTheSameSizeInBothModelsSizesAndLayers) {
    for (ModelLayer m : kAllModelLayers) {
        for (int ratio : {1, 2}) {
            const SkinPartsTable table = tableOf(m).Scaled(ratio);
            for (std::size_t i = 0; i < kSkinPartsCount; ++i) {
                const SkinParts part = SkinPartAt(i);
                const SkinMirror::Target target = SkinMirror::Opposite(part);
                // A face cut by the mid plane is its own opposite; the other faces lead to a
                // different one.
                EXPECT_EQ(SkinMirror::IsCentreFace(part), target.part == part) << table[part].GetName();
                EXPECT_EQ(SkinMirror::Opposite(target.part).part, part) << "the map is its own inverse";
                EXPECT_EQ(target.tag, SkinLayout::TagOf(target.part));
                EXPECT_EQ(table[part].GetWidth(), table[target.part].GetWidth()) << table[part].GetName();
                EXPECT_EQ(table[part].GetHeigth(), table[target.part].GetHeigth()) << table[part].GetName();
            }
        }
    }
}

TEST(SkinLayout, TagsCoverTheirOwnSixFacesAndTheLookupTestsThemAll) {
    ASSERT_EQ(SkinLayout::Tags().size(), 6u);
    for (std::size_t box = 0; box < 6; ++box) {
        const std::string_view tag = SkinLayout::Tags()[box];
        std::set<int> tested;
        for (SkinParts p : SkinLayout::LookupOrder(tag)) tested.insert(static_cast<int>(p));
        std::set<int> expected;
        // Box n owns the faces from n * 6 to n * 6 + 5, so box 1 expects 6 to 11.
        for (int f = static_cast<int>(box) * 6; f < static_cast<int>(box) * 6 + 6; ++f) {
            EXPECT_EQ(SkinLayout::TagOf(SkinPartAt(static_cast<std::size_t>(f))), tag);
            expected.insert(f);
        }
        // FACE is what the lookup returns when no tested face matches, so it is left out of the
        // head's list and would be missed here.
        if (box == 0) expected.erase(static_cast<int>(SkinParts::FACE));  // the head's fallback
        EXPECT_EQ(tested, expected) << tag;
    }
    // An unknown tag has no faces to test, which makes the lookup end at its fallback.
    EXPECT_TRUE(SkinLayout::LookupOrder("Tail").empty());
}

// The sides of the head and body lie wholly on one half of the model, and an arm or leg has its
// partner on the other limb, so neither kind belongs to the set.
TEST(SkinLayout, CentreFacesAreExactlyTheHeadAndBodyFacesCutByTheMidPlane) {
    const std::set<SkinParts> centre{SkinParts::FACE,        SkinParts::HEAD_REAR,  SkinParts::HEAD_TOP,
                                     SkinParts::HEAD_BOTTOM, SkinParts::BODY_FRONT, SkinParts::BODY_REAR,
                                     SkinParts::BODY_TOP,    SkinParts::BODY_BOTTOM};
    for (std::size_t i = 0; i < kSkinPartsCount; ++i) {
        EXPECT_EQ(SkinMirror::IsCentreFace(SkinPartAt(i)), centre.count(SkinPartAt(i)) == 1) << i;
    }
}

class FaceLookup : public EngineFixture {};

// Edges count as inside on both ends, so neighbouring faces share them and the last match in the
// test order wins. At (28, 40) both the body's front, 20 to 28, and its right side match, and the
// right side is tested later. Reordering a tag's list therefore changes the result on shared
// edges.
TEST_F(FaceLookup, FollowsTheTestOrderWithInclusiveEdges) {
    struct Case {
        bool isSteve;
        int size;
        bool cloth;
        const char* tag;
        float x, y;
        SkinParts expected;
    };
    using P = SkinParts;
    // Points are in texture pixels, so a case at size 128 has doubled coordinates: (95, 80) there
    // is (47.5, 40) on the 64-pixel skin. A NaN compares false with every edge and so matches no
    // face.
    const Case cases[] = {
        // Head: FACE is never tested, so its shared edge goes to the side; a head point elsewhere is FACE.
        {true, 64, false, "Head", 8, 50, P::HEAD_LEFT},
        {true, 128, false, "Head", 16, 100, P::HEAD_LEFT},
        {true, 64, false, "Head", 12, 52, P::FACE},
        {true, 64, false, "Head", 16, 52, P::HEAD_RIGHT},
        {true, 64, false, "Head", 12, 56, P::HEAD_TOP},
        {true, 64, false, "Head", 24, 52, P::HEAD_RIGHT},  // rear is tested first, right wins
        {true, 64, false, "Head", 24.1f, 52, P::HEAD_REAR},
        // Body: the later of two faces sharing an edge wins.
        {true, 64, false, "Body", 28, 40, P::BODY_RIGHT},
        {true, 128, false, "Body", 56, 80, P::BODY_RIGHT},
        {true, 64, false, "Body", 20, 40, P::BODY_LEFT},
        {true, 64, false, "Body", 24, 44, P::BODY_TOP},
        {true, 64, false, "Body", 2, 2, P::FACE},
        // Arms follow the model the tables were built for.
        {false, 64, false, "LeftArm", 45.5f, 40, P::LEFT_ARM_FRONT},
        {false, 64, false, "LeftArm", 47.5f, 40, P::LEFT_ARM_RIGHT},
        {true, 64, false, "LeftArm", 47.5f, 40, P::LEFT_ARM_FRONT},
        {false, 128, false, "LeftArm", 95, 80, P::LEFT_ARM_RIGHT},
        {true, 64, false, "RightArm", 37, 5, P::RIGHT_ARM_FRONT},
        {false, 64, false, "RightArm", 42, 5, P::RIGHT_ARM_RIGHT},
        // The layers have their own rectangles.
        {true, 64, true, "LeftArm", 45, 20, P::LEFT_ARM_FRONT},
        {true, 64, false, "LeftArm", 45, 20, P::FACE},
        {true, 64, true, "RightLeg", 5, 5, P::RIGHT_LEG_FRONT},
        {true, 64, false, "RightLeg", 21, 5, P::RIGHT_LEG_FRONT},
        {true, 64, false, "LeftLeg", 5, 40, P::LEFT_LEG_FRONT},
        // The far edge of the texture is inside the faces that touch it.
        {true, 64, true, "Head", 64, 52, P::HEAD_REAR},
        {true, 128, true, "RightArm", 128, 10, P::RIGHT_ARM_REAR},
        // Unknown tags and points that are no number.
        {true, 64, false, "Tail", 12, 52, P::FACE},
        {true, 64, false, "Body", std::numeric_limits<float>::quiet_NaN(), 40, P::FACE},
    };
    for (const Case& c : cases) {
        // A new engine per case, because the texture's size and the arm model are given on
        // construction.
        SkinTools tools(std::make_shared<Texture2D>(c.size, c.size), c.isSteve);
        const Vector2 p(c.x, c.y);
        const SkinParts got = c.cloth ? tools.getClothPartsName(c.tag, p) : tools.getPartsName(c.tag, p);
        EXPECT_EQ(got, c.expected) << c.tag << " (" << c.x << ", " << c.y << ") size " << c.size
                                   << " steve=" << c.isSteve << " cloth=" << c.cloth;
    }
}

// The ratio is 128 / 64 = 2, yet partsTable keeps the unscaled rectangles, so the slim front is 3
// wide and not 6. Code that compares them with texture pixels has to scale them first.
TEST_F(FaceLookup, ScalesTheTablesByTheTextureHeightAndBuildsThemForTheGivenArms) {
    SkinTools tools(std::make_shared<Texture2D>(128, 128), false);
    EXPECT_EQ(tools.ratio(), 2);
    EXPECT_FALSE(tools.isSteve());
    EXPECT_EQ(tools.partsTable()[SkinParts::LEFT_ARM_FRONT].GetWidth(), 3);
    EXPECT_EQ(tools.getPartsName("LeftArm", {95, 80}), SkinParts::LEFT_ARM_RIGHT);
}

// Negative values go to 0 and values past the edge to the last pixel. The 1e30 case needs the
// clamp before the conversion to int, since converting a float outside the range of int is
// undefined in C++.
TEST_F(FaceLookup, GetColorReadsTheTruncatedPixelAndStaysInsideTheTexture) {
    auto skin = patterned(64, 64);
    SkinTools tools(skin, kSteve);
    struct Case {
        float x, y;
        int px, py;
    };
    const Case cases[] = {
        {12.9f, 50.2f, 12, 50}, {0, 0, 0, 0}, {64, 64, 63, 63}, {-0.5f, 3.7f, 0, 3}, {1e30f, -1e30f, 63, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(tools.GetColor({c.x, c.y}), skin->GetPixel(c.px, c.py)) << c.x << ", " << c.y;
    }
}

// Four sides of 4 columns fill the 16 columns of a classic arm block. A slim arm is 3 wide at the
// front and rear, which leaves 2 columns free at the end of the 12 side rows, and its top and
// bottom leave 2 free in the 4 rows above.
TEST(SkinLayout, TheSlimArmStripsAreTwoColumnsAtTheRightOfEachArmBlock) {
    const auto& strips = SkinLayout::SlimArmStripPixels();
    // Two arms, two layers, 16 rows of 2 columns each.
    EXPECT_EQ(strips.size(), 2u * 2u * 16u * 2u);
    // Collects the pixels of every slim face in both layers together, since a strip of one layer
    // must not touch a face of the other either.
    std::set<std::pair<int, int>> slimFaces;
    for (bool cloth : {false, true}) {
        const SkinPartsTable& t = cloth ? SkinLayout::PartsClothTable(false) : SkinLayout::PartsTable(false);
        for (const SkinElement& e : t) {
            for (int x = e.GetX(); x < e.GetX() + e.GetWidth(); ++x) {
                for (int y = e.GetY(); y < e.GetY() + e.GetHeigth(); ++y) slimFaces.insert({x, y});
            }
        }
    }
    for (glm::ivec2 p : strips) {
        // A strip pixel that a slim face uses would mean that clearing or testing the strips
        // affects visible skin.
        EXPECT_EQ(slimFaces.count({p.x, p.y}), 0u) << p.x << ", " << p.y;
        // Left arm blocks end at column 56 (base and overlay); right arm blocks at 48 and 64.
        EXPECT_TRUE(p.x == 54 || p.x == 55 || p.x == 50 || p.x == 51 || p.x == 46 || p.x == 47 || p.x == 62 ||
                    p.x == 63 || p.x == 42 || p.x == 43 || p.x == 58 || p.x == 59)
            << p.x << ", " << p.y;
    }
}
