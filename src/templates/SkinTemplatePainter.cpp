/*
 * Offers a fixed list of four templates and paints one on request: a blank square texture is
 * wrapped in a canvas that knows the arm type, and the chosen character's painter fills it.
 */
#include "templates/SkinTemplatePainter.h"

#include <array>

#include "templates/SkinTemplateCanvas.h"
#include "templates/SkinTemplateExplorer.h"
#include "templates/SkinTemplateGardener.h"

namespace {
constexpr std::array<SkinTemplateInfo, 4> kTemplates{{
    {"steve_64", true, 64},
    {"alex_64", false, 64},
    {"steve_128", true, 128},
    {"alex_128", false, 128},
}};
}  // namespace

std::span<const SkinTemplateInfo> SkinTemplatePainter::Templates() {
    return kTemplates;
}

std::unique_ptr<Texture2D> SkinTemplatePainter::Paint(bool isSteve, int size) {
    if (size != 64 && size != 128) return nullptr;
    auto texture = std::make_unique<Texture2D>(size, size, TextureFormat::RGBA32);
    // Starts every texel at alpha 0, so whatever the character painter leaves untouched stays
    // transparent.
    texture->SetPixels32(std::vector<Color32>(static_cast<std::size_t>(size) * size, Color32{0, 0, 0, 0}));
    texture->setFilterMode(FilterMode::Point);
    SkinTemplateCanvas canvas(*texture, isSteve);
    if (isSteve) {
        SkinTemplateExplorer::Paint(canvas);
    } else {
        SkinTemplateGardener::Paint(canvas);
    }
    return texture;
}
