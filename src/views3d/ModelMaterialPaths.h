#pragma once

#include <array>
#include <string>
#include <string_view>

// The material assets of the character models, by resource path. Every family has 24 materials:
// two sizes (64, 128) x two layers (base, "cloth") x six body parts. The editable family is
// "Materials/64_head"; the display families put their word after the size ("Materials/64_select_head").
// The size-conversion model has a family of its own with one material per size and layer.
enum class MaterialFamily { Editable, Select, Detail, Plane };

// The six body parts in the order the material groups are loaded.
enum class ModelPart { Head, Body, LeftArm, RightArm, LeftLeg, RightLeg };
inline constexpr int kModelPartCount = 6;

class ModelMaterialPaths {
public:
    static constexpr int kCount = 24;
    static constexpr std::array<ModelPart, kModelPartCount> kLoadOrder = {
        ModelPart::Head,     ModelPart::Body,    ModelPart::LeftArm,
        ModelPart::RightArm, ModelPart::LeftLeg, ModelPart::RightLeg};

    // "head", "body", "leftArm", "rightArm", "leftLeg", "rightLeg".
    static std::string_view PartWord(ModelPart part);
    // The family word with its trailing underscore ("select_"), empty for the editable family.
    static std::string_view FamilyWord(MaterialFamily family);

    static std::string Path(MaterialFamily family, bool is128, bool cloth, ModelPart part);
    // Position of a material in the load order: the six 64 base, the six 128 base, the six 64
    // overlay, the six 128 overlay, each group head to right leg.
    static int Index(bool is128, bool cloth, ModelPart part);
    // The 24 paths of a family in load order.
    static std::array<std::string, kCount> Paths(MaterialFamily family);

    // The size-conversion family: "Materials/64_change", "Materials/64_change_cloth",
    // "Materials/128_change", "Materials/128_change_cloth".
    static std::string ChangePath(bool is128, bool cloth);
    static std::array<std::string, 4> ChangePaths();
};
