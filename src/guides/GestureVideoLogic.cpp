/*
 * Sets up the shared video guide with two clips and guide paging, and builds its contract once.
 */
#include "guides/GestureVideoLogic.h"

#include "common/Config.h"

GestureVideoLogic::GestureVideoLogic()
    : MenuVideoGuideLogic({Config::GESTURE_VIDEO, {"Video/v_1", "Video/v_2"}, Paging::Guide}) {}

const UIContract& GestureVideoLogic::Contract() {
    static const UIContract contract = GuideContract(Config::GESTURE_VIDEO);
    return contract;
}
