#include "engine/SkinToolsForScenes.h"

#include <array>
#include <utility>

#include "engine/PixelAccess.h"
#include "engine/SkinLayout.h"

namespace {

using P = SkinParts;

// Head first with its front, then each box's front, rear, left, right, top and bottom. The faces do
// not overlap, so the order does not change the result.
constexpr std::array<SkinParts, kSkinPartsCount> kOrder{
    P::FACE,           P::HEAD_REAR,       P::HEAD_LEFT,       P::HEAD_RIGHT,
    P::HEAD_TOP,       P::HEAD_BOTTOM,     P::BODY_FRONT,      P::BODY_REAR,
    P::BODY_LEFT,      P::BODY_RIGHT,      P::BODY_TOP,        P::BODY_BOTTOM,
    P::LEFT_ARM_FRONT, P::LEFT_ARM_REAR,   P::LEFT_ARM_LEFT,   P::LEFT_ARM_RIGHT,
    P::LEFT_ARM_TOP,   P::LEFT_ARM_BOTTOM, P::RIGHT_ARM_FRONT, P::RIGHT_ARM_REAR,
    P::RIGHT_ARM_LEFT, P::RIGHT_ARM_RIGHT, P::RIGHT_ARM_TOP,   P::RIGHT_ARM_BOTTOM,
    P::LEFT_LEG_FRONT, P::LEFT_LEG_REAR,   P::LEFT_LEG_LEFT,   P::LEFT_LEG_RIGHT,
    P::LEFT_LEG_TOP,   P::LEFT_LEG_BOTTOM, P::RIGHT_LEG_FRONT, P::RIGHT_LEG_REAR,
    P::RIGHT_LEG_LEFT, P::RIGHT_LEG_RIGHT, P::RIGHT_LEG_TOP,   P::RIGHT_LEG_BOTTOM};

}  // namespace

SkinToolsForScenes::SkinToolsForScenes(std::shared_ptr<Texture2D> skinPIC, bool isMale)
    : skinsTexture_(std::move(skinPIC)),
      ratio_(skinsTexture_ ? skinsTexture_->height() / baseWidthHeight : 0),
      partsTable_(SkinLayout::PartsTable(isMale)),
      partsClothTable_(SkinLayout::PartsClothTable(isMale)) {}

std::span<const SkinParts> SkinToolsForScenes::FlattenOrder() {
    return kOrder;
}

std::shared_ptr<Texture2D> SkinToolsForScenes::GetTexture2DForScenes() {
    for (SkinParts part : kOrder) drawClothToSkin(part);
    return skinsTexture_;
}

void SkinToolsForScenes::drawClothToSkin(SkinParts skinPart) {
    if (!skinsTexture_ || skinsTexture_->width() == 0 || skinsTexture_->height() == 0) return;
    Texture2D& texture = *skinsTexture_;
    const SkinElement base = partsTable_[skinPart].Scaled(ratio_);
    const SkinElement cloth = partsClothTable_[skinPart].Scaled(ratio_);
    PixelAccess pixels(texture);
    // Both rectangles have the same size; pixel i of one lies at the same offset in the other.
    for (int dx = 0; dx < base.GetWidth(); ++dx) {
        for (int dy = 0; dy < base.GetHeigth(); ++dy) {
            const int cx = cloth.GetX() + dx;
            const int cy = cloth.GetY() + dy;
            const int bx = base.GetX() + dx;
            const int by = base.GetY() + dy;
            // A texture smaller than the layout: skip what lies outside rather than smear its edge.
            if (cx >= texture.width() || cy >= texture.height() || bx >= texture.width() ||
                by >= texture.height())
                continue;
            const Color32 c = pixels.get(cx, cy);
            if (c.a > 0) pixels.set(bx, by, c);
        }
    }
    texture.Apply();
}

std::shared_ptr<Texture2D> SkinToolsForScenes::ComposeForScenes(std::shared_ptr<Texture2D> copy,
                                                                bool isMale) {
    SkinToolsForScenes composer(std::move(copy), isMale);
    return composer.GetTexture2DForScenes();
}
