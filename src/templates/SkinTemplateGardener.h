#pragma once

#include "templates/SkinTemplateCanvas.h"

// The slim template's character, a friendly gardener: warm brown skin, dark curly hair with a coral
// flower clip, a mustard knit sweater under a plum cardigan with a leaf on its back, rolled-up jeans
// and white sneakers with coral soles. Every face is shaded; at 128 pixels it gets its own finer detail.
class SkinTemplateGardener {
public:
    SkinTemplateGardener() = delete;
    static void Paint(SkinTemplateCanvas& canvas);
};
