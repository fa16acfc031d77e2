#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/texture/Texture2D.h"

// The built-in template skins ("steve_64", "alex_64", "steve_128", "alex_128") and the editing
// file, as textures an editor can bind: 64 or 128 pixels square, RGBA, point filtered.
class TemplateSkinLoader {
public:
    TemplateSkinLoader() = delete;

    // Folders searched in order for "<name>.png"; the app sets them at start-up.
    static void SetSearchFolders(std::vector<std::string> folders);
    static const std::vector<std::string>& searchFolders();

    // The template from the first folder that has a usable file, else drawn by the template painter
    // (the same art the shipped files hold); null for an unknown name.
    static std::shared_ptr<Texture2D> Load(const std::string& name);
    // The skin in a PNG file when it is a usable skin (64 or 128 pixels square), else null.
    static std::shared_ptr<Texture2D> LoadSkinFile(const std::string& path);
    static bool IsSkinSize(const Texture2D& texture);
};
