// The flat views' own costs: showing a face of a 128-pixel skin (rebuilding the grid mesh and
// colouring it from the texture) and one brush stamp at the touched cell (the two ray casts, the
// cells, their texels through the flat engine and the grid's colour upload).
#include <benchmark/benchmark.h>

#include <memory>

#include "flat/PlaneDrawBuilder.h"
#include "flat/PlaneDrawClothLogic.h"
#include "flat/PlaneDrawLogic.h"
#include "platform/input/InputFeed.h"
#include "platform/runtime/FakeClock.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Screen.h"
#include "platform/texture/Texture2D.h"
#include "common/Config.h"

namespace {

std::shared_ptr<Texture2D> skin(int size) {
    auto texture = std::make_shared<Texture2D>(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            texture->SetPixel32(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7, 255});
    return texture;
}

// The flat layout in a fresh scene with a 128-pixel skin loaded into both views.
struct FlatScene {
    PlaneDrawObjects flat;
    Camera* camera = nullptr;

    FlatScene() {
        Runtime::Reset(std::make_shared<FakeClock>(1.0));
        InputFeed::Reset();
        Screen::SetSize(720, 1280);
        Config::IS_STEVE_SKIN = true;
        Config::IS_DRAW_SKIN_PLANE = true;
        Config::IS_SHOW_MESH = true;
        Config::IS_MIRROR_DRAW = false;
        Config::COLOR_PANEL_IS_SHOW = false;
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag(Camera::kMainCameraTag);
        camera = cameraObject->AddComponent<Camera>();
        flat = PlaneDrawBuilder::Build();
        PlaneDrawBuilder::Place(flat, Vector3(0, 0, 10), Vector3(0, 0, 9));
        auto texture = skin(128);
        flat.planeDrawLogic->setTextutreSkin(texture, true);
        flat.planeDrawClothLogic->setTextutreSkin(texture, true);
    }
    ~FlatScene() {
        InputFeed::Reset();
        Runtime::Reset();
    }
};

// One face change on the base view: the 16 x 24 body front and the 16 x 16 face in turn, so
// every iteration rebuilds the grid.
void BM_ShowFace128(benchmark::State& state) {
    FlatScene scene;
    PlaneDrawLogic* view = scene.flat.planeDrawLogic;
    bool front = false;
    for (auto _ : state) {
        front = !front;
        view->refreshPart(front ? SkinParts::BODY_FRONT : SkinParts::FACE);
        benchmark::DoNotOptimize(view->pixelList().data());
    }
}
BENCHMARK(BM_ShowFace128)->Unit(benchmark::kMicrosecond);

// What a face button does: the body front on both layers.
void BM_ShowFace128BothLayers(benchmark::State& state) {
    FlatScene scene;
    bool front = false;
    for (auto _ : state) {
        front = !front;
        const SkinParts face = front ? SkinParts::BODY_FRONT : SkinParts::FACE;
        scene.flat.planeDrawLogic->refreshPart(face);
        scene.flat.planeDrawClothLogic->refreshPart(face);
    }
}
BENCHMARK(BM_ShowFace128BothLayers)->Unit(benchmark::kMicrosecond);

// One 3 x 3 brush stamp at the touched cell of the 128-pixel body front, in an open stroke.
void BM_BrushStamp(benchmark::State& state) {
    FlatScene scene;
    PlaneDrawLogic* view = scene.flat.planeDrawLogic;
    view->refreshPart(SkinParts::BODY_FRONT);
    Config::PLANE_DRAW = true;
    Config::PLANE_MOSAIC_DRAW = false;
    Config::PLANE_CLEAR_COLOR = false;
    Config::PLANE_FILL_COLOR = false;
    Config::PLANE_GET_COLOR = false;
    Config::PLANE_PAINT_SIZE = static_cast<int>(state.range(0));
    const Vector3 world =
        view->grid().gridObject()->transform()->TransformPoint(view->grid().cellCentre(7, 11));
    InputFeed::BeginTouch(0, Vector2(scene.camera->WorldToScreenPoint(world)));
    InputFeed::BeginFrame(0.0);
    float shade = 0.0f;
    for (auto _ : state) {
        shade = shade > 0.99f ? 0.0f : shade + 0.01f;
        view->setPaintColor(Color{shade, 0.5f, 0.5f, 1.0f});
        view->DrawPlaneSkin(false);
    }
    if (view->mStackPointList.empty()) state.SkipWithError("the stamp painted nothing");
}
BENCHMARK(BM_BrushStamp)->Arg(1)->Arg(9)->Unit(benchmark::kMicrosecond);

}  // namespace
