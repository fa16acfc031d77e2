#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/math/Color.h"

class Texture2D;

// The two shaders of the scene. Both draw grid lines whose widths are the float properties
// "_Width1" (lines of the 64-texel grid, or the cell edge of the vertex-colour quad) and "_Width2"
// (lines of the 128-texel grid); a negative width draws no line.
//  - Skin ("skin"): the main texture with nearest texels and alpha blending.
//  - VertexColor ("vertexColor"): the mesh's vertex colours.
enum class ShaderKind { Skin, VertexColor };

// A shader with its property values: the main texture, a tint colour and named floats.
// Copying a material makes an independent material with the same values (and the same texture).
class Material {
public:
    static constexpr float kNoGridLine = -0.01f;
    // A skin-shader float: above 0.5, see-through texels show over a light and dark checkerboard.
    static constexpr const char* kCheckerProperty = "_Checker";
    // A skin-shader float: above 0.5, every texel is drawn opaque (its alpha taken as 1), as the
    // game draws the base layer; for the base layer of the preview models.
    static constexpr const char* kOpaqueProperty = "_Opaque";

    explicit Material(ShaderKind shader = ShaderKind::Skin, std::string name = "");

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    ShaderKind shader() const { return shader_; }
    std::string_view shaderName() const { return ShaderName(shader_); }
    static std::string_view ShaderName(ShaderKind shader);
    static std::optional<ShaderKind> ShaderFromName(std::string_view name);

    const std::shared_ptr<Texture2D>& mainTexture() const { return mainTexture_; }
    void SetMainTexture(std::shared_ptr<Texture2D> texture);
    const Color& color() const { return color_; }
    void SetColor(const Color& color);

    // A property the shader declares ("_MainTex", "_Color", "_Width1", "_Width2"; the vertex-colour
    // shader has no "_MainTex") or one set with SetFloat.
    bool HasProperty(std::string_view name) const;
    // 0 for a float the material does not have.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }

    // Bumped by every real change, for caches of the renderer: a value set to what it already is
    // is no change.
    std::uint64_t changeCount() const { return changeCount_; }

private:
    ShaderKind shader_;
    std::string name_;
    std::shared_ptr<Texture2D> mainTexture_;
    Color color_ = Color::White();
    std::map<std::string, float, std::less<>> floats_;
    std::uint64_t changeCount_ = 0;
};
