#pragma once

#include <functional>
#include <string>

#include "platform/runtime/Behaviour.h"

class MarketSceneHost;
class SceneWindowHost;
class UIButton;
class UIComponent;
class UITextField;
class UITextInput;
class UITransition;

// What the market's windows share: the controller of the scene the window lives in, the window
// itself (taken from that controller's registry by its name), its "quit" transition, buttons bound
// with the fast-click guard, and the two ways of closing.
//
// The controls are bound once, when the behaviour starts or earlier when an opener calls into the
// window right after making it; bindControls() runs then.
class MarketWindowLogic : public MonoBehaviour {
public:
    // Seconds between the start of the "quit" transition and taking the window off the UI root.
    static constexpr float kCloseDelay = 0.3f;

    SceneWindowHost* host = nullptr;
    UIComponent* window = nullptr;
    UITransition* closeAnimation = nullptr;

    const std::string& windowName() const { return windowName_; }
    bool bound() const { return window != nullptr; }
    // Plays "quit" and takes the window off the UI root 0.3 s later.
    void closeWithAnimation();
    // Takes the window off the UI root now.
    void hideWindow();

    // True when a guarded click goes through now (no other time-checked click in the last 300 ms).
    static bool GuardPasses();

protected:
    explicit MarketWindowLogic(std::string windowName) : windowName_(std::move(windowName)) {}

    void Awake() override;
    void Start() override;
    // Finds the controller, the window and its transition and binds the controls, once; false while
    // the window is not registered.
    bool lookUp();
    virtual void bindControls() = 0;
    // After the controls are bound, when the behaviour starts.
    virtual void onStart() {}
    // Called (guarded or not) when the button is clicked; a thrown error ends the action and is
    // logged, since it must not unwind through the UI toolkit.
    void onClick(UIButton* button, std::function<void()> action, bool guarded = true);
    UIButton* Button(const std::string& name) const;
    UITextField* Text(const std::string& name) const;
    UITextInput* Input(const std::string& name) const;
    // The market scene's controller, or null in the editor scene.
    MarketSceneHost* market() const;

private:
    std::string windowName_;
};
