#pragma once

#include <memory>
#include <vector>

#include "platform/runtime/Behaviour.h"
#include "platform/ui/UIContract.h"

class PlaneModuleHost;
class UIButton;
class UIComponent;
class UITransition;

// The preview window "h_look": the whole character large, turned by touch or with four side
// buttons. Closing hides the model at once and levels both large previews; the window itself
// leaves after its "quit" transition.
//
// The window's middle is see-through, so that the model shows. While it is up, the screen it was
// opened over (the main panel and the windows under it) is hidden, else its controls would show
// through around the model and take the clicks meant for nothing there. Closing brings back what
// it hid, at once, as the model goes.
class ShowPlaneModuleLogic : public MonoBehaviour {
public:
    // Seconds between the start of the "quit" transition and taking the window off the UI root.
    static constexpr float kCloseDelay = 0.3f;

    PlaneModuleHost* mainControl = nullptr;
    UIComponent* showPlaneModule = nullptr;
    UIButton* close_ = nullptr;
    UIButton* btnFront = nullptr;
    UIButton* btnBack = nullptr;
    UIButton* btnLeft = nullptr;
    UIButton* btnRight = nullptr;
    UITransition* closeAnimation = nullptr;

    static const UIContract& Contract();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void lookUp();
    void onClose();
    void hideWindow();
    void coverScreen();
    void uncoverScreen();

    bool closing_ = false;
    bool covering_ = false;
    std::vector<std::weak_ptr<UIComponent>> coveredWindows_;
    UIComponent* coveredPanel_ = nullptr;
};
