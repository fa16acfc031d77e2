/*
 * Collects a star rating and closes its window. A star click stores the score and schedules
 * closeWindow, which passes the score on and disposes the window; the cross goes straight to
 * disposal. The window comes from the editor's guide registry and leaves it on closing.
 */
#include "guides/ScoreWindowLogic.h"

#include <string>

#include "common/CommonUtils.h"
#include "common/Config.h"
#include "guides/TutorialHost.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/SafeCall.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIRoot.h"

namespace {
std::string starName(int star) {
    return "btnStar" + std::to_string(star);
}
}  // namespace

const UIContract& ScoreWindowLogic::Contract() {
    static const UIContract contract = [] {
        UIContract c{Config::UI_PACKAGE, Config::SCORE_WINDOW, {{"btnClose", UIKind::Button}}};
        // Adds btnStar1 to btnStar5 through the same helper that Start uses for its lookup, so the
        // names agree.
        for (int star = 1; star <= kStars; ++star) c.controls.push_back({starName(star), UIKind::Button});
        return c;
    }();
    return contract;
}

void ScoreWindowLogic::Awake() {
    RegisterInvokable("closeWindow", [this] { closeWindow(); });
}

void ScoreWindowLogic::Start() {
    mainControl = TutorialHost::Find();
    scoreWindow = mainControl ? mainControl->getGuideGComponent(Config::SCORE_WINDOW) : nullptr;
    if (!scoreWindow) {
        Debug::LogWarning("ScoreWindowLogic: the rating window is not in the guide registry");
        return;
    }
    btnClose = scoreWindow->GetButton("btnClose");
    // Stars count from 1 and the array from 0, so btnStar3 is kept in btnStar[2].
    for (int star = 1; star <= kStars; ++star) btnStar[star - 1] = scoreWindow->GetButton(starName(star));
    if (btnClose)
        btnClose->onClick.Add([this] {
            if (!CommonUtils::isFastClick()) dispose();
        });
    for (int star = 1; star <= kStars; ++star) {
        UIButton* button = btnStar[star - 1];
        if (!button) continue;
        // The star is captured by value, so each handler keeps its own number after the loop moves
        // on.
        button->onClick.Add([this, star] {
            if (!CommonUtils::isFastClick()) SafeCall("rating star", [&] { onStar(star); });
        });
    }
}

void ScoreWindowLogic::onStar(int star) {
    // For star 4 this selects stars 1, 2 and 3, at indexes 0 to 2; for star 1 the loop does
    // nothing.
    for (int lit = 1; lit < star; ++lit)
        if (UIButton* button = btnStar[lit - 1]) button->SetSelected(true);
    // Kept in a member because closeWindow takes no argument and reads it after the delay.
    score = static_cast<float>(star);
    Invoke("closeWindow", kCloseDelay);
}

void ScoreWindowLogic::closeWindow() {
    CommonUtils::ScoreApp(score);
    dispose();
}

void ScoreWindowLogic::dispose() {
    // Moving the pointer out empties the member, so a second call returns early, and the local
    // keeps the window alive until Dispose.
    const std::shared_ptr<UIComponent> window = std::move(scoreWindow);
    if (!mainControl || !window) return;
    mainControl->removeGuideGComponent(Config::SCORE_WINDOW);
    mainControl->HideGComponent(window.get());
    window->Dispose();
}
