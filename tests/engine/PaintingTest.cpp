#include <algorithm>
#include <cmath>
#include <set>

#include "EngineFixture.h"
#include "engine/SkinTools.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

struct Hsv {
    float h, s, v;
};

Hsv toHsv(const Color& c) {
    const float max = std::max({c.r, c.g, c.b});
    const float min = std::min({c.r, c.g, c.b});
    const float d = max - min;
    float h = 0;
    if (d > 0) {
        if (max == c.r) {
            h = std::fmod((c.g - c.b) / d + 6.0f, 6.0f);
        } else if (max == c.g) {
            h = (c.b - c.r) / d + 2.0f;
        } else {
            h = (c.r - c.g) / d + 4.0f;
        }
    }
    return {h / 6.0f, max > 0 ? d / max : 0.0f, max};
}

}  // namespace

class Painting : public EngineFixture {};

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
        SkinTools tools(skin);
        const Vector2 p(c.x, c.y);
        const SkinParts face = c.cloth ? tools.getClothPartsName(c.tag, p) : tools.getPartsName(c.tag, p);
        const SkinElement rect = (c.cloth ? tools.partsClothTable() : tools.partsTable())[face];
        if (c.cloth) {
            tools.SetClothColorPixels(c.tag, p, Color::Black(), c.is9);
        } else {
            tools.SetColorPixels(c.tag, p, Color::Black(), c.is9);
        }
        const auto diff = changed(*before, *skin);
        EXPECT_EQ(diff.size(), c.expected) << c.what;
        EXPECT_EQ(tools.history().pending().size(), c.expected) << c.what;
        for (const Pixel& q : diff) {
            EXPECT_TRUE(rect.ContainsPixel(q.x, q.y)) << c.what << ": " << q << " outside " << rect.GetName();
            // Around the touched pixel, which is the last column for a hit on the far edge.
            EXPECT_LE(std::abs(q.x - std::min(static_cast<int>(c.x), 63)), 1) << c.what;
            EXPECT_LE(std::abs(q.y - std::min(static_cast<int>(c.y), 63)), 1) << c.what;
        }
    }
}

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
        SkinTools tools(skin);
        const std::uint64_t applied = skin->changeCount();
        const Color red = exact(255, 0, 0, 255);
        if (c.cloth) {
            tools.SetClothColor(c.tag, {c.x, c.y}, red, false);
        } else {
            tools.SetColor(c.tag, {c.x, c.y}, red, false);
        }
        EXPECT_EQ(changed(*before, *skin), std::vector<Pixel>{c.expected});
        EXPECT_EQ(skin->GetPixel(c.expected.x, c.expected.y), red);
        EXPECT_GT(skin->changeCount(), applied) << "the change is applied";
        ASSERT_EQ(tools.history().pending().size(), 1u);
        const OperationItem::Point& record = tools.history().pending().points()[0];
        EXPECT_EQ(record.partTag, c.tag);
        EXPECT_EQ(record.defaultColor, before->GetPixel(c.expected.x, c.expected.y));
        EXPECT_EQ(record.drawColor, red);
    }
}

