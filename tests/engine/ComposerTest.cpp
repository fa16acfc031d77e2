/*
 * Checks, pixel by pixel, the two ways of combining a skin's base layer with its overlay: the
 * small front and rear picture, and the flattened skin used for the scenes. The expected values
 * are worked out here from the layout tables and from a copy of the skin taken before the call.
 * Most cases run for both arm widths and for skins of 64 and 128 pixels, where table rectangles
 * are scaled by 1 or 2. The last test goes through saving to disk and reads the file back.
 */
#include <filesystem>

#include "EngineFixture.h"
#include "engine/CreateSkinPicLogic.h"
#include "engine/SkinLayout.h"
#include "engine/SkinToolsForScenes.h"
#include "platform/runtime/Application.h"
#include "platform/texture/PngCodec.h"
#include "common/CommonUtils.h"
#include "common/Config.h"

namespace {

// Takes the rectangle as it is, without scaling, so unscaled table entries fit only a texture of
// 64 pixels.
void fillRect(Texture2D& texture, const SkinElement& r, Color32 c) {
    for (int x = r.GetX(); x < r.GetX() + r.GetWidth(); ++x) {
        for (int y = r.GetY(); y < r.GetY() + r.GetHeigth(); ++y) texture.SetPixel32(x, y, c);
    }
}

constexpr Color32 kWhite{255, 255, 255, 255};

}  // namespace

class SkinPicture : public EngineFixture {};

TEST_F(SkinPicture, CopiesTheFrontAndRearFacesToTheirPlacesWithOverlayOverBase) {
    for (bool isSteve : {true, false}) {
        for (int size : {64, 128}) {
            // A skin of 128 gives ratio 2, so the 44 x 44 picture grows to 88 x 88.
            const int ratio = size / 64;
            auto skin = patterned(size, size, 3);
            const auto before = copyOf(*skin);
            CreateSkinPicLogic logic(isSteve);
            const auto picture = logic.getPicTexture2D(*skin);
            ASSERT_EQ(picture->width(), 44 * ratio);
            ASSERT_EQ(picture->height(), 44 * ratio);
            EXPECT_EQ(bytes(*skin), bytes(*before)) << "the skin is never changed";

            // Remembers which picture pixels belong to a body part, one flag per pixel in row
            // order. The pass after the parts loop uses it to tell background from parts.
            std::vector<bool> covered(static_cast<std::size_t>(picture->width() * picture->height()), false);
            for (SkinParts part : CreateSkinPicLogic::DrawOrder()) {
                const SkinElement base = SkinLayout::PartsTable(isSteve)[part].Scaled(ratio);
                const SkinElement cloth = SkinLayout::PartsClothTable(isSteve)[part].Scaled(ratio);
                const SkinElement to = logic.createPartsTable().at(part).Scaled(ratio);
                // Source and target must have the same size, because one pair of offsets walks the
                // base, the overlay and the target together.
                ASSERT_EQ(to.GetWidth(), base.GetWidth()) << to.GetName();
                ASSERT_EQ(to.GetHeigth(), base.GetHeigth()) << to.GetName();
                for (int dx = 0; dx < to.GetWidth(); ++dx) {
                    for (int dy = 0; dy < to.GetHeigth(); ++dy) {
                        const Color32 over = skin->GetPixel32(cloth.GetX() + dx, cloth.GetY() + dy);
                        const Color32 under = skin->GetPixel32(base.GetX() + dx, base.GetY() + dy);
                        const int px = to.GetX() + dx;
                        const int py = to.GetY() + dy;
                        // The overlay counts as soon as its alpha is above zero: a pixel with
                        // alpha 1 replaces the base completely, alpha included.
                        ASSERT_EQ(picture->GetPixel32(px, py), over.a > 0 ? over : under)
                            << to.GetName() << " (" << dx << ", " << dy << ") steve=" << isSteve
                            << " size=" << size;
                        covered[static_cast<std::size_t>(py * picture->width() + px)] = true;
                    }
                }
            }
            // The views stand in rows 6-37, columns 4-19 and 24-39; everything else stays white.
            for (int y = 0; y < picture->height(); ++y) {
                for (int x = 0; x < picture->width(); ++x) {
                    if (!covered[static_cast<std::size_t>(y * picture->width() + x)]) {
                        ASSERT_EQ(picture->GetPixel32(x, y), kWhite) << x << ", " << y;
                        continue;
                    }
                    // Integer division leads back to unscaled columns and rows. At ratio 2, column
                    // 39 becomes 19 and is the last of the front view, while 40 becomes 20 and
                    // lies in the gap.
                    const int ux = x / ratio;
                    const int uy = y / ratio;
                    ASSERT_TRUE(uy >= 6 && uy <= 37 && ((ux >= 4 && ux <= 19) || (ux >= 24 && ux <= 39)))
                        << x << ", " << y;
                }
            }
        }
    }
}

