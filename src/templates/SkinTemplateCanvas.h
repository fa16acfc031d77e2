#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/math/Color.h"
#include "platform/texture/Texture2D.h"
#include "views3d/CharacterModelLayout.h"

// One pixel of a face as the template art sees it: x from the face's left and y from its top, both
// as the face is seen from outside the box, in pixels of the texture (so a 128-pixel skin has twice
// as many). `r` is the texture's scale (1 for 64 pixels, 2 for 128); u and v are the pixel's centre in
// texels of a 64-pixel skin, so shapes can be drawn once and land on both sizes.
struct TemplatePixel {
    CharacterBoxFace slot;
    int x, y;  // pixel, from the top-left
    int w, h;  // face size in pixels
    int r;     // pixels per 64-skin texel
    float u() const { return (static_cast<float>(x) + 0.5f) / static_cast<float>(r); }
    float v() const { return (static_cast<float>(y) + 0.5f) / static_cast<float>(r); }
    float width() const { return static_cast<float>(w) / static_cast<float>(r); }
    float height() const { return static_cast<float>(h) / static_cast<float>(r); }
    bool fine() const { return r > 1; }
    // For the four side faces: the distance in texels from this pixel's centre to the front edge of
    // the box along the face (0.5 on the column next to the front); for the front the distance to the
    // nearer side edge; for the back a large number. Top and bottom: distance to the front edge.
    float toFront() const;
};

// A shader of the template art: the colour of one face pixel; alpha 0 leaves the pixel transparent.
using TemplateShader = std::function<Color32(const TemplatePixel&)>;
// A leg shader, told which side face is the outer side of the leg it paints.
using TemplateLegShader = std::function<Color32(const TemplatePixel&, CharacterBoxFace outer)>;

// The shaders of one character, a pair per body part: the base layer, then the overlay layer. Both
// arms share theirs, and so do both legs.
struct TemplateCharacterArt {
    TemplateShader head, headCloth;
    TemplateShader body, bodyCloth;
    TemplateShader arm, armCloth;
    TemplateLegShader leg;
    TemplateShader legCloth;
};

// Paints the faces of the character's boxes on a skin texture, using the same face rectangles as the
// painting engine, so the art lands on the faces the model shows and in their orientation.
class SkinTemplateCanvas {
public:
    SkinTemplateCanvas(Texture2D& texture, bool isSteve);

    bool isSteve() const { return isSteve_; }
    int ratio() const { return ratio_; }

    // Every box of the character in both layers.
    void PaintCharacter(const TemplateCharacterArt& art);
    // Every pixel of the six faces of the tagged box, in the base layer or the overlay layer.
    void PaintPart(std::string_view tag, bool cloth, const TemplateShader& shader);
    // Every pixel of one face, telling the shader which slot of its box the face fills.
    void PaintFace(SkinParts face, CharacterBoxFace slot, bool cloth, const TemplateShader& shader);

private:
    Texture2D& texture_;
    bool isSteve_;
    int ratio_;
};
