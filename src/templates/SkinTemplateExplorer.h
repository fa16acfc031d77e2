#pragma once

#include "templates/SkinTemplateCanvas.h"

// The classic template's character, a cheerful explorer: teal-eyed, freckled, black side-swept
// hair under a forest-green hood with an amber lining, a cream shirt with a compass emblem and a
// belt, a green jacket open at the front with drawstrings and pockets, a leather backpack, sand
// trousers with cargo pockets and brown boots. Every face is shaded; at 128 pixels it gets its own finer
// detail.
class SkinTemplateExplorer {
public:
    SkinTemplateExplorer() = delete;
    static void Paint(SkinTemplateCanvas& canvas);
};
