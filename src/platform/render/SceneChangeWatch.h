#pragma once

#include <cstdint>
#include <optional>

// Tells whether what the scene renderer draws changed since the last look: the main camera (which
// one, its values, its viewport, the screen it covers), where the objects stand and which are shown (the
// runtime's scene changes), and for every drawn renderer its own values, its mesh, its material and
// the pixels of the material's texture. Values set to what they already were, and texels written
// with their own colour, are no change. The frame loop asks once per frame.
class SceneChangeWatch {
public:
    // True when the scene differs from the last call; the first call is true.
    bool Changed();

    // The drawn state in one number: equal stamps, equal pictures (collisions aside, 64 bits).
    static std::uint64_t Stamp();

private:
    std::optional<std::uint64_t> last_;
};
