#include "platform/texture/PngCodec.h"

#include <spng.h>

#include <algorithm>
#include <cstdlib>

#include "platform/files/AtomicFile.h"
#include "platform/files/BoundedFile.h"

namespace {

struct ContextDeleter {
    void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};
using Context = std::unique_ptr<spng_ctx, ContextDeleter>;

// Ancillary chunks (text, profiles) are kept small; image data is bounded by the size limits.
constexpr std::size_t kChunkSizeLimit = 64u * 1024 * 1024;
constexpr std::size_t kChunkCacheLimit = 16u * 1024 * 1024;

std::string describe(int code) {
    switch (code) {
        case SPNG_ESIGNATURE:
            return "not a PNG file";
        case SPNG_IO_EOF:
        case SPNG_EOF:
        case SPNG_EIDAT_TOO_SHORT:
            return "the PNG data ends early (truncated file)";
        case SPNG_ECHUNK_CRC:
            return "the PNG data is corrupt (checksum mismatch)";
        case SPNG_EIDAT_STREAM:
        case SPNG_EZLIB:
        case SPNG_EFILTER:
            return "the PNG image data is corrupt";
        default:
            return std::string("invalid PNG data: ") + spng_strerror(code);
    }
}

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool hasSignature(std::span<const std::uint8_t> bytes) {
    const std::size_t n = std::min(bytes.size(), sizeof kSignature);
    return std::equal(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n), kSignature);
}

PngDecodeResult failure(std::string error, const spng_ihdr* ihdr = nullptr) {
    PngDecodeResult result{nullptr, "PNG decode failed: " + std::move(error)};
    if (ihdr) {
        result.width = ihdr->width;
        result.height = ihdr->height;
    }
    return result;
}

// Why the header's size is refused, empty when it is accepted. The general limits keep their own
// words; exact sizes name the size and the accepted ones.
std::string sizeRefusal(const spng_ihdr& ihdr, const PngLimits& limits) {
    if (limits.Accepts(ihdr.width, ihdr.height)) return {};
    if (limits.sizes.empty() && ihdr.width != 0 && ihdr.height != 0)
        return "the image is larger than " + std::to_string(limits.maxSide) + " pixels a side or " +
               std::to_string(limits.maxPixels) + " pixels";
    return limits.Refusal(ihdr.width, ihdr.height);
}

bool decodesAsRgb(spng_ctx* ctx, const spng_ihdr& ihdr) {
    if (ihdr.color_type != SPNG_COLOR_TYPE_TRUECOLOR) return false;
    spng_trns trns{};
    return spng_get_trns(ctx, &trns) != 0;  // no transparency chunk
}

}  // namespace

PngDecodeResult PngCodec::Decode(std::span<const std::uint8_t> bytes, const PngLimits& limits) {
    if (bytes.empty()) return failure("no data");
    if (!hasSignature(bytes)) return failure(describe(SPNG_ESIGNATURE));
    if (bytes.size() > limits.maxFileBytes)
        return failure("the PNG data is larger than " + BoundedFile::SizeText(limits.maxFileBytes));
    Context ctx(spng_ctx_new(0));
    if (!ctx) return failure("out of memory");
    // The header is judged against the caller's limits below, so libspng's own stay at the format's.
    spng_set_chunk_limits(ctx.get(), kChunkSizeLimit, kChunkCacheLimit);
    if (int rc = spng_set_png_buffer(ctx.get(), bytes.data(), bytes.size())) return failure(describe(rc));

    // Reads the signature and the header chunk only: nothing the size of the image exists yet.
    spng_ihdr ihdr{};
    if (int rc = spng_get_ihdr(ctx.get(), &ihdr)) return failure(describe(rc));
    if (std::string refused = sizeRefusal(ihdr, limits); !refused.empty()) return failure(refused, &ihdr);

    const bool rgb = decodesAsRgb(ctx.get(), ihdr);
    const int fmt = rgb ? SPNG_FMT_RGB8 : SPNG_FMT_RGBA8;
    if (int rc = spng_decode_image(ctx.get(), nullptr, 0, fmt, SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE)) {
        return failure(describe(rc), &ihdr);
    }

    auto texture = std::make_unique<Texture2D>(static_cast<int>(ihdr.width), static_cast<int>(ihdr.height),
                                               rgb ? TextureFormat::RGB24 : TextureFormat::RGBA32);
    const std::size_t rowBytes = std::size_t{ihdr.width} * static_cast<std::size_t>(texture->bytesPerPixel());
    int rc = 0;
    do {
        spng_row_info row{};
        rc = spng_get_row_info(ctx.get(), &row);
        if (rc) break;
        // Interlaced images visit rows more than once; each call fills in that pass's pixels.
        std::uint8_t* target = texture->data() + (ihdr.height - 1 - row.row_num) * rowBytes;
        rc = spng_decode_row(ctx.get(), target, rowBytes);
    } while (rc == 0);
    if (rc != SPNG_EOI) return failure(describe(rc), &ihdr);
    // Read on to the end chunk, so a damaged checksum after the last image row is still noticed.
    if (int end = spng_decode_chunks(ctx.get())) return failure(describe(end), &ihdr);
    return {std::move(texture), {}, ihdr.width, ihdr.height};
}

