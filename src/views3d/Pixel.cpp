/*
 * Stores a cell's current and default colours and paints the current one into the vertices of a
 * mesh that Awake copies for this cell.
 */
#include "views3d/Pixel.h"

#include "platform/runtime/GameObject.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/MeshFilter.h"
#include "platform/scene/MeshRenderer.h"

void Pixel::Awake() {
    myRenderer = GetComponent<MeshRenderer>();
    MeshFilter* filter = GetComponent<MeshFilter>();
    // Without a mesh to copy, myMesh stays null and SetColor only records the colour.
    if (!filter || !filter->sharedMesh()) return;
    myMesh = std::make_shared<Mesh>(*filter->sharedMesh());
    filter->SetMesh(myMesh);
}

void Pixel::SetColor(const Color& color) {
    r = color.r;
    g = color.g;
    b = color.b;
    a = color.a;
    if (myMesh) myMesh->SetAllColors(color);
}

void Pixel::SetDefaultColor(const Color& color) {
    r0 = color.r;
    g0 = color.g;
    b0 = color.b;
    a0 = color.a;
}
