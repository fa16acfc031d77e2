/*
 * Paints on a skin texture. A hit point in texture pixels and a body-part tag select a face
 * through findFace; a pixel, block or fill is then written and, if asked, repeated on the mirror
 * face. Strokes put old and new colours into the pending set of history_, while lastStep and
 * nextStep write stored colours back without recording. Writes go through PixelAccess, and
 * texture_->Apply() has to follow them.
 */
#include "engine/SkinTools.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/PixelAccess.h"
#include "engine/SkinMirror.h"

namespace {

// Far beyond any texture, small enough that the block offsets never overflow.
constexpr float kCoordinateLimit = 16777216.0f;

// Truncation toward zero that is defined for every float (NaN reads as 0).
int truncate(float v) {
    // std::clamp would pass NaN through, and converting NaN to int is undefined.
    if (std::isnan(v)) return 0;
    // The limit comes before the cast, since a float beyond int's range has no defined conversion.
    // 2.9 gives 2 and -0.9 gives 0.
    return static_cast<int>(std::clamp(v, -kCoordinateLimit, kCoordinateLimit));
}

glm::ivec2 truncate(Vector2 v) {
    return {truncate(v.x), truncate(v.y)};
}

// Unlike ContainsPixel, this counts all four edges, so a point on a shared edge lies in both
// faces: at ratio 1, x = 28 can match BODY_FRONT and BODY_RIGHT.
bool contains(const SkinElement& face, Vector2 p) {
    return static_cast<float>(face.GetX()) <= p.x &&
           p.x <= static_cast<float>(face.GetX() + face.GetWidth()) &&
           static_cast<float>(face.GetY()) <= p.y &&
           p.y <= static_cast<float>(face.GetY() + face.GetHeigth());
}

// Zero for a missing texture lets the constructor run without one: the ratio is then 0 and the
// scaled rectangles have size zero.
int textureHeight(const std::shared_ptr<Texture2D>& texture) {
    return texture ? texture->height() : 0;
}

int textureWidth(const std::shared_ptr<Texture2D>& texture) {
    return texture ? texture->width() : 0;
}

}  // namespace

// skinPIC is moved from, so the other members read skinsTexture_. Members initialise in the order
// the class declares them, so ratio_ and isSteve_ must be declared before their users. A 128-pixel
// texture has ratio 2, which turns FACE from (8, 48, 8, 8) into (16, 96, 16, 16).
SkinTools::SkinTools(std::shared_ptr<Texture2D> skinPIC, bool isSteve)
    : skinsTexture_(std::move(skinPIC)),
      texture_(skinsTexture_.get()),
      ratio_(SkinLayout::RatioFor(textureHeight(skinsTexture_))),
      isSteve_(isSteve),
      partsTable_(SkinLayout::PartsTable(isSteve_)),
      partsClothTable_(SkinLayout::PartsClothTable(isSteve_)),
      scaledParts_(partsTable_.Scaled(ratio_)),
      scaledCloth_(partsClothTable_.Scaled(ratio_)),
      history_(textureWidth(skinsTexture_), textureHeight(skinsTexture_)) {}

// ---- Face lookup and colour read ----

SkinParts SkinTools::findFace(bool isDrawSkin, std::string_view partTag, Vector2 hitPoint) const {
    const SkinPartsTable& table = scaled(isDrawSkin);
    SkinParts found = SkinParts::FACE;
    for (SkinParts part : SkinLayout::LookupOrder(partTag)) {
        // There is no early exit: a later match replaces an earlier one, which settles shared
        // edges. BODY_RIGHT is tested after BODY_FRONT, so it wins at x = 28. Without a match FACE
        // stands.
        if (contains(table[part], hitPoint)) found = part;
    }
    return found;
}

SkinParts SkinTools::getPartsName(std::string_view partTag, Vector2 hitPoint) const {
    return findFace(true, partTag, hitPoint);
}

SkinParts SkinTools::getClothPartsName(std::string_view partTag, Vector2 hitPoint) const {
    return findFace(false, partTag, hitPoint);
}

