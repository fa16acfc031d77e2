// One frame of the editor scene while a paint stroke is held on the whole model: the input step,
// the gesture recogniser, the two ray casts against the twelve part meshes, the paint on the skin
// texture, the tweens, and the draw list the renderer takes, with the copy of the changed skin's
// pixels for its upload (the GPU's own work is not on this thread).
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/InputFeed.h"
#include "platform/render/SceneDrawListBuilder.h"
#include "platform/render/TextureUploadCache.h"
#include "platform/runtime/FakeClock.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Time.h"
#include "platform/scene/Camera.h"
#include "platform/scene/MaterialLibrary.h"
#include "platform/scene/Screen.h"
#include "common/Config.h"
#include "views3d/CharacterModelBuilder.h"
#include "views3d/CharacterModelLayout.h"
#include "views3d/EditorViewHost.h"
#include "views3d/GestureControlLogic.h"
#include "views3d/MainModuleLogic.h"
#include "views3d/ModelMaterialRegistry.h"

namespace {

class BenchHost : public MonoBehaviour, public EditorViewHost {
public:
    MainModuleLogic* mainModule = nullptr;
    std::optional<std::string> topWindowName() const override {
        return std::string(Config::THREE_D_ACTIVITY);
    }
    MainModuleLogic* currentMainModuleLogic() override { return mainModule; }
    PartModulePainter* currentPartModuleDrawLogic() override { return nullptr; }
    void DrawPlane(bool) override {}
    void onEndPlaneLongPressed() override {}
    void RefreshModuleMesh() override {}
    void RefreshModuleParteMesh() override {}
    void RefreshPlaneMesh() override {}
    QuickColorTarget* quickColorTarget(std::string_view) override { return nullptr; }
};

void BM_EditorFrameWithHeldStroke(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    auto clock = std::make_shared<FakeClock>(1.0);
    Runtime::Reset(clock);
    InputFeed::Reset();
    Runtime::SetInputHook([] { InputFeed::BeginFrame(Time::timeAsDouble()); });
    Screen::SetSize(720, 1280);
    MaterialLibrary::Clear();
    ModelMaterialRegistry::RegisterAll();
    Config::IS_SHOW_MESH = true;
    Config::IS_DRAW_SKIN_3D = true;
    Config::MODULE_DRAW = true;
    Config::PAINT_SIZE = 1;
    Config::IS_OPEN_VIBRATE = false;

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(Camera::kMainCameraTag);
    Camera* camera = cameraObject->AddComponent<Camera>();
    auto* host = GameObject::Create(Config::MAIN_ACTIVITY)->AddComponent<BenchHost>();
    GameObject* parent = GameObject::Create("MainModuleParent");
    const CharacterModelObjects model = CharacterModelBuilder::Build(parent->transform(), true, "MainModule");
    auto* view = model.root->AddComponent<MainModuleLogic>();
    host->mainModule = view;
    auto* gesture = GameObject::Create("GestureControl")->AddComponent<GestureControlLogic>();
    gesture->SteveDrawModule = model.root;

    const auto frame = [&] {
        clock->Advance(1.0 / 60.0);
        Runtime::Frame();
    };
    frame();
    view->resetRotateScalePos();
    view->setTextutreSkin(std::make_shared<Texture2D>(size, size));
    view->modulePartShowOrHide();

    const CharacterPartSpec* head = CharacterModelLayout::FindPart(true, "Head");
    const Vector3 front = CharacterModelLayout::Centre(*head) +
                          Vector3(0.0f, 0.0f, CharacterModelLayout::Size(*head, false).z * 0.5f);
    const Vector2 at = Vector2(camera->WorldToScreenPoint(model.root->transform()->TransformPoint(front)));

    // The first touch only rotates; the second one is held until its stroke is open.
    InputFeed::BeginTouch(0, Vector2(5.0f, 5.0f));
    frame();
    InputFeed::EndTouch(0, Vector2(5.0f, 5.0f));
    frame();
    InputFeed::BeginTouch(0, at);
    for (int k = 0; k < 20; ++k) frame();
    if (!gesture->isLongPressed) state.SkipWithError("the stroke did not open");

    DrawList list;
    TextureUploadCache textures;
    const auto buildDrawList = [&] {
        list.Clear();
        SceneDrawListBuilder::Build(list, textures);
        textures.EndFrame(list);
    };
    buildDrawList();  // the first frame uploads every texture once

    const std::uint64_t changesBefore = view->mTexture2D->changeCount();
    const std::uint64_t uploadsBefore = textures.uploadCount();
    int step = 0;
    for (auto _ : state) {
        // The finger wanders over the face, a few pixels a frame, as a slow stroke does.
        const float dx = static_cast<float>((step % 16) - 8) * 3.0f;
        InputFeed::MoveTouch(0, at + Vector2(dx, 0.0f));
        frame();
        buildDrawList();
        benchmark::DoNotOptimize(list.items.data());
        ++step;
    }
    state.counters["paints"] =
        static_cast<double>(view->mTexture2D->changeCount() - changesBefore) / static_cast<double>(step);
    state.counters["uploads"] =
        static_cast<double>(textures.uploadCount() - uploadsBefore) / static_cast<double>(step);
    if (list.items.empty()) state.SkipWithError("nothing was drawn");

    InputFeed::EndTouch(0, at);
    frame();
    Runtime::SetInputHook(nullptr);
    InputFeed::Reset();
    Runtime::Reset();
    MaterialLibrary::Clear();
}
BENCHMARK(BM_EditorFrameWithHeldStroke)->Arg(64)->Arg(128)->Unit(benchmark::kMicrosecond);

}  // namespace
