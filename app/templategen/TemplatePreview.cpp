/*
 * Builds one picture from a skin: a checkerboard, the whole skin enlarged at the left, and four
 * flat views of the character in columns beside it. Each view is put together from face
 * rectangles, placed by the character layout and cut out by the skin layout. Everything is copied
 * by blitFace, which blends over what is already there, so the drawing order decides what covers
 * what. Positions count from the top, while texture rows count from the bottom; blitFace turns
 * them round.
 */
#include "TemplatePreview.h"

#include <algorithm>
#include <array>

#include "engine/SkinLayout.h"
#include "views3d/CharacterModelLayout.h"

namespace {

constexpr int kPixel = 8;       // screen pixels per 64-skin texel
constexpr int kViewWidth = 20;  // texels per view, with a margin
constexpr int kViewHeight = 34;

struct Sheet {
    Texture2D& out;
    int scale;  // screen pixels per skin pixel
};

// The result is opaque, and the division drops the fraction: 200 over 100 with alpha 128 gives
// (200 * 128 + 100 * 127) / 255 = 150.
Color32 blend(Color32 under, Color32 over) {
    const int a = over.a;
    auto m = [a](int u, int o) { return static_cast<std::uint8_t>((o * a + u * (255 - a)) / 255); };
    return {m(under.r, over.r), m(under.g, over.g), m(under.b, over.b), 255};
}

// Copies one face rectangle to the sheet at (left, top) in screen pixels, rows from the top.
void blitFace(const Sheet& s, const Texture2D& skin, const SkinElement& rect, int left, int top) {
    for (int fy = 0; fy < rect.GetHeigth(); ++fy) {
        for (int fx = 0; fx < rect.GetWidth(); ++fx) {
            const Color32 c = skin.GetPixel32(rect.GetX() + fx, rect.GetY() + rect.GetHeigth() - 1 - fy);
            if (c.a == 0) continue;
            for (int dy = 0; dy < s.scale; ++dy) {
                for (int dx = 0; dx < s.scale; ++dx) {
                    const int x = left + fx * s.scale + dx;
                    // On a sheet 512 pixels high, screen row 0 is texture row 511.
                    const int y = s.out.height() - 1 - (top + fy * s.scale + dy);
                    s.out.SetPixel32(x, y, blend(s.out.GetPixel32(x, y), c));
                }
            }
        }
    }
}

enum class View { Front, Right, Back, Left };

// Draws one flat view of the character into the column starting at `originX`.
void drawView(const Sheet& s, const Texture2D& skin, bool isSteve, View view, int originX) {
    const int ratio = SkinLayout::RatioFor(skin.height());
    std::vector<const CharacterPartInfo*> parts;
    for (const CharacterPartInfo& p : CharacterModelLayout::Parts(isSteve)) parts.push_back(&p);
    // Far parts first in the side views.
    if (view == View::Right || view == View::Left) {
        // The right side is seen from positive x, so parts with a larger x are nearer and come
        // last; the sign reverses this for the left side. The stable sort keeps the layout's order
        // for parts with equal x.
        const float sign = view == View::Right ? 1.0f : -1.0f;
        std::stable_sort(parts.begin(), parts.end(), [sign](auto* a, auto* b) {
            return sign * a->centreTexels.x < sign * b->centreTexels.x;
        });
    }
    // Index into a part's faces: 0 right, 1 front, 2 left, 3 back.
    const int slot = view == View::Front ? 1 : view == View::Right ? 0 : view == View::Back ? 3 : 2;
    // The base layer of all parts is finished before the first overlay part is blended over it.
    for (bool cloth : {false, true}) {
        const SkinPartsTable& table =
            cloth ? SkinLayout::PartsClothTable(isSteve) : SkinLayout::PartsTable(isSteve);
        for (const CharacterPartInfo* p : parts) {
            const Vector3 c = p->centreTexels, h = p->sizeTexels * 0.5f;
            float leftTexel = 0;
            // Texel 10 is the middle of a 20-texel column. Seen from the front, x grows to the
            // left: a part 4 wide centred on x = 6 starts at 10 - 8 = 2, but at 4 + 10 = 14 from
            // the back. The side views do the same with z.
            switch (view) {
                case View::Front:
                    leftTexel = 10.0f - (c.x + h.x);
                    break;
                case View::Back:
                    leftTexel = (c.x - h.x) + 10.0f;
                    break;
                case View::Right:
                    leftTexel = (c.z - h.z) + 10.0f;
                    break;
                case View::Left:
                    leftTexel = 10.0f - (c.z + h.z);
                    break;
            }
            const float topTexel = 24.0f - (c.y + h.y);
            // Only the source rectangle grows with the skin; the position stays in 64-skin texels,
            // because the sheet's scale shrinks to match.
            const SkinElement rect = table[p->faces[slot]].Scaled(ratio);
            blitFace(s, skin, rect, originX + static_cast<int>(leftTexel * kPixel),
                     static_cast<int>(topTexel * kPixel));
        }
    }
}

}  // namespace

Texture2D TemplatePreview::Draw(const Texture2D& skin, bool isSteve) {
    const int skinSide = 64 * kPixel;
    // Gives 512 + 640 + 16 = 1168 pixels by 512, the 16 being the gap between skin and views.
    const int width = skinSide + 4 * kViewWidth * kPixel + 16;
    const int height = std::max(skinSide, kViewHeight * kPixel);
    Texture2D out(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool dark = ((x / 16) + (y / 16)) % 2 == 0;
            out.SetPixel32(x, y, dark ? Color32{58, 63, 75, 255} : Color32{72, 78, 92, 255});
        }
    }
    // A 64-pixel skin gets scale 8 and a 128-pixel one scale 4, so both fill 512 pixels. The width
    // has to divide 512 for this to come out even.
    const Sheet sheet{out, kPixel * 64 / skin.width()};
    blitFace(sheet, skin, SkinElement("", 0, 0, skin.width(), skin.height()), 0, 0);
    const std::array<View, 4> views{View::Front, View::Right, View::Back, View::Left};
    for (int i = 0; i < 4; ++i)
        drawView(sheet, skin, isSteve, views[i], skinSide + 16 + i * kViewWidth * kPixel);
    return out;
}
