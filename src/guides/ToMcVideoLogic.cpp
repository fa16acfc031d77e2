/*
 * Sets up the shared video guide with a single clip, no paging and fixed text.
 */
#include "guides/ToMcVideoLogic.h"

#include "common/Config.h"

ToMcVideoLogic::ToMcVideoLogic()
    : MenuVideoGuideLogic({Config::TO_MC_VIDEO, {"Video/v_6"}, Paging::None, " 1 / 1"}) {}

const UIContract& ToMcVideoLogic::Contract() {
    static const UIContract contract = GuideContract(Config::TO_MC_VIDEO);
    return contract;
}
