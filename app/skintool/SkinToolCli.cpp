/*
 * Turns a command line into one operation on a skin PNG. Run has parse check the words against
 * kCommands and then calls the method of the command. The commands that write a file share one
 * path: checkOutput settles options.target, load decodes the input, an engine class converts it,
 * and save writes the result to the target. The step that fails prints its own message to err_, so
 * its callers only pass the status on.
 */
#include "SkinToolCli.h"

#include <filesystem>
#include <system_error>

#include "OutputPath.h"
#include "engine/CreateSkinPicLogic.h"
#include "engine/LegacySkinLayout.h"
#include "engine/SkinLayout.h"
#include "engine/SkinSizeConversion.h"
#include "engine/SkinToolsForScenes.h"
#include "platform/files/BoundedFile.h"
#include "platform/texture/PngCodec.h"

namespace fs = std::filesystem;

namespace {

// Printed alone for a help request and after the problem for a usage error. The options named here
// have to stay in step with kCommands, which decides what parse accepts.
constexpr const char* kUsageText =
    "usage:\n"
    "  skintool upscale IN OUT [--force]          64-pixel skin to 128 pixels, each pixel a 2x2 block\n"
    "  skintool picture IN OUT [--slim] [--force] list picture: front and back, overlay over base, on white\n"
    "  skintool flatten IN OUT [--slim] [--force] one-layer skin: visible overlay copied onto the base\n"
    "  skintool info IN                           size, format, overlay and slim arm strips\n"
    "  skintool legacy IN OUT [--force]           old 64x32 skin to 64x64, left limbs mirrored\n"
    "IN and OUT are PNG files. --slim uses the slim (3-pixel) arms, else the classic ones.\n"
    "OUT may not be IN unless --force is given.\n";

struct Command {
    const char* name;
    bool hasOutput;
    bool takesSlim;
};

// These flags drive parse: hasOutput asks for two file names instead of one and allows --force,
// takesSlim allows --slim. So "info" takes one file and no option. A command added here also needs
// its own branch in Run, or it would end up in info.
constexpr Command kCommands[] = {{"upscale", true, false},
                                 {"picture", true, true},
                                 {"flatten", true, true},
                                 {"info", false, false},
                                 {"legacy", true, false}};

// The result points into the constant table, so it stays valid; null means that no command has
// this name.
const Command* findCommand(const std::string& name) {
    for (const Command& c : kCommands) {
        if (name == c.name) return &c;
    }
    return nullptr;
}

std::string sizeText(std::uint32_t width, std::uint32_t height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

std::string sizeText(const Texture2D& t) {
    return std::to_string(t.width()) + "x" + std::to_string(t.height());
}

constexpr const char* kNotASkin = "a skin is 64x64 or 128x128";
constexpr const char* kNotASmallSkin = "only a 64-pixel skin (64x64 or 64x32) converts to 128";

// Only a 64-pixel skin converts; a 128-pixel one is read so that it is named as such.
PngLimits upscaleLimits() {
    return PngLimits::SkinOrHalfSkin();
}

// True when both names lead to one existing file.
bool sameFile(const std::string& a, const std::string& b) {
    // The files are compared, not the spellings, so "a.png" and "./a.png" or a link to it count as
    // the same. An output that does not exist yet gives false, with or without an error from the
    // library.
    std::error_code error;
    const bool same = fs::equivalent(a, b, error);
    return !error && same;
}

// Visible pixels of the overlay layer, in both models' rectangles.
int overlayPixelsInUse(const Texture2D& skin) {
    const int ratio = SkinLayout::RatioFor(skin.height());
    int used = 0;
    for (const SkinElement& e : SkinLayout::PartsClothTable(true)) {
        const SkinElement r = e.Scaled(ratio);
        for (int x = r.GetX(); x < r.GetX() + r.GetWidth(); ++x) {
            for (int y = r.GetY(); y < r.GetY() + r.GetHeigth(); ++y)
                used += skin.GetPixel32(x, y).a > 0 ? 1 : 0;
        }
    }
    return used;
}

int stripPixelsInUse(const Texture2D& skin) {
    const int ratio = SkinLayout::RatioFor(skin.height());
    int used = 0;
    for (glm::ivec2 p : SkinLayout::SlimArmStripPixels()) {
        for (int dx = 0; dx < ratio; ++dx) {
            for (int dy = 0; dy < ratio; ++dy) {
                // Each strip pixel is given for a 64-pixel skin and stands for a block of ratio x
                // ratio pixels: with ratio 2, pixel (5, 3) covers x 10 to 11 and y 6 to 7.
                used += skin.GetPixel32(p.x * ratio + dx, p.y * ratio + dy).a > 0 ? 1 : 0;
            }
        }
    }
    return used;
}

}  // namespace

int SkinToolCli::Run(std::span<const std::string> args) {
    // Help is recognised only as the sole argument and goes to out_ with status 0. "upscale
    // --help" reaches parse instead and is refused as an unknown option.
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h" || args[0] == "help")) {
        out_ << kUsageText;
        return kOk;
    }
    Options options;
    if (!parse(args, options)) return kUsage;
    if (options.command == "upscale") return upscale(options);
    if (options.command == "picture") return picture(options);
    if (options.command == "flatten") return flatten(options);
    if (options.command == "legacy") return legacy(options);
    // parse lets only names from kCommands through, so what is left here is "info".
    return info(options);
}