Color SkinTools::GetColor(Vector2 uv) const {
    if (!usable()) return Color::Clear();
    const glm::ivec2 p = clampToTexture(truncate(uv));
    return readPixel(p);
}

// Needs a texture of at least one pixel each way, because std::clamp is undefined when the upper
// bound is below the lower. At width 64, x = 64 becomes 63 and -1 becomes 0.
glm::ivec2 SkinTools::clampToTexture(glm::ivec2 p) const {
    return {std::clamp(p.x, 0, texture_->width() - 1), std::clamp(p.y, 0, texture_->height() - 1)};
}

Color SkinTools::readPixel(glm::ivec2 p) const {
    return PixelReader::toColor(PixelReader(*texture_).get(p.x, p.y));
}

void SkinTools::writePixel(glm::ivec2 p, const Color& color) {
    PixelAccess(*texture_).set(p.x, p.y, PixelAccess::toBytes(color));
}

// The old colour is read before the write, or undo would get the new one. The clamped position is
// recorded, so the record names the pixel that changed. bytes must be color already converted;
// passing it in lets a fill convert once.
void SkinTools::writeRecorded(glm::ivec2 p, const Color& color, Color32 bytes, std::string_view tag) {
    PixelAccess pixels(*texture_);
    const glm::ivec2 q = clampToTexture(p);
    const Color32 old = pixels.get(q.x, q.y);
    pixels.set(q.x, q.y, bytes);
    history_.pending().add(q.x, q.y, PixelAccess::toColor(old), color, tag);
}

void SkinTools::writeRecorded(glm::ivec2 p, const Color& color, std::string_view tag) {
    writeRecorded(p, color, PixelAccess::toBytes(color), tag);
}

// ---- Brushes ----

std::array<glm::ivec2, 9> SkinTools::get9Pixel(Vector2 vector2) {
    // Columns run from left to right, each starting with its middle pixel. The order shows with
    // mosaic on, where each colour derives from the one before.
    const glm::ivec2 c = truncate(vector2);
    return {{{c.x - 1, c.y},
             {c.x - 1, c.y - 1},
             {c.x - 1, c.y + 1},
             {c.x, c.y},
             {c.x, c.y - 1},
             {c.x, c.y + 1},
             {c.x + 1, c.y},
             {c.x + 1, c.y - 1},
             {c.x + 1, c.y + 1}}};
}

// The point is the block's lower-left pixel: (10, 20) gives columns 10 and 11, rows 20 and 21.
std::array<glm::ivec2, 4> SkinTools::get4Pixel(Vector2 vector2) {
    const glm::ivec2 c = truncate(vector2);
    return {{{c.x, c.y}, {c.x, c.y + 1}, {c.x + 1, c.y}, {c.x + 1, c.y + 1}}};
}

void SkinTools::SetColor(std::string_view partsTag, Vector2 hitPoint, const Color& color, bool isBackOrNext,
                         const SkinToolsOptions& options) {
    paintPixel(true, partsTag, hitPoint, color, isBackOrNext, options);
}

void SkinTools::SetClothColor(std::string_view partsTag, Vector2 hitPoint, const Color& color,
                              bool isBackOrNext, const SkinToolsOptions& options) {
    paintPixel(false, partsTag, hitPoint, color, isBackOrNext, options);
}

void SkinTools::SetColorPixels(std::string_view partsTag, Vector2 hitPoint, const Color& color,
                               bool is9Pixels, const SkinToolsOptions& options) {
    paintBlock(true, partsTag, hitPoint, color, is9Pixels, options);
}

void SkinTools::SetClothColorPixels(std::string_view partsTag, Vector2 hitPoint, const Color& color,
                                    bool is9Pixels, const SkinToolsOptions& options) {
    paintBlock(false, partsTag, hitPoint, color, is9Pixels, options);
}

