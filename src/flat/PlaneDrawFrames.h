#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "platform/math/Color.h"

class GameObject;
class Mesh;
class Transform;

// The frames drawn around the flat layout, one per face shape: the base view's dashed outlines
// ("DashLine…") and the overlay view's red boxes ("RedBox…"). A shape's name gives its size in
// frame units of 50 per texel of a 64-pixel skin: "400_600" surrounds the 8 x 12 body front.
class PlaneDrawFrames {
public:
    PlaneDrawFrames() = delete;

    struct Shape {
        const char* suffix;
        int columns;  // texels of a 64-pixel skin
        int rows;
    };
    // In the order of the views' frame fields.
    static constexpr std::size_t kShapeCount = 7;
    static constexpr std::array<Shape, kShapeCount> kShapes = {{
        {"400_400", 8, 8},
        {"150_200", 3, 4},
        {"200_200", 4, 4},
        {"400_600", 8, 12},
        {"400_200", 8, 4},
        {"200_600", 4, 12},
        {"150_600", 3, 12},
    }};
    static constexpr std::size_t k400_400 = 0, k150_200 = 1, k200_200 = 2, k400_600 = 3, k400_200 = 4,
                                 k200_600 = 5, k150_600 = 6;

    enum class Kind { DashLine, RedBox };
    static constexpr const char* kDashLinePrefix = "DashLine";
    static constexpr const char* kRedBoxPrefix = "RedBox";
    static constexpr Color kDashColor{1.0f, 1.0f, 1.0f, 0.7f};
    static constexpr Color kRedBoxColor{1.0f, 0.353f, 0.373f, 1.0f};

    // World size of one texel of a 64-pixel skin in the grid at its starting zoom (pitch 0.2 times
    // scale 2.4; a 128-pixel skin has half the pitch at half the scale), before the flat layout's
    // fit to its place on the screen.
    static constexpr float kTexelSize = 0.2f * 2.4f;
    // Gaps between the overlay grid's edge and a frame's inner edge (the red box lies outside the
    // dashed outline, so both show while the overlay is painted), and the line widths.
    static constexpr float kRedBoxWidth = 0.06f;
    static constexpr float kDashWidth = 0.04f;
    static constexpr float kDashMargin = 0.06f;
    static constexpr float kRedBoxMargin = kDashMargin + kDashWidth + 0.06f;
    static constexpr float Margin(Kind kind) { return kind == Kind::DashLine ? kDashMargin : kRedBoxMargin; }
    // Across a frame's outer edges, for a face `texels` long on that side: what must fit on screen.
    static constexpr float OuterExtent(int texels) {
        return static_cast<float>(texels) * kTexelSize + 2.0f * (kRedBoxMargin + kRedBoxWidth);
    }
    static constexpr float kDashLength = 0.18f;
    static constexpr float kDashGap = 0.12f;

    // The frame of a width x height face (in texels of the skin), or none: the shape is the ratio
    // width / height; a square is the head's 400_400 when width is the head face's width
    // (currentUnitSize), else 200_200.
    static std::optional<std::size_t> ShapeFor(int width, int height, float currentUnitSize);

    static std::string Name(Kind kind, std::size_t shape);
    // The outline of a shape, centred on the origin in the x-y plane, facing the camera.
    static std::shared_ptr<Mesh> MakeMesh(Kind kind, std::size_t shape);
    // A frame object under `parent`, named like "DashLine400_600", inactive, without a collider.
    static GameObject* Create(Kind kind, std::size_t shape, Transform* parent, int sortingOrder);
};