int SkinToolCli::usage(const std::string& problem) {
    err_ << "skintool: " << problem << "\n" << kUsageText;
    return kUsage;
}

// Options and file names may come in any order after the command, so the files are collected first
// and counted after the loop. On false the message is already printed, and Run returns kUsage.
bool SkinToolCli::parse(std::span<const std::string> args, Options& options) {
    if (args.empty()) {
        usage("no command given");
        return false;
    }
    const Command* command = findCommand(args[0]);
    if (command == nullptr) {
        usage("unknown command \"" + args[0] + "\"");
        return false;
    }
    options.command = command->name;
    std::vector<std::string> files;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--slim" && command->takesSlim) {
            options.slim = true;
        } else if (a == "--force" && command->hasOutput) {
            // The last branch also catches an option the command does not take, so "info --force"
            // is an error and not silently ignored. A lone "-" counts as a file name; a file whose
            // name starts with a dash has to be given as "./-name.png".
            options.force = true;
        } else if (a.size() > 1 && a[0] == '-' && a != "-") {
            usage("unknown option \"" + a + "\" for " + options.command);
            return false;
        } else {
            files.push_back(a);
        }
    }
    const std::size_t wanted = command->hasOutput ? 2 : 1;
    if (files.size() != wanted) {
        usage(options.command + " takes " + (wanted == 2 ? "an input and an output file" : "one input file"));
        return false;
    }
    options.in = files[0];
    if (wanted == 2) options.out = files[1];
    return true;
}

