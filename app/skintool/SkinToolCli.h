#pragma once

#include <memory>
#include <ostream>
#include <span>
#include <string>

#include "platform/texture/PngLimits.h"
#include "platform/texture/Texture2D.h"

// The skintool commands: upscale a 64-pixel skin to 128, compose the list picture, flatten the
// overlay onto the base layer, describe a skin file, bring an old 64x32 skin to the 64x64 layout.
// Messages go to err and every failure gives a non-zero exit status; the input file is never overwritten
// unless --force is given. Inputs are decoded with the skin limits (judged from the PNG header, before the
// pixels are allocated); an output that exists and is not a regular file is refused, and files are written
// atomically.
class SkinToolCli {
public:
    static constexpr int kOk = 0;
    static constexpr int kFailed = 1;  // a file that is missing, no PNG, of the wrong size, or unwritable
    static constexpr int kUsage = 2;   // a command line that makes no sense

    SkinToolCli(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}

    int Run(std::span<const std::string> args);

private:
    struct Options {
        std::string command;
        std::string in;
        std::string out;
        std::string target;  // the file the output is written to (a link's target), set by checkOutput
        bool slim = false;
        bool force = false;
    };

    int usage(const std::string& problem);
    bool parse(std::span<const std::string> args, Options& options);
    // The skin in the file, or null after a message; a size the limits refuse is named, with what
    // a skin is (for upscale: what converts).
    std::shared_ptr<Texture2D> load(const std::string& path, const PngLimits& limits, bool upscaling = false);
    bool checkOutput(Options& options);
    int save(const Texture2D& texture, const std::string& path);

    int upscale(Options options);
    int picture(Options options);
    int flatten(Options options);
    int info(const Options& options);
    int legacy(Options options);

    std::ostream& out_;
    std::ostream& err_;
};
