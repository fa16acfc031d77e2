/*
 * Opens the user manual from the menu scene, finds a guide component in its window and reads the
 * pager's label, clip and page as plain values. The readers turn a missing pager or part into an
 * empty string or -1, so a test fails on a comparison instead of a null dereference. Swipe feeds a
 * pager's gesture directly and then runs one frame.
 */
#pragma once

#include "guides/MenuVideoGuideLogic.h"
#include "platform/ui/SwipeGesture.h"
#include "platform/ui/UIController.h"
#include "platform/ui/UILoader.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/VideoPlayer.h"
#include "support/MenuSceneFixture.h"

// The menu scene with its user manual open, and the look-ups into the video guides.
class GuideFixture : public MenuSceneFixture {
protected:
    void OpenManual() {
        LoadMenu();
        Click(PanelButton(Splash::kUserManual));
        ASSERT_EQ(TopName(), Config::USER_MANUAL);
    }
    template <class Guide>
    static Guide* guide(const char* window) {
        auto w = MenuWindow(window);
        return w ? w->gameObject()->GetComponent<Guide>() : nullptr;
    }
    static std::string Label(VideoPagerLogic* pager) {
        return pager && pager->tvPage ? pager->tvPage->text() : std::string();
    }
    static std::string Clip(VideoPagerLogic* pager) {
        return pager && pager->mVideoPlayer ? pager->mVideoPlayer->clip() : std::string();
    }
    static int Page(VideoPagerLogic* pager) {
        return pager && pager->pageCol ? pager->pageCol->selectedIndex() : -1;
    }
    // One swipe made of the given moves (design pixels since the previous report).
    void Swipe(VideoPagerLogic* pager, std::initializer_list<std::pair<float, float>> moves) {
        ASSERT_NE(pager->swipeGesture, nullptr);
        pager->swipeGesture->Begin(300.0f, 600.0f);
        // The gesture takes positions, not deltas, so the moves are summed from the start point:
        // two moves of -3 report x as 297, then 294.
        float x = 300.0f, y = 600.0f;
        for (const auto& [dx, dy] : moves) {
            x += dx;
            y += dy;
            pager->swipeGesture->Move(x, y);
        }
        pager->swipeGesture->End();
        Frame();
    }
};
