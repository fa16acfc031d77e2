#pragma once

#include <string>
#include <vector>

// Registers the material assets of every character-model family in the shared MaterialLibrary:
// the editable, "select", "detail" and "plane" families (24 each) and the four size-conversion
// materials. Each is a skin-shader material named after its path, with no grid line drawn.
// The app (or the scene controller) calls RegisterAll once at start-up; paths that are already
// registered are kept, so a second call changes nothing and shared materials stay shared.
class ModelMaterialRegistry {
public:
    ModelMaterialRegistry() = delete;

    // Returns how many paths were newly registered.
    static int RegisterAll();
    // Every path of the table, in registration order.
    static std::vector<std::string> AllPaths();
};
