/*
 * Turns shaders into texture pixels: PaintCharacter pairs each box and layer with its shader,
 * PaintPart walks the box's faces, and PaintFace runs the shader on each pixel and stores the
 * visible results. The model flag and the ratio, both fixed at construction, choose the face
 * rectangles and their scale. The texture is held by reference, so it must outlive the canvas.
 */
#include "templates/SkinTemplateCanvas.h"

#include <algorithm>

#include "engine/SkinLayout.h"

float TemplatePixel::toFront() const {
    switch (slot) {
        case CharacterBoxFace::RightSide:
            // The right side meets the front at its last column: on a face 8 texels wide, u = 7.5
            // gives 0.5.
            return width() - u();
        case CharacterBoxFace::LeftSide:
            return u();
        case CharacterBoxFace::Front:
            return std::min(u(), width() - u());
        case CharacterBoxFace::Top:
        case CharacterBoxFace::Bottom:
            return height() - v();
        case CharacterBoxFace::Back:
            break;
    }
    // Larger than any face, so a "near the front" test fails on the back.
    return 1000.0f;
}

SkinTemplateCanvas::SkinTemplateCanvas(Texture2D& texture, bool isSteve)
    : texture_(texture), isSteve_(isSteve), ratio_(SkinLayout::RatioFor(texture.height())) {}

void SkinTemplateCanvas::PaintCharacter(const TemplateCharacterArt& art) {
    PaintPart("Head", false, art.head);
    PaintPart("Head", true, art.headCloth);
    PaintPart("Body", false, art.body);
    PaintPart("Body", true, art.bodyCloth);
    for (const char* arm : {"RightArm", "LeftArm"}) {
        PaintPart(arm, false, art.arm);
        PaintPart(arm, true, art.armCloth);
    }
    // "LeftLeg" is the character's right leg: its outer side is the right side.
    PaintPart("LeftLeg", false,
              [&art](const TemplatePixel& p) { return art.leg(p, CharacterBoxFace::RightSide); });
    PaintPart("RightLeg", false,
              [&art](const TemplatePixel& p) { return art.leg(p, CharacterBoxFace::LeftSide); });
    PaintPart("LeftLeg", true, art.legCloth);
    PaintPart("RightLeg", true, art.legCloth);
}

void SkinTemplateCanvas::PaintPart(std::string_view tag, bool cloth, const TemplateShader& shader) {
    const CharacterPartInfo* part = CharacterModelLayout::FindPart(isSteve_, tag);
    // A tag the model does not have paints nothing and reports nothing.
    if (!part) return;
    for (int f = 0; f < kCharacterBoxFaceCount; ++f) {
        PaintFace(part->faces[f], static_cast<CharacterBoxFace>(f), cloth, shader);
    }
}

void SkinTemplateCanvas::PaintFace(SkinParts face, CharacterBoxFace slot, bool cloth,
                                   const TemplateShader& shader) {
    const SkinPartsTable& table =
        cloth ? SkinLayout::PartsClothTable(isSteve_) : SkinLayout::PartsTable(isSteve_);
    const SkinElement rect = table[face].Scaled(ratio_);
    for (int y = 0; y < rect.GetHeigth(); ++y) {
        for (int x = 0; x < rect.GetWidth(); ++x) {
            const TemplatePixel p{slot, x, y, rect.GetWidth(), rect.GetHeigth(), ratio_};
            const Color32 c = shader(p);
            // Skipping keeps what the texture already holds here; the pixel is not cleared.
            if (c.a == 0) continue;
            // Face rows run from the top; texture rows from the bottom.
            texture_.SetPixel32(rect.GetX() + x, rect.GetY() + rect.GetHeigth() - 1 - y, c);
        }
    }
}
