#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Material.h"

// The materials of the application's resources, by path ("Materials/64_head"). The app registers
// them at start-up from its table; every Load of a path returns the same shared material, so a
// change made through one holder (a new main texture) is seen by every holder of that path.
class MaterialLibrary {
public:
    // Registers `material` under `path`, replacing an earlier registration (holders of the old
    // material keep it; later loads get the new one).
    static void Register(const std::string& path, const Material& material);
    // The material of the path, or null (with a warning in the log) when none is registered.
    static std::shared_ptr<Material> Load(std::string_view path);
    static bool Contains(std::string_view path);
    static std::vector<std::string> paths();
    // Forgets every registration (tests; the app registers once).
    static void Clear();
};
