#pragma once

#include <memory>

#include "platform/runtime/Behaviour.h"
#include "platform/ui/UIContract.h"

class TutorialHost;
class UIButton;
class UIComponent;

// The tutorial frame "h_IndexTutorial" of the editor scene, shown once on the first start. When it
// starts it puts the tutorial player "h_Tutorial" (GuideShow) on top of itself; its close button
// and the player's skip button end the tutorial.
class GuideControlLogic : public MonoBehaviour {
public:
    static constexpr const char* kClose = "btnClose";

    TutorialHost* mainControl = nullptr;
    std::shared_ptr<UIComponent> guideControlPage;
    UIButton* btnClose = nullptr;

    static const UIContract& Contract();

    // On the first start (the preference "isFirstOpen2" still missing): the frame made, put in the
    // host's guide registry and shown, and the tutorial marked as seen. Returns the frame, or null
    // when the tutorial is not due.
    static std::shared_ptr<UIComponent> ShowIfDue(TutorialHost& host);

    // Takes the frame off the root and out of the guide registry and disposes it.
    void finish();

protected:
    void Start() override;
};
