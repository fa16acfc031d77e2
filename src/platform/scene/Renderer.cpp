/*
 * Keeps a process-wide list of living renderers and the state each one is drawn with. The
 * constructor and destructor maintain the list, and DrawnInOrder filters it by isDrawn and sorts
 * the rest. Setters return early on an equal value, so the change count moves only on a real
 * change. The list holds plain pointers without ownership, so a returned pointer is good only
 * while its renderer lives.
 */
#include "platform/scene/Renderer.h"

#include <algorithm>

#include "platform/runtime/GameObject.h"

namespace {
std::vector<Renderer*>& registry() {
    // Never destroyed: objects still alive when the program exits unregister after statics are gone.
    static auto* renderers = new std::vector<Renderer*>();
    return *renderers;
}
}  // namespace

Renderer::Renderer() {
    registry().push_back(this);
}

Renderer::~Renderer() {
    std::erase(registry(), this);
}

const std::vector<Renderer*>& Renderer::all() {
    return registry();
}

void Renderer::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    ++changeCount_;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    // Compares pointers, not contents: editing the shared material in place does not move this
    // renderer's count.
    if (material == material_) return;
    material_ = std::move(material);
    ++changeCount_;
}

void Renderer::SetFloat(std::string_view name, float value) {
    const auto it = overrides_.find(name);
    if (it == overrides_.end()) {
        // A first override counts as a change even when it equals the material's value, because it
        // hides later changes of that value.
        overrides_.emplace(std::string(name), value);
    } else if (it->second == value) {
        return;
    } else {
        it->second = value;
    }
    ++changeCount_;
}

void Renderer::ClearFloatOverrides() {
    if (overrides_.empty()) return;
    overrides_.clear();
    ++changeCount_;
}

void Renderer::SetSortingOrder(int order) {
    if (order == sortingOrder_) return;
    sortingOrder_ = order;
    ++changeCount_;
}

float Renderer::GetFloat(std::string_view name) const {
    const auto it = overrides_.find(name);
    // The presence of an entry decides, not its value, so an override of 0 still wins over the
    // material.
    if (it != overrides_.end()) return it->second;
    return material_ ? material_->GetFloat(name) : 0.0f;
}

bool Renderer::HasFloatOverride(std::string_view name) const {
    return overrides_.find(name) != overrides_.end();
}

bool Renderer::isDrawn() const {
    if (!enabled_ || !material_ || isDestroying()) return false;
    const GameObject* go = gameObject();
    if (go->isDestroying() || !go->activeInHierarchy()) return false;
    return drawnMesh() != nullptr;
}

std::vector<Renderer*> Renderer::DrawnInOrder() {
    std::vector<Renderer*> drawn;
    for (Renderer* r : registry()) {
        if (r->isDrawn()) drawn.push_back(r);
    }
    // The registry is in creation order and the sort is stable, so equal orders keep it: renderers
    // A, B, C with orders 1, 0, 1 come out as B, A, C.
    std::stable_sort(drawn.begin(), drawn.end(), [](const Renderer* a, const Renderer* b) {
        return a->sortingOrder() < b->sortingOrder();
    });
    return drawn;
}
