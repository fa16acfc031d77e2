/*
 * Holds a shader choice with its texture, colour and named floats. The setters for these values
 * return early when nothing changes and otherwise raise changeCount_, so a cache need only compare
 * one number. What differs between shaders sits in a table read through info().
 */
#include "platform/scene/Material.h"

#include <array>

namespace {

struct ShaderInfo {
    ShaderKind kind;
    std::string_view name;
    bool hasTexture;
};

// The entries must stay in the order of ShaderKind, because info() uses the enum value as the
// index.
constexpr std::array<ShaderInfo, 2> kShaders = {{
    {ShaderKind::Skin, "skin", true},
    {ShaderKind::VertexColor, "vertexColor", false},
}};

const ShaderInfo& info(ShaderKind kind) {
    return kShaders[static_cast<std::size_t>(kind)];
}

// Floats every shader declares, with the values a new material starts with.
constexpr std::array<std::pair<std::string_view, float>, 2> kDeclaredFloats = {{
    {"_Width1", Material::kNoGridLine},
    {"_Width2", Material::kNoGridLine},
}};

}  // namespace

Material::Material(ShaderKind shader, std::string name) : shader_(shader), name_(std::move(name)) {
    // Filling the map directly leaves changeCount_ at 0 for a new material.
    for (const auto& [property, value] : kDeclaredFloats) floats_.emplace(std::string(property), value);
}

std::string_view Material::ShaderName(ShaderKind shader) {
    return info(shader).name;
}

std::optional<ShaderKind> Material::ShaderFromName(std::string_view name) {
    for (const ShaderInfo& s : kShaders) {
        if (s.name == name) return s.kind;
    }
    return std::nullopt;
}

void Material::SetMainTexture(std::shared_ptr<Texture2D> texture) {
    // Compares pointers, so new pixels inside the same texture do not count as a change here.
    if (texture == mainTexture_) return;
    mainTexture_ = std::move(texture);
    ++changeCount_;
}

void Material::SetColor(const Color& color) {
    if (color == color_) return;
    color_ = color;
    ++changeCount_;
}

bool Material::HasProperty(std::string_view name) const {
    if (name == "_Color") return true;
    if (name == "_MainTex") return info(shader_).hasTexture;
    // Setting a float under an undeclared name is enough to make it a property.
    return floats_.find(name) != floats_.end();
}

float Material::GetFloat(std::string_view name) const {
    const auto it = floats_.find(name);
    // A missing float and a stored 0 read alike; HasProperty tells them apart.
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetFloat(std::string_view name, float value) {
    const auto it = floats_.find(name);
    if (it == floats_.end()) {
        // A new name counts as a change even with value 0, since HasProperty now answers
        // differently.
        floats_.emplace(std::string(name), value);
    } else if (it->second == value) {
        return;
    } else {
        it->second = value;
    }
    ++changeCount_;
}
