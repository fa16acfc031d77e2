/*
 * Keeps one entry per texture address and stamps it with the number of the frame that last used
 * it. Use compares the entry with the live texture to decide whether pixels are copied into the
 * list; EndFrame drops entries with an older stamp and moves on to the next frame.
 */
#include "platform/render/TextureUploadCache.h"

#include <vector>

#include "platform/texture/Texture2D.h"

int TextureUploadCache::Use(DrawList& list, const std::shared_ptr<const Texture2D>& texture) {
    if (!texture) return -1;
    const Texture2D* key = texture.get();
    auto [it, added] = entries_.try_emplace(key);
    Entry& entry = it->second;
    // The stored index is valid only for the list of the frame stamped on the entry.
    if (!added && entry.frame == frame_) return entry.index;

    // After the old texture is destroyed its weak reference stays expired, even if a new one has
    // the same address.
    const bool sameObject = !added && !entry.texture.expired() && entry.texture.lock() == texture;
    const std::uint64_t revision = texture->revision();
    const bool upToDate = sameObject && entry.revision == revision && entry.width == texture->width() &&
                          entry.height == texture->height();
    entry.texture = texture;
    entry.revision = revision;
    entry.width = texture->width();
    entry.height = texture->height();
    entry.frame = frame_;
    entry.index = static_cast<int>(list.textures.size());

    DrawTexture& drawn = list.textures.emplace_back();
    drawn.key = key;
    drawn.width = texture->width();
    drawn.height = texture->height();
    drawn.nearest = texture->filterMode() == FilterMode::Point;
    if (!upToDate) {
        CopyPixels(*texture, drawn);
        entry.translucent = drawn.translucent;
        ++uploads_;
    }
    // An unchanged texture has no pixels copied here, so the flag comes from the entry's last
    // copy.
    drawn.translucent = entry.translucent;
    return entry.index;
}

void TextureUploadCache::EndFrame(DrawList& list) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.frame != frame_) {
            list.released.push_back(it->first);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    // From here the stored stamps are old, so the next Use adds its texture to the new list.
    ++frame_;
}

void TextureUploadCache::Forget() {
    entries_.clear();
}

void TextureUploadCache::CopyPixels(const Texture2D& texture, DrawTexture& out) {
    out.upload = true;
    const std::size_t count = static_cast<std::size_t>(texture.width()) * texture.height();
    if (texture.format() == TextureFormat::RGBA32) {
        out.pixels.assign(texture.data(), texture.data() + count * 4);
        for (std::size_t i = 3; i < out.pixels.size(); i += 4) {
            // Only partial alpha counts: texels of 0 and 255 alone leave the flag unset, a single
            // 128 sets it.
            if (out.pixels[i] != 0 && out.pixels[i] != 255) {
                out.translucent = true;
                break;
            }
        }
        return;
    }
    // Other formats are read as three bytes per texel and widened with full alpha: 2 x 2 texels
    // grow from 12 bytes to 16.
    out.pixels.resize(count * 4);
    const std::uint8_t* src = texture.data();
    for (std::size_t i = 0; i < count; ++i) {
        out.pixels[i * 4 + 0] = src[i * 3 + 0];
        out.pixels[i * 4 + 1] = src[i * 3 + 1];
        out.pixels[i * 4 + 2] = src[i * 3 + 2];
        out.pixels[i * 4 + 3] = 255;
    }
}
