// PNG decode and encode of skin-sized textures. Goal: decoding a 64 px skin takes under 100 us.
#include <benchmark/benchmark.h>

#include <random>

#include "platform/texture/PngCodec.h"

namespace {

enum Content { Painted = 0, Noisy = 1 };

// Painted: flat 4x4 blocks of colour with every eighth pixel shaded, as a brush leaves them, and a
// transparent quarter where a skin has no faces. Noisy: every pixel shaded, the hard case for zlib.
Texture2D makeSkin(int size, Content content) {
    Texture2D skin(size, size);
    std::mt19937 random(static_cast<unsigned>(size));
    const int block = size / 16;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (x < size / 4 && y >= size * 3 / 4) continue;  // stays transparent
            const auto base = static_cast<std::uint8_t>(((x / block) * 37 + (y / block) * 91) & 0xff);
            const bool shaded = content == Noisy || random() % 8 == 0;
            const auto shade = static_cast<std::uint8_t>(shaded ? random() % 6 : 0);
            skin.SetPixel32(x, y,
                            {static_cast<std::uint8_t>(base + shade), static_cast<std::uint8_t>(base / 2),
                             static_cast<std::uint8_t>(255 - base), 255});
        }
    }
    return skin;
}

Texture2D skinFor(const benchmark::State& state) {
    return makeSkin(static_cast<int>(state.range(0)), static_cast<Content>(state.range(1)));
}

void BM_DecodeSkin(benchmark::State& state) {
    const auto png = PngCodec::Encode(skinFor(state)).bytes;
    for (auto _ : state) {
        PngDecodeResult result = PngCodec::Decode(png);
        benchmark::DoNotOptimize(result.texture);
    }
    state.counters["png_bytes"] = static_cast<double>(png.size());
}

void BM_EncodeSkin(benchmark::State& state) {
    const Texture2D skin = skinFor(state);
    for (auto _ : state) {
        PngEncodeResult result = PngCodec::Encode(skin);
        benchmark::DoNotOptimize(result.bytes);
    }
}

}  // namespace

// Arguments: size in pixels, content (0 painted, 1 noisy).
BENCHMARK(BM_DecodeSkin)->ArgsProduct({{64, 128}, {Painted, Noisy}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EncodeSkin)->ArgsProduct({{64, 128}, {Painted, Noisy}})->Unit(benchmark::kMicrosecond);
