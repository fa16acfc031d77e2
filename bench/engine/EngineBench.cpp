#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include <malloc.h>
#include <unistd.h>

#include "common/CommonUtils.h"
#include "common/Config.h"
#include "engine/CreateSkinPicLogic.h"
#include "engine/SkinLayout.h"
#include "engine/SkinSizeConversion.h"
#include "engine/SkinTools.h"
#include "engine/SkinToolsForScenes.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Application.h"
#include "platform/texture/PngCodec.h"

// Speed goals on a desktop: a 3x3 stamp with mirror under 2 us, a mirrored fill of the 128-pixel
// body front under 20 us, the list picture of a 128-pixel skin under 50 us.

namespace {

std::shared_ptr<Texture2D> skin(int size) {
    auto t = std::make_shared<Texture2D>(size, size);
    std::mt19937 random(1);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const std::uint32_t v = random();
            t->SetPixel32(x, y,
                          {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                           static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)});
        }
    }
    return t;
}

// A skin as drawn: each face in one colour, the rest transparent. Noise (skin()) is the worst case
// for the PNG encoder; this is the usual case.
std::shared_ptr<Texture2D> paintedSkin(int size) {
    auto t = std::make_shared<Texture2D>(size, size);
    const int ratio = size / 64;
    std::uint8_t shade = 10;
    for (const SkinPartsTable* table : {&SkinLayout::PartsTable(true), &SkinLayout::PartsClothTable(true)}) {
        for (const SkinElement& e : *table) {
            const SkinElement r = e.Scaled(ratio);
            shade = static_cast<std::uint8_t>(shade + 7);
            for (int x = r.GetX(); x < r.GetX() + r.GetWidth(); ++x) {
                for (int y = r.GetY(); y < r.GetY() + r.GetHeigth(); ++y)
                    t->SetPixel32(x, y, {shade, 80, 160, 255});
            }
        }
    }
    return t;
}

std::shared_ptr<Texture2D> benchSkin(const benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    return state.range(1) == 0 ? skin(size) : paintedSkin(size);
}

// A 3x3 stamp in an open stroke, walking over a face so that most pixels are new records; the
// engine (and so its history) is rebuilt every 256 stamps outside the timing.
void stampOnFace(benchmark::State& state, const char* tag, SkinParts face) {
    const SkinToolsOptions mirror{.mirror = true};
    auto texture = skin(128);
    auto tools = std::make_unique<SkinTools>(texture, true);
    const SkinElement r = tools->partsTable()[face].Scaled(2);
    int i = 0;
    for (auto _ : state) {
        const float x = static_cast<float>(r.GetX() + 1 + (i % (r.GetWidth() - 2))) + 0.5f;
        const float y =
            static_cast<float>(r.GetY() + 1 + ((i / (r.GetWidth() - 2)) * 3) % (r.GetHeigth() - 2)) + 0.5f;
        tools->SetColorPixels(tag, {x, y}, Color{0.2f, 0.4f, 0.6f, 1.0f}, true, mirror);
        if (++i % 256 == 0) {
            state.PauseTiming();
            tools = std::make_unique<SkinTools>(texture, true);
            state.ResumeTiming();
        }
    }
}

void BM_BrushStamp3x3MirrorSideFace128(benchmark::State& state) {
    stampOnFace(state, "LeftArm", SkinParts::LEFT_ARM_FRONT);
}
BENCHMARK(BM_BrushStamp3x3MirrorSideFace128);

void BM_BrushStamp3x3MirrorCentreFace128(benchmark::State& state) {
    stampOnFace(state, "Body", SkinParts::BODY_FRONT);
}
BENCHMARK(BM_BrushStamp3x3MirrorCentreFace128);

// One tap of the fill tool: the fill and the closing of its stroke, every pixel a new record. The
// undo that keeps the stacks small runs outside the timing.
void fillFace(benchmark::State& state, const char* tag, Vector2 hit) {
    auto texture = skin(128);
    SkinTools tools(texture, true);
    for (auto _ : state) {
        tools.FillColor(tag, hit, Color{0.1f, 0.9f, 0.1f, 1.0f}, {.mirror = true});
        tools.saveOperationToStack();
        state.PauseTiming();
        tools.lastStep();
        state.ResumeTiming();
    }
}

void BM_FillBodyFront128Mirror(benchmark::State& state) {
    fillFace(state, "Body", {48.0f, 76.0f});  // a centre face: 384 pixels, mirrored onto itself
}
BENCHMARK(BM_FillBodyFront128Mirror);