void SkinTools::paintPixel(bool isDrawSkin, std::string_view partsTag, Vector2 hitPoint, const Color& color,
                           bool isBackOrNext, const SkinToolsOptions& options) {
    if (!usable()) return;
    const glm::ivec2 p = clampToTexture(truncate(hitPoint));
    const Color old = readPixel(p);
    if (isBackOrNext) {
        // Replay: the exact colour, nothing recorded, nothing mirrored.
        writePixel(p, color);
        texture_->Apply();
        return;
    }
    // The face is needed just for mirroring; the pixel itself is painted without a check against
    // the face's rectangle.
    const SkinParts face = findFace(isDrawSkin, partsTag, hitPoint);
    const Color painted = options.mosaic ? mosaic_.Variant(color, options.mosaicRange) : color;
    writePixel(p, painted);
    texture_->Apply();
    // A second touch of this pixel in the same stroke keeps the first old colour; just the redo
    // colour changes.
    history_.pending().add(p.x, p.y, old, painted, partsTag);
    // The mirror gets the variant already chosen, so both sides match under mosaic.
    if (options.mirror) mirrorPixel(isDrawSkin, face, p, partsTag, painted);
}

void SkinTools::paintBlock(bool isDrawSkin, std::string_view partsTag, Vector2 hitPoint, const Color& color,
                           bool is9Pixels, const SkinToolsOptions& options) {
    if (!usable()) return;
    const SkinParts face = findFace(isDrawSkin, partsTag, hitPoint);
    const SkinElement& rect = scaled(isDrawSkin)[face];
    // The block grows from the touched pixel, so a hit on the far edge (u = 1) starts on the last
    // column or row rather than outside the texture.
    const glm::ivec2 touched = clampToTexture(truncate(hitPoint));
    const Vector2 centre(static_cast<float>(touched.x), static_cast<float>(touched.y));
    Color current = color;
    // Pixels outside the touched face are dropped, so the block does not spill onto a neighbour:
    // at ratio 1, a 3x3 block around (8, 48) on FACE keeps four pixels. Dropped pixels return
    // before Variant and so do not advance the mosaic colour.
    auto stamp = [&](glm::ivec2 p) {
        if (!rect.ContainsPixel(p.x, p.y)) return;
        // Each mosaic pixel is a variant of the one painted before it.
        if (options.mosaic) current = mosaic_.Variant(current, options.mosaicRange);
        writeRecorded(p, current, partsTag);
        if (options.mirror) mirrorPixel(isDrawSkin, face, clampToTexture(p), partsTag, current);
    };
    if (is9Pixels) {
        for (glm::ivec2 p : get9Pixel(centre)) stamp(p);
    } else {
        for (glm::ivec2 p : get4Pixel(centre)) stamp(p);
    }
    texture_->Apply();
}

// ---- Face fill ----

void SkinTools::FillColor(std::string_view partsTag, Vector2 hitPoint, const Color& color,
                          const SkinToolsOptions& options) {
    fillFace(true, partsTag, hitPoint, color, options.mirror);
}

void SkinTools::FillClothColor(std::string_view partsTag, Vector2 hitPoint, const Color& color,
                               const SkinToolsOptions& options) {
    fillFace(false, partsTag, hitPoint, color, options.mirror);
}

void SkinTools::fillFace(bool isDrawSkin, std::string_view partsTag, Vector2 hitPoint, const Color& color,
                         bool mirror) {
    history_.clearRedo();
    if (!usable()) return;
    const SkinParts face = findFace(isDrawSkin, partsTag, hitPoint);
    fillRect(scaled(isDrawSkin)[face], color, partsTag);
    texture_->Apply();
    // A centre face is its own mirror, so it is already filled.
    if (mirror && !SkinMirror::IsCentreFace(face)) MirrorFillPlane(face, color, isDrawSkin);
}

