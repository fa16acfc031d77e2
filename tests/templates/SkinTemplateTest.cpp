#include "templates/SkinTemplatePainter.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/SkinLayout.h"
#include "platform/texture/PngCodec.h"
#include "views3d/CharacterModelLayout.h"

namespace {

std::string assetPath(const SkinTemplateInfo& info) {
    return std::string(QUILLMAR_SOURCE_DIR) + "/assets/templates/" + std::string(info.name) + ".png";
}

bool isEyeWhite(Color32 c) {
    return c.a == 255 && c.r > 235 && c.g > 235 && c.b > 230;
}

TEST(SkinTemplates, FourTemplatesInBothModelsAndSizes) {
    const auto templates = SkinTemplatePainter::Templates();
    ASSERT_EQ(templates.size(), 4u);
    const SkinTemplateInfo expected[] = {
        {"steve_64", true, 64}, {"alex_64", false, 64}, {"steve_128", true, 128}, {"alex_128", false, 128}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(templates[i].name, expected[i].name);
        EXPECT_EQ(templates[i].isSteve, expected[i].isSteve);
        EXPECT_EQ(templates[i].size, expected[i].size);
        const auto texture = SkinTemplatePainter::Paint(templates[i]);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->width(), templates[i].size);
        EXPECT_EQ(texture->height(), templates[i].size);
        EXPECT_EQ(texture->format(), TextureFormat::RGBA32);
    }
    EXPECT_EQ(SkinTemplatePainter::Paint(true, 32), nullptr);
}

// The committed PNGs are exactly what the generator draws, so they never drift from its code.
TEST(SkinTemplates, CommittedPngsEqualTheGeneratorsOutput) {
    for (const SkinTemplateInfo& info : SkinTemplatePainter::Templates()) {
        const PngDecodeResult file = PngCodec::Load(assetPath(info));
        ASSERT_TRUE(file.ok()) << assetPath(info) << ": " << file.error
                               << " (run templategen assets/templates)";
        const auto drawn = SkinTemplatePainter::Paint(info);
        ASSERT_EQ(file.texture->width(), drawn->width()) << info.name;
        ASSERT_EQ(file.texture->height(), drawn->height()) << info.name;
        const auto a = file.texture->GetPixels32();
        const auto b = drawn->GetPixels32();
        int differing = 0;
        for (std::size_t i = 0; i < a.size(); ++i) differing += a[i] == b[i] ? 0 : 1;
        EXPECT_EQ(differing, 0) << info.name << ": regenerate with templategen assets/templates";
    }
}

// Every texel of every base-layer face is opaque, so a new character has no holes.
TEST(SkinTemplates, BaseLayerFacesAreFullyOpaque) {
    for (const SkinTemplateInfo& info : SkinTemplatePainter::Templates()) {
        const auto texture = SkinTemplatePainter::Paint(info);
        const int ratio = info.size / 64;
        for (const SkinElement& face : SkinLayout::PartsTable(info.isSteve)) {
            const SkinElement r = face.Scaled(ratio);
            int holes = 0;
            for (int y = r.GetY(); y < r.GetY() + r.GetHeigth(); ++y) {
                for (int x = r.GetX(); x < r.GetX() + r.GetWidth(); ++x)
                    holes += texture->GetPixel32(x, y).a < 255;
            }
            EXPECT_EQ(holes, 0) << info.name << " " << face.GetName();
        }
    }
}

// The slim model uses three-pixel arms: the two-pixel strips right of each arm block stay empty.
TEST(SkinTemplates, SlimArmStripsStayTransparent) {
    struct Strip {
        int x, y, w, h;  // 64-pixel units, origin bottom-left
    };
    const Strip strips[] = {{54, 32, 2, 16}, {54, 16, 2, 16}, {46, 0, 2, 16}, {62, 0, 2, 16}};
    for (const SkinTemplateInfo& info : SkinTemplatePainter::Templates()) {
        if (info.isSteve) continue;
        const auto texture = SkinTemplatePainter::Paint(info);
        const int ratio = info.size / 64;
        for (const Strip& s : strips) {
            int painted = 0;
            for (int y = s.y * ratio; y < (s.y + s.h) * ratio; ++y) {
                for (int x = s.x * ratio; x < (s.x + s.w) * ratio; ++x)
                    painted += texture->GetPixel32(x, y).a != 0;
            }
            EXPECT_EQ(painted, 0) << info.name << " strip at " << s.x << "," << s.y;
        }
    }
    // The classic template fills the same columns: they belong to its four-pixel arms.
    const auto classic = SkinTemplatePainter::Paint(true, 64);
    EXPECT_EQ(classic->GetPixel32(55, 40).a, 255);
    EXPECT_EQ(classic->GetPixel32(47, 8).a, 255);
}