TEST_F(SkinPicture, TransparentBaseShowsThroughAndOverlayReplacesUnblended) {
    auto skin = filled(64, 64, {0, 0, 0, 0});
    const SkinElement& faceBase = SkinLayout::PartsTable(true)[SkinParts::FACE];
    const SkinElement& bodyBase = SkinLayout::PartsTable(true)[SkinParts::BODY_FRONT];
    const SkinElement& bodyCloth = SkinLayout::PartsClothTable(true)[SkinParts::BODY_FRONT];
    fillRect(*skin, bodyBase, {200, 0, 0, 255});
    // Half transparent blue over solid red: blending would give a mix, but the exact value with
    // alpha 128 is expected in the picture.
    skin->SetPixel32(bodyCloth.GetX(), bodyCloth.GetY(), {0, 0, 200, 128});
    // Side faces never appear in the picture.
    for (SkinParts side : {SkinParts::HEAD_LEFT, SkinParts::BODY_TOP, SkinParts::LEFT_ARM_LEFT})
        fillRect(*skin, SkinLayout::PartsTable(true)[side], {0, 250, 0, 255});
    (void)faceBase;

    CreateSkinPicLogic logic(true);
    const auto picture = logic.getPicTexture2D(*skin);
    const SkinElement faceAt = logic.createPartsTable().at(SkinParts::FACE);
    const SkinElement bodyAt = logic.createPartsTable().at(SkinParts::BODY_FRONT);
    // The face is clear in both layers. It is copied all the same and so replaces the white
    // background with transparency.
    EXPECT_EQ(picture->GetPixel32(faceAt.GetX() + 3, faceAt.GetY() + 3), Color32{})
        << "transparent, not white";
    EXPECT_EQ(picture->GetPixel32(bodyAt.GetX(), bodyAt.GetY()), (Color32{0, 0, 200, 128}));
    EXPECT_EQ(picture->GetPixel32(bodyAt.GetX() + 1, bodyAt.GetY()), (Color32{200, 0, 0, 255}));
    // The side faces were painted in this green, so a single pixel of it would mean that one of
    // them was drawn.
    for (const Color32& c : picture->GetPixels32()) ASSERT_NE(c, (Color32{0, 250, 0, 255}));
}

TEST_F(SkinPicture, SlimArmsAreThreeColumnsNextToTheBody) {
    auto skin = filled(64, 64, {0, 0, 0, 0});
    for (SkinParts arm : {SkinParts::LEFT_ARM_FRONT, SkinParts::RIGHT_ARM_REAR})
        fillRect(*skin, SkinLayout::PartsTable(false)[arm], {1, 2, 3, 255});
    // The overlay is clear, so the arm colour can only come from the base layer.
    const auto picture = CreateSkinPicLogic(false).getPicTexture2D(*skin);
    struct Case {
        int x;
        bool arm;
    };
    // Front left arm in columns 5-7, rear right arm in columns 25-27; 4 and 24 stay white.
    const Case cases[] = {{4, false}, {5, true}, {7, true}, {24, false}, {25, true}, {27, true}, {28, false}};
    for (const Case& c : cases) {
        // One row across the arms is enough to see their width. Classic arms would begin at
        // columns 4 and 24; the slim ones leave that outer column free and stay against the body,
        // which follows at column 28 on the rear view.
        const Color32 got = picture->GetPixel32(c.x, 20);
        EXPECT_EQ(got == (Color32{1, 2, 3, 255}), c.arm) << "column " << c.x;
    }
}

class SceneTexture : public EngineFixture {};

TEST_F(SceneTexture, VisibleOverlayPixelsReplaceTheBaseUnderThemAndTheOverlayStays) {
    for (bool isMale : {true, false}) {
        for (int size : {64, 128}) {
            const int ratio = size / 64;
            auto skin = patterned(size, size, 11);
            // A third of the overlay fully transparent, the rest of any alpha.
            for (int i = 0; i < size * size; i += 3) skin->SetPixel32(i % size, i / size, {9, 9, 9, 0});
            // Copied after the clear pixels were put in and before the flattening. As the skin is
            // changed in place, reading the expected values from the skin itself would compare the
            // result with itself.
            const auto before = copyOf(*skin);
            SkinToolsForScenes scenes(skin, isMale);
            const auto out = scenes.GetTexture2DForScenes();
            EXPECT_EQ(out.get(), skin.get()) << "the same texture object, changed in place";

            // Marks the pixels that flattening may write; the pass at the end requires every other
            // pixel to be unchanged.
            std::vector<bool> isBase(static_cast<std::size_t>(size * size), false);
            for (std::size_t i = 0; i < kSkinPartsCount; ++i) {
                const SkinElement base = SkinLayout::PartsTable(isMale).at(SkinPartAt(i)).Scaled(ratio);
                const SkinElement cloth = SkinLayout::PartsClothTable(isMale).at(SkinPartAt(i)).Scaled(ratio);
                for (int dx = 0; dx < base.GetWidth(); ++dx) {
                    for (int dy = 0; dy < base.GetHeigth(); ++dy) {
                        const Color32 over = before->GetPixel32(cloth.GetX() + dx, cloth.GetY() + dy);
                        const Color32 under = before->GetPixel32(base.GetX() + dx, base.GetY() + dy);
                        ASSERT_EQ(skin->GetPixel32(base.GetX() + dx, base.GetY() + dy),
                                  over.a > 0 ? over : under)
                            << base.GetName();
                        // The index is row times width plus column, with the part's own offset
                        // added to both.
                        isBase[static_cast<std::size_t>((base.GetY() + dy) * size + base.GetX() + dx)] = true;
                    }
                }
            }
            // Nothing but base pixels changes: the overlay area and uncovered corners stay.
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x) {
                    // Base pixels were compared above and may have changed, so they are left out
                    // here.
                    if (isBase[static_cast<std::size_t>(y * size + x)]) continue;
                    ASSERT_EQ(skin->GetPixel32(x, y), before->GetPixel32(x, y)) << x << ", " << y;
                }
            }
        }
    }
}

