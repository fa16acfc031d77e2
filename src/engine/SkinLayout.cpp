/*
 * Turns constant tables of face rectangles into four region tables: base or overlay layer, classic
 * or slim arms. build copies the shared faces and one arm set into an array keyed by face value,
 * and each finished table lives in a function-local static. The tags and lookup lists keep the box
 * order of SkinParts, so a position in one is valid in the other. armPixels reads the finished
 * tables back to find the pixels that just the classic arms use.
 */
#include "engine/SkinLayout.h"

#include <array>
#include <set>
#include <utility>

namespace {

using P = SkinParts;

// One face in both layers, 64-pixel units: x, y, w, h.
struct FaceRow {
    SkinParts part;
    std::string_view name;
    int bx, by, bw, bh;
    int cx, cy, cw, ch;
};

// Faces that are the same in both models.
constexpr std::array<FaceRow, 24> kCommonFaces{{
    {P::FACE, "face", 8, 48, 8, 8, 40, 48, 8, 8},
    {P::HEAD_LEFT, "head left", 0, 48, 8, 8, 32, 48, 8, 8},
    {P::HEAD_RIGHT, "head right", 16, 48, 8, 8, 48, 48, 8, 8},
    {P::HEAD_REAR, "head rear", 24, 48, 8, 8, 56, 48, 8, 8},
    {P::HEAD_TOP, "head top", 8, 56, 8, 8, 40, 56, 8, 8},
    {P::HEAD_BOTTOM, "head bottom", 16, 56, 8, 8, 48, 56, 8, 8},
    {P::BODY_FRONT, "body front", 20, 32, 8, 12, 20, 16, 8, 12},
    {P::BODY_LEFT, "body left", 16, 32, 4, 12, 16, 16, 4, 12},
    {P::BODY_RIGHT, "body right", 28, 32, 4, 12, 28, 16, 4, 12},
    {P::BODY_REAR, "body rear", 32, 32, 8, 12, 32, 16, 8, 12},
    {P::BODY_TOP, "body top", 20, 44, 8, 4, 20, 28, 8, 4},
    {P::BODY_BOTTOM, "body bottom", 28, 44, 8, 4, 28, 28, 8, 4},
    {P::LEFT_LEG_FRONT, "left leg front", 4, 32, 4, 12, 4, 16, 4, 12},
    {P::LEFT_LEG_LEFT, "left leg left", 0, 32, 4, 12, 0, 16, 4, 12},
    {P::LEFT_LEG_RIGHT, "left leg right", 8, 32, 4, 12, 8, 16, 4, 12},
    {P::LEFT_LEG_REAR, "left leg rear", 12, 32, 4, 12, 12, 16, 4, 12},
    {P::LEFT_LEG_TOP, "left leg top", 4, 44, 4, 4, 4, 28, 4, 4},
    {P::LEFT_LEG_BOTTOM, "left leg bottom", 8, 44, 4, 4, 8, 28, 4, 4},
    {P::RIGHT_LEG_FRONT, "right leg front", 20, 0, 4, 12, 4, 0, 4, 12},
    {P::RIGHT_LEG_LEFT, "right leg left", 16, 0, 4, 12, 0, 0, 4, 12},
    {P::RIGHT_LEG_RIGHT, "right leg right", 24, 0, 4, 12, 8, 0, 4, 12},
    {P::RIGHT_LEG_REAR, "right leg rear", 28, 0, 4, 12, 12, 0, 4, 12},
    {P::RIGHT_LEG_TOP, "right leg top", 20, 12, 4, 4, 4, 12, 4, 4},
    {P::RIGHT_LEG_BOTTOM, "right leg bottom", 24, 12, 4, 4, 8, 12, 4, 4},
}};

// Lists the same twelve parts as kSlimArms, so build can take either table and still fill slots 12
// to 23. Here the left arm front spans columns 44 to 47; the slim one stops at 46.
constexpr std::array<FaceRow, 12> kClassicArms{{
    {P::LEFT_ARM_FRONT, "left arm front", 44, 32, 4, 12, 44, 16, 4, 12},
    {P::LEFT_ARM_LEFT, "left arm left", 40, 32, 4, 12, 40, 16, 4, 12},
    {P::LEFT_ARM_RIGHT, "left arm right", 48, 32, 4, 12, 48, 16, 4, 12},
    {P::LEFT_ARM_REAR, "left arm rear", 52, 32, 4, 12, 52, 16, 4, 12},
    {P::LEFT_ARM_TOP, "left arm top", 44, 44, 4, 4, 44, 28, 4, 4},
    {P::LEFT_ARM_BOTTOM, "left arm bottom", 48, 44, 4, 4, 48, 28, 4, 4},
    {P::RIGHT_ARM_FRONT, "right arm front", 36, 0, 4, 12, 52, 0, 4, 12},
    {P::RIGHT_ARM_LEFT, "right arm left", 32, 0, 4, 12, 48, 0, 4, 12},
    {P::RIGHT_ARM_RIGHT, "right arm right", 40, 0, 4, 12, 56, 0, 4, 12},
    {P::RIGHT_ARM_REAR, "right arm rear", 44, 0, 4, 12, 60, 0, 4, 12},
    {P::RIGHT_ARM_TOP, "right arm top", 36, 12, 4, 4, 52, 12, 4, 4},
    {P::RIGHT_ARM_BOTTOM, "right arm bottom", 40, 12, 4, 4, 56, 12, 4, 4},
}};

// Slim arms: front, rear, top and bottom are 3 pixels wide; the faces to their right move left.
constexpr std::array<FaceRow, 12> kSlimArms{{
    {P::LEFT_ARM_FRONT, "left arm front", 44, 32, 3, 12, 44, 16, 3, 12},
    {P::LEFT_ARM_LEFT, "left arm left", 40, 32, 4, 12, 40, 16, 4, 12},
    {P::LEFT_ARM_RIGHT, "left arm right", 47, 32, 4, 12, 47, 16, 4, 12},
    {P::LEFT_ARM_REAR, "left arm rear", 51, 32, 3, 12, 51, 16, 3, 12},
    {P::LEFT_ARM_TOP, "left arm top", 44, 44, 3, 4, 44, 28, 3, 4},
    {P::LEFT_ARM_BOTTOM, "left arm bottom", 47, 44, 3, 4, 47, 28, 3, 4},
    {P::RIGHT_ARM_FRONT, "right arm front", 36, 0, 3, 12, 52, 0, 3, 12},
    {P::RIGHT_ARM_LEFT, "right arm left", 32, 0, 4, 12, 48, 0, 4, 12},
    {P::RIGHT_ARM_RIGHT, "right arm right", 39, 0, 4, 12, 55, 0, 4, 12},
    {P::RIGHT_ARM_REAR, "right arm rear", 43, 0, 3, 12, 59, 0, 3, 12},
    {P::RIGHT_ARM_TOP, "right arm top", 36, 12, 3, 4, 52, 12, 3, 4},
    {P::RIGHT_ARM_BOTTOM, "right arm bottom", 39, 12, 3, 4, 55, 12, 3, 4},
}};

template <bool kCloth>
void fill(std::array<SkinElement, kSkinPartsCount>& out, std::span<const FaceRow> rows) {
    for (const FaceRow& r : rows) {
        // The slot comes from the part, not from the row's position, so rows may be reordered; a
        // part listed twice would keep its last rectangle.
        out[ToIndex(r.part)] = kCloth ? SkinElement(r.name, r.cx, r.cy, r.cw, r.ch)
                                      : SkinElement(r.name, r.bx, r.by, r.bw, r.bh);
    }
}

// The 24 common rows and 12 arm rows cover each of the 36 slots once. A face missing from both
// would stay a nameless rectangle of size zero.
template <bool kCloth>
SkinPartsTable build(bool isSteve) {
    std::array<SkinElement, kSkinPartsCount> elements{};
    fill<kCloth>(elements, kCommonFaces);
    fill<kCloth>(elements,
                 isSteve ? std::span<const FaceRow>(kClassicArms) : std::span<const FaceRow>(kSlimArms));
    return SkinPartsTable(elements);
}

// The order must follow the boxes of SkinParts, because TagOf computes a position in this list and
// LookupOrder uses the same position in kLookup.
constexpr std::array<std::string_view, 6> kTags{"Head", "Body", "LeftArm", "RightArm", "LeftLeg", "RightLeg"};

// Per box (in tag order): its faces as tested by the lookup, front, rear, left, right, top, bottom;
// the head leaves out its front (FACE), which is what a head point in none of the others is.
constexpr std::array<std::array<SkinParts, 6>, 6> kLookup{{
    {P::HEAD_REAR, P::HEAD_LEFT, P::HEAD_RIGHT, P::HEAD_TOP, P::HEAD_BOTTOM, P::FACE},
    {P::BODY_FRONT, P::BODY_REAR, P::BODY_LEFT, P::BODY_RIGHT, P::BODY_TOP, P::BODY_BOTTOM},
    {P::LEFT_ARM_FRONT, P::LEFT_ARM_REAR, P::LEFT_ARM_LEFT, P::LEFT_ARM_RIGHT, P::LEFT_ARM_TOP,
     P::LEFT_ARM_BOTTOM},
    {P::RIGHT_ARM_FRONT, P::RIGHT_ARM_REAR, P::RIGHT_ARM_LEFT, P::RIGHT_ARM_RIGHT, P::RIGHT_ARM_TOP,
     P::RIGHT_ARM_BOTTOM},
    {P::LEFT_LEG_FRONT, P::LEFT_LEG_REAR, P::LEFT_LEG_LEFT, P::LEFT_LEG_RIGHT, P::LEFT_LEG_TOP,
     P::LEFT_LEG_BOTTOM},
    {P::RIGHT_LEG_FRONT, P::RIGHT_LEG_REAR, P::RIGHT_LEG_LEFT, P::RIGHT_LEG_RIGHT, P::RIGHT_LEG_TOP,
     P::RIGHT_LEG_BOTTOM},
}};
// The head's sixth entry just fills the fixed-size row; a count of 5 keeps FACE out of the tested
// faces.
constexpr std::array<std::size_t, 6> kLookupCount{5, 6, 6, 6, 6, 6};

}  // namespace