// The art sits the right way up on the face: the eyes' white is in the upper half of FACE, never
// in its lower half, and the face's top row is hair, not skin.
TEST(SkinTemplates, EyesSitInTheUpperHalfOfTheFace) {
    for (const SkinTemplateInfo& info : SkinTemplatePainter::Templates()) {
        const auto texture = SkinTemplatePainter::Paint(info);
        const SkinElement face = SkinLayout::PartsTable(info.isSteve)[SkinParts::FACE].Scaled(info.size / 64);
        int upper = 0, lower = 0;
        for (int y = face.GetY(); y < face.GetY() + face.GetHeigth(); ++y) {
            for (int x = face.GetX(); x < face.GetX() + face.GetWidth(); ++x) {
                if (!isEyeWhite(texture->GetPixel32(x, y))) continue;
                (y >= face.GetY() + face.GetHeigth() / 2 ? upper : lower) += 1;
            }
        }
        EXPECT_GE(upper, 2 * (info.size / 64)) << info.name;
        EXPECT_EQ(lower, 0) << info.name;
        // The eyes are a pair, one each side of the middle.
        int left = 0, right = 0;
        for (int y = face.GetY() + face.GetHeigth() / 2; y < face.GetY() + face.GetHeigth(); ++y) {
            for (int x = face.GetX(); x < face.GetX() + face.GetWidth(); ++x) {
                if (isEyeWhite(texture->GetPixel32(x, y)))
                    (x < face.GetX() + face.GetWidth() / 2 ? left : right)++;
            }
        }
        EXPECT_EQ(left, right) << info.name;
    }
}

// The overlay layer is used: a hood or hair over the head and a jacket layer over the body.
TEST(SkinTemplates, OverlayCarriesHeadwearAndAJacket) {
    for (const SkinTemplateInfo& info : SkinTemplatePainter::Templates()) {
        const auto texture = SkinTemplatePainter::Paint(info);
        const int ratio = info.size / 64;
        const SkinPartsTable& cloth = SkinLayout::PartsClothTable(info.isSteve);
        auto coverage = [&](SkinParts part) {
            const SkinElement r = cloth[part].Scaled(ratio);
            int opaque = 0;
            for (int y = r.GetY(); y < r.GetY() + r.GetHeigth(); ++y) {
                for (int x = r.GetX(); x < r.GetX() + r.GetWidth(); ++x)
                    opaque += texture->GetPixel32(x, y).a > 0;
            }
            return static_cast<float>(opaque) / static_cast<float>(r.GetWidth() * r.GetHeigth());
        };
        EXPECT_GT(coverage(SkinParts::HEAD_TOP), 0.99f) << info.name;
        EXPECT_GT(coverage(SkinParts::HEAD_REAR), 0.5f) << info.name;
        EXPECT_GT(coverage(SkinParts::BODY_REAR), 0.9f) << info.name;
        EXPECT_GT(coverage(SkinParts::LEFT_ARM_FRONT), 0.5f) << info.name;
        // The hat's middle stays open so the face shows through.
        const SkinElement hat = cloth[SkinParts::FACE].Scaled(ratio);
        EXPECT_EQ(texture->GetPixel32(hat.GetX() + hat.GetWidth() / 2, hat.GetY() + hat.GetHeigth() / 2).a, 0)
            << info.name;
    }
}

// The 128-pixel templates are drawn at their own resolution, not blown up from the 64-pixel ones:
// in an upscale every 2x2 block of a face is one colour. Counted over the base faces and reported
// per template with the share of mixed blocks.
TEST(SkinTemplates, LargeTemplatesHaveDetailFinerThanTwoTexels) {
    for (const SkinTemplateInfo& info : SkinTemplatePainter::Templates()) {
        if (info.size != 128) continue;
        const auto texture = SkinTemplatePainter::Paint(info);
        int blocks = 0;
        int mixed = 0;
        for (const SkinElement& face : SkinLayout::PartsTable(info.isSteve)) {
            const SkinElement r = face.Scaled(2);
            for (int y = r.GetY(); y < r.GetY() + r.GetHeigth(); y += 2) {
                for (int x = r.GetX(); x < r.GetX() + r.GetWidth(); x += 2) {
                    const Color32 c = texture->GetPixel32(x, y);
                    const bool uniform = texture->GetPixel32(x + 1, y) == c &&
                                         texture->GetPixel32(x, y + 1) == c &&
                                         texture->GetPixel32(x + 1, y + 1) == c;
                    ++blocks;
                    mixed += uniform ? 0 : 1;
                }
            }
        }
        ASSERT_GT(blocks, 0) << info.name;
        EXPECT_GT(static_cast<float>(mixed) / static_cast<float>(blocks), 0.25f)
            << info.name << ": " << mixed << " of " << blocks << " blocks mixed";
    }
}

}  // namespace