std::shared_ptr<Texture2D> SkinToolCli::load(const std::string& path, const PngLimits& limits,
                                             bool upscaling) {
    // A regular file of a skin's size at most, opened without blocking: no FIFO or device is read.
    const BoundedFile::Result file = BoundedFile::Read(path, limits.maxFileBytes);
    // A missing file is told apart first because its message is made here; the other read errors
    // are printed with the text they bring.
    if (!file.found) {
        err_ << "skintool: " << path << ": no such file\n";
        return nullptr;
    }
    if (!file.ok()) {
        err_ << "skintool: " << file.error << "\n";
        return nullptr;
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(file.bytes.data());
    PngDecodeResult decoded = PngCodec::Decode(std::span(data, file.bytes.size()), limits);
    if (decoded.ok()) return std::shared_ptr<Texture2D>(std::move(decoded.texture));
    // Dimensions that are known but outside the limits mean a picture of the wrong size, which
    // gets a message with that size. Any other failure, also one with an accepted size, is
    // reported as an unreadable PNG below.
    if (decoded.width > 0 && decoded.height > 0 && !limits.Accepts(decoded.width, decoded.height)) {
        err_ << "skintool: " << path << ": the image is " << sizeText(decoded.width, decoded.height) << "; "
             << (upscaling ? kNotASmallSkin : kNotASkin) << "\n";
        return nullptr;
    }
    err_ << "skintool: " << path << ": not a readable PNG image (" << decoded.error << ")\n";
    return nullptr;
}

// Runs before load in every command that writes, so a bad output path is reported before the input
// is decoded.
bool SkinToolCli::checkOutput(Options& options) {
    // Replacing the input with --force works because load has read the whole file into memory
    // before save writes.
    if (sameFile(options.in, options.out) && !options.force) {
        err_ << "skintool: " << options.out
             << " is the input file; give another output or --force to replace it\n";
        return false;
    }
    const OutputPath::Resolved output = OutputPath::Resolve(options.out);
    if (!output.ok()) {
        err_ << "skintool: " << output.error << "\n";
        return false;
    }
    // Only save uses the target; the messages keep options.out, the name the user typed.
    options.target = output.target;
    return true;
}

int SkinToolCli::save(const Texture2D& texture, const std::string& path) {
    // The message names the file and the reason already.
    const std::string error = PngCodec::Save(texture, path);
    if (!error.empty()) {
        err_ << "skintool: " << error << "\n";
        return kFailed;
    }
    return kOk;
}

int SkinToolCli::upscale(Options options) {
    if (!checkOutput(options)) return kFailed;
    // The last argument changes only the wording of a size error, not what is accepted.
    const auto skin = load(options.in, upscaleLimits(), true);
    if (!skin) return kFailed;
    // The limits let a 128-pixel skin through, so the height test turns it away here, with its
    // size in the message.
    if (!SkinSizeConversion::canConvert(*skin) || (skin->height() != 64 && skin->height() != 32)) {
        err_ << "skintool: " << options.in << ": the image is " << sizeText(*skin) << "; " << kNotASmallSkin
             << "\n";
        return kFailed;
    }
    const auto big = SkinSizeConversion::change64To128(*skin);
    const int status = save(*big, options.target);
    if (status == kOk) out_ << "wrote " << options.out << " (" << sizeText(*big) << ")\n";
    return status;
}

int SkinToolCli::picture(Options options) {
    if (!checkOutput(options)) return kFailed;
    const auto skin = load(options.in, PngLimits::Skin());
    if (!skin) return kFailed;
    // The flag means classic arms, the opposite of --slim.
    CreateSkinPicLogic logic(!options.slim);
    const auto pic = logic.getPicTexture2D(*skin);
    const int status = save(*pic, options.target);
    if (status == kOk) out_ << "wrote " << options.out << " (" << sizeText(*pic) << ")\n";
    return status;
}

int SkinToolCli::flatten(Options options) {
    if (!checkOutput(options)) return kFailed;
    auto skin = load(options.in, PngLimits::Skin());
    if (!skin) return kFailed;
    // An RGB skin is copied into an RGBA texture first, so the flattening step is given RGBA32
    // pixels whatever format the file had.
    if (skin->format() != TextureFormat::RGBA32) {
        auto rgba = std::make_shared<Texture2D>(skin->width(), skin->height(), TextureFormat::RGBA32);
        rgba->SetPixels32(skin->GetPixels32());
        skin = rgba;
    }
    SkinToolsForScenes scenes(skin, !options.slim);
    const auto flat = scenes.GetTexture2DForScenes();
    const int status = save(*flat, options.target);
    if (status == kOk) out_ << "wrote " << options.out << " (" << sizeText(*flat) << ")\n";
    return status;
}

// Writes no file, so checkOutput is not called and the target stays empty. The findings do not
// affect the status: a skin that loads gives kOk.
int SkinToolCli::info(const Options& options) {
    const auto skin = load(options.in, PngLimits::Skin());
    if (!skin) return kFailed;
    out_ << "file: " << options.in << "\n";
    out_ << "size: " << sizeText(*skin) << "\n";
    out_ << "format: "
         << (skin->format() == TextureFormat::RGBA32 ? "RGBA, 8 bits a channel"
                                                     : "RGB, 8 bits a channel, no alpha")
         << "\n";
    const int overlay = overlayPixelsInUse(*skin);
    out_ << "overlay: " << (overlay == 0 ? "empty" : std::to_string(overlay) + " visible pixels") << "\n";
    // The strips are what tells the arm models apart: a single visible pixel in them is enough to
    // report a classic-model skin.
    const int strips = stripPixelsInUse(*skin);
    out_ << "slim arm strips: "
         << (strips == 0 ? "empty (fits the slim model)"
                         : "used, " + std::to_string(strips) + " visible pixels (a classic-model skin)")
         << "\n";
    return kOk;
}

int SkinToolCli::legacy(Options options) {
    if (!checkOutput(options)) return kFailed;
    // Decoded only when its header claims a skin's size or the old half-height one.
    const auto skin = load(options.in, PngLimits::SkinOrHalfSkin());
    if (!skin) return kFailed;
    // Full-size skins pass the limits too, so the old layout is checked here. A 64x64 skin gets
    // this message, while a size the limits refuse has already been reported by load.
    if (!LegacySkinLayout::isLegacy(*skin)) {
        err_ << "skintool: " << options.in << ": the image is " << sizeText(*skin)
             << "; only a 64x32 skin of the old layout converts\n";
        return kFailed;
    }
    const auto modern = LegacySkinLayout::toModernLayout(*skin);
    const int status = save(*modern, options.target);
    if (status == kOk) out_ << "wrote " << options.out << " (" << sizeText(*modern) << ")\n";
    return status;
}
