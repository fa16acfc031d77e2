#pragma once

#include "guides/MenuVideoGuideLogic.h"

// The drawing guide "h_DrawingGuide": four pages, the tools and sizes, the layers, mirror, undo
// and fill, and the flat editor.
class DrawVideoLogic : public MenuVideoGuideLogic {
public:
    DrawVideoLogic();
    static const UIContract& Contract();
};
