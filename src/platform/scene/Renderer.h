#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/scene/Material.h"
#include "platform/scene/Mesh.h"

// Draws a mesh with a material. The material is shared (several renderers, one resource);
// per-renderer float values (the grid-line widths of one part) are kept on the renderer and
// override the material's for this renderer only, so the shared material itself stays unchanged.
//
// Renderers register themselves while they exist; the scene renderer draws the visible ones in
// draw order: by sortingOrder, then in creation order. changeCount() moves when one of the
// renderer's own values really changes (a value set to what it is already is no change).
class Renderer : public Component {
public:
    ~Renderer() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // The engine's per-renderer material is the shared one here; per-renderer values go through
    // SetFloat below.
    const std::shared_ptr<Material>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }

    // A float for this renderer only.
    void SetFloat(std::string_view name, float value);
    // This renderer's own value, else the material's, else 0.
    float GetFloat(std::string_view name) const;
    bool HasFloatOverride(std::string_view name) const;
    void ClearFloatOverrides();
    const std::map<std::string, float, std::less<>>& floatOverrides() const { return overrides_; }

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);

    // Bumped by every real change of the values above (enabled, material, floats, sorting order).
    std::uint64_t changeCount() const { return changeCount_; }

    // The mesh this renderer draws, or null.
    virtual std::shared_ptr<Mesh> drawnMesh() const = 0;
    // Enabled, on an object active in the hierarchy, not being destroyed, with a mesh and a material.
    bool isDrawn() const;

    static const std::vector<Renderer*>& all();
    // The renderers to draw this frame, in draw order.
    static std::vector<Renderer*> DrawnInOrder();

protected:
    Renderer();

private:
    bool enabled_ = true;
    int sortingOrder_ = 0;
    std::shared_ptr<Material> material_;
    std::map<std::string, float, std::less<>> overrides_;
    std::uint64_t changeCount_ = 0;
};
