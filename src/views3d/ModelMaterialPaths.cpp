/*
 * Builds material resource paths from size, family, layer and part, and maps size, layer and part
 * to a fixed slot. Paths joins the two by storing each built path at its Index, so a slot number
 * means the same material in every family. The conversion materials have no part and use their own
 * naming and order.
 */
#include "views3d/ModelMaterialPaths.h"

std::string_view ModelMaterialPaths::PartWord(ModelPart part) {
    // Indexed by the enum's value, so the words must stay in the order of ModelPart.
    static constexpr std::array<std::string_view, kModelPartCount> kWords = {
        "head", "body", "leftArm", "rightArm", "leftLeg", "rightLeg"};
    return kWords[static_cast<int>(part)];
}

std::string_view ModelMaterialPaths::FamilyWord(MaterialFamily family) {
    switch (family) {
        case MaterialFamily::Editable:
            return "";
        case MaterialFamily::Select:
            return "select_";
        case MaterialFamily::Detail:
            return "detail_";
        case MaterialFamily::Plane:
            return "plane_";
    }
    // Reached only by a value outside the enumerators.
    return "";
}

std::string ModelMaterialPaths::Path(MaterialFamily family, bool is128, bool cloth, ModelPart part) {
    // For example, Detail, 128, cloth and LeftLeg give "Materials/128_detail_cloth_leftLeg".
    std::string path = "Materials/";
    path += is128 ? "128_" : "64_";
    path += FamilyWord(family);
    if (cloth) path += "cloth_";
    path += PartWord(part);
    return path;
}

int ModelMaterialPaths::Index(bool is128, bool cloth, ModelPart part) {
    // The layer weighs more than the size: a 64 cloth right arm is in group 2, so its slot is 2 *
    // 6 + 3 = 15.
    const int group = (cloth ? 2 : 0) + (is128 ? 1 : 0);
    return group * kModelPartCount + static_cast<int>(part);
}

std::array<std::string, ModelMaterialPaths::kCount> ModelMaterialPaths::Paths(MaterialFamily family) {
    std::array<std::string, kCount> paths;
    for (bool cloth : {false, true}) {
        for (bool is128 : {false, true}) {
            for (ModelPart part : kLoadOrder)
                paths[Index(is128, cloth, part)] = Path(family, is128, cloth, part);
        }
    }
    return paths;
}

std::string ModelMaterialPaths::ChangePath(bool is128, bool cloth) {
    return std::string("Materials/") + (is128 ? "128" : "64") + "_change" + (cloth ? "_cloth" : "");
}

std::array<std::string, 4> ModelMaterialPaths::ChangePaths() {
    // Here the size comes first and the layer alternates within it, unlike the layer-first order
    // of Index.
    return {ChangePath(false, false), ChangePath(false, true), ChangePath(true, false),
            ChangePath(true, true)};
}
