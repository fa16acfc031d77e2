#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "platform/math/Color.h"
#include "platform/runtime/Behaviour.h"

class GameObject;
class Mesh;
class MeshRenderer;

// One cell of the flat layout: a quad whose four vertex colours show the colour of one texel.
class Pixel : public MonoBehaviour {
public:
    float r = 0, g = 0, b = 0, a = 0;
    float r0 = 0, g0 = 0, b0 = 0, a0 = 0;
    int i = 0;
    int j = 0;
    GameObject* parent = nullptr;
    std::shared_ptr<Mesh> myMesh;
    MeshRenderer* myRenderer = nullptr;
    // The texel (x, y) of the skin the cell shows, origin bottom-left.
    glm::ivec2 PixelPosition{0, 0};

    // Sets the current colour and writes it to every vertex of the quad.
    void SetColor(const Color& color);
    Color GetColor() const { return {r, g, b, a}; }
    // The colour as loaded from the skin; what the cell shows does not change.
    void SetDefaultColor(const Color& color);
    Color GetDefaultColor() const { return {r0, g0, b0, a0}; }
    void SetVector2Int(int x, int y) { PixelPosition = {x, y}; }

protected:
    // Caches the renderer and gives the cell a mesh of its own, so that cells made from one template
    // colour independently.
    void Awake() override;
};
