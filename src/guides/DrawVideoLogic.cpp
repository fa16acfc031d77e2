/*
 * Sets up the shared video guide with four clips in playing order and guide paging, plus its
 * contract.
 */
#include "guides/DrawVideoLogic.h"

#include "common/Config.h"

DrawVideoLogic::DrawVideoLogic()
    : MenuVideoGuideLogic(
          {Config::DRAW_VIDEO, {"Video/v_3", "Video/v_4", "Video/v_5", "Video/v_7"}, Paging::Guide}) {}

const UIContract& DrawVideoLogic::Contract() {
    static const UIContract contract = GuideContract(Config::DRAW_VIDEO);
    return contract;
}
