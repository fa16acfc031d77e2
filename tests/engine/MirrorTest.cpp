/*
 * Checks where mirrored painting lands and what it records in the history. A face on a limb or on
 * the side of the head mirrors onto its opposite face, while a centre face mirrors within itself.
 * The tests paint through SkinTools, compare the texture with a copy from before, and then read
 * the pending operation, which must hold one record for each changed pixel, mirrors included. One
 * test also calls SkinMirror directly for every pixel of every face and uses the result to judge
 * the engine.
 */
#include <algorithm>
#include <set>

#include "EngineFixture.h"
#include "engine/SkinMirror.h"
#include "engine/SkinTools.h"

class Mirror : public EngineFixture {};

TEST_F(Mirror, APaintedPixelIsAlsoPaintedAtItsMirrorInTheSameLayer) {
    // The hit is x and y, painted is the pixel it falls in, and mirrored is the pixel expected to
    // change with it. The mirror tag differs from the painted one on limbs and is the same on the
    // head.
    struct Case {
        const char* what;
        bool isSteve;
        int size;
        bool cloth;
        const char* tag;
        float x, y;
        Pixel painted, mirrored;
        const char* mirrorTag;
    };
    // A column keeps its distance from the opposite edge. On classic arms column 44 of 44..47 goes
    // to 39 of 36..39; slim arms are three wide, so 44 of 44..46 goes to 38. Heights keep their
    // offset within the face, as in 40 to 8. On the front of the head, 9 of 8..15 becomes 8 + 15 -
    // 9 = 14.
    const Case cases[] = {
        {"classic left arm front", true, 64, false, "LeftArm", 44, 40, {44, 40}, {39, 8}, "RightArm"},
        {"slim left arm front", false, 64, false, "LeftArm", 44, 40, {44, 40}, {38, 8}, "RightArm"},
        {"face, 64", true, 64, false, "Head", 9, 50, {9, 50}, {14, 50}, "Head"},
        {"face, 128", true, 128, false, "Head", 16, 100, {16, 100}, {31, 100}, "Head"},
        {"overlay left leg front", true, 64, true, "LeftLeg", 5, 20, {5, 20}, {6, 4}, "RightLeg"},
        {"outer side to outer side",
         true,
         64,
         false,
         "LeftArm",
         40.5f,
         43.5f,
         {40, 43},
         {43, 11},
         "RightArm"},
        {"slim inner side", false, 128, true, "RightArm", 97.5f, 10.5f, {97, 10}, {100, 42}, "LeftArm"},
        {"head left to head right", true, 64, false, "Head", 0.5f, 55.5f, {0, 55}, {23, 55}, "Head"},
    };
    for (const Case& c : cases) {
        for (bool block : {false, true}) {
            auto skin = patterned(c.size, c.size);
            const auto before = copyOf(*skin);
            SkinTools tools(skin, c.isSteve);
            // The colour is made from bytes, so reading it back from the texture compares equal
            // without a tolerance.
            const Color blue = exact(0, 0, 255, 255);
            if (block) {
                // A 2x2 block from the middle of the painted pixel, so that it is inside its face.
                const Vector2 hit(static_cast<float>(c.painted.x) + 0.5f,
                                  static_cast<float>(c.painted.y) + 0.5f);
                c.cloth ? tools.SetClothColorPixels(c.tag, hit, blue, false, kMirror)
                        : tools.SetColorPixels(c.tag, hit, blue, false, kMirror);
            } else {
                c.cloth ? tools.SetClothColor(c.tag, {c.x, c.y}, blue, false, kMirror)
                        : tools.SetColor(c.tag, {c.x, c.y}, blue, false, kMirror);
            }
            EXPECT_EQ(skin->GetPixel(c.painted.x, c.painted.y), blue) << c.what;
            EXPECT_EQ(skin->GetPixel(c.mirrored.x, c.mirrored.y), blue) << c.what;
            const auto diff = changed(*before, *skin);
            // Equal counts mean that no changed pixel went unrecorded and none was recorded twice.
            EXPECT_EQ(diff.size(), tools.history().pending().size()) << c.what;
            if (!block) {
                // One painted pixel and one mirror; block hits change more, so only the
                // single-pixel brush has this fixed count.
                EXPECT_EQ(diff.size(), 2u) << c.what;
            }
            bool found = false;
            // Searches by position because a block's mirrored pixel can stand anywhere in the
            // list.
            for (const OperationItem::Point& p : tools.history().pending().points()) {
                if (p.pointXY ==
                    Vector2(static_cast<float>(c.mirrored.x), static_cast<float>(c.mirrored.y))) {
                    found = true;
                    // The record must carry the tag of the part the mirror landed on, not of the
                    // part that was hit.
                    EXPECT_EQ(p.partTag, c.mirrorTag) << c.what;
                    EXPECT_EQ(p.defaultColor, before->GetPixel(c.mirrored.x, c.mirrored.y)) << c.what;
                }
            }
            EXPECT_TRUE(found) << c.what << ": the mirrored pixel is recorded";
        }
    }
}

