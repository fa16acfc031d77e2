#pragma once

#include <array>
#include <memory>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/MosaicColor.h"
#include "engine/OperationHistory.h"
#include "engine/SkinLayout.h"
#include "engine/SkinPartsTable.h"
#include "engine/SkinToolsOptions.h"
#include "platform/math/Color.h"
#include "platform/math/MathTypes.h"
#include "platform/texture/Texture2D.h"

// The painting engine of the 3D views: paints the base or overlay layer of one shared skin texture,
// mirrors across the character's mid-plane when the caller asks for it, and keeps the undo and redo
// history of the strokes. The caller hands over its settings: the arms once, mirror drawing and the
// mosaic brush with every paint call.
//
// Hit points are texture pixels as floats (u * width, v * height). Pixels are the hit point
// truncated toward zero; every read and write is clamped into the texture, so a hit on the far edge
// (u = 1) lands on the last column or row and a texture of an unusual size is never written outside.
class SkinTools {
public:
    static constexpr int baseWidthHeight = SkinLayout::baseWidthHeight;

    // Shares the texture (it is painted in place). isSteve picks the classic arms, else the slim ones.
    SkinTools(std::shared_ptr<Texture2D> skinPIC, bool isSteve);

    const std::shared_ptr<Texture2D>& skinsTexture() const { return skinsTexture_; }
    int ratio() const { return ratio_; }
    bool isSteve() const { return isSteve_; }
    // The region tables in 64-pixel units.
    const SkinPartsTable& partsTable() const { return partsTable_; }
    const SkinPartsTable& partsClothTable() const { return partsClothTable_; }

    // The face of the tagged box under the point; FACE when none contains it or the tag is unknown.
    SkinParts getPartsName(std::string_view partTag, Vector2 hitPoint) const;
    SkinParts getClothPartsName(std::string_view partTag, Vector2 hitPoint) const;
    // The pixel at the truncated point.
    Color GetColor(Vector2 uv) const;

    // One pixel, mirrored and turned into a mosaic variant as the options say. isBackOrNext true is
    // the history's replay: the exact colour, no record, no mirror, the options unused.
    void SetColor(std::string_view partsTag, Vector2 hitPoint, const Color& color, bool isBackOrNext,
                  const SkinToolsOptions& options);
    void SetClothColor(std::string_view partsTag, Vector2 hitPoint, const Color& color, bool isBackOrNext,
                       const SkinToolsOptions& options);
    // A 3x3 (is9Pixels) or 2x2 block, clipped to the touched face. With the mosaic brush each pixel
    // is a variant of the one painted before it.
    void SetColorPixels(std::string_view partsTag, Vector2 hitPoint, const Color& color, bool is9Pixels,
                        const SkinToolsOptions& options);
    void SetClothColorPixels(std::string_view partsTag, Vector2 hitPoint, const Color& color, bool is9Pixels,
                             const SkinToolsOptions& options);
    // The whole face under the point, and its mirror face when mirroring; empties the redo history
    // first. A fill is never a mosaic.
    void FillColor(std::string_view partsTag, Vector2 hitPoint, const Color& color,
                   const SkinToolsOptions& options);
    void FillClothColor(std::string_view partsTag, Vector2 hitPoint, const Color& color,
                        const SkinToolsOptions& options);

    // The pixels a block brush covers, in painting order.
    static std::array<glm::ivec2, 9> get9Pixel(Vector2 vector2);
    static std::array<glm::ivec2, 4> get4Pixel(Vector2 vector2);

    // Mirror operations. oneElemant is the painted face's rectangle in texture pixels; isDrawSkin
    // true takes the mirror face from the base table, false from the overlay table.
    void MirrorDrawCurrentPlane(const SkinElement& oneElemant, glm::ivec2 intPoint, std::string_view partsTag,
                                const Color& color, bool isBackOrNext);
    void MirrorDrawOtherPlane(const SkinElement& oneElemant, glm::ivec2 intPoint, SkinParts part,
                              const Color& color, bool isBackOrNext, bool isDrawSkin);
    void MirrorFillPlane(SkinParts part, const Color& color, bool isDrawSkin);

    // History: close the open stroke into one step, undo one step, redo one step.
    void saveOperationToStack();
    void lastStep();
    void nextStep();

    const OperationHistory& history() const { return history_; }

private:
    bool usable() const { return texture_ != nullptr && texture_->width() > 0 && texture_->height() > 0; }
    const SkinPartsTable& scaled(bool isDrawSkin) const { return isDrawSkin ? scaledParts_ : scaledCloth_; }
    SkinParts findFace(bool isDrawSkin, std::string_view partTag, Vector2 hitPoint) const;
    glm::ivec2 clampToTexture(glm::ivec2 p) const;
    Color readPixel(glm::ivec2 p) const;
    void writePixel(glm::ivec2 p, const Color& color);
    // Reads the old colour, writes the new one and records the pixel under tag (first record wins).
    void writeRecorded(glm::ivec2 p, const Color& color, std::string_view tag);
    void writeRecorded(glm::ivec2 p, const Color& color, Color32 bytes, std::string_view tag);
    void mirrorPixel(bool isDrawSkin, SkinParts face, glm::ivec2 p, std::string_view partsTag,
                     const Color& color);
    void paintPixel(bool isDrawSkin, std::string_view partsTag, Vector2 hitPoint, const Color& color,
                    bool isBackOrNext, const SkinToolsOptions& options);
    void paintBlock(bool isDrawSkin, std::string_view partsTag, Vector2 hitPoint, const Color& color,
                    bool is9Pixels, const SkinToolsOptions& options);
    void fillFace(bool isDrawSkin, std::string_view partsTag, Vector2 hitPoint, const Color& color,
                  bool mirror);
    void fillRect(const SkinElement& face, const Color& color, std::string_view tag);
    void replay(const OperationItem& step, bool undo);

    std::shared_ptr<Texture2D> skinsTexture_;
    Texture2D* texture_;
    int ratio_;
    bool isSteve_;
    SkinPartsTable partsTable_;
    SkinPartsTable partsClothTable_;
    SkinPartsTable scaledParts_;  // the tables in pixels of this texture
    SkinPartsTable scaledCloth_;
    OperationHistory history_;
    MosaicColor mosaic_;
};
