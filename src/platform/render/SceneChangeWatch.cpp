/*
 * Detects changes by folding the drawn state into one number and comparing it with the number from
 * the previous call. Stamp walks from the screen and camera to each drawn renderer, its mesh,
 * material and texture, taking change counters instead of the contents, so no vertices or pixels
 * are read. Changed stores the new stamp each time, so a change is reported once per watch.
 */
#include "platform/render/SceneChangeWatch.h"

#include <bit>
#include <cstdint>

#include "platform/runtime/Runtime.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Material.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/Screen.h"
#include "platform/texture/Texture2D.h"

namespace {

// Mixes one more value into the stamp (the finaliser of splitmix64 over the running sum).
class StampMixer {
public:
    void Add(std::uint64_t value) {
        // Each value is mixed into the result of the ones before, so order matters: 1 then 2 gives
        // another stamp than 2 then 1. The constant keeps a zero added to the initial zero state
        // from leaving it at zero.
        std::uint64_t z = state_ + value + 0x9E3779B97F4A7C15ull;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        state_ = z ^ (z >> 31);
    }
    void Add(const void* pointer) {
        Add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(pointer)));
    }
    // Compares bits, not numbers: 0.0 and -0.0 count as different, and a NaN with the same bits as
    // before is no change.
    void Add(float value) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value))); }
    std::uint64_t value() const { return state_; }

private:
    std::uint64_t state_ = 0;
};

void AddCamera(StampMixer& mix) {
    const Camera* camera = Camera::main();
    // Mixed in even when null, so losing the camera changes the stamp too.
    mix.Add(camera);
    if (!camera) return;
    for (float value :
         {camera->fieldOfView(), camera->nearClipPlane(), camera->farClipPlane(), camera->backgroundColor().r,
          camera->backgroundColor().g, camera->backgroundColor().b, camera->backgroundColor().a,
          camera->rect().x, camera->rect().y, camera->rect().z, camera->rect().w})
        mix.Add(value);
}

void AddRenderer(StampMixer& mix, const Renderer& renderer) {
    mix.Add(&renderer);
    mix.Add(renderer.changeCount());
    const std::shared_ptr<Mesh> mesh = renderer.drawnMesh();
    // The address tells a swapped mesh, the count below one edited in place.
    mix.Add(mesh.get());
    mix.Add(mesh ? mesh->changeCount() : 0);
    const Material* material = renderer.material().get();
    mix.Add(material);
    if (!material) return;
    mix.Add(material->changeCount());
    const Texture2D* texture = material->mainTexture().get();
    mix.Add(texture);
    if (!texture) return;
    mix.Add(texture->revision());
    mix.Add(static_cast<std::uint64_t>(texture->filterMode()));
}

}  // namespace

std::uint64_t SceneChangeWatch::Stamp() {
    StampMixer mix;
    mix.Add(Runtime::sceneChanges());
    mix.Add(static_cast<std::uint64_t>(Screen::width()));
    mix.Add(static_cast<std::uint64_t>(Screen::height()));
    AddCamera(mix);
    // Creation order is the draw order within a sorting order, which each renderer's count covers.
    for (const Renderer* renderer : Renderer::all()) {
        if (renderer->isDrawn()) AddRenderer(mix, *renderer);
    }
    return mix.value();
}

bool SceneChangeWatch::Changed() {
    const std::uint64_t stamp = Stamp();
    // An empty last_ makes the first call report a change whatever the stamp is.
    const bool changed = !last_ || *last_ != stamp;
    last_ = stamp;
    return changed;
}
