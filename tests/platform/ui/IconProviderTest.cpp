/*
 * Renders icons through the provider and judges them by counting pixels, with no reference images.
 * One test asks for each listed name in a dark colour, the other for ids with a path, an unknown
 * name, or a bad or absent colour. Both rely on the same count of solid pixels and of those in the
 * wanted colour.
 */
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/ui_qt/IconProvider.h"

namespace {

struct Ink {
    int painted = 0;   // pixels with any coverage
    int matching = 0;  // of those, pixels in the wanted colour
};

// Pixels with alpha below 200 enter neither count, which keeps faint antialiased edges out. Each
// channel may be off by up to 7, to allow for rounding.
Ink inkOf(const QImage& image, QColor wanted) {
    Ink ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() < 200) continue;
            ++ink.painted;
            if (std::abs(c.red() - wanted.red()) < 8 && std::abs(c.green() - wanted.green()) < 8 &&
                std::abs(c.blue() - wanted.blue()) < 8)
                ++ink.matching;
        }
    return ink;
}

TEST_F(UiTest, EveryToolBarIconDrawsInTheAskedColour) {
    IconProvider icons;
    const std::vector<std::string> names = {
        "brush",    "mosaic", "eraser", "fill",   "picker",  "undo",  "redo",   "layers", "model3d",
        "scene",    "parts",  "reset",  "switch", "menu",    "new",   "save",   "market", "share",
        "settings", "close",  "check",  "eye",    "chevron", "sound", "palette"};
    for (const std::string& name : names) {
        QSize size;
        const QImage image =
            icons.requestImage(QString::fromStdString(name) + "?color=1B1F2A", &size, QSize(96, 96));
        EXPECT_EQ(size, QSize(96, 96)) << name;
        const Ink ink = inkOf(image, QColor(0x1B, 0x1F, 0x2A));
        // This check is needed beside the next one, which a blank image would pass with 0 == 0.
        EXPECT_GT(ink.painted, 40) << name << " draws nothing";
        EXPECT_EQ(ink.matching, ink.painted) << name << " is not all in the asked colour";
    }
}

TEST_F(UiTest, IconRequestsOutsideThePlainFormDrawNothingOrWhite) {
    IconProvider icons;
    struct Case {
        const char* id;
        bool draws;
        QColor colour;
    };
    // A path or an unknown name must give a blank image, while a colour that does not parse falls
    // back to white, just as if none had been asked for.
    for (const Case& c : std::vector<Case>{{"../icons/brush", false, {}},
                                           {"nosuchicon", false, {}},
                                           {"brush?color=%22/%3E%3Cscript", true, QColor(Qt::white)},
                                           {"brush", true, QColor(Qt::white)}}) {
        QSize size;
        const Ink ink = inkOf(icons.requestImage(c.id, &size, QSize(48, 48)), c.colour);
        EXPECT_EQ(ink.painted > 0, c.draws) << c.id;
        // The cases that draw nothing carry an invalid QColor, so their colour count means
        // nothing.
        if (c.draws) {
            EXPECT_EQ(ink.matching, ink.painted) << c.id;
        }
    }
}

}  // namespace
