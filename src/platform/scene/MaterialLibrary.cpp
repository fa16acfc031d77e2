/*
 * Keeps one process-wide table of materials by path. Register stores a copy, and Load hands out
 * that shared instance, so a change made through one holder shows for the others.
 */
#include "platform/scene/MaterialLibrary.h"

#include <map>

#include "platform/runtime/Debug.h"

namespace {
std::map<std::string, std::shared_ptr<Material>, std::less<>>& entries() {
    static std::map<std::string, std::shared_ptr<Material>, std::less<>> materials;
    return materials;
}
}  // namespace

void MaterialLibrary::Register(const std::string& path, const Material& material) {
    auto shared = std::make_shared<Material>(material);
    // Unnamed materials are named like their asset file: the last part of the path.
    if (shared->name().empty()) shared->SetName(path.substr(path.find_last_of('/') + 1));
    // Registering a path again replaces the entry, but holders of the earlier material keep that
    // one.
    entries()[path] = std::move(shared);
}

std::shared_ptr<Material> MaterialLibrary::Load(std::string_view path) {
    const auto it = entries().find(path);
    if (it != entries().end()) return it->second;
    Debug::LogWarning("No material at \"" + std::string(path) + "\"");
    return nullptr;
}

bool MaterialLibrary::Contains(std::string_view path) {
    return entries().find(path) != entries().end();
}

std::vector<std::string> MaterialLibrary::paths() {
    std::vector<std::string> list;
    // The map is ordered, so the paths come out sorted.
    for (const auto& [path, material] : entries()) list.push_back(path);
    return list;
}

void MaterialLibrary::Clear() {
    // Materials already handed out live on through their shared pointers.
    entries().clear();
}
