/*
 * Paints a character skin texture by computing each pixel's colour from a SampleLook. Paint hands
 * one function per body part and layer to the canvas, which calls them with the pixel's face and
 * position. The base functions give skin, hair and inner clothes; the headwear and cloth functions
 * give an outer layer and return kNone where the base should show. Ranges in both layers are
 * matched to each other, so moving an edge in one often means moving it in the other. The shading
 * helpers get look.seed plus an offset that varies from piece to piece.
 */
#include "service/SampleSkinPainter.h"

#include <cmath>
#include <vector>

#include "templates/SkinTemplateCanvas.h"
#include "templates/SkinTemplateShade.h"

using namespace SkinTemplateShade;
using F = CharacterBoxFace;

namespace {

const Color32 kWhite = Rgb(0xF7F5F0);
const Color32 kMouth = Rgb(0x8E3B3B);

// The upper bound is excluded, so neighbouring ranges such as 1 to 2 and 2 to 3 never both claim a
// pixel at 2.
bool between(float value, float low, float high) {
    return value >= low && value < high;
}

bool side(const TemplatePixel& p) {
    return p.slot == F::RightSide || p.slot == F::LeftSide;
}

// The face: eyes with a white and an iris, brows at 128 pixels, a mouth, an optional beard.
Color32 face(const SampleLook& look, const TemplatePixel& p) {
    const float u = p.u(), v = p.v();
    const Color32 skin = Skin(look.skin, p);
    // Across the eye row, the whites are at u 1 to 2 and 6 to 7, with the irises inside them at 2
    // to 3 and 5 to 6. The rest of the row falls through to skin.
    if (between(v, 4.0f, 5.0f)) {
        if (between(u, 1.0f, 2.0f) || between(u, 6.0f, 7.0f)) return kWhite;
        if (between(u, 2.0f, 3.0f) || between(u, 5.0f, 6.0f)) {
            // The glint takes odd x for the eye below u 4 and even x for the other, so the two
            // mirror each other.
            const bool glint = p.fine() && p.y % 2 == 0 && (p.x % 2 == (u < 4.0f ? 1 : 0));
            return glint ? Tone(look.eyes, 70) : look.eyes;
        }
    }
    if (p.fine() && between(v, 3.5f, 4.0f) && (between(u, 1.0f, 3.0f) || between(u, 5.0f, 7.0f)))
        return Tone(look.hair, -10);
    // The mouth is tested before the beard, which covers the area around it and would otherwise
    // hide it.
    if (between(v, 6.0f, 7.0f) && between(u, 3.0f, 5.0f)) return look.beard ? Tone(kMouth, -20) : kMouth;
    if (look.beard && v >= 5.5f && between(u, 1.0f, 7.0f)) return Hair(look.hair, p, look.seed + 7);
    if (p.fine() && between(v, 5.0f, 5.5f) && between(u, 3.5f, 4.5f)) return Tone(look.skin, -24);  // nose
    return skin;
}

// Whether hair covers this pixel of the head's base layer.
bool hairAt(const SampleLook& look, const TemplatePixel& p) {
    const float u = p.u(), v = p.v();
    const bool front = p.slot == F::Front;
    switch (look.hairStyle) {
        case SampleHair::Bald:
            return false;
        case SampleHair::Short:
            // The conditional binds more loosely than ||, so this reads as: the top is fully
            // covered, the back down to 6, the front down to 2 and the sides down to 3.
            return p.slot == F::Top || p.slot == F::Back ? v < 6.0f || p.slot == F::Top
                                                         : v < (front ? 2.0f : 3.0f);
        case SampleHair::Long:
            if (p.slot == F::Top || p.slot == F::Back) return true;
            // On the front, a fringe reaches down to 2 and a lock one unit wide runs down each
            // edge to 7, leaving the eyes free.
            if (front) return v < 2.0f || (v < 7.0f && (u < 1.0f || u >= 7.0f));
            return true;
        case SampleHair::Spiky: {
            if (p.slot == F::Top) return true;
            // The sine makes a jagged hairline between 2.0 and 2.8 on the front; the sides hang
            // 0.6 lower. At u 0 the edge is 2.0.
            const float edge = 2.0f + 0.8f * std::fabs(std::sin(u * 2.4f));
            return v < (p.slot == F::Back ? 6.0f : front ? edge : edge + 0.6f);
        }
        case SampleHair::Bun:
            if (p.slot == F::Top) return true;
            // The hairline is at 1.5 on the front, 7 on the back and 2.5 on the sides.
            return v < (front ? 1.5f : p.slot == F::Back ? 7.0f : 2.5f);
    }
    return false;
}

// The order decides what covers what. The underside goes first because hairAt would put long hair
// there too, and hair goes before the face so that the fringe lies over it.
Color32 headBase(const SampleLook& look, const TemplatePixel& p) {
    if (p.slot == F::Bottom) return Tone(Skin(look.skin, p), -20);
    if (hairAt(look, p)) return Hair(look.hair, p, look.seed + 3);
    if (p.slot == F::Front) return face(look, p);
    const float front = p.toFront();
    const bool ear = side(p) && front > 3.0f && front < 4.5f && between(p.v(), 3.5f, 5.5f);
    return ear ? Tone(Skin(look.skin, p), -18) : Skin(look.skin, p);
}

// The outer layer of the head. Only the cap and the hood use the woven `cloth` colour; the other
// kinds shade look.headwear directly.
Color32 headwear(const SampleLook& look, const TemplatePixel& p) {
    const float u = p.u(), v = p.v();
    const Color32 cloth = Fabric(look.headwear, p, look.seed + 11);
    switch (look.headwearStyle) {
        case SampleHeadwear::None:
            return kNone;
        case SampleHeadwear::Cap:
            if (p.slot == F::Top) return cloth;
            if (p.slot == F::Bottom) return kNone;
            // The cap ends at v 2, and its lower unit on the front, from 1 to 2, is toned apart as
            // the brim.
            if (v < 2.0f) return p.slot == F::Front && v >= 1.0f ? Tone(cloth, -28) : cloth;
            return kNone;
        case SampleHeadwear::Hood: {
            if (p.slot == F::Bottom) return kNone;
            if (p.slot != F::Front) return cloth;
            // The hood's front is open from v 1 downwards between u 1 and 7; only the rim around
            // that opening is painted.
            const bool rim = v < 1.0f || u < 1.0f || u >= 7.0f;
            return rim ? Tone(cloth, v < 1.0f ? 12 : 0) : kNone;
        }
        case SampleHeadwear::Helmet: {
            if (p.slot == F::Bottom) return kNone;
            // The hash gives each pixel its own grain: a hash of 40 gives 40 % 18 - 9 = -5, and in
            // the top unit 20 more, so 15.
            const Color32 metal =
                Tone(look.headwear, Hash(p.x, p.y, look.seed) % 18 - 9 + (v < 1.0f ? 20 : 0));
            if (p.slot != F::Front) return metal;
            const bool window = between(u, 1.0f, 7.0f) && between(v, 3.0f, 7.5f);
            return window ? kNone : metal;
        }
        case SampleHeadwear::Crown: {
            if (p.slot == F::Top || p.slot == F::Bottom) return kNone;
            // The band is solid down to 1.5. Below it, down to 2.0, only the columns starting at u
            // 0, 2, 4 and 6 go on, which makes a toothed edge.
            const bool band = v < 1.5f || (v < 2.0f && static_cast<int>(u) % 2 == 0);
            if (!band) return kNone;
            const bool jewel = p.slot == F::Front && between(v, 0.5f, 1.5f) && between(u, 3.5f, 4.5f);
            return jewel ? look.accent : Tone(look.headwear, v < 0.5f ? 24 : 0);
        }
        case SampleHeadwear::Visor: {
            if (p.slot == F::Front && between(v, 3.5f, 5.5f))
                return Tone(look.headwear, p.fine() && v < 4.0f ? 40 : 0);
            // The band goes on for two units along each side of the head, measured from the front,
            // so the visor seems to wrap round.
            if (side(p) && between(v, 3.5f, 5.5f) && p.toFront() < 2.0f) return Tone(look.headwear, -30);
            return kNone;
        }
    }
    // The cases above all return, so this line is reached only for a value outside the enum.
    return kNone;
}

// The emblem on the front of the top, in the accent colour.
bool emblemAt(const SampleLook& look, const TemplatePixel& p) {
    if (p.slot != F::Front) return false;
    const float u = p.u(), v = p.v();
    switch (look.emblem) {
        case SampleEmblem::None:
            return false;
        case SampleEmblem::Stripe:
            return between(v, 4.0f, 5.5f);
        case SampleEmblem::Diamond:
            // The sum of the two distances from the point (4, 5) gives a diamond. A pixel at (5,
            // 5.5) has 1 + 0.5 = 1.5, so it belongs to the diamond on a fine texture but not on a
            // coarse one.
            return std::fabs(u - 4.0f) + std::fabs(v - 5.0f) < (p.fine() ? 1.8f : 1.5f);
        case SampleEmblem::Dots:
            // Doubling counts in half units, and every third one is kept: dots start at 0, 1.5, 3
            // and so on in both directions, stopping at v 10.
            return static_cast<int>(u * 2) % 3 == 0 && static_cast<int>(v * 2) % 3 == 0 && v < 10.0f;
    }
    return false;
}

Color32 bodyBase(const SampleLook& look, const TemplatePixel& p) {
    const float u = p.u(), v = p.v();
    if (p.slot == F::Bottom) return Fabric(look.bottom, p, look.seed + 21);
    // The waist of the trousers or skirt, with a belt for trousers.
    if (p.slot != F::Top && v >= 11.0f) {
        const bool belt = look.bottomStyle == SampleBottom::Trousers;
        return belt ? Fabric(Tone(look.bottom, -40), p, look.seed + 22, 3)
                    : Fabric(look.bottom, p, look.seed + 23);
    }
    Color32 c = Fabric(look.top, p, look.seed + 24);
    // The emblem is laid down before the switch, so a neckline, shirt front or sash returned there
    // covers it.
    if (emblemAt(look, p)) c = Fabric(look.accent, p, look.seed + 25, 3);
    switch (look.topStyle) {
        case SampleTop::Tee:
            if (p.slot == F::Front && v < 1.0f && between(u, 3.0f, 5.0f)) return Skin(look.skin, p);
            break;
        case SampleTop::Suit:
            if (p.slot == F::Front && between(u, 3.0f, 5.0f)) {
                // The tie is one unit wide, from v 1 to 8, on a white shirt front two units wide.
                if (between(u, 3.5f, 4.5f) && v >= 1.0f && v < 8.0f)
                    return Fabric(look.accent, p, look.seed + 26, 3);
                return kWhite;
            }
            break;
        case SampleTop::Robe:
            // A slanting trim whose centre is at u = 1 + v / 2: at u 1 on the shoulder line and at
            // u 6 when v is 10.
            if (p.slot == F::Front && std::fabs((u - 1.0f) - v * 0.5f) < 0.6f)
                return Fabric(look.accent, p, 27, 3);
            break;
        case SampleTop::Armour:
            // The plate colour replaces `c` altogether, emblem included, so the emblem is tested
            // again after the seams. The seams fall in rows 3 and 7; row 11 has already gone to
            // the waist.
            c = Tone(look.top, Hash(p.x, p.y, look.seed) % 16 - 8);
            if (static_cast<int>(v) % 4 == 3) c = Tone(c, -30);
            if (emblemAt(look, p)) c = look.accent;
            break;
        // Both keep the plain top here; bodyCloth adds the garment over it.
        case SampleTop::Jacket:
        case SampleTop::Hoodie:
            break;
    }
    return c;
}

Color32 bodyCloth(const SampleLook& look, const TemplatePixel& p) {
    const float u = p.u(), v = p.v();
    if (p.slot == F::Bottom) return kNone;
    switch (look.topStyle) {
        case SampleTop::Jacket: {
            // The jacket stops half a unit above the waist row at 11, so the belt stays visible.
            if (v >= 10.5f) return kNone;
            // The strip from u 2.5 to 5.5 stays open and shows the top and its emblem beneath. The
            // edge below must be tested after it: with p.r at 2 it covers distances from 1.5 to
            // 2.0.
            if (p.slot == F::Front && std::fabs(u - 4.0f) < 1.5f) return kNone;
            Color32 c = Fabric(look.accent, p, look.seed + 31);
            if (p.slot == F::Front && std::fabs(u - 4.0f) < 1.5f + 1.0f / p.r) c = Tone(c, 16);
            if (p.slot == F::Front && between(v, 7.0f, 9.0f) && std::fabs(u - 4.0f) > 2.0f) c = Tone(c, -24);
            return c;
        }
        case SampleTop::Hoodie: {
            if (v >= 11.0f) return kNone;
            Color32 c = Fabric(look.top, p, look.seed + 32);
            if (p.slot == F::Front && between(v, 7.0f, 10.0f) && between(u, 1.5f, 6.5f)) c = Tone(c, -22);
            // The two strings mirror each other about u 4. With p.r at 1 they span 2.5 to 3.5 and
            // 4.5 to 5.5; with p.r at 2 they narrow to 2.5 to 3.25 and 4.75 to 5.5.
            const bool strings = p.slot == F::Front && v < 3.0f &&
                                 (between(u, 2.5f, 3.0f + 0.5f / p.r) || between(u, 5.0f - 0.5f / p.r, 5.5f));
            return strings ? kWhite : c;
        }
        case SampleTop::Armour:
            if (p.slot == F::Top) return kNone;
            if (p.slot == F::Front && between(v, 1.0f, 6.0f) && between(u, 1.0f, 7.0f))
                return Tone(look.top, between(u, 2.0f, 3.0f) && v < 3.0f ? 50 : 18);
            return kNone;
        case SampleTop::Robe:
            // A sash round the waist.
            if (between(v, 8.0f, 9.5f)) return Fabric(look.accent, p, look.seed + 33, 3);
            return kNone;
        case SampleTop::Tee:
        case SampleTop::Suit:
            return kNone;
    }
    return kNone;
}

Color32 armBase(const SampleLook& look, const TemplatePixel& p) {
    const float v = p.v();
    if (p.slot == F::Bottom) return Tone(Skin(look.skin, p), -16);
    const bool shortSleeve = look.topStyle == SampleTop::Tee;
    // A tee bares the arm from v 4 and other tops from 10, except that a robe adds an accent cuff
    // from 10 to 11.
    const float sleeveEnd = shortSleeve ? 4.0f : 10.0f;
    if (p.slot == F::Top || v < sleeveEnd) {
        if (look.topStyle == SampleTop::Armour)
            return Tone(look.top, Hash(p.x, p.y, look.seed + 41) % 16 - 8);
        // A jacket's sleeve uses the accent colour, as its front does in bodyCloth; look.top is
        // then the shirt underneath.
        const Color32 sleeve = look.topStyle == SampleTop::Jacket ? look.accent : look.top;
        return Fabric(sleeve, p, look.seed + 42);
    }
    if (look.topStyle == SampleTop::Robe && v < 11.0f) return Fabric(look.accent, p, look.seed + 43, 3);
    return Skin(look.skin, p);
}

Color32 armCloth(const SampleLook& look, const TemplatePixel& p) {
    const float v = p.v();
    if (p.slot == F::Bottom) return kNone;
    switch (look.topStyle) {
        case SampleTop::Jacket:
        case SampleTop::Hoodie: {
            // The outer sleeve ends half a unit before the base sleeve at 10, and its last unit,
            // from 8.5, is the cuff.
            if (v >= 9.5f) return kNone;
            const Color32 base = look.topStyle == SampleTop::Jacket ? look.accent : look.top;
            Color32 c = Fabric(base, p, look.seed + 44);
            if (v >= 8.5f) c = Tone(c, p.x % 2 ? -24 : -14);  // ribbed cuff
            return c;
        }
        case SampleTop::Armour:
            return v < 3.0f ? Tone(look.accent, v < 1.0f ? 26 : 0) : kNone;
        default:
            return kNone;
    }
}

// `outer` is the face that the canvas names for this leg; only the trouser patch uses it, so that
// the patch sits on one face of each leg.
Color32 legBase(const SampleLook& look, const TemplatePixel& p, F outer) {
    const float v = p.v();
    if (p.slot == F::Bottom) return Fabric(Tone(look.shoes, -30), p, look.seed + 51, 3);
    // Shoes are decided before the garment, so they look the same under trousers, shorts and a
    // skirt.
    if (v >= 10.0f) {
        const bool sole = v >= 11.5f;
        return sole ? Tone(look.shoes, -40) : Fabric(look.shoes, p, look.seed + 52, 4);
    }
    switch (look.bottomStyle) {
        case SampleBottom::Trousers: {
            Color32 c = Fabric(look.bottom, p, look.seed + 53);
            if (p.slot == outer && between(v, 4.0f, 7.0f) && p.toFront() > 1.0f && p.toFront() < 3.0f)
                c = Tone(c, -16);
            return c;
        }
        case SampleBottom::Shorts:
            if (p.slot == F::Top || v < 4.5f) return Fabric(look.bottom, p, look.seed + 54);
            // Below the shorts, skin shows from 4.5 to 8.5, then a white sock runs down to the
            // shoe at 10.
            return v >= 8.5f ? kWhite : Skin(look.skin, p);
        case SampleBottom::Skirt:
            if (p.slot == F::Top) return Fabric(look.bottom, p, look.seed + 55);
            return Fabric(Tone(look.bottom, -55), p, look.seed + 56, 3);  // tights
    }
    return Fabric(look.bottom, p, look.seed);
}

Color32 legCloth(const SampleLook& look, const TemplatePixel& p) {
    const float v = p.v();
    if (p.slot == F::Top || p.slot == F::Bottom) return kNone;
    // The skirt takes v 0 to 5, with its last unit toned as a hem, and the armour's knee plate
    // takes 5 to 7, so a look with both shows both.
    if (look.bottomStyle == SampleBottom::Skirt && v < 5.0f) {
        const Color32 c = Fabric(look.bottom, p, look.seed + 57);
        return v >= 4.0f ? Tone(c, -20) : c;
    }
    if (look.topStyle == SampleTop::Armour && between(v, 5.0f, 7.0f) && p.slot == F::Front)
        return Tone(look.accent, 10);
    return kNone;
}

}  // namespace