TEST_F(Painting, MosaicBlockPaintsAChainOfBrightnessVariantsOfTheBrushColour) {
    constexpr float kRange = 10.0f;
    PlayerPrefs::SetFloat(Config::MOSAIC_COLOR_RANGE, kRange);
    Config::MODULE_MOSAIC_DRAW = true;
    auto skin = patterned(64, 64);
    SkinTools tools(skin);
    const Color brush{0.9f, 0.45f, 0.18f, 0.5f};
    const Hsv source = toHsv(brush);
    tools.SetColorPixels("Body", {24.5f, 38.5f}, brush, true);

    // Brightness is quantised to bytes on write; allow that much beyond the range.
    const float slack = 0.6f / 255.0f * 100.0f;
    float previous = source.v * 100.0f;
    for (glm::ivec2 q : SkinTools::get9Pixel({24.5f, 38.5f})) {
        const Color c = skin->GetPixel(q.x, q.y);
        const Hsv hsv = toHsv(c);
        EXPECT_EQ(c.a, 1.0f) << "mosaic pixels are opaque";
        EXPECT_NEAR(hsv.h, source.h, 0.01f);
        EXPECT_NEAR(hsv.s, source.s, 0.02f);
        EXPECT_LE(std::abs(hsv.v * 100.0f - previous), kRange + slack) << "(" << q.x << ", " << q.y << ")";
        previous = hsv.v * 100.0f;
    }
}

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
    for (bool partScreen : {false, true}) {
        for (const Case& c : cases) {
            resetFlags();
            (partScreen ? Config::MODULE_PART_MOSAIC_DRAW : Config::MODULE_MOSAIC_DRAW) = true;
            auto skin = filled(64, 64, {10, 20, 30, 255});
            const auto before = copyOf(*skin);
            SkinTools tools(skin);
            if (c.block) {
                tools.SetColorPixels("Body", {24.5f, 38.5f}, c.colour, true);
            } else {
                tools.SetColor("Body", {24.5f, 38.5f}, c.colour, false);
            }
            const auto diff = changed(*before, *skin);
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

TEST_F(Painting, ReplayWritesTheExactColourAndNeitherRecordsNorMirrors) {
    Config::MODULE_MOSAIC_DRAW = true;
    Config::IS_MIRROR_DRAW = true;
    auto skin = patterned(64, 64);
    const auto before = copyOf(*skin);
    SkinTools tools(skin);
    const Color colour = exact(12, 34, 56, 78);
    tools.SetColor("Head", {9.5f, 50.5f}, colour, true);
    EXPECT_EQ(changed(*before, *skin), (std::vector<Pixel>{{9, 50}}));
    EXPECT_EQ(skin->GetPixel(9, 50), colour);
    EXPECT_TRUE(tools.history().pending().empty());
}

TEST_F(Painting, FillCoversExactlyTheFaceAndRecordsEachPixelOnce) {
    Config::MODULE_MOSAIC_DRAW = true;  // the fill never uses the mosaic colour
    auto skin = patterned(128, 128);
    const auto before = copyOf(*skin);
    SkinTools tools(skin);
    const Color green = exact(0, 200, 0, 255);
    tools.FillColor("Body", {50.0f, 70.0f}, green);
    const SkinElement front = tools.partsTable()[SkinParts::BODY_FRONT].Scaled(2);
    const auto diff = changed(*before, *skin);
    ASSERT_EQ(diff.size(), 384u);
    for (const Pixel& q : diff) {
        EXPECT_TRUE(front.ContainsPixel(q.x, q.y)) << q;
        EXPECT_EQ(skin->GetPixel(q.x, q.y), green) << q;
    }
    EXPECT_EQ(tools.history().pending().size(), 384u);

    // The same face again in the same stroke, then a brush over it: no second record; the record
    // keeps the colour from before the stroke and takes the colour the stroke left for redo.
    tools.FillColor("Body", {50.0f, 70.0f}, exact(1, 2, 3, 255));
    tools.SetColorPixels("Body", {50.5f, 70.5f}, exact(9, 9, 9, 255), true);
    EXPECT_EQ(tools.history().pending().size(), 384u);
    for (const OperationItem::Point& p : tools.history().pending().points()) {
        EXPECT_EQ(p.defaultColor,
                  before->GetPixel(static_cast<int>(p.pointXY.x), static_cast<int>(p.pointXY.y)));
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
    std::mt19937 random(7);
    for (auto [w, h] : sizes) {
        for (bool mirror : {false, true}) {
            Config::IS_MIRROR_DRAW = mirror;
            auto skin = patterned(w, h);
            const auto before = copyOf(*skin);
            SkinTools tools(skin);
            std::uniform_real_distribution<float> px(-2.0f, static_cast<float>(std::max(w, 130)) + 2.0f);
            std::uniform_real_distribution<float> py(-2.0f, static_cast<float>(std::max(h, 130)) + 2.0f);
            std::uniform_int_distribution<int> op(0, 6);
            std::uniform_int_distribution<std::size_t> tag(0, 5);
            for (int i = 0; i < 400; ++i) {
                const std::string_view t = SkinLayout::Tags()[tag(random)];
                Vector2 p(px(random), py(random));
                if (i % 10 == 0) p = Vector2(static_cast<float>(w), static_cast<float>(h));
                const Color c = exact(static_cast<std::uint8_t>(i), 1, 2, 255);
                switch (op(random)) {
                    case 0:
                        tools.SetColor(t, p, c, false);
                        break;
                    case 1:
                        tools.SetClothColor(t, p, c, false);
                        break;
                    case 2:
                        tools.SetColorPixels(t, p, c, true);
                        break;
                    case 3:
                        tools.SetClothColorPixels(t, p, c, false);
                        break;
                    case 4:
                        tools.FillColor(t, p, c);
                        break;
                    case 5:
                        tools.FillClothColor(t, p, c);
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
                if (i % 7 == 0) tools.saveOperationToStack();
            }
            tools.saveOperationToStack();
            // Every write was recorded, so undoing everything gives the texture back.
            while (tools.history().undoCount() > 0) tools.lastStep();
            EXPECT_EQ(bytes(*skin), bytes(*before)) << w << "x" << h << " mirror=" << mirror;
        }
    }
}

TEST_F(Painting, AnEngineWithoutAUsableTextureDoesNothing) {
    for (auto texture : {std::shared_ptr<Texture2D>(), std::make_shared<Texture2D>(0, 0)}) {
        Config::IS_MIRROR_DRAW = true;
        SkinTools tools(texture);
        tools.SetColor("Head", {1, 1}, Color::Black(), false);
        tools.SetColorPixels("Head", {1, 1}, Color::Black(), true);
        tools.FillColor("Head", {1, 1}, Color::Black());
        tools.FillClothColor("Body", {1, 1}, Color::Black());
        EXPECT_EQ(tools.GetColor({1, 1}), Color::Clear());
        EXPECT_TRUE(tools.history().pending().empty());
        tools.saveOperationToStack();
        EXPECT_EQ(tools.history().undoCount(), 0u);
    }
}
