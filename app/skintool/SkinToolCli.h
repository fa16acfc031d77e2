#pragma once

#include <memory>
#include <ostream>
#include <span>
#include <string>

#include "platform/texture/Texture2D.h"

// The skintool commands: upscale a 64-pixel skin to 128, compose the list picture, flatten the
// overlay onto the base layer, describe a skin file, bring an old 64x32 skin to the 64x64 layout. Messages go
// to err and every failure gives a non-zero exit status; the input file is never overwritten unless --force
// is given.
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
        bool slim = false;
        bool force = false;
    };

    int usage(const std::string& problem);
    bool parse(std::span<const std::string> args, Options& options);
    std::shared_ptr<Texture2D> load(const std::string& path);
    bool checkSkinSize(const Texture2D& skin, const std::string& path);
    bool checkOutput(const Options& options);
    int save(const Texture2D& texture, const std::string& path);

    int upscale(const Options& options);
    int picture(const Options& options);
    int flatten(const Options& options);
    int info(const Options& options);
    int legacy(const Options& options);

    std::ostream& out_;
    std::ostream& err_;
};
