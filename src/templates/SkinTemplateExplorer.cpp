#include "templates/SkinTemplateExplorer.h"

#include <cmath>

#include "templates/SkinTemplateShade.h"

using namespace SkinTemplateShade;
using F = CharacterBoxFace;

namespace {

constexpr Color32 kSkin = Rgb(0xF1C7A1);
constexpr Color32 kBlush = Rgb(0xEE9C8C);
constexpr Color32 kHair = Rgb(0x3A2A22);
constexpr Color32 kHairLight = Rgb(0x5E4536);
constexpr Color32 kWhite = Rgb(0xFBFBF8);
constexpr Color32 kIris = Rgb(0x2F7A72);
constexpr Color32 kIrisLight = Rgb(0x8EDCCD);
constexpr Color32 kMouth = Rgb(0xB4544F);
constexpr Color32 kHood = Rgb(0x3C8D5B);
constexpr Color32 kTrim = Rgb(0xF3EAD6);
constexpr Color32 kString = Rgb(0xF6E7BE);
constexpr Color32 kShirt = Rgb(0xEEE6D3);
constexpr Color32 kEmblem = Rgb(0xE39A2F);
constexpr Color32 kBelt = Rgb(0x6A4530);
constexpr Color32 kBuckle = Rgb(0xE8C25A);
constexpr Color32 kTrousers = Rgb(0xC4A36E);
constexpr Color32 kBoots = Rgb(0x6E452C);
constexpr Color32 kSole = Rgb(0x3A281C);
constexpr Color32 kBootCuff = Rgb(0x946443);
constexpr Color32 kPack = Rgb(0x9A6440);

constexpr const char* kFace64[] = {
    "HHHHHHHH", "HHHHHhHH", "HSSHHHHH", "SWISSIWS", "SSSSSSSS", "SBSSSSBS", "SSSMMSSS", "SSSSSSSS",
};
constexpr const char* kFace128[] = {
    "HHHHHHHHHHHHHHHH", "HHHhHHHHHHhHHHHH", "HHHHhHHHHHHHHHhH", "HSSSSHHHHHHHHHHH",
    "SSSSSSSSHHHHHHHH", "SSSEESSSSSSEEHHS", "SSWWLISSSSLIWWSS", "SSWWIISSSSIIWWSS",
    "SSSSSSSSSSSSSSSS", "SBBSSSSSSSSSSBBS", "SBFBSSSNNSSSBFBS", "SSSSSMSSSSMSSSSS",
    "SSSSSSMMMMSSSSSS", "SSSSSSSSSSSSSSSS", "SSSSSSSSSSSSSSSS", "SSSSSSSSSSSSSSSS",
};
constexpr std::string_view kFaceKeys = "HhSWILBMEFN";

Color32 face(const TemplatePixel& p) {
    const Color32 colors[] = {Hair(kHair, p, 3), kHairLight, Skin(kSkin, p), kWhite, kIris,
                              kIrisLight,        kBlush,     kMouth,         kHair,  Tone(kBlush, -34),
                              Tone(kSkin, -22)};
    const PixelMap map = p.fine() ? PixelMap{16, 16, kFace128} : PixelMap{8, 8, kFace64};
    Color32 c = Skin(kSkin, p);
    MapColor(map, p, kFaceKeys, colors, c);
    return c;
}

// The head's sides, back, top and bottom: hair over the crown and the back, an ear, skin below.
Color32 headBase(const TemplatePixel& p) {
    const float front = p.toFront();
    switch (p.slot) {
        case F::Front:
            return face(p);
        case F::Top:
        case F::Back:
            return Hair(kHair, p, 5);
        case F::Bottom:
            return Tone(Skin(kSkin, p), -20);
        default:
            break;
    }
    const bool hair = p.v() < 3.0f || (front < 1.0f && p.v() < 4.5f) || (front > 5.0f && p.v() < 6.5f);
    if (hair) return Hair(kHair, p, 5);
    const bool ear = front > 3.0f && front < 4.5f && p.v() > 3.5f && p.v() < 5.5f;
    if (ear) {
        const bool inner = p.fine() && front > 3.5f && front < 4.0f && p.v() > 4.0f && p.v() < 5.0f;
        return Tone(Skin(kSkin, p), inner ? -40 : -20);
    }
    return Skin(kSkin, p);
}

// The hood: green all round with a seam over the crown, an amber lining round the face.
Color32 hood(const TemplatePixel& p) {
    const int rim = p.r;  // one texel of rim, two pixels at 128
    switch (p.slot) {
        case F::Front: {
            const bool edge = p.y < rim || p.x < rim || p.x >= p.w - rim;
            if (!edge) return kNone;
            // At 128 pixels the rim's inner pixel is a soft cream trim.
            const bool inner = p.fine() && p.y > 0 && (p.y == rim - 1 || p.x == rim - 1 || p.x == p.w - rim);
            if (inner) return Fabric(kTrim, p, 11, 3);
            return Tone(Fabric(kHood, p, 12), p.y < rim ? 10 : 0);
        }
        case F::Bottom:
            return kNone;
        default:
            break;
    }
    Color32 c = Fabric(kHood, p, 13);
    if (p.slot == F::Top && p.fine() && (p.x == p.w / 2) && (p.y % 3 != 2)) c = Tone(c, 22);
    if (p.slot == F::Back && p.fine() && (p.x == p.w / 2) && (p.y % 3 != 2) && p.y < 12) c = Tone(c, 22);
    if ((p.slot == F::RightSide || p.slot == F::LeftSide) && p.toFront() < 1.0f / p.r) c = Tone(c, 12);
    return c;
}

// Cream shirt with a compass emblem and a belt.
Color32 shirt(const TemplatePixel& p) {
    if (p.slot == F::Bottom) return Fabric(kBelt, p, 21);
    const bool beltRow = p.slot != F::Top && p.v() > 11.0f;
    if (beltRow) {
        const bool buckle = p.slot == F::Front && std::fabs(p.u() - 4.0f) < 1.0f;
        if (buckle) return p.fine() && std::fabs(p.u() - 4.0f) < 0.5f && p.y == p.h - 1 ? kBelt : kBuckle;
        return Fabric(kBelt, p, 22, 4);
    }
    if (p.slot == F::Front) {
        const float du = std::fabs(p.u() - 4.0f), dv = std::fabs(p.v() - 5.0f);
        if (p.fine() ? du + dv < 1.6f : (du < 1.0f && dv < 1.0f)) {
            const bool needle = p.fine() && du < 0.5f && p.v() < 5.0f;
            return needle ? Rgb(0xC44536) : kEmblem;
        }
    }
    return Fabric(kShirt, p, 23, 5);
}

// A small leather backpack: a flap with an amber buckle over a pocket, stitched at 128 pixels.
Color32 backpack(const TemplatePixel& p) {
    const float u = p.u(), v = p.v();
    if (u < 1.0f || u > 7.0f || v < 1.0f || v > 9.0f) return kNone;
    const bool border = u < 1.0f + 1.0f / p.r || u > 7.0f - 1.0f / p.r || v > 9.0f - 1.0f / p.r;
    const bool flap = v < 4.0f;
    if (std::fabs(u - 4.0f) < 0.5f + 0.5f / p.r && v > 3.0f && v < 4.5f) return kBuckle;
    Color32 c = Fabric(kPack, p, 35, 5);
    if (flap) c = Tone(c, v > 4.0f - 1.0f / p.r ? -30 : 10);
    if (border) c = Tone(c, -22);
    if (p.fine() && !border && !flap && (p.x + p.y) % 2 == 0 && (p.y == 16 || p.x == 3 || p.x == 12))
        c = Tone(c, 24);
    return c;
}

// The jacket over the shirt: open in front, drawstrings, pockets, a ribbed hem.
Color32 jacket(const TemplatePixel& p) {
    if (p.slot == F::Bottom) return kNone;
    const float du = std::fabs(p.u() - 4.0f);
    if (p.slot == F::Front && du < 1.0f) return kNone;
    Color32 c = Fabric(kHood, p, 31);
    // The backpack's straps run over the shoulders.
    if (p.slot == F::Top)
        return std::fabs(std::fabs(p.u() - 4.0f) - 2.5f) < 0.5f ? Fabric(kPack, p, 32, 3) : c;
    // The jacket ends above the belt with a ribbed hem.
    if (p.v() > 11.0f) return kNone;
    if (p.v() > 10.0f) return Tone(c, (p.x % 2) ? -26 : -16);
    if (p.slot == F::Front) {
        // The zip edges beside the opening, the drawstrings hanging from the neck.
        if (du < 1.0f + 1.0f / p.r) c = Tone(c, 14);
        if (du < 2.0f && du > 1.0f && p.v() > 0.5f && p.v() < 3.5f) {
            if (!p.fine() || std::fabs(du - 1.75f) < 0.3f) return p.v() > 3.0f ? Tone(kString, -40) : kString;
        }
        const bool pocket = du > 2.0f && p.v() > 7.5f && p.v() < 10.0f;
        if (pocket) return Tone(c, p.v() < 8.0f + 1.0f / p.r ? 18 : -30);
    }
    if (p.slot == F::Back) {
        if (const Color32 pack = backpack(p); pack.a != 0) return pack;
    }
    return c;
}

// Arms: short cream sleeves, skin below.
Color32 armBase(const TemplatePixel& p) {
    if (p.slot == F::Top) return Fabric(kShirt, p, 41, 5);
    if (p.slot == F::Bottom) return Tone(Skin(kSkin, p), -16);
    if (p.v() < 4.0f) return Fabric(kShirt, p, 42, 5);
    return Skin(kSkin, p);
}

// Jacket sleeves down to a ribbed cuff, hands bare; an elbow patch at 128 pixels.
Color32 sleeve(const TemplatePixel& p) {
    if (p.slot == F::Bottom) return kNone;
    if (p.v() > 10.0f) return kNone;
    Color32 c = Fabric(kHood, p, 43);
    if (p.v() > 9.0f) return Tone(c, (p.x % 2) ? -26 : -16);
    if (p.fine() && p.slot == F::Back && p.v() > 5.0f && p.v() < 7.0f &&
        std::fabs(p.u() - p.width() / 2) < 1.0f) {
        return Fabric(Rgb(0xB98E5A), p, 44, 4);
    }
    return c;
}

// Sand trousers with a cargo pocket on the outer side, brown boots with laces.
Color32 legBase(const TemplatePixel& p, F outer) {
    if (p.slot == F::Top) return Fabric(kTrousers, p, 51);
    if (p.slot == F::Bottom) return Fabric(kSole, p, 52, 3);
    if (p.v() > 9.0f) {
        if (p.fine() && p.y == p.h - 1) return kSole;
        const bool lace = p.fine() && p.slot == F::Front && p.v() < 10.5f && (p.x + p.y) % 2 == 0 &&
                          p.x > 1 && p.x < p.w - 2;
        return lace ? Rgb(0xD9B48A) : Fabric(kBoots, p, 53, 5);
    }
    Color32 c = Fabric(kTrousers, p, 54);
    if (p.slot == outer && p.v() > 4.0f && p.v() < 7.0f && p.toFront() > 1.0f && p.toFront() < 3.0f) {
        c = Tone(c, p.v() < 4.0f + 1.0f / p.r ? 12 : -18);
    }
    if (p.fine() && p.slot == F::Front && p.x == p.w / 2 && p.v() < 8.0f) c = Tone(c, 10);
    return c;
}

// Turned-down boot tops all round.
Color32 legCloth(const TemplatePixel& p) {
    if (p.slot == F::Top || p.slot == F::Bottom) return kNone;
    if (p.v() < 8.5f || p.v() > 10.0f) return kNone;
    Color32 c = Fabric(kBootCuff, p, 61, 4);
    if (p.fine() && p.y == 18) c = Tone(c, 16);
    return c;
}

}  // namespace

void SkinTemplateExplorer::Paint(SkinTemplateCanvas& canvas) {
    canvas.PaintCharacter({headBase, hood, shirt, jacket, armBase, sleeve, legBase, legCloth});
}