void BM_FillHeadLeft128Mirror(benchmark::State& state) {
    fillFace(state, "Head", {8.0f, 104.0f});  // a side face: 256 pixels and 256 on the other side
}
BENCHMARK(BM_FillHeadLeft128Mirror);

// Undo and redo of one step of 10 000 pixel records.
void BM_UndoRedo10000(benchmark::State& state) {
    auto texture = skin(128);
    SkinTools tools(texture, true);
    for (int i = 0; i < 10000; ++i) {
        tools.SetColor("Head", {static_cast<float>(i % 128) + 0.5f, static_cast<float>(i / 128) + 0.5f},
                       Color{0.5f, 0.5f, 0.5f, 1.0f}, false, {});
    }
    tools.saveOperationToStack();
    for (auto _ : state) {
        tools.lastStep();
        tools.nextStep();
    }
    state.SetItemsProcessed(state.iterations() * 20000);
}
BENCHMARK(BM_UndoRedo10000)->Unit(benchmark::kMicrosecond);

// The memory the history keeps for one tap of the 3x3 brush, mirrored, on a side face of a 128-pixel
// skin: the heap in use after 1000 taps (each closed as its own undo step) less the heap before
// them, per tap, allocator overhead included. "records" is the pixels one step holds.
void BM_UndoMemoryPerMirroredTap128(benchmark::State& state) {
    auto texture = skin(128);
    constexpr int kTaps = 1000;
    double bytes = 0.0;
    double records = 0.0;
    for (auto _ : state) {
        auto tools = std::make_unique<SkinTools>(texture, true);
        const SkinElement r = tools->partsTable()[SkinParts::LEFT_ARM_FRONT].Scaled(2);
        const auto tap = [&](int i) {
            const float x = static_cast<float>(r.GetX() + 2 + i % (r.GetWidth() - 4)) + 0.5f;
            const float y = static_cast<float>(r.GetY() + 2 + (i / 3) % (r.GetHeigth() - 4)) + 0.5f;
            tools->SetColorPixels("LeftArm", {x, y}, Color{0.2f, 0.4f, 0.6f, 1.0f}, true, {.mirror = true});
            records = static_cast<double>(tools->history().pending().size());
            tools->saveOperationToStack();
        };
        tap(0);  // the history's own buffers are made by the first tap
        const std::size_t before = mallinfo2().uordblks;
        for (int i = 1; i <= kTaps; ++i) tap(i);
        bytes = static_cast<double>(mallinfo2().uordblks - before) / kTaps;
    }
    state.counters["bytes_per_tap"] = bytes;
    state.counters["records"] = records;
}
BENCHMARK(BM_UndoMemoryPerMirroredTap128)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_ListPicture128(benchmark::State& state) {
    auto texture = skin(128);
    CreateSkinPicLogic logic(true);
    for (auto _ : state) benchmark::DoNotOptimize(logic.getPicTexture2D(*texture));
}
BENCHMARK(BM_ListPicture128)->Unit(benchmark::kMicrosecond);

void BM_Flatten128(benchmark::State& state) {
    auto texture = skin(128);
    for (auto _ : state) {
        SkinToolsForScenes scenes(texture, true);
        benchmark::DoNotOptimize(scenes.GetTexture2DForScenes());
    }
}
BENCHMARK(BM_Flatten128)->Unit(benchmark::kMicrosecond);

void BM_Upscale64To128(benchmark::State& state) {
    auto texture = skin(64);
    for (auto _ : state) benchmark::DoNotOptimize(SkinSizeConversion::change64To128(*texture));
}
BENCHMARK(BM_Upscale64To128)->Unit(benchmark::kMicrosecond);

void BM_PngEncode(benchmark::State& state) {
    auto texture = benchSkin(state);
    for (auto _ : state) benchmark::DoNotOptimize(PngCodec::Encode(*texture));
}
// Arguments: size, then 0 for noise, 1 for a painted skin.
BENCHMARK(BM_PngEncode)->ArgsProduct({{64, 128}, {0, 1}})->Unit(benchmark::kMicrosecond);

// The editing skin written to disk through a temporary file and a rename, marker included.
void BM_SaveEditingSkin(benchmark::State& state) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("quillmar-engine-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "data");
    std::filesystem::create_directories(folder / "prefs");
    Application::SetFolders((folder / "data").string(), (folder / "cache").string());
    PlayerPrefs::Open((folder / "prefs").string());
    auto texture = benchSkin(state);
    for (auto _ : state) CommonUtils::saveEditingSkin(*texture);
    PlayerPrefs::Save();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveEditingSkin)->ArgsProduct({{64, 128}, {0, 1}})->Unit(benchmark::kMicrosecond);

}  // namespace