std::unique_ptr<Texture2D> SampleSkinPainter::Paint(const SampleLook& look) {
    // A size other than 128 is painted at 64.
    const int size = look.size == 128 ? 128 : 64;
    auto texture = std::make_unique<Texture2D>(size, size, TextureFormat::RGBA32);
    // The texture starts as kNone throughout, so pixels that the canvas leaves alone hold a
    // defined value.
    texture->SetPixels32(std::vector<Color32>(static_cast<std::size_t>(size) * size, kNone));
    SkinTemplateCanvas canvas(*texture, look.isSteve);
    TemplateCharacterArt art;
    // The callbacks hold `look` by reference, which works because PaintCharacter uses them before
    // Paint returns; `art` must not be kept beyond this call.
    art.head = [&look](const TemplatePixel& p) { return headBase(look, p); };
    art.headCloth = [&look](const TemplatePixel& p) { return headwear(look, p); };
    art.body = [&look](const TemplatePixel& p) { return bodyBase(look, p); };
    art.bodyCloth = [&look](const TemplatePixel& p) { return bodyCloth(look, p); };
    art.arm = [&look](const TemplatePixel& p) { return armBase(look, p); };
    art.armCloth = [&look](const TemplatePixel& p) { return armCloth(look, p); };
    art.leg = [&look](const TemplatePixel& p, F outer) { return legBase(look, p, outer); };
    art.legCloth = [&look](const TemplatePixel& p) { return legCloth(look, p); };
    canvas.PaintCharacter(art);
    return texture;
}