void SkinTools::fillRect(const SkinElement& face, const Color& color, std::string_view tag) {
    // Only the part of the rectangle inside the texture: a texture of an unusual size is never
    // written outside, nor its edge pixels written over and over.
    const int x0 = std::max(face.GetX(), 0);
    const int y0 = std::max(face.GetY(), 0);
    const int x1 = std::min(face.GetX() + face.GetWidth(), texture_->width());
    const int y1 = std::min(face.GetY() + face.GetHeigth(), texture_->height());
    // Has to come before reserve: a negative width or height cast to size_t would become a huge
    // number.
    if (x1 <= x0 || y1 <= y0) return;
    // An upper bound, since pixels already in the set add no record. FACE at ratio 2 asks for 16 *
    // 16 = 256.
    history_.pending().reserve(static_cast<std::size_t>(x1 - x0) * static_cast<std::size_t>(y1 - y0));
    const Color32 bytes = PixelAccess::toBytes(color);
    for (int x = x0; x < x1; ++x) {
        for (int y = y0; y < y1; ++y) writeRecorded({x, y}, color, bytes, tag);
    }
}

// ---- Mirror drawing ----

void SkinTools::mirrorPixel(bool isDrawSkin, SkinParts face, glm::ivec2 p, std::string_view partsTag,
                            const Color& color) {
    const SkinElement& rect = scaled(isDrawSkin)[face];
    if (SkinMirror::IsCentreFace(face)) {
        MirrorDrawCurrentPlane(rect, p, partsTag, color, false);
    } else {
        MirrorDrawOtherPlane(rect, p, face, color, false, isDrawSkin);
    }
}

void SkinTools::MirrorDrawCurrentPlane(const SkinElement& oneElemant, glm::ivec2 intPoint,
                                       std::string_view partsTag, const Color& color, bool isBackOrNext) {
    if (!usable()) return;
    // On FACE at ratio 1, column 8 becomes 2 * 8 + 8 - 1 - 8 = 15.
    const glm::ivec2 m = clampToTexture(SkinMirror::InPlane(oneElemant, intPoint));
    if (isBackOrNext) {
        writePixel(m, color);
    } else {
        writeRecorded(m, color, partsTag);
    }
    texture_->Apply();
}

void SkinTools::MirrorDrawOtherPlane(const SkinElement& oneElemant, glm::ivec2 intPoint, SkinParts part,
                                     const Color& color, bool isBackOrNext, bool isDrawSkin) {
    if (!usable()) return;
    const SkinMirror::Target target = SkinMirror::Opposite(part);
    const SkinElement& mirror = scaled(isDrawSkin)[target.part];
    // At ratio 1 in the base layer, (40, 33) on LEFT_ARM_LEFT lands on RIGHT_ARM_RIGHT at column
    // 40 + 3 = 43, row 33 - 44 + 12 = 1.
    const glm::ivec2 m = clampToTexture(SkinMirror::ToPlane(oneElemant, mirror, intPoint));
    if (isBackOrNext) {
        writePixel(m, color);
    } else {
        // The record carries the mirror face's tag, not the tag of the box that was touched.
        writeRecorded(m, color, target.tag);
    }
    texture_->Apply();
}

void SkinTools::MirrorFillPlane(SkinParts part, const Color& color, bool isDrawSkin) {
    if (!usable()) return;
    const SkinMirror::Target target = SkinMirror::Opposite(part);
    fillRect(scaled(isDrawSkin)[target.part], color, target.tag);
    texture_->Apply();
}

// ---- History ----

void SkinTools::saveOperationToStack() {
    history_.saveOperationToStack();
}

void SkinTools::replay(const OperationItem& step, bool undo) {
    if (!usable()) return;
    for (const OperationItem::Point& point : step.pointList) {
        const glm::ivec2 p = clampToTexture(truncate(point.pointXY));
        // writePixel adds no record, so stepping back and forth does not feed the pending set.
        writePixel(p, undo ? point.defaultColor : point.drawColor);
    }
    texture_->Apply();
}

void SkinTools::lastStep() {
    // A null step leaves the texture as it is.
    if (const OperationItem* step = history_.popUndo()) replay(*step, true);
}

void SkinTools::nextStep() {
    if (const OperationItem* step = history_.popRedo()) replay(*step, false);
}
