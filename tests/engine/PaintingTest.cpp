/*
 * Drives the painting calls of SkinTools on small textures and checks what they leave behind. The
 * usual path is to build a texture, keep a copy, run one or more calls, then compare the copy with
 * the texture and with the records pending in the history. The pending records are the state that
 * calls of one stroke share; saveOperationToStack turns them into an undo step, so tests that
 * count records per stroke must mind where they call it. toHsv and withBrightness give the mosaic
 * test its own colour arithmetic, independent of the engine's.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include "EngineFixture.h"
#include "engine/SkinTools.h"

namespace {

// Each component lies in 0..1 for colour channels in 0..1; the hue is a fraction of the full
// circle, not degrees.
struct Hsv {
    float h, s, v;
};

// The largest channel picks the third of the colour circle and the difference of the other two
// places the hue inside it. For (0.9, 0.45, 0.18), max is 0.9 and d is 0.72, so h = 0.27 / 0.72 =
// 0.375 sixths, which returns as 0.0625 with s = 0.8 and v = 0.9. A grey has no hue and keeps h =
// 0.
Hsv toHsv(const Color& c) {
    const float max = std::max({c.r, c.g, c.b});
    const float min = std::min({c.r, c.g, c.b});
    const float d = max - min;
    float h = 0;
    if (d > 0) {
        if (max == c.r) {
            // Blue above green makes the quotient negative. Adding 6 before the fmod wraps it: (1,
            // 0, 0.5) gives -0.5 and ends as 5.5, while 0.375 becomes 6.375 and returns to 0.375.
            h = std::fmod((c.g - c.b) / d + 6.0f, 6.0f);
        } else if (max == c.g) {
            h = (c.b - c.r) / d + 2.0f;
        } else {
            h = (c.r - c.g) / d + 4.0f;
        }
    }
    // Black has max = 0, so its saturation is set to 0 instead of dividing by zero.
    return {h / 6.0f, max > 0 ? d / max : 0.0f, max};
}

// The colour of that hue and saturation at another brightness (the usual hexcone formula).
Color withBrightness(const Hsv& hsv, float v) {
    // Back to sixths of the circle. With h = 0.375, s = 0.8 and v = 0.9 the next lines give c =
    // 0.72, x = 0.72 * 0.375 = 0.27 and m = 0.18, and sector 0 yields (0.9, 0.45, 0.18) again.
    const float h = hsv.h * 6.0f;
    const float c = v * hsv.s;
    const float x = c * (1.0f - std::abs(std::fmod(h, 2.0f) - 1.0f));
    const float m = v - c;
    // The remainder keeps a hue of exactly 1 inside the six-row table, as sector 0.
    const int sector = static_cast<int>(h) % 6;
    const float rgb[6][3] = {{c, x, 0}, {x, c, 0}, {0, c, x}, {0, x, c}, {x, 0, c}, {c, 0, x}};
    return {rgb[sector][0] + m, rgb[sector][1] + m, rgb[sector][2] + m, 1.0f};
}

}  // namespace

class Painting : public EngineFixture {};

// A block is clipped to the face that was hit, so the expected counts are what remains of 9 or 4
// pixels. At (20.5, 38.5) the 3x3 block spans columns 19 to 21, and column 19 belongs to another
// face, which leaves 2 * 3 = 6. The 2x2 block grows to the right and upwards from the touched
// pixel, so in the top-right corner just 1 of its 4 pixels is left.
TEST_F(Painting, BlockBrushesNeverCrossTheEdgeOfTheTouchedFace) {
    struct Case {
        const char* what;
        bool cloth;
        const char* tag;
        float x, y;
        bool is9;
        std::size_t expected;
    };
    const Case cases[] = {
        {"3x3 in the middle", false, "Body", 24.5f, 38.5f, true, 9},
        {"3x3 on the left column", false, "Body", 20.5f, 38.5f, true, 6},
        {"3x3 on the bottom-left corner", false, "Head", 8.5f, 48.5f, true, 4},
        {"2x2 in the middle", false, "Body", 24.5f, 38.5f, false, 4},
        {"2x2 on the top row", false, "Body", 22.5f, 43.5f, false, 2},
        {"2x2 on the top-right corner", false, "Head", 15.5f, 55.5f, false, 1},
        // A hit on the far edge (u = 1) is the last column, not a column outside the texture.
        {"3x3 on the far edge of the texture", true, "Head", 64.0f, 52.5f, true, 6},
        {"2x2 on the far edge of the texture", true, "Head", 64.0f, 52.5f, false, 2},
    };
    for (const Case& c : cases) {
        auto skin = patterned(64, 64);
        const auto before = copyOf(*skin);
        SkinTools tools(skin, kSteve);
        const Vector2 p(c.x, c.y);
        const SkinParts face = c.cloth ? tools.getClothPartsName(c.tag, p) : tools.getPartsName(c.tag, p);
        // The table holds rectangles for a 64-pixel skin. They can be compared with texture pixels
        // directly here because the texture is 64 high; a larger one needs Scaled, as in the fill
        // test.
        const SkinElement rect = (c.cloth ? tools.partsClothTable() : tools.partsTable())[face];
        if (c.cloth) {
            tools.SetClothColorPixels(c.tag, p, Color::Black(), c.is9, kPlain);
        } else {
            tools.SetColorPixels(c.tag, p, Color::Black(), c.is9, kPlain);
        }
        const auto diff = changed(*before, *skin);
        EXPECT_EQ(diff.size(), c.expected) << c.what;
        // One record per pixel written, and none for the pixels the clipping dropped. A record for
        // a dropped pixel would make undo touch a neighbouring face.
        EXPECT_EQ(tools.history().pending().size(), c.expected) << c.what;
        for (const Pixel& q : diff) {
            EXPECT_TRUE(rect.ContainsPixel(q.x, q.y)) << c.what << ": " << q << " outside " << rect.GetName();
            // Around the touched pixel, which is the last column for a hit on the far edge.
            EXPECT_LE(std::abs(q.x - std::min(static_cast<int>(c.x), 63)), 1) << c.what;
            EXPECT_LE(std::abs(q.y - std::min(static_cast<int>(c.y), 63)), 1) << c.what;
        }
    }
}

// The fraction is cut off, not rounded: (12.9, 50.2) paints (12, 50). A coordinate equal to the
// texture size is pulled back to the last pixel, so (64, 64) paints (63, 63).
TEST_F(Painting, TheOnePixelBrushWritesTheTruncatedPixelInTheChosenLayerOnly) {
    struct Case {
        bool cloth;
        const char* tag;
        float x, y;
        Pixel expected;
    };
    const Case cases[] = {{false, "Head", 12.9f, 50.2f, {12, 50}},
                          {true, "Head", 44.5f, 52.5f, {44, 52}},
                          {true, "Head", 64.0f, 64.0f, {63, 63}},
                          {false, "RightLeg", 20.0f, 0.0f, {20, 0}}};
    for (const Case& c : cases) {
        auto skin = patterned(64, 64);
        const auto before = copyOf(*skin);
        SkinTools tools(skin, kSteve);
        // Taken before the call, because building the texture may already have counted changes;
        // the check below compares against this value, not against zero.
        const std::uint64_t applied = skin->changeCount();
        const Color red = exact(255, 0, 0, 255);
        if (c.cloth) {
            // The bool before the options marks a replay in the one-pixel calls, whereas in the
            // block calls it chooses 3x3 over 2x2. False here means an ordinary, recorded stroke.
            tools.SetClothColor(c.tag, {c.x, c.y}, red, false, kPlain);
        } else {
            tools.SetColor(c.tag, {c.x, c.y}, red, false, kPlain);
        }
        // Comparing the whole list also proves that no second pixel changed, neither in the other
        // layer nor on a mirror face.
        EXPECT_EQ(changed(*before, *skin), std::vector<Pixel>{c.expected});
        EXPECT_EQ(skin->GetPixel(c.expected.x, c.expected.y), red);
        EXPECT_GT(skin->changeCount(), applied) << "the change is applied";
        ASSERT_EQ(tools.history().pending().size(), 1u);
        const OperationItem::Point& record = tools.history().pending().points()[0];
        EXPECT_EQ(record.partTag, c.tag);
        // The record must carry the colour from before the write, since that is what undo puts
        // back; it is read from the copy because the texture already holds red.
        EXPECT_EQ(record.defaultColor, before->GetPixel(c.expected.x, c.expected.y));
        EXPECT_EQ(record.drawColor, red);
    }
}

// Each pixel's brightness is a random step from the pixel before it, not from the brush. With a
// range of 10 and a brush at 90, the first pixel must lie within 10 of 90 and the second within 10
// of the first, so later pixels may drift further from the brush than the range.
TEST_F(Painting, MosaicBlockPaintsAChainOfBrightnessVariantsWithinTheRangeGiven) {
    for (float range : {0.0f, 10.0f, 35.0f}) {
        auto skin = patterned(64, 64);
        SkinTools tools(skin, kSteve);
        // Half-transparent on purpose: the alpha check below would prove nothing with an opaque
        // brush.
        const Color brush{0.9f, 0.45f, 0.18f, 0.5f};
        const Hsv source = toHsv(brush);
        tools.SetColorPixels("Body", {24.5f, 38.5f}, brush, true, {.mosaic = true, .mosaicRange = range});

        // Brightness is quantised to bytes on write, at both ends of a step; allow that much
        // beyond the range.
        const float slack = 1.0f / 255.0f * 100.0f;
        // Brightness is compared in points of 0 to 100, the unit of mosaicRange. The chain starts
        // at the brush's own brightness, 0.9 * 100 = 90.
        float previous = source.v * 100.0f;
        // The walk must follow the order in which the engine paints the block. In another order
        // the step check would compare pixels that are not neighbours in the chain.
        for (glm::ivec2 q : SkinTools::get9Pixel({24.5f, 38.5f})) {
            const Color c = skin->GetPixel(q.x, q.y);
            const Hsv hsv = toHsv(c);
            EXPECT_EQ(c.a, 1.0f) << "mosaic pixels are opaque";
            // Hue and saturation stay the brush's: the pixel is the brush colour at its own
            // brightness, up to the byte rounding of each channel (a dark variant's hue and
            // saturation read back coarsely, its channels do not).
            const Color expected = withBrightness(source, hsv.v);
            const float got[] = {c.r, c.g, c.b};
            const float want[] = {expected.r, expected.g, expected.b};
            for (int channel = 0; channel < 3; ++channel)
                EXPECT_NEAR(got[channel], want[channel], 0.6f / 255.0f)
                    << "channel " << channel << " at brightness " << hsv.v;
            EXPECT_LE(std::abs(hsv.v * 100.0f - previous), range + slack)
                << "range " << range << " (" << q.x << ", " << q.y << ")";
            // Moves the reference to the value read back, which is already rounded to a byte; this
            // is why the slack has to cover both ends of the next step.
            previous = hsv.v * 100.0f;
        }
    }
}

// One engine, its calls one after another with other options: mirror drawing and the mosaic
// brush follow each call's own options, whatever the calls before it had.
TEST_F(Painting, EachCallMirrorsAndMosaicsAsItsOwnOptionsSay) {
    // Which call a case makes: the 3x3 brush or the face fill.
    enum class Tool { Block, Fill };
    struct Case {
        const char* what;
        Tool tool;
        SkinToolsOptions options;
        std::size_t changed;  // pixels written, the mirror's included
        bool exact;           // the face shows the brush colour itself
    };
    // The classic left arm's front face (4 x 12): its mirror is the right arm's front face.
    const Case cases[] = {
        {"block, plain", Tool::Block, {}, 9, true},
        {"block, mirror", Tool::Block, {.mirror = true}, 18, true},
        {"block, plain after a mirrored one", Tool::Block, {}, 9, true},
        {"block, mosaic of range 0", Tool::Block, {.mosaic = true, .mosaicRange = 0.0f}, 9, true},
        {"block, mirrored mosaic of range 40",
         Tool::Block,
         {.mirror = true, .mosaic = true, .mosaicRange = 40.0f},
         18,
         false},
        {"block, plain after a mosaic", Tool::Block, {}, 9, true},
        {"fill, mirror", Tool::Fill, {.mirror = true}, 96, true},
        {"fill, plain after a mirrored one", Tool::Fill, {}, 48, true},
        {"fill, mosaic never applies", Tool::Fill, {.mosaic = true, .mosaicRange = 40.0f}, 48, true},
    };
    // One texture and one engine serve all cases, so an option kept from an earlier call would
    // show up in the next. Building them inside the loop would defeat the test.
    auto skin = filled(64, 64, {10, 20, 30, 255});
    SkinTools tools(skin, kSteve);
    // Column 2 of 4 and row 6 of 12 put the 3x3 block on columns 1 to 3 and rows 5 to 7 of the
    // face. Nothing is clipped, so a plain call writes all 9 pixels.
    const SkinElement front = tools.partsTable()[SkinParts::LEFT_ARM_FRONT];
    const Vector2 centre(static_cast<float>(front.GetX() + 2) + 0.5f,
                         static_cast<float>(front.GetY() + 6) + 0.5f);
    std::uint8_t red = 100;
    for (const Case& c : cases) {
        // Nine cases take red from 110 to 190, which stays within a byte. With a repeated colour,
        // a pixel painted by the case before would not count as changed and the sizes below would
        // fall short.
        red = static_cast<std::uint8_t>(red + 10);  // each call its own colour, so every write shows
        const Color brush = exact(red, 120, 60, 255);
        const auto before = copyOf(*skin);
        if (c.tool == Tool::Block) {
            tools.SetColorPixels("LeftArm", centre, brush, true, c.options);
        } else {
            tools.FillColor("LeftArm", centre, brush, c.options);
        }
        const auto diff = changed(*before, *skin);
        EXPECT_EQ(diff.size(), c.changed) << c.what;
        std::size_t exactPixels = 0;
        std::size_t onFace = 0;
        for (const Pixel& q : diff) {
            // Pixels off this face are the mirror's. They count towards the total but not towards
            // the colour check.
            if (!front.ContainsPixel(q.x, q.y)) continue;
            ++onFace;
            const Color32 got = skin->GetPixel32(q.x, q.y);
            EXPECT_EQ(got.a, 255) << c.what;
            // Within a byte of the brush: range 0 keeps the colour up to the HSV round trip.
            const Color32 want = brush.ToColor32();
            if (std::abs(got.r - want.r) <= 1 && std::abs(got.g - want.g) <= 1 &&
                std::abs(got.b - want.b) <= 1)
                ++exactPixels;
        }
        // The mirror gets exactly half of the writes: 18 / 2 = 9 for a block and 96 / 2 = 48 for
        // the fill.
        EXPECT_EQ(onFace, c.changed / (c.options.mirror ? 2 : 1)) << c.what;
        if (c.exact) {
            EXPECT_EQ(exactPixels, onFace) << c.what;
        } else {
            // One pixel more than a byte away from the brush is enough, since a random step may
            // happen to leave others almost unchanged.
            EXPECT_LT(exactPixels, onFace) << c.what << ": a range of 40 varies the colour";
        }
        // Ends the stroke, so the next case starts with no pending records.
        tools.saveOperationToStack();
    }
}

// Mosaic forces alpha to 255 for a brush that has some alpha, but a brush with alpha 0 is the
// eraser and must keep writing clear pixels. Treating both alike would turn the eraser into an
// opaque brush.
TEST_F(Painting, MosaicVariantsAreOpaqueAndTheMosaicEraserStillErases) {
    struct Case {
        const char* what;
        Color colour;
        bool block;
    };
    const Case cases[] = {{"half-transparent brush, one pixel", {0.2f, 0.6f, 0.4f, 0.5f}, false},
                          {"half-transparent brush, 3x3", {0.2f, 0.6f, 0.4f, 0.5f}, true},
                          {"eraser, one pixel", Color::Clear(), false},
                          {"eraser, 3x3", Color::Clear(), true}};
    for (float range : {0.0f, 20.0f, 100.0f}) {
        for (const Case& c : cases) {
            const SkinToolsOptions mosaic{.mosaic = true, .mosaicRange = range};
            // An opaque, uniform background differs from both the brush and the eraser, so every
            // write counts as a change.
            auto skin = filled(64, 64, {10, 20, 30, 255});
            const auto before = copyOf(*skin);
            SkinTools tools(skin, kSteve);
            if (c.block) {
                tools.SetColorPixels("Body", {24.5f, 38.5f}, c.colour, true, mosaic);
            } else {
                tools.SetColor("Body", {24.5f, 38.5f}, c.colour, false, mosaic);
            }
            const auto diff = changed(*before, *skin);
            // Asserted rather than expected: with an empty diff the loop below would check nothing
            // and still pass.
            ASSERT_EQ(diff.size(), c.block ? 9u : 1u) << c.what;
            for (const Pixel& q : diff) {
                const Color32 got = skin->GetPixel32(q.x, q.y);
                if (c.colour.a > 0) {
                    EXPECT_EQ(got.a, 255) << c.what;
                } else {
                    EXPECT_EQ(got, Color32{}) << c.what;
                }
            }
        }
    }
}

// With the replay flag set, the options are ignored. A mirror would add a second pixel to the
// diff, and mosaic would raise the alpha of 78 to 255, so each option would be noticed if it took
// effect.
TEST_F(Painting, ReplayWritesTheExactColourAndNeitherRecordsNorMirrors) {
    auto skin = patterned(64, 64);
    const auto before = copyOf(*skin);
    SkinTools tools(skin, kSteve);
    const Color colour = exact(12, 34, 56, 78);
    tools.SetColor("Head", {9.5f, 50.5f}, colour, true,
                   {.mirror = true, .mosaic = true, .mosaicRange = 50.0f});
    EXPECT_EQ(changed(*before, *skin), (std::vector<Pixel>{{9, 50}}));
    EXPECT_EQ(skin->GetPixel(9, 50), colour);
    // A replay that recorded itself would leave new pending records behind while old ones are
    // being applied.
    EXPECT_TRUE(tools.history().pending().empty());
}

TEST_F(Painting, FillCoversExactlyTheFaceAndRecordsEachPixelOnce) {
    const SkinToolsOptions mosaic{.mosaic = true, .mosaicRange = 20.0f};  // the fill never uses it
    auto skin = patterned(128, 128);
    const auto before = copyOf(*skin);
    SkinTools tools(skin, kSteve);
    const Color green = exact(0, 200, 0, 255);
    // The point is given in texture pixels. On a 128-pixel skin the body's front is twice as
    // large, 16 x 24 = 384 pixels.
    tools.FillColor("Body", {50.0f, 70.0f}, green, mosaic);
    const SkinElement front = tools.partsTable()[SkinParts::BODY_FRONT].Scaled(2);
    const auto diff = changed(*before, *skin);
    ASSERT_EQ(diff.size(), 384u);
    for (const Pixel& q : diff) {
        // All 384 changed pixels lying inside a face of 384 pixels means that the face is covered
        // without a gap.
        EXPECT_TRUE(front.ContainsPixel(q.x, q.y)) << q;
        EXPECT_EQ(skin->GetPixel(q.x, q.y), green) << q;
    }
    EXPECT_EQ(tools.history().pending().size(), 384u);

    // The same face again in the same stroke, then a brush over it: no second record; the record
    // keeps the colour from before the stroke and takes the colour the stroke left for redo.
    tools.FillColor("Body", {50.0f, 70.0f}, exact(1, 2, 3, 255), mosaic);
    // The brush lies wholly inside the filled face, so it meets just pixels that already have a
    // record.
    tools.SetColorPixels("Body", {50.5f, 70.5f}, exact(9, 9, 9, 255), true, mosaic);
    EXPECT_EQ(tools.history().pending().size(), 384u);
    for (const OperationItem::Point& p : tools.history().pending().points()) {
        // The first record's old colour must survive the second fill and the brush; otherwise undo
        // would stop at green instead of the state before the stroke.
        EXPECT_EQ(p.defaultColor,
                  before->GetPixel(static_cast<int>(p.pointXY.x), static_cast<int>(p.pointXY.y)));
        // Compared as bytes and against the texture, because a mosaic variant is not the brush
        // colour and need not fall on a whole byte value.
        EXPECT_EQ(p.drawColor.ToColor32(),
                  skin->GetPixel32(static_cast<int>(p.pointXY.x), static_cast<int>(p.pointXY.y)));
        EXPECT_NE(p.drawColor, green);
        EXPECT_EQ(p.partTag, "Body");
    }
}

TEST_F(Painting, NoOperationWritesOutsideATextureOfAnySize) {
    // Hits on and beyond the far edges, on textures of sizes the app never hands over; the
    // sanitizers catch any write outside, and every record must name a real pixel.
    const std::pair<int, int> sizes[] = {{64, 64},  {128, 128}, {1, 1},   {48, 48},
                                         {64, 200}, {100, 30},  {130, 64}};
    // A fixed seed makes a failing sequence repeat on the next run with the same library.
    std::mt19937 random(7);
    for (auto [w, h] : sizes) {
        for (bool mirror : {false, true}) {
            const SkinToolsOptions options{.mirror = mirror};
            auto skin = patterned(w, h);
            const auto before = copyOf(*skin);
            SkinTools tools(skin, kSteve);
            // The range reaches 2 pixels past both edges and at least to 132, so on the 1x1
            // texture nearly every hit lies outside.
            std::uniform_real_distribution<float> px(-2.0f, static_cast<float>(std::max(w, 130)) + 2.0f);
            std::uniform_real_distribution<float> py(-2.0f, static_cast<float>(std::max(h, 130)) + 2.0f);
            std::uniform_int_distribution<int> op(0, 6);
            std::uniform_int_distribution<std::size_t> tag(0, 5);
            for (int i = 0; i < 400; ++i) {
                const std::string_view t = SkinLayout::Tags()[tag(random)];
                Vector2 p(px(random), py(random));
                // Random floats would hardly hit the far corner exactly, so every tenth call is
                // placed on it.
                if (i % 10 == 0) p = Vector2(static_cast<float>(w), static_cast<float>(h));
                // Red follows the call number and wraps after 255, so consecutive calls differ in
                // colour.
                const Color c = exact(static_cast<std::uint8_t>(i), 1, 2, 255);
                switch (op(random)) {
                    case 0:
                        tools.SetColor(t, p, c, false, options);
                        break;
                    case 1:
                        tools.SetClothColor(t, p, c, false, options);
                        break;
                    case 2:
                        tools.SetColorPixels(t, p, c, true, options);
                        break;
                    case 3:
                        tools.SetClothColorPixels(t, p, c, false, options);
                        break;
                    case 4:
                        tools.FillColor(t, p, c, options);
                        break;
                    case 5:
                        tools.FillClothColor(t, p, c, options);
                        break;
                    default:
                        (void)tools.GetColor(p);
                        break;
                }
                for (const OperationItem::Point& r : tools.history().pending().points()) {
                    ASSERT_GE(r.pointXY.x, 0.0f);
                    ASSERT_GE(r.pointXY.y, 0.0f);
                    ASSERT_LT(r.pointXY.x, static_cast<float>(w));
                    ASSERT_LT(r.pointXY.y, static_cast<float>(h));
                }
                // Groups up to seven calls into a stroke, so that pixels are also painted several
                // times within one undo step.
                if (i % 7 == 0) tools.saveOperationToStack();
            }
            tools.saveOperationToStack();
            // Every write was recorded, so undoing everything gives the texture back.
            while (tools.history().undoCount() > 0) tools.lastStep();
            // Holds if each record kept the colour from before its stroke and no step was dropped.
            // The history must therefore keep all of a run's steps, at most 58 of them (i = 0, 7,
            // ... 399).
            EXPECT_EQ(bytes(*skin), bytes(*before)) << w << "x" << h << " mirror=" << mirror;
        }
    }
}

// Covers a null pointer and a texture without pixels. In the second case clamping has no last
// pixel to fall back on, so the calls must stop before they compute one.
TEST_F(Painting, AnEngineWithoutAUsableTextureDoesNothing) {
    for (auto texture : {std::shared_ptr<Texture2D>(), std::make_shared<Texture2D>(0, 0)}) {
        SkinTools tools(texture, kSteve);
        tools.SetColor("Head", {1, 1}, Color::Black(), false, kMirror);
        tools.SetColorPixels("Head", {1, 1}, Color::Black(), true, kMirror);
        tools.FillColor("Head", {1, 1}, Color::Black(), kMirror);
        tools.FillClothColor("Body", {1, 1}, Color::Black(), kMirror);
        EXPECT_EQ(tools.GetColor({1, 1}), Color::Clear());
        EXPECT_TRUE(tools.history().pending().empty());
        tools.saveOperationToStack();
        // Saving an empty stroke must not add a step, or undo would have steps that change
        // nothing.
        EXPECT_EQ(tools.history().undoCount(), 0u);
    }
}
