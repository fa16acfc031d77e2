#pragma once

#include <map>
#include <memory>
#include <span>

#include "engine/SkinElement.h"
#include "engine/SkinParts.h"
#include "engine/SkinPartsTable.h"
#include "platform/texture/Texture2D.h"

// Composes the list picture of a skin: the character's front on the left and its back on the right,
// overlay over base, on a white square of 44 x 44 units. Never changes the skin.
class CreateSkinPicLogic {
public:
    static constexpr int baseWidthHeight = 64;
    static constexpr int kPictureUnits = 44;

    explicit CreateSkinPicLogic(bool isSteveSkin);

    // The picture of a 64- or 128-pixel skin, 44 * ratio pixels square; a new texture.
    std::shared_ptr<Texture2D> getPicTexture2D(const Texture2D& texture2D);

    const SkinPartsTable& partsTable() const { return partsTable_; }
    const SkinPartsTable& partsClothTable() const { return partsClothTable_; }
    // Where each of the twelve drawn faces goes in the picture, 64-pixel units.
    const std::map<SkinParts, SkinElement>& createPartsTable() const { return createPartsTable_; }
    // The faces in drawing order.
    static std::span<const SkinParts> DrawOrder();

private:
    void copyFace(const Texture2D& skin, Texture2D& picture, SkinParts part, bool overlay) const;

    SkinPartsTable partsTable_;
    SkinPartsTable partsClothTable_;
    std::map<SkinParts, SkinElement> createPartsTable_;
    int ratio_ = 1;
};
