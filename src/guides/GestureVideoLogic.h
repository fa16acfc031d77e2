#pragma once

#include "guides/MenuVideoGuideLogic.h"

// The gesture guide "h_GestureGuide": two pages, painting by tap and hold, then turning, zooming
// and panning the model.
class GestureVideoLogic : public MenuVideoGuideLogic {
public:
    GestureVideoLogic();
    static const UIContract& Contract();
};