PngDecodeResult PngCodec::Load(const std::string& path, const PngLimits& limits) {
    const BoundedFile::Result file = BoundedFile::Read(path, limits.maxFileBytes);
    if (!file.found) return failure("cannot read " + path + ": no such file");
    if (!file.ok()) return failure(file.error);
    const auto* data = reinterpret_cast<const std::uint8_t*>(file.bytes.data());
    return Decode(std::span<const std::uint8_t>(data, file.bytes.size()), limits);
}

PngEncodeResult PngCodec::Encode(const Texture2D& texture) {
    if (texture.width() <= 0 || texture.height() <= 0) return {{}, "PNG encode failed: the texture is empty"};
    Context ctx(spng_ctx_new(SPNG_CTX_ENCODER));
    if (!ctx) return {{}, "PNG encode failed: out of memory"};
    spng_set_option(ctx.get(), SPNG_ENCODE_TO_BUFFER, 1);
    // Skins are pixel art with flat areas: unfiltered rows compress nearly as well as adaptive
    // filtering (a few percent larger) and encode about twice as fast and decode faster.
    spng_set_option(ctx.get(), SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_NONE);

    const bool rgb = texture.format() == TextureFormat::RGB24;
    spng_ihdr ihdr{};
    ihdr.width = static_cast<std::uint32_t>(texture.width());
    ihdr.height = static_cast<std::uint32_t>(texture.height());
    ihdr.bit_depth = 8;
    ihdr.color_type = rgb ? SPNG_COLOR_TYPE_TRUECOLOR : SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
    int rc = spng_set_ihdr(ctx.get(), &ihdr);
    if (!rc)
        rc = spng_encode_image(ctx.get(), nullptr, 0, SPNG_FMT_PNG,
                               SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE);

    // PNG rows go from the top, so the texture's rows are written from the last one down.
    const std::size_t rowBytes = std::size_t{ihdr.width} * static_cast<std::size_t>(texture.bytesPerPixel());
    for (std::uint32_t pngRow = 0; !rc && pngRow < ihdr.height; ++pngRow) {
        const std::uint8_t* source = texture.data() + (ihdr.height - 1 - pngRow) * rowBytes;
        rc = spng_encode_row(ctx.get(), source, rowBytes);
    }
    if (rc && rc != SPNG_EOI) return {{}, std::string("PNG encode failed: ") + spng_strerror(rc)};

    std::size_t length = 0;
    int error = 0;
    auto* buffer = static_cast<std::uint8_t*>(spng_get_png_buffer(ctx.get(), &length, &error));
    if (!buffer) return {{}, std::string("PNG encode failed: ") + spng_strerror(error)};
    PngEncodeResult result{std::vector<std::uint8_t>(buffer, buffer + length), {}};
    std::free(buffer);
    return result;
}

std::string PngCodec::Save(const Texture2D& texture, const std::string& path) {
    const PngEncodeResult png = Encode(texture);
    if (!png.ok()) return png.error;
    try {
        AtomicFile::Write(path, png.bytes);
    } catch (const FileWriteError& e) {
        return e.what();
    }
    return {};
}
