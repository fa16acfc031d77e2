/*
 * Supplies the shaders of one character, a base and an overlay for each body part, which Paint
 * hands to the canvas as one set. A shader picks its colour from the face slot and the pixel's
 * position, with Hash adding variation under fixed seeds. Shapes are measured in texels through u
 * and v so that both skin sizes share them, and fine() switches on detail for the larger one.
 * Overlay shaders return kNone where the base layer has to show.
 */
#include "templates/SkinTemplateGardener.h"

#include <cmath>

#include "templates/SkinTemplateShade.h"

using namespace SkinTemplateShade;
using F = CharacterBoxFace;

namespace {

constexpr Color32 kSkin = Rgb(0x9C6444);
constexpr Color32 kBlush = Rgb(0xB8645A);
constexpr Color32 kMouth = Rgb(0x6A2C2B);
constexpr Color32 kIris = Rgb(0x3B2418);
constexpr Color32 kIrisLight = Rgb(0xC69A74);
constexpr Color32 kWhite = Rgb(0xF7F3EE);
constexpr Color32 kLash = Rgb(0x1C1210);
constexpr Color32 kHair = Rgb(0x2E1F19);
constexpr Color32 kSweater = Rgb(0xE0A33A);
constexpr Color32 kCardigan = Rgb(0x7B4A8E);
constexpr Color32 kButton = Rgb(0xF2E6D8);
constexpr Color32 kDenim = Rgb(0x40608F);
constexpr Color32 kDenimCuff = Rgb(0x7593C0);
constexpr Color32 kShoe = Rgb(0xEEEAE4);
constexpr Color32 kCoral = Rgb(0xF26D5B);
constexpr Color32 kPetalCentre = Rgb(0xFFD45C);
constexpr Color32 kLeaf = Rgb(0x5FAE5A);
constexpr Color32 kLeafLight = Rgb(0xA6DB8C);

constexpr const char* kFace64[] = {
    "HHHHHHHH", "HHHHHHHH", "HSSHSSSH", "SWISSIWS", "SSSSSSSS", "SSSSSSSS", "SBSMMSBS", "SSSSSSSS",
};
constexpr const char* kFace128[] = {
    "HHHHHHHHHHHHHHHH", "HHHHHHHHHHHHHHHH", "HHHHHHHHHHHHHHHH", "HHSSHHSSSSHHSSHH",
    "HSSSSSSSSSSSSSSH", "SSKKKSSSSSSKKKSS", "SSWWLISSSSLIWWSS", "SKWWIISSSSIIWWKS",
    "SSSSSSSSSSSSSSSS", "SSSSSSSSSSSSSSSS", "SSSSSSSNNSSSSSSS", "SBBSSMSSSSMSSBBS",
    "SBBSSSMMMMSSSBBS", "SSSSSSSSSSSSSSSS", "SSSSSSSSSSSSSSSS", "SSSSSSSSSSSSSSSS",
};
// Each letter's position here is the index of its colour in the array in face(), so both must keep
// the same order and length: H is entry 0, the curls, and N is entry 8, the darkened skin.
constexpr std::string_view kFaceKeys = "HSWILBMKN";

// Curly hair: little bumps, each lit at its top-left; at 128 pixels a bump is two pixels across.
Color32 curls(const TemplatePixel& p, int seed) {
    if (!p.fine()) {
        const int t = Hash(p.x, p.y, seed) % 22 - 11;
        return Tone(kHair, t + (Hash(p.x, p.y, seed + 1) > 215 ? 16 : 0));
    }
    // Every second pair of rows moves by one pixel, so the bumps sit like bricks. Pixel (3, 2) has
    // shift 1, which puts it in bump (2, 1) at its top-left corner, where it gains 16.
    const int shift = (p.y / 2) % 2;
    const int cx = (p.x + shift) / 2, cy = p.y / 2;
    const int lx = (p.x + shift) % 2, ly = p.y % 2;
    // Hashing the bump's coordinates rather than the pixel's gives all pixels of a bump the same
    // starting tone.
    int t = Hash(cx, cy, seed) % 20 - 10;
    if (lx == 0 && ly == 0) t += 16;
    if (lx == 1 && ly == 1) t -= 10;
    return Tone(kHair, t);
}

Color32 face(const TemplatePixel& p) {
    const Color32 colors[] = {curls(p, 3), Skin(kSkin, p), kWhite, kIris,           kIrisLight,
                              kBlush,      kMouth,         kLash,  Tone(kSkin, -20)};
    const PixelMap map = p.fine() ? PixelMap{16, 16, kFace128} : PixelMap{8, 8, kFace64};
    Color32 c = Skin(kSkin, p);
    MapColor(map, p, kFaceKeys, colors, c);
    return c;
}

Color32 headBase(const TemplatePixel& p) {
    const float front = p.toFront();
    switch (p.slot) {
        case F::Front:
            return face(p);
        case F::Top:
        case F::Back:
            return curls(p, 5);
        case F::Bottom:
            return Tone(Skin(kSkin, p), -18);
        default:
            break;
    }
    // Hair returns first, so the ear only gets what is left below the crown. At 64 pixels that is
    // a single texel, at front 3.5 and v 4.5.
    if (p.v() < 3.5f || front > 4.5f) return curls(p, 5);
    const bool ear = front > 3.0f && front < 4.5f && p.v() > 3.5f && p.v() < 5.5f;
    return ear ? Tone(Skin(kSkin, p), -16) : Skin(kSkin, p);
}

// A ragged edge: true inside the hair where a fixed noise pushes the boundary by up to one texel.
bool ragged(float depth, const TemplatePixel& p, int seed) {
    // Only x enters the hash, so a whole column shares one offset and the edge steps from column
    // to column without stray pixels. At depth 0.3, a noise value of 80 gives 1.1 and counts as
    // hair, while 60 gives 0.9 and does not.
    return depth + static_cast<float>(Hash(p.x, 0, seed) % 100) / 100.0f > 1.0f;
}

// The curly volume over the head, a flower clip over the character's left ear.
Color32 hairVolume(const TemplatePixel& p) {
    switch (p.slot) {
        case F::Bottom:
            return kNone;
        case F::Top:
            return curls(p, 71);
        case F::Back:
            return ragged(7.5f - p.v(), p, 72) ? curls(p, 71) : kNone;
        case F::Front: {
            const float side = std::min(p.u(), p.width() - p.u());
            // At 64 pixels the second row has depth 1.8 - 1.5 = 0.3, so only columns with noise
            // above 70 hang down that far.
            const bool fringe = ragged(1.8f - p.v(), p, 73) || p.v() < 1.0f;
            const bool frame = side < 1.0f && ragged(5.5f - p.v(), p, 74);
            return fringe || frame ? curls(p, 71) : kNone;
        }
        default:
            break;
    }
    if (p.slot == F::LeftSide) {
        // The flower's centre lies 2.5 texels from the front edge and 2.5 down. At 64 pixels that
        // is exactly a pixel centre, so the four direct neighbours, with a sum of 1, become petals
        // and the diagonal ones, with 2, fall through to the hair test.
        const float du = std::fabs(p.toFront() - 2.5f), dv = std::fabs(p.v() - 2.5f);
        if (p.fine()) {
            const float r = std::sqrt(du * du + dv * dv);
            if (r < 0.5f) return kPetalCentre;
            if (r < 1.5f) return (Hash(p.x, p.y, 9) % 2) ? kCoral : Tone(kCoral, -20);
        } else if (du + dv < 1.1f) {
            return du + dv < 0.1f ? kPetalCentre : kCoral;
        }
    }
    // Behind 2.5 texels the hair hangs to the lower ragged edge; nearer the front only a short
    // fringe at the top remains, which leaves the face side open.
    const bool hair = p.toFront() > 2.5f || ragged(2.2f - p.v(), p, 75);
    return hair && ragged(7.5f - p.v(), p, 76) ? curls(p, 71) : kNone;
}

// Knit: ribs along the height, one pixel wide.
Color32 knit(Color32 base, const TemplatePixel& p, int seed) {
    return Tone(Fabric(base, p, seed, 4), (p.x % 2) ? (p.fine() ? -10 : -6) : 0);
}

Color32 sweater(const TemplatePixel& p) {
    if (p.slot == F::Top || p.slot == F::Bottom) return Fabric(kSweater, p, 21, 4);
    Color32 c = knit(kSweater, p, 22);
    if (p.v() < 1.0f) c = Tone(c, 14);  // the turtleneck's rolled collar
    return c;
}

// A leaf embroidered on the cardigan's back, with a lighter midrib at 128 pixels.
Color32 leaf(const TemplatePixel& p) {
    const float du = p.u() - 4.0f, dv = p.v() - 5.0f;
    // Turns the axes by 45 degrees: a runs along the leaf towards the upper right, b across it.
    // The ellipse has half-lengths 2.2 and 1.3, so at 64 pixels u 5.5, v 3.5 gives a = 2.12, b = 0
    // and a shape of about 0.93, just inside the tip.
    const float a = (du - dv) * 0.7071f, b = (du + dv) * 0.7071f;
    const float shape = (a * a) / (2.2f * 2.2f) + (b * b) / (1.3f * 1.3f);
    if (shape < 1.0f) return std::fabs(b) < 0.3f && p.fine() ? kLeafLight : Fabric(kLeaf, p, 33, 4);
    const bool stem = std::fabs(b) < 0.3f + 0.2f / p.r && a < -2.0f && a > -3.0f;
    return stem ? kLeafLight : kNone;
}

Color32 cardigan(const TemplatePixel& p) {
    if (p.slot == F::Bottom) return kNone;
    Color32 c = Fabric(kCardigan, p, 31);
    if (p.slot == F::Top) return c;
    // Tested before the front opening, so the ribbed hem runs unbroken across the front; placed
    // after it, the hem would be cut open.
    if (p.v() > 11.0f) return Tone(c, (p.x % 2) ? -22 : -10);
    if (p.slot == F::Back) {
        const Color32 l = leaf(p);
        // Alpha decides here, because returning the leaf's kNone would punch a hole in the
        // cardigan's back.
        return l.a ? l : c;
    }
    if (p.slot != F::Front) return c;
    const float du = std::fabs(p.u() - 4.0f);
    // Half the width of the opening: 2 texels at the neck, 1.5 at v = 1.5, and 1 from v = 3 down,
    // which makes a V-neck.
    const float opening = p.v() < 3.0f ? 2.0f - p.v() / 3.0f : 1.0f;
    if (du < opening) return kNone;
    if (du < opening + 1.0f / p.r) c = Tone(c, 16);
    // At 128 pixels this leaves one pixel at u 5.25 in each of the rows v 4.25, 7.25 and 10.25, on
    // one edge only. It has to come after the edge highlight, which covers the same column.
    const bool buttons = p.u() > 4.0f && du < opening + 0.5f && std::fmod(p.v(), 3.0f) > 1.0f &&
                         std::fmod(p.v(), 3.0f) < 1.0f + 1.0f / p.r && p.v() > 3.0f;
    if (buttons && p.fine()) return kButton;
    const bool pocket = du > 2.2f && p.v() > 7.5f && p.v() < 10.0f;
    if (pocket) return Tone(c, p.v() < 8.0f + 1.0f / p.r ? 12 : -18);
    return c;
}

Color32 armBase(const TemplatePixel& p) {
    if (p.slot == F::Top) return Fabric(kSweater, p, 41, 4);
    if (p.slot == F::Bottom) return Tone(Skin(kSkin, p), -14);
    if (p.v() < 10.0f) return knit(kSweater, p, 42);
    return Skin(kSkin, p);
}

Color32 sleeve(const TemplatePixel& p) {
    // Ends one texel above the sweater's cuff in armBase, so a band of knit shows between cardigan
    // and hand.
    if (p.slot == F::Bottom || p.v() > 9.0f) return kNone;
    Color32 c = Fabric(kCardigan, p, 43);
    if (p.slot != F::Top && p.v() > 8.0f) c = Tone(c, (p.x % 2) ? -22 : -10);
    return c;
}

Color32 legBase(const TemplatePixel& p, F outer) {
    if (p.slot == F::Top) return Fabric(kDenim, p, 51);
    if (p.slot == F::Bottom) return Fabric(kCoral, p, 52, 3);
    if (p.v() > 10.0f) {
        if (p.fine() && p.y == p.h - 1) return kCoral;
        const bool lace = p.slot == F::Front && p.v() < 11.0f && (p.fine() ? (p.x % 3 == 1) : (p.x % 2 == 1));
        return lace ? kCoral : Fabric(kShoe, p, 53, 3);
    }
    Color32 c = Fabric(kDenim, p, 54, 7);
    // Back pockets, with dashed stitching at 128 pixels.
    if (p.slot == F::Back && p.v() > 1.0f && p.v() < 4.0f && p.u() > 0.5f && p.u() < 3.5f) {
        // At 128 pixels the pocket spans x 1 to 6 and y 2 to 7, so these tests pick its outline,
        // and the parity of x + y breaks it into dashes. Changing the pocket's bounds means
        // changing these numbers too.
        const bool seam =
            p.fine() && (p.y == 2 || p.x == 1 || p.x == p.w - 2 || p.y == 7) && (p.x + p.y) % 2 == 0;
        return seam ? Tone(Rgb(0xD9A441), -30) : Tone(c, -12);
    }
    // No pixel centre lies exactly at 2, so the nearest column on either side is lit. At 64 pixels
    // both are 0.5 away, and the extra 0.01 lets them pass the strict comparison.
    if (p.slot == outer && std::fabs(p.toFront() - 2.0f) < 0.5f / p.r + 0.01f) c = Tone(c, 18);
    if (p.fine() && p.slot == F::Front && p.v() > 4.5f && p.v() < 6.0f) c = Tone(c, 8);
    return c;
}

Color32 legCloth(const TemplatePixel& p) {
    if (p.slot == F::Top || p.slot == F::Bottom) return kNone;
    // The cuff fills the last texel of denim, directly above the shoe that legBase starts below v
    // = 10.
    if (p.v() < 9.0f || p.v() > 10.0f) return kNone;
    Color32 c = Fabric(kDenimCuff, p, 61, 4);
    // Row 19 is the cuff's lower row at 128 pixels, darkened as a fold.
    if (p.fine() && p.y == 19) c = Tone(c, -18);
    return c;
}

}  // namespace

void SkinTemplateGardener::Paint(SkinTemplateCanvas& canvas) {
    // The shaders are matched to the struct's members by position, and most share one type, so a
    // swapped pair would still compile and paint the wrong part.
    canvas.PaintCharacter({headBase, hairVolume, sweater, cardigan, armBase, sleeve, legBase, legCloth});
}
