/*
 * Reads and writes the faces of a skin texture and keeps an undo history of texels. Listing a face
 * starts a fresh history; painted cells then gather in mStackPointList, together with their
 * mirrored partners, until saveOperationToStack closes them as one step. lastStep and nextStep
 * move steps between two stacks and write the stored colours back to the texture.
 */
#include "flat/SkinToolsPlane.h"

#include <utility>

#include "engine/SkinMirror.h"
#include "common/Config.h"

namespace {

int widthOf(const std::shared_ptr<Texture2D>& texture) {
    return texture ? texture->width() : 0;
}
int heightOf(const std::shared_ptr<Texture2D>& texture) {
    return texture ? texture->height() : 0;
}

}  // namespace

// The part tables are chosen and scaled once, from the texture's height and the character model of
// that moment. A later change of Config::IS_STEVE_SKIN does not reach an engine already built.
SkinToolsPlane::SkinToolsPlane(std::shared_ptr<Texture2D> skinPIC)
    : skinsTexture_(std::move(skinPIC)),
      ratio_(SkinLayout::RatioFor(heightOf(skinsTexture_))),
      partsTable_(SkinLayout::PartsTable(Config::IS_STEVE_SKIN)),
      partsClothTable_(SkinLayout::PartsClothTable(Config::IS_STEVE_SKIN)),
      scaledParts_(partsTable_.Scaled(ratio_)),
      scaledCloth_(partsClothTable_.Scaled(ratio_)),
      mStackPointList(widthOf(skinsTexture_), heightOf(skinsTexture_)) {}

bool SkinToolsPlane::inside(glm::ivec2 p) const {
    return skinsTexture_ && p.x >= 0 && p.y >= 0 && p.x < skinsTexture_->width() &&
           p.y < skinsTexture_->height();
}

const std::vector<OperationItem::Point>& SkinToolsPlane::getSkinPlane(SkinParts skinParts) {
    return listFace(true, skinParts);
}

const std::vector<OperationItem::Point>& SkinToolsPlane::getClothPlane(SkinParts skinParts) {
    return listFace(false, skinParts);
}

// The result refers to mPointList, so the next listing of either layer overwrites it.
const std::vector<OperationItem::Point>& SkinToolsPlane::listFace(bool isDrawSkin, SkinParts part) {
    mPointList.clear();
    lastStepStack.clear();
    nextStepStack.clear();
    // The returned records are dropped on purpose: an unfinished stroke loses its undo data, while
    // its painted pixels stay in the texture.
    mStackPointList.take();

    const SkinElement& face = scaled(isDrawSkin)[part];
    mPointList.reserve(static_cast<std::size_t>(face.GetWidth()) *
                       static_cast<std::size_t>(face.GetHeigth()));
    // Texels are listed column by column. In a full 8 x 8 face, the texel at column 2, row 1 has
    // index 2 * 8 + 1 = 17. Texels outside the texture are skipped, which shortens the list and
    // shifts later indices.
    for (int x = face.GetX(); x < face.GetX() + face.GetWidth(); ++x) {
        for (int y = face.GetY(); y < face.GetY() + face.GetHeigth(); ++y) {
            if (!inside({x, y})) continue;
            mPointList.push_back({Vector2(static_cast<float>(x), static_cast<float>(y)),
                                  skinsTexture_->GetPixel(x, y),
                                  Color{},
                                  {}});
        }
    }
    return mPointList;
}

glm::ivec2 SkinToolsPlane::getPartSize(SkinParts skinParts) const {
    const SkinElement& face = scaledParts_[skinParts];
    return {face.GetWidth(), face.GetHeigth()};
}

glm::ivec2 SkinToolsPlane::getClothPartSize(SkinParts skinParts) const {
    const SkinElement& face = scaledCloth_[skinParts];
    return {face.GetWidth(), face.GetHeigth()};
}

Color SkinToolsPlane::GetColor(glm::ivec2 uv) const {
    return inside(uv) ? skinsTexture_->GetPixel(uv.x, uv.y) : Color{};
}

