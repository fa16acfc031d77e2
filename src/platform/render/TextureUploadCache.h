#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/render/DrawList.h"

class Texture2D;

// Decides, per frame, which textures the renderer must upload: a texture is copied for upload the
// first time it is drawn and again only when its pixels changed (its revision moved; an Apply that
// rewrote the same colours is no change), at most once per frame however many materials share it. Textures
// not drawn in a frame are listed for release.
//
// A texture is known by its address and a weak reference, so a new texture that happens to reuse
// the address of a destroyed one is uploaded afresh.
class TextureUploadCache {
public:
    // The index of `texture` in list.textures for this frame, adding it (and its pixels when they
    // must be uploaded) on first use in the frame.
    int Use(DrawList& list, const std::shared_ptr<const Texture2D>& texture);
    // Lists the textures drawn before but not in this frame as released and forgets them.
    void EndFrame(DrawList& list);
    // Clears everything, as after the renderer lost its GPU resources.
    void Forget();

    // Pixel copies handed to the renderer so far.
    std::uint64_t uploadCount() const { return uploads_; }
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<const Texture2D> texture;
        std::uint64_t revision = 0;
        int width = 0;
        int height = 0;
        bool translucent = false;
        std::uint64_t frame = 0;
        int index = -1;
    };
    static void CopyPixels(const Texture2D& texture, DrawTexture& out);

    std::unordered_map<const Texture2D*, Entry> entries_;
    std::uint64_t frame_ = 1;
    std::uint64_t uploads_ = 0;
};
