/*
 * Resolves a template name to a texture. Load checks the name against the painter's list, tries
 * each folder in order through LoadSkinFile, and falls back to painting the skin. The folder list
 * is one static vector shared by the whole program; while it is empty, Load goes straight to the
 * painter.
 */
#include "shell/TemplateSkinLoader.h"

#include <filesystem>

#include "common/CommonUtils.h"
#include "platform/runtime/Debug.h"
#include "platform/texture/PngCodec.h"
#include "templates/SkinTemplatePainter.h"

namespace {
std::vector<std::string>& folders() {
    static std::vector<std::string> list;
    return list;
}

// An RGBA copy of a texture of another format; the texture itself otherwise.
std::shared_ptr<Texture2D> asRgba(std::unique_ptr<Texture2D> texture) {
    // The shared pointer takes over the same object here, so no pixels are copied.
    if (texture->format() == TextureFormat::RGBA32) return std::shared_ptr<Texture2D>(std::move(texture));
    return CommonUtils::duplicateTexture(*texture);
}
}  // namespace

void TemplateSkinLoader::SetSearchFolders(std::vector<std::string> list) {
    folders() = std::move(list);
}

const std::vector<std::string>& TemplateSkinLoader::searchFolders() {
    return folders();
}

bool TemplateSkinLoader::IsSkinSize(const Texture2D& texture) {
    return texture.width() == texture.height() && (texture.width() == 64 || texture.width() == 128);
}

std::shared_ptr<Texture2D> TemplateSkinLoader::LoadSkinFile(const std::string& path) {
    std::error_code ec;
    // With the error_code overload, a missing or unreachable path gives false instead of throwing.
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return nullptr;
    // Only the skin sizes: a file claiming a huge image is refused from its header.
    PngDecodeResult decoded = PngCodec::Load(path, PngLimits::Skin());
    if (!decoded.ok()) {
        Debug::LogWarning("skin file not readable: " + path + ": " + decoded.error);
        return nullptr;
    }
    if (!IsSkinSize(*decoded.texture)) {
        Debug::LogWarning("skin file is not 64 or 128 pixels square: " + path);
        return nullptr;
    }
    auto texture = asRgba(std::move(decoded.texture));
    texture->setFilterMode(FilterMode::Point);
    return texture;
}

std::shared_ptr<Texture2D> TemplateSkinLoader::Load(const std::string& name) {
    const SkinTemplateInfo* info = nullptr;
    for (const auto& t : SkinTemplatePainter::Templates())
        if (t.name == name) info = &t;
    // Unknown names stop here, before the name becomes part of a path, so only listed names reach
    // the disk.
    if (!info) {
        Debug::LogError("unknown template skin: " + name);
        return nullptr;
    }
    for (const std::string& folder : folders()) {
        // Null covers a missing, undecodable or wrongly sized file alike, so one bad file only
        // moves the search to the next folder.
        if (auto texture = LoadSkinFile(folder + "/" + name + ".png")) return texture;
    }
    std::shared_ptr<Texture2D> painted = SkinTemplatePainter::Paint(*info);
    if (painted) painted->setFilterMode(FilterMode::Point);
    return painted;
}