const SkinPartsTable& SkinLayout::PartsTable(bool isSteve) {
    // Both models are built once, on the first call, even if several threads make it. Later calls
    // just pick a reference.
    static const SkinPartsTable steve = build<false>(true);
    static const SkinPartsTable alex = build<false>(false);
    return isSteve ? steve : alex;
}

const SkinPartsTable& SkinLayout::PartsClothTable(bool isSteve) {
    static const SkinPartsTable steve = build<true>(true);
    static const SkinPartsTable alex = build<true>(false);
    return isSteve ? steve : alex;
}

std::span<const std::string_view> SkinLayout::Tags() {
    return kTags;
}

std::string_view SkinLayout::TagOf(SkinParts part) {
    // Six faces per box: RIGHT_ARM_RIGHT is 20, and 20 / 6 = 3 gives "RightArm".
    return kTags[ToIndex(part) / 6];
}

std::span<const SkinParts> SkinLayout::LookupOrder(std::string_view tag) {
    for (std::size_t box = 0; box < kTags.size(); ++box) {
        if (kTags[box] == tag) return std::span<const SkinParts>(kLookup[box].data(), kLookupCount[box]);
    }
    // With an empty list the loop in SkinTools::findFace never runs, so it answers FACE.
    return {};
}

namespace {

// Collects the pixels under the arm faces of both layers for one model. The set drops pixels
// covered twice and sorts by x, then y, which fixes the order of the strip list.
std::set<std::pair<int, int>> armPixels(bool isSteve) {
    std::set<std::pair<int, int>> pixels;
    for (const SkinPartsTable* table :
         {&SkinLayout::PartsTable(isSteve), &SkinLayout::PartsClothTable(isSteve)}) {
        // Relies on the arm faces having consecutive values, 12 to 23.
        for (std::size_t i = ToIndex(SkinParts::LEFT_ARM_FRONT); i <= ToIndex(SkinParts::RIGHT_ARM_BOTTOM);
             ++i) {
            const SkinElement& e = table->at(SkinPartAt(i));
            for (int x = e.GetX(); x < e.GetX() + e.GetWidth(); ++x) {
                for (int y = e.GetY(); y < e.GetY() + e.GetHeigth(); ++y) pixels.insert({x, y});
            }
        }
    }
    return pixels;
}

}  // namespace

const std::vector<glm::ivec2>& SkinLayout::SlimArmStripPixels() {
    // Each arm block leaves 2 columns by 12 rows at the side faces and 2 by 4 at the top and
    // bottom, 32 pixels; two arms in two layers give 128.
    static const std::vector<glm::ivec2> strips = [] {
        const auto slim = armPixels(false);
        std::vector<glm::ivec2> out;
        for (const auto& [x, y] : armPixels(true)) {
            // In the base left arm block, classic faces reach column 55 and slim ones column 53,
            // so columns 54 and 55 of rows 32 to 43 are kept.
            if (!slim.count({x, y})) out.push_back({x, y});
        }
        return out;
    }();
    return strips;
}
