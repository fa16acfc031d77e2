/*
 * Doubles a 64-wide skin by writing each source pixel four times into a new texture, then applying
 * once.
 */
#include "engine/SkinSizeConversion.h"

#include "engine/PixelAccess.h"

std::shared_ptr<Texture2D> SkinSizeConversion::change64To128(const Texture2D& source) {
    if (!canConvert(source)) return nullptr;
    auto target = std::make_shared<Texture2D>(source.width() * 2, source.height() * 2, TextureFormat::RGBA32);
    target->setFilterMode(FilterMode::Point);
    const PixelReader from(source);
    PixelAccess to(*target);
    for (int i = 0; i < source.width(); ++i) {
        for (int j = 0; j < source.height(); ++j) {
            const Color32 c = from.get(i, j);
            // Source pixel (3, 5) fills columns 6 and 7 of rows 10 and 11.
            to.set(2 * i, 2 * j, c);
            to.set(2 * i + 1, 2 * j, c);
            to.set(2 * i, 2 * j + 1, c);
            to.set(2 * i + 1, 2 * j + 1, c);
        }
    }
    target->Apply();
    return target;
}
