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

// The painted base layer of the editable models: an erased texel shows the checkerboard there,
// while the display models show a skin as the game does.
bool ShowsChecker(const std::string& path) {
    for (bool is128 : {false, true}) {
        for (ModelPart part : ModelMaterialPaths::kLoadOrder) {
            if (path == ModelMaterialPaths::Path(MaterialFamily::Editable, is128, false, part)) return true;
        }
    }
    return false;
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
        MaterialLibrary::Register(path, material);
        ++added;
    }
    return added;
}
