#pragma once

#include <memory>
#include <span>

#include "engine/SkinParts.h"
#include "engine/SkinPartsTable.h"
#include "platform/texture/Texture2D.h"

// Flattens a two-layer skin for the one-layer scene preview: every visible overlay pixel is copied
// onto the base pixel under it, face by face, unblended. The overlay area itself is left as it is.
class SkinToolsForScenes {
public:
    static constexpr int baseWidthHeight = 64;

    // The texture is changed in place; isMale picks the classic arms, else the slim ones.
    SkinToolsForScenes(std::shared_ptr<Texture2D> skinPIC, bool isMale);

    // Flattens all 36 faces and returns the same texture object.
    std::shared_ptr<Texture2D> GetTexture2DForScenes();
    // Flattens one face.
    void drawClothToSkin(SkinParts skinPart);

    // The faces in flattening order.
    static std::span<const SkinParts> FlattenOrder();

    // Flattens the copy in place and returns it: the scene preview's composer, which the app hands
    // to the skin file writer at start-up.
    static std::shared_ptr<Texture2D> ComposeForScenes(std::shared_ptr<Texture2D> copy, bool isMale);

private:
    std::shared_ptr<Texture2D> skinsTexture_;
    int ratio_;
    SkinPartsTable partsTable_;
    SkinPartsTable partsClothTable_;
};
