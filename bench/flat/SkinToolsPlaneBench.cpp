#include <benchmark/benchmark.h>

#include <memory>

#include "flat/SkinToolsPlane.h"
#include "common/Config.h"

// The flat engine's share of showing a face and of painting on it: listing a face's texels (what
// the view builds its grid from) and writing one brush stamp of cells.

namespace {

std::shared_ptr<Texture2D> skin(int size) {
    auto texture = std::make_shared<Texture2D>(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            texture->SetPixel32(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7, 255});
    return texture;
}

// The largest face of a 128-pixel skin: 16 x 24 texels.
void BM_ListBodyFront128(benchmark::State& state) {
    SkinToolsPlane plane(skin(128));
    for (auto _ : state) benchmark::DoNotOptimize(plane.getSkinPlane(SkinParts::BODY_FRONT).data());
    state.SetItemsProcessed(state.iterations() * 384);
}
BENCHMARK(BM_ListBodyFront128);

// Every face of both layers of a 128-pixel skin, one after the other.
void BM_ListEveryFace128(benchmark::State& state) {
    SkinToolsPlane plane(skin(128));
    for (auto _ : state) {
        for (std::size_t i = 0; i < kSkinPartsCount; ++i) {
            benchmark::DoNotOptimize(plane.getSkinPlane(SkinPartAt(i)).data());
            benchmark::DoNotOptimize(plane.getClothPlane(SkinPartAt(i)).data());
        }
    }
}
BENCHMARK(BM_ListEveryFace128);

// A 3 x 3 stamp of cells on the 128-pixel body front, mirrored (range(0) = 1) or not, and the
// stroke closed, as one tap does.
void BM_Stamp3x3(benchmark::State& state) {
    Config::IS_MIRROR_DRAW = state.range(0) != 0;
    SkinToolsPlane plane(skin(128));
    plane.getSkinPlane(SkinParts::BODY_FRONT);
    int colour = 0;
    for (auto _ : state) {
        const Color c = Color::FromColor32({static_cast<std::uint8_t>(++colour), 0, 0, 255});
        for (int dx = 0; dx < 3; ++dx)
            for (int dy = 0; dy < 3; ++dy)
                plane.setPartToTexture2D(SkinParts::BODY_FRONT, glm::ivec2(41 + dx, 70 + dy), c, false);
        plane.saveOperationToStack();
        if (plane.undoCount() > 4096) plane.getSkinPlane(SkinParts::BODY_FRONT);  // keep the history bounded
    }
    Config::IS_MIRROR_DRAW = false;
}
BENCHMARK(BM_Stamp3x3)->Arg(0)->Arg(1);

// Undo and redo of a stroke over the whole 128-pixel body front.
void BM_UndoRedoFace128(benchmark::State& state) {
    SkinToolsPlane plane(skin(128));
    for (const auto& point : std::vector(plane.getSkinPlane(SkinParts::BODY_FRONT)))
        plane.setPartToTexture2D(SkinParts::BODY_FRONT, glm::ivec2(point.pointXY), Color::Black(), false);
    plane.saveOperationToStack();
    for (auto _ : state) {
        plane.lastStep();
        plane.nextStep();
    }
}
BENCHMARK(BM_UndoRedoFace128);

}  // namespace