void SkinToolsPlane::setPartToTexture2D(SkinParts skinParts, glm::ivec2 texel, const Color& color,
                                        bool isBackOrNext) {
    writeCell(true, skinParts, texel, color, isBackOrNext);
}

void SkinToolsPlane::setClothPartToTexture2D(SkinParts skinParts, glm::ivec2 texel, const Color& color,
                                             bool isBackOrNext) {
    writeCell(false, skinParts, texel, color, isBackOrNext);
}

void SkinToolsPlane::writeCell(bool isDrawSkin, SkinParts part, glm::ivec2 texel, const Color& color,
                               bool isBackOrNext) {
    if (!inside(texel)) return;
    const SkinElement& face = scaled(isDrawSkin)[part];
    // A replayed cell is written as it is. Recording it would add the replay to the pending
    // stroke, and mirroring it would paint a texel the caller did not name.
    if (isBackOrNext) {
        skinsTexture_->SetPixel(texel.x, texel.y, color);
    } else {
        writeRecorded(texel, color);
        if (Config::IS_MIRROR_DRAW) {
            // A centre face is mirrored within itself; other faces are mirrored onto the opposite
            // part's face of the same layer.
            if (SkinMirror::IsCentreFace(part))
                MirrorDrawCurrentPlane(face, texel, color);
            else
                MirrorDrawOtherPlane(face, texel, part, color, isDrawSkin);
        }
    }
    // One Apply covers both the cell and its mirrored partner.
    skinsTexture_->Apply();
}

void SkinToolsPlane::writeRecorded(glm::ivec2 p, const Color& color) {
    if (!inside(p)) return;
    // The old colour has to be read before SetPixel, or undo would bring back the new colour.
    mStackPointList.add(p.x, p.y, skinsTexture_->GetPixel(p.x, p.y), color, {});
    skinsTexture_->SetPixel(p.x, p.y, color);
}

void SkinToolsPlane::MirrorDrawCurrentPlane(const SkinElement& oneElemant, glm::ivec2 intPoint,
                                            const Color& color) {
    writeRecorded(SkinMirror::InPlane(oneElemant, intPoint), color);
}

void SkinToolsPlane::MirrorDrawOtherPlane(const SkinElement& oneElemant, glm::ivec2 intPoint, SkinParts part,
                                          const Color& color, bool isDrawSkin) {
    const SkinElement& mirror = scaled(isDrawSkin)[SkinMirror::Opposite(part).part];
    writeRecorded(SkinMirror::ToPlane(oneElemant, mirror, intPoint), color);
}

void SkinToolsPlane::saveOperationToStack() {
    // A call with nothing painted adds no step, so undo never lands on an empty one.
    if (mStackPointList.empty()) return;
    lastStepStack.push_back(OperationItem{mStackPointList.take()});
}

void SkinToolsPlane::lastStep() {
    if (lastStepStack.empty()) return;
    // The step changes stacks first and is replayed from its new place. With steps A and B, undo
    // leaves A on lastStepStack, puts B on nextStepStack and writes B's earlier colours.
    nextStepStack.push_back(std::move(lastStepStack.back()));
    lastStepStack.pop_back();
    replay(nextStepStack.back(), true);
}

void SkinToolsPlane::nextStep() {
    if (nextStepStack.empty()) return;
    lastStepStack.push_back(std::move(nextStepStack.back()));
    nextStepStack.pop_back();
    // Redo writes drawColor, the colour the step had painted.
    replay(lastStepStack.back(), false);
}

void SkinToolsPlane::replay(const OperationItem& step, bool undo) {
    for (const auto& point : step.pointList) {
        const glm::ivec2 p(static_cast<int>(point.pointXY.x), static_cast<int>(point.pointXY.y));
        if (inside(p)) skinsTexture_->SetPixel(p.x, p.y, undo ? point.defaultColor : point.drawColor);
    }
    // Applied once per step, after all its texels are written.
    skinsTexture_->Apply();
}
