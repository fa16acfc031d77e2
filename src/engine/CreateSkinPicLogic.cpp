/*
 * Draws a flat picture of a skin by copying rectangles. The constructor picks the classic or slim
 * tables; getPicTexture2D sets ratio_ from the skin's height, then calls copyFace for each part,
 * once for the base and once for the overlay. copyFace scales by ratio_, so it depends on that
 * order, and one object cannot make two pictures at the same time.
 */
#include "engine/CreateSkinPicLogic.h"

#include <array>

#include "engine/PixelAccess.h"
#include "engine/SkinLayout.h"

namespace {

using P = SkinParts;

// Rectangles are x, y, width, height in picture units, y from the bottom: legs 6 to 18, body 18 to
// 30, head 30 to 38. The slim front left arm starts at 5 instead of 4 so that its 3 columns still
// end at 8, where the body begins.
struct Placement {
    SkinParts part;
    SkinElement steve;
    SkinElement alex;
};

// In drawing order. In the back view the arms and legs change sides, as seen from behind; the slim
// arms stand next to the body.
constexpr std::array<Placement, 12> kPlacements{{
    {P::FACE, {"face", 8, 30, 8, 8}, {"face", 8, 30, 8, 8}},
    {P::HEAD_REAR, {"head rear", 28, 30, 8, 8}, {"head rear", 28, 30, 8, 8}},
    {P::BODY_FRONT, {"body front", 8, 18, 8, 12}, {"body front", 8, 18, 8, 12}},
    {P::BODY_REAR, {"body rear", 28, 18, 8, 12}, {"body rear", 28, 18, 8, 12}},
    {P::LEFT_ARM_FRONT, {"left arm front", 4, 18, 4, 12}, {"left arm front", 5, 18, 3, 12}},
    {P::LEFT_ARM_REAR, {"left arm rear", 36, 18, 4, 12}, {"left arm rear", 36, 18, 3, 12}},
    {P::RIGHT_ARM_FRONT, {"right arm front", 16, 18, 4, 12}, {"right arm front", 16, 18, 3, 12}},
    {P::RIGHT_ARM_REAR, {"right arm rear", 24, 18, 4, 12}, {"right arm rear", 25, 18, 3, 12}},
    {P::LEFT_LEG_FRONT, {"left leg front", 8, 6, 4, 12}, {"left leg front", 8, 6, 4, 12}},
    {P::LEFT_LEG_REAR, {"left leg rear", 32, 6, 4, 12}, {"left leg rear", 32, 6, 4, 12}},
    {P::RIGHT_LEG_FRONT, {"right leg front", 12, 6, 4, 12}, {"right leg front", 12, 6, 4, 12}},
    {P::RIGHT_LEG_REAR, {"right leg rear", 28, 6, 4, 12}, {"right leg rear", 28, 6, 4, 12}},
}};

// Every part here needs an entry in kPlacements, or createPartsTable_.at throws in copyFace.
constexpr std::array<SkinParts, 12> kDrawOrder{
    P::FACE,           P::HEAD_REAR,     P::BODY_FRONT,      P::BODY_REAR,
    P::LEFT_ARM_FRONT, P::LEFT_ARM_REAR, P::RIGHT_ARM_FRONT, P::RIGHT_ARM_REAR,
    P::LEFT_LEG_FRONT, P::LEFT_LEG_REAR, P::RIGHT_LEG_FRONT, P::RIGHT_LEG_REAR};

}  // namespace

CreateSkinPicLogic::CreateSkinPicLogic(bool isSteveSkin)
    : partsTable_(SkinLayout::PartsTable(isSteveSkin)),
      partsClothTable_(SkinLayout::PartsClothTable(isSteveSkin)) {
    for (const Placement& p : kPlacements) createPartsTable_.emplace(p.part, isSteveSkin ? p.steve : p.alex);
}

std::span<const SkinParts> CreateSkinPicLogic::DrawOrder() {
    return kDrawOrder;
}

std::shared_ptr<Texture2D> CreateSkinPicLogic::getPicTexture2D(const Texture2D& texture2D) {
    // Whole division: 64 gives 1 and a side of 44, 128 gives 2 and 88. A height below 64 gives 0,
    // and the empty picture is returned before any face is copied.
    ratio_ = texture2D.height() / baseWidthHeight;
    const int side = kPictureUnits * ratio_;
    auto picture = std::make_shared<Texture2D>(side, side, TextureFormat::RGBA32);
    picture->setFilterMode(FilterMode::Point);
    PixelAccess(*picture).fill(Color::White().ToColor32());
    if (side == 0 || texture2D.width() == 0) return picture;
    for (SkinParts part : kDrawOrder) {
        copyFace(texture2D, *picture, part, false);
        picture->Apply();
    }
    // A second pass after all base faces, so no base face can cover an overlay.
    for (SkinParts part : kDrawOrder) {
        copyFace(texture2D, *picture, part, true);
        picture->Apply();
    }
    return picture;
}

void CreateSkinPicLogic::copyFace(const Texture2D& skin, Texture2D& picture, SkinParts part,
                                  bool overlay) const {
    // The skin's rectangle sets the size copied; the target gives only its corner.
    const SkinElement from = (overlay ? partsClothTable_ : partsTable_)[part].Scaled(ratio_);
    const SkinElement to = createPartsTable_.at(part).Scaled(ratio_);
    const PixelReader source(skin);
    PixelAccess target(picture);
    for (int dx = 0; dx < from.GetWidth(); ++dx) {
        for (int dy = 0; dy < from.GetHeigth(); ++dy) {
            // Reads are clamped, so a skin narrower than the layout is never read outside.
            const Color32 c = source.get(from.GetX() + dx, from.GetY() + dy);
            // Overlay pixels replace what is there, unblended; fully transparent ones change nothing.
            if (overlay && c.a == 0) continue;
            target.set(to.GetX() + dx, to.GetY() + dy, c);
        }
    }
}
