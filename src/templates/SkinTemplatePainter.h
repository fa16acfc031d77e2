#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "platform/texture/Texture2D.h"

// One of the four template skins a new character starts from.
struct SkinTemplateInfo {
    std::string_view name;  // "steve_64", "alex_64", "steve_128", "alex_128"
    bool isSteve;           // classic (4-pixel) arms, or slim (3-pixel) arms
    int size;               // 64 or 128 pixels square
};

// Draws the template skins: two characters of our own, the classic explorer and the slim gardener,
// each natively at 64 and at 128 pixels. Texels outside every face stay transparent.
class SkinTemplatePainter {
public:
    SkinTemplatePainter() = delete;

    static std::span<const SkinTemplateInfo> Templates();
    // A new RGBA texture with the template's art; null for a size other than 64 or 128.
    static std::unique_ptr<Texture2D> Paint(bool isSteve, int size);
    static std::unique_ptr<Texture2D> Paint(const SkinTemplateInfo& info) {
        return Paint(info.isSteve, info.size);
    }
};