TEST_F(SceneTexture, SlimFlatteningUsesTheThreePixelArmsAndAnEmptyOverlayChangesNothing) {
    auto empty = filled(64, 64, {0, 0, 0, 0});
    fillRect(*empty, SkinLayout::PartsTable(true)[SkinParts::BODY_FRONT], {5, 5, 5, 255});
    auto skin = copyOf(*empty);
    // The returned texture is not needed, because the flattening writes into the skin passed in.
    SkinToolsForScenes(skin, false).GetTexture2DForScenes();
    EXPECT_EQ(bytes(*skin), bytes(*empty));

    // Overlay pixels in the slim model's unused arm strips: the classic arms copy them onto the base
    // arms, the slim arms leave them alone.
    struct Case {
        Pixel overlay, base;
    };
    // The first two pairs lie in columns 54 and 62, which only the classic arms use. The third, in
    // column 46, belongs to both models and shows that the slim flattening does work on the arms.
    const Case cases[] = {{{54, 20}, {54, 36}}, {{62, 5}, {46, 5}}, {{46, 20}, {46, 36}}};
    for (bool isMale : {true, false}) {
        for (const Case& c : cases) {
            // A fresh copy for each case, so a pixel copied earlier cannot count for this one.
            auto t = copyOf(*empty);
            t->SetPixel32(c.overlay.x, c.overlay.y, {1, 2, 3, 255});
            SkinToolsForScenes(t, isMale).GetTexture2DForScenes();
            const bool inStrip = c.overlay.x == 54 || c.overlay.x == 62;
            const bool copied = t->GetPixel32(c.base.x, c.base.y) == Color32{1, 2, 3, 255};
            // For the classic model all three pixels are copied; for the slim one only the pixel
            // at (46, 20), the other two being in the strips.
            EXPECT_EQ(copied, isMale || !inStrip) << c.overlay << " male=" << isMale;
        }
    }
}

TEST_F(SceneTexture, ThePreviewSkinIsTheFlattenedCopyAndTheCallersTextureStaysAsItWas) {
    // Set before anything is saved, so that the skin's path leads into this test's own folder.
    Application::SetFolders((root / "data").string(), (root / "cache").string());
    std::filesystem::create_directories(root / "data");
    // As the app does at start-up.
    CommonUtils::SetSceneComposer(&SkinToolsForScenes::ComposeForScenes);

    auto skin = filled(64, 64, {0, 0, 0, 0});
    const SkinElement& faceBase = SkinLayout::PartsTable(true)[SkinParts::FACE];
    const SkinElement& faceCloth = SkinLayout::PartsClothTable(true)[SkinParts::FACE];
    fillRect(*skin, faceBase, {10, 10, 10, 255});
    // Just one overlay pixel is visible, so the file must show it at the face's first pixel and
    // the base colour right beside it.
    skin->SetPixel32(faceCloth.GetX(), faceCloth.GetY(), {250, 0, 0, 255});
    const auto before = copyOf(*skin);

    CommonUtils::saveTexture2DToMale(*skin, true);
    // The composer is shared by the whole process; taking it out keeps it from acting in tests
    // that run later.
    CommonUtils::SetSceneComposer(nullptr);
    // Flattening works in place, so the caller's texture stays the same only if the composer was
    // given a copy.
    EXPECT_EQ(bytes(*skin), bytes(*before));
    const PngDecodeResult written = PngCodec::Load(Config::SKIN_MALE_PATH());
    ASSERT_TRUE(written.ok()) << written.error;
    EXPECT_EQ(written.texture->GetPixel32(faceBase.GetX(), faceBase.GetY()), (Color32{250, 0, 0, 255}));
    EXPECT_EQ(written.texture->GetPixel32(faceBase.GetX() + 1, faceBase.GetY()), (Color32{10, 10, 10, 255}));
}
