#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Picture files for upload tests, good and bad, made in memory.
class MarketTestPngs {
public:
    MarketTestPngs() = delete;

    // A sample character of the given size, as PNG bytes.
    static std::string Skin(int size, bool isSteve = true);
    // A PNG of any size, filled with one colour.
    static std::string Plain(int width, int height);
    // The first half of a good skin.
    static std::string Truncated();
    // A good skin with a text chunk after the header.
    static std::string WithTextChunk(const std::string& text);
    // A 128-pixel skin of noise: a valid PNG larger than 64 KiB.
    static std::string Oversized();
    static std::string TextFile();
};
