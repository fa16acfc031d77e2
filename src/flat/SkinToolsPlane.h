#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/OperationItem.h"
#include "engine/PointChangeSet.h"
#include "engine/SkinElement.h"
#include "engine/SkinLayout.h"
#include "engine/SkinParts.h"
#include "engine/SkinPartsTable.h"
#include "platform/math/Color.h"
#include "platform/texture/Texture2D.h"

// What the flat engine reads from a cell of the flat view: the texel it shows and its colour.
template <typename Cell>
concept PlaneCell = requires(const Cell& cell) {
    { cell.PixelPosition } -> std::convertible_to<glm::ivec2>;
    { cell.GetColor() } -> std::convertible_to<Color>;
};

// The texture side of a flat layer view: where each face lies, the listing of a face's texels from
// which the view builds its cells, the writing of one cell into the skin (mirrored while mirror
// drawing is on), and the undo and redo history of the strokes made on the face being shown.
//
// It uses the painting engine's face tables and mirror rules. Its history lives only while one face
// is shown: every listing of a face starts an empty one. Texels outside the texture are never
// written, so a texture of an unusual size is safe.
class SkinToolsPlane {
public:
    static constexpr int baseWidthHeight = SkinLayout::baseWidthHeight;

    // Shares the texture (it is painted in place). Reads Config::IS_STEVE_SKIN once for the arms.
    explicit SkinToolsPlane(std::shared_ptr<Texture2D> skinPIC);

    const std::shared_ptr<Texture2D>& skinsTexture() const { return skinsTexture_; }
    int ratio() const { return ratio_; }
    // The region tables in 64-pixel units.
    const SkinPartsTable& partsTable() const { return partsTable_; }
    const SkinPartsTable& partsClothTable() const { return partsClothTable_; }

    // The texels of a face, column by column from the left, each column from the bottom row up, with
    // their colours as defaultColor. Empties the history. The list is the engine's own and is
    // refilled by the next listing.
    const std::vector<OperationItem::Point>& getSkinPlane(SkinParts skinParts);
    const std::vector<OperationItem::Point>& getClothPlane(SkinParts skinParts);
    // Width and height of a face in texels of this texture.
    glm::ivec2 getPartSize(SkinParts skinParts) const;
    glm::ivec2 getClothPartSize(SkinParts skinParts) const;
    Color GetColor(glm::ivec2 uv) const;

    // Writes the cell's colour into its texel of the base or overlay layer. isBackOrNext true writes
    // without recording and without mirroring. No cell, nothing happens.
    template <PlaneCell Cell>
    void setPartToTexture2D(SkinParts skinParts, const Cell* pixel, bool isBackOrNext) {
        if (pixel != nullptr)
            setPartToTexture2D(skinParts, pixel->PixelPosition, pixel->GetColor(), isBackOrNext);
    }
    template <PlaneCell Cell>
    void setClothPartToTexture2D(SkinParts skinParts, const Cell* pixel, bool isBackOrNext) {
        if (pixel != nullptr)
            setClothPartToTexture2D(skinParts, pixel->PixelPosition, pixel->GetColor(), isBackOrNext);
    }
    void setPartToTexture2D(SkinParts, std::nullptr_t, bool) {}
    void setClothPartToTexture2D(SkinParts, std::nullptr_t, bool) {}
    // The same with the texel and colour given directly.
    void setPartToTexture2D(SkinParts skinParts, glm::ivec2 texel, const Color& color, bool isBackOrNext);
    void setClothPartToTexture2D(SkinParts skinParts, glm::ivec2 texel, const Color& color,
                                 bool isBackOrNext);

    // Mirror inside a centre face; oneElemant is the face in texels of this texture.
    void MirrorDrawCurrentPlane(const SkinElement& oneElemant, glm::ivec2 intPoint, const Color& color);
    // Mirror onto the opposite face of part, taken from the base (isDrawSkin) or the overlay table.
    void MirrorDrawOtherPlane(const SkinElement& oneElemant, glm::ivec2 intPoint, SkinParts part,
                              const Color& color, bool isDrawSkin);

    // Closes the open stroke into one undo step; nothing written, nothing pushed. Redo stays.
    void saveOperationToStack();
    // Undo and redo one step; an empty stack changes nothing.
    void lastStep();
    void nextStep();
    void ClearNextStep() { nextStepStack.clear(); }

    std::size_t undoCount() const { return lastStepStack.size(); }
    std::size_t redoCount() const { return nextStepStack.size(); }
    std::size_t pendingCount() const { return mStackPointList.size(); }

private:
    const SkinPartsTable& scaled(bool isDrawSkin) const { return isDrawSkin ? scaledParts_ : scaledCloth_; }
    bool inside(glm::ivec2 p) const;
    const std::vector<OperationItem::Point>& listFace(bool isDrawSkin, SkinParts part);
    void writeCell(bool isDrawSkin, SkinParts part, glm::ivec2 texel, const Color& color, bool isBackOrNext);
    // Records the texel's old colour under the open stroke and writes the new one.
    void writeRecorded(glm::ivec2 p, const Color& color);
    void replay(const OperationItem& step, bool undo);

    std::shared_ptr<Texture2D> skinsTexture_;
    int ratio_;
    SkinPartsTable partsTable_;
    SkinPartsTable partsClothTable_;
    SkinPartsTable scaledParts_;  // the tables in texels of this texture
    SkinPartsTable scaledCloth_;
    std::vector<OperationItem::Point> mPointList;
    PointChangeSet mStackPointList;
    std::vector<OperationItem> lastStepStack;  // back() is the top
    std::vector<OperationItem> nextStepStack;
};
