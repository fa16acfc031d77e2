// One ray cast against a character model as the editor builds it: a parent (pitch, position), the
// model root (yaw 180, zoom 21) and twelve part boxes below it, six base boxes and six overlay
// boxes half a pixel larger, each with a mesh collider of 12 triangles.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "platform/runtime/FakeClock.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/AffineTransform.h"
#include "platform/scene/Camera.h"
#include "platform/scene/MeshCollider.h"
#include "platform/scene/MeshFilter.h"
#include "platform/scene/MeshPrimitives.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/Physics.h"

namespace {

struct Part {
    const char* name;
    Vector3 centre;  // in skin pixels / 16 (the root's unit)
    Vector3 size;
};

// Head, body, arms and legs of the classic model, in 1/16 units of a 32-pixel-tall character.
constexpr std::array<Part, 6> kParts = {{
    {"Head", {0, 28, 0}, {8, 8, 8}},
    {"Body", {0, 18, 0}, {8, 12, 4}},
    {"RightArm", {-6, 18, 0}, {4, 12, 4}},
    {"LeftArm", {6, 18, 0}, {4, 12, 4}},
    {"RightLeg", {-2, 6, 0}, {4, 12, 4}},
    {"LeftLeg", {2, 6, 0}, {4, 12, 4}},
}};

class CharacterScene {
public:
    CharacterScene() {
        Runtime::Reset(std::make_shared<FakeClock>());
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag(Camera::kMainCameraTag);
        camera_ = cameraObject->AddComponent<Camera>();

        GameObject* parent = GameObject::Create("ModuleParent");
        parent->transform()->SetLocalPosition(Vector3(0, 0, 29));
        parent->transform()->SetLocalEulerAngles(Vector3(10, 0, 0));
        GameObject* root = GameObject::Create("MainModule", parent->transform());
        root->transform()->SetLocalPosition(Vector3(0, -4.6f, 0));
        root->transform()->SetLocalEulerAngles(Vector3(0, 180, 0));
        root->transform()->SetLocalScale(Vector3(21));
        for (int layer = 0; layer < 2; ++layer) {
            const float grow = layer == 0 ? 0.0f : 1.0f;  // the overlay is half a pixel larger each side
            for (const Part& p : kParts) {
                GameObject* go = GameObject::Create(p.name, root->transform());
                go->SetTag(p.name);
                go->transform()->SetLocalPosition(p.centre / 32.0f);
                go->AddComponent<MeshFilter>(MeshPrimitives::Box((p.size + Vector3(grow)) / 32.0f));
                go->AddComponent<MeshRenderer>();
                go->AddComponent<MeshCollider>();
            }
        }
    }
    ~CharacterScene() { Runtime::Reset(std::make_shared<FakeClock>()); }

    Camera* camera() const { return camera_; }

private:
    Camera* camera_;
};

void BM_RaycastCharacterHit(benchmark::State& state) {
    CharacterScene scene;
    // Slightly above the centre: the body's front.
    const Ray ray = scene.camera()->ScreenPointToRay(Vector2(360, 700));
    RaycastHit hit;
    if (!Physics::Raycast(ray, hit)) state.SkipWithError("the ray misses the model");
    for (auto _ : state) {
        benchmark::DoNotOptimize(Physics::Raycast(ray, hit));
        benchmark::DoNotOptimize(hit.textureCoord);
    }
}
BENCHMARK(BM_RaycastCharacterHit);

void BM_RaycastCharacterMiss(benchmark::State& state) {
    CharacterScene scene;
    const Ray ray = scene.camera()->ScreenPointToRay(Vector2(20, 20));
    RaycastHit hit;
    for (auto _ : state) benchmark::DoNotOptimize(Physics::Raycast(ray, hit));
}
BENCHMARK(BM_RaycastCharacterMiss);

void BM_ScreenPointToRayAndCast(benchmark::State& state) {
    CharacterScene scene;
    RaycastHit hit;
    for (auto _ : state) {
        const Ray ray = Camera::main()->ScreenPointToRay(Vector2(360, 700));
        benchmark::DoNotOptimize(Physics::Raycast(ray, hit));
    }
}
BENCHMARK(BM_ScreenPointToRayAndCast);

}  // namespace

namespace {

// The part of a cast that does not depend on the colliders: the world matrix of one part.
void BM_PartWorldMatrix(benchmark::State& state) {
    CharacterScene scene;
    const Transform* part = GameObject::Find("ModuleParent/MainModule/Head")->transform();
    for (auto _ : state) benchmark::DoNotOptimize(part->localToWorldMatrix());
}
BENCHMARK(BM_PartWorldMatrix);

void BM_PartWorldAffine(benchmark::State& state) {
    CharacterScene scene;
    const Transform* part = GameObject::Find("ModuleParent/MainModule/Head")->transform();
    for (auto _ : state) benchmark::DoNotOptimize(AffineTransform::LocalToWorld(*part));
}
BENCHMARK(BM_PartWorldAffine);

}  // namespace

namespace {

// The flat editor's largest grid: a 16 x 24 face of a 128-pixel skin in two layers, one quad
// collider per cell, the overlay layer one unit nearer the camera.
void BM_RaycastFlatLayout(benchmark::State& state) {
    Runtime::Reset(std::make_shared<FakeClock>());
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(Camera::kMainCameraTag);
    Camera* camera = cameraObject->AddComponent<Camera>();
    GameObject* holder = GameObject::Create("PlaneParent");
    holder->transform()->SetLocalScale(Vector3(1.2f));
    const float pitch = 0.2f;
    for (const float z : {10.0f, 9.0f}) {
        GameObject* layer = GameObject::Create("PixelParent", holder->transform());
        layer->transform()->SetLocalPosition(Vector3(0, 0, z));
        for (int i = 0; i < 16; ++i) {
            for (int j = 0; j < 24; ++j) {
                GameObject* cell = GameObject::Create("Pixel", layer->transform());
                cell->SetTag("Pixel");
                cell->transform()->SetLocalPosition(Vector3(i * pitch - 1.5f, j * pitch - 2.3f, 0));
                cell->transform()->SetLocalScale(Vector3(pitch, pitch, 1));
                cell->AddComponent<MeshFilter>(MeshPrimitives::Quad());
                cell->AddComponent<MeshRenderer>();
                cell->AddComponent<MeshCollider>();
            }
        }
    }
    const Ray ray = camera->ScreenPointToRay(Vector2(360, 640));
    RaycastHit hit;
    if (!Physics::Raycast(ray, hit)) state.SkipWithError("the ray misses the grid");
    for (auto _ : state) benchmark::DoNotOptimize(Physics::Raycast(ray, hit));
    Runtime::Reset(std::make_shared<FakeClock>());
}
BENCHMARK(BM_RaycastFlatLayout);

}  // namespace
