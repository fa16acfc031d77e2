#pragma once

#include "guides/MenuVideoGuideLogic.h"

// The import guide "h_ImportGuide": one page, where saved skins go (into the game, into the
// pictures); it cannot be paged.
class ToMcVideoLogic : public MenuVideoGuideLogic {
public:
    ToMcVideoLogic();
    static const UIContract& Contract();
};