TEST_F(Mirror, MirroringAPixelTwiceGivesThePixelBack) {
    // Every pixel of every face, both models, both sizes, both layers: the mirror of the mirror is
    // the pixel itself, and the mirror always lands inside the mirror face.
    for (bool isSteve : {true, false}) {
        for (int size : {64, 128}) {
            for (bool cloth : {false, true}) {
                SkinTools tools(std::make_shared<Texture2D>(size, size), isSteve);
                const SkinPartsTable table =
                    (cloth ? tools.partsClothTable() : tools.partsTable()).Scaled(tools.ratio());
                // Centre faces reflect inside their own rectangle; all others map from their
                // rectangle to that of the opposite face. Both rectangles come from the scaled
                // table, so the result is in texture pixels.
                auto mirrorOf = [&](SkinParts face, Pixel p) {
                    const glm::ivec2 m =
                        SkinMirror::IsCentreFace(face)
                            ? SkinMirror::InPlane(table[face], {p.x, p.y})
                            : SkinMirror::ToPlane(table[face], table[SkinMirror::Opposite(face).part],
                                                  {p.x, p.y});
                    return Pixel{m.x, m.y};
                };
                for (std::size_t i = 0; i < kSkinPartsCount; ++i) {
                    const SkinParts face = SkinPartAt(i);
                    const SkinParts other = SkinMirror::Opposite(face).part;
                    const SkinElement& r = table[face];
                    for (int x = r.GetX(); x < r.GetX() + r.GetWidth(); ++x) {
                        for (int y = r.GetY(); y < r.GetY() + r.GetHeigth(); ++y) {
                            const Pixel m = mirrorOf(face, {x, y});
                            // Checked before going back, since mirroring from the other face only
                            // makes sense for a pixel inside it.
                            ASSERT_TRUE(table[other].ContainsPixel(m.x, m.y))
                                << r.GetName() << " " << Pixel{x, y};
                            ASSERT_EQ(mirrorOf(other, m), (Pixel{x, y})) << r.GetName();
                        }
                    }
                }
                // The engine itself paints exactly these mirrors: one pixel per face centre.
                for (std::size_t i = 0; i < kSkinPartsCount; ++i) {
                    const SkinParts face = SkinPartAt(i);
                    const SkinElement& r = table[face];
                    // On a face of even width this pixel is never its own mirror: in columns 8..15
                    // it is 12, which reflects to 11. Centre faces therefore give two records, as
                    // the side faces do.
                    const Pixel p{r.GetX() + r.GetWidth() / 2, r.GetY() + r.GetHeigth() / 2};
                    const Vector2 hit(static_cast<float>(p.x) + 0.5f, static_cast<float>(p.y) + 0.5f);
                    const std::string_view tag = SkinLayout::TagOf(face);
                    // Makes sure that the tag and hit select the intended face, so a later
                    // mismatch points to the mirroring and not to the lookup.
                    ASSERT_EQ(cloth ? tools.getClothPartsName(tag, hit) : tools.getPartsName(tag, hit), face);
                    cloth ? tools.SetClothColor(tag, hit, Color::Black(), false, kMirror)
                          : tools.SetColor(tag, hit, Color::Black(), false, kMirror);
                    // This refers to the live pending list, so it has to be read before the save
                    // below closes the stroke.
                    const auto& records = tools.history().pending().points();
                    ASSERT_EQ(records.size(), 2u) << r.GetName();
                    const Pixel m = mirrorOf(face, p);
                    // The painted pixel is recorded first and its mirror second, so index 1 is the
                    // mirror.
                    EXPECT_EQ(records[1].pointXY, Vector2(static_cast<float>(m.x), static_cast<float>(m.y)))
                        << r.GetName();
                    // Closing the stroke empties the pending list; without it the next face would
                    // not find exactly two records.
                    tools.saveOperationToStack();
                }
            }
        }
    }
}

