#include "views3d/ModelMaterialRegistry.h"

#include "platform/scene/Material.h"
#include "platform/scene/MaterialLibrary.h"
#include "views3d/ModelMaterialPaths.h"

std::vector<std::string> ModelMaterialRegistry::AllPaths() {
    std::vector<std::string> paths;
    for (MaterialFamily family :
         {MaterialFamily::Editable, MaterialFamily::Select, MaterialFamily::Detail, MaterialFamily::Plane}) {
        for (std::string& path : ModelMaterialPaths::Paths(family)) paths.push_back(std::move(path));
    }
    for (std::string& path : ModelMaterialPaths::ChangePaths()) paths.push_back(std::move(path));
    return paths;
}

namespace {

bool IsBaseLayerOf(const std::string& path, MaterialFamily family) {
    for (bool is128 : {false, true}) {
        for (ModelPart part : ModelMaterialPaths::kLoadOrder) {
            if (path == ModelMaterialPaths::Path(family, is128, false, part)) return true;
        }
    }
    return false;
}

// The painted base layer of the editable models: an erased texel shows the checkerboard there.
bool ShowsChecker(const std::string& path) {
    return IsBaseLayerOf(path, MaterialFamily::Editable);
}

// The display models show a skin as the game does: the base layer opaque, whatever the alpha of
// its texels; only the overlay is see-through.
bool DrawsOpaque(const std::string& path) {
    for (MaterialFamily family : {MaterialFamily::Select, MaterialFamily::Detail, MaterialFamily::Plane}) {
        if (IsBaseLayerOf(path, family)) return true;
    }
    return path == ModelMaterialPaths::ChangePath(false, false) ||
           path == ModelMaterialPaths::ChangePath(true, false);
}

}  // namespace

int ModelMaterialRegistry::RegisterAll() {
    int added = 0;
    for (const std::string& path : AllPaths()) {
        if (MaterialLibrary::Contains(path)) continue;
        Material material(ShaderKind::Skin, path);
        material.SetFloat("_Width1", Material::kNoGridLine);
        material.SetFloat("_Width2", Material::kNoGridLine);
        if (ShowsChecker(path)) material.SetFloat(Material::kCheckerProperty, 1.0f);
        if (DrawsOpaque(path)) material.SetFloat(Material::kOpaqueProperty, 1.0f);
        MaterialLibrary::Register(path, material);
        ++added;
    }
    return added;
}
