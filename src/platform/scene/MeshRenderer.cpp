/*
 * Looks up the object's MeshFilter at each call, so a swapped mesh is picked up; without a filter
 * the result is null and isDrawn() is false.
 */
#include "platform/scene/MeshRenderer.h"

#include "platform/runtime/GameObject.h"
#include "platform/scene/MeshFilter.h"

std::shared_ptr<Mesh> MeshRenderer::drawnMesh() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh() : nullptr;
}