TEST_F(Mirror, ABlockAndItsMirrorOverlappingOnACentreFaceRecordEachPixelOnce) {
    auto skin = patterned(64, 64);
    const auto before = copyOf(*skin);
    SkinTools tools(skin, kSteve);
    // Columns 11..13 of the face (8..15) mirror onto 10..12: columns 11 and 12 are painted twice.
    tools.SetColorPixels("Head", {12.5f, 52.5f}, exact(1, 2, 3, 255), true, kMirror);
    const auto diff = changed(*before, *skin);
    // The block and its mirror together cover columns 10..13 in rows 51..53, so 4 x 3 = 12 pixels,
    // although 18 are painted.
    EXPECT_EQ(diff.size(), 12u);
    EXPECT_EQ(tools.history().pending().size(), 12u);
    std::set<Pixel> seen;
    for (const OperationItem::Point& p : tools.history().pending().points()) {
        const Pixel q{static_cast<int>(p.pointXY.x), static_cast<int>(p.pointXY.y)};
        EXPECT_TRUE(seen.insert(q).second) << q;
        // For a pixel painted twice, the recorded colour must still be the one from before the
        // stroke. Taking it at the second write would make undo restore the new paint.
        EXPECT_EQ(p.defaultColor, before->GetPixel(q.x, q.y)) << q;
    }
}

TEST_F(Mirror, FillMirrorsSideFacesOnlyAndMirrorOffTouchesNothingElse) {
    struct Case {
        bool mirror;
        bool cloth;
        const char* tag;
        float x, y;
        // The faces that must be filled completely, while nothing outside them may change.
        std::vector<SkinParts> filled;
    };
    using P = SkinParts;
    // The front of the body is a centre face whose mirror is itself, so a fill covers it alone
    // even with mirroring on. Sides swap across limbs: the left side of one leg pairs with the
    // right side of the other, while rear pairs with rear.
    const Case cases[] = {
        {true, false, "Head", 4, 52, {P::HEAD_LEFT, P::HEAD_RIGHT}},
        {true, false, "Body", 24, 38, {P::BODY_FRONT}},
        {true, true, "RightLeg", 1, 5, {P::RIGHT_LEG_LEFT, P::LEFT_LEG_RIGHT}},
        {true, false, "LeftArm", 54, 38, {P::LEFT_ARM_REAR, P::RIGHT_ARM_REAR}},
        {false, false, "Head", 4, 52, {P::HEAD_LEFT}},
        {false, true, "RightLeg", 1, 5, {P::RIGHT_LEG_LEFT}},
    };
    for (const Case& c : cases) {
        const SkinToolsOptions options{.mirror = c.mirror};
        auto skin = patterned(64, 64);
        const auto before = copyOf(*skin);
        SkinTools tools(skin, kSteve);
        const Color colour = exact(7, 7, 7, 255);
        c.cloth ? tools.FillClothColor(c.tag, {c.x, c.y}, colour, options)
                : tools.FillColor(c.tag, {c.x, c.y}, colour, options);
        // On a 64 skin the table already matches texture pixels, so it is used unscaled.
        const SkinPartsTable& table = c.cloth ? tools.partsClothTable() : tools.partsTable();
        std::vector<Pixel> expected;
        for (SkinParts f : c.filled) {
            const SkinElement& r = table[f];
            for (int x = r.GetX(); x < r.GetX() + r.GetWidth(); ++x) {
                for (int y = r.GetY(); y < r.GetY() + r.GetHeigth(); ++y) expected.push_back({x, y});
            }
        }
        // The loops above collect column by column, but changed() returns pixels row by row, so
        // the lists only compare equal after sorting.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(changed(*before, *skin), expected) << c.tag << " mirror=" << c.mirror;
        EXPECT_EQ(tools.history().pending().size(), expected.size());
    }
}

TEST_F(Mirror, OffMeansOnlyThePaintedPixelsChange) {
    auto skin = patterned(128, 128);
    const auto before = copyOf(*skin);
    SkinTools tools(skin, kSteve);
    tools.SetColor("LeftArm", {90.5f, 70.5f}, Color::Black(), false, kPlain);
    tools.SetClothColorPixels("RightLeg", {10.5f, 10.5f}, Color::Black(), true, kPlain);
    // One pixel from the first call and 3 x 3 = 9 from the second; a single stray mirror would
    // raise the count.
    EXPECT_EQ(changed(*before, *skin).size(), 10u);
}
