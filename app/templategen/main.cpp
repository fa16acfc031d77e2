// Draws the four template skins and writes them as PNG files:
//   templategen <output folder> [--preview <folder>]
// With --preview it also writes an enlarged picture of each template for checking it by eye.
#include <cstdio>
#include <string>

#include "TemplatePreview.h"
#include "platform/texture/PngCodec.h"
#include "templates/SkinTemplatePainter.h"

int main(int argc, char** argv) {
    if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--preview")) {
        std::fprintf(stderr, "usage: templategen <output folder> [--preview <folder>]\n");
        return 2;
    }
    const std::string outDir = argv[1];
    for (const SkinTemplateInfo& info : SkinTemplatePainter::Templates()) {
        const auto texture = SkinTemplatePainter::Paint(info);
        const std::string path = outDir + "/" + std::string(info.name) + ".png";
        if (const std::string error = PngCodec::Save(*texture, path); !error.empty()) {
            std::fprintf(stderr, "templategen: %s: %s\n", path.c_str(), error.c_str());
            return 1;
        }
        if (argc == 4) {
            const std::string preview = std::string(argv[3]) + "/preview_" + std::string(info.name) + ".png";
            if (const std::string error =
                    PngCodec::Save(TemplatePreview::Draw(*texture, info.isSteve), preview);
                !error.empty()) {
                std::fprintf(stderr, "templategen: %s: %s\n", preview.c_str(), error.c_str());
                return 1;
            }
        }
    }
    return 0;
}
