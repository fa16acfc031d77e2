#pragma once

#include <memory>

#include "platform/runtime/Behaviour.h"
#include "platform/ui/UIContract.h"

class SplashWindowHost;
class UIButton;
class UIComponent;
class UITransition;

// The menu window "h_Menu" of the menu scene: My Skins, feedback and size conversion each set their
// scene-switch mark and load the editor scene, which opens that window over the flat editor; close
// plays "quit" and takes the window off 0.3 s later. Every button is ignored on a fast click.
// While the editor has no such window yet, the button shows a toast and the menu stays.
class MenuLogic : public MonoBehaviour {
public:
    static constexpr const char* kClose = "closeMenu";
    static constexpr const char* kMySkin = "mySkin";
    static constexpr const char* kFeedback = "feedBack";
    static constexpr const char* kChangeSize = "btnChangeSize";
    static constexpr float kCloseDelay = 0.3f;
    static constexpr const char* kNotYet = "Coming soon";

    SplashWindowHost* SplashControl = nullptr;
    std::shared_ptr<UIComponent> menu;
    UIButton* closeMenu = nullptr;
    UIButton* mySkin = nullptr;
    UIButton* feedBack = nullptr;
    UIButton* btnChangeSize = nullptr;
    UITransition* closeAnimation = nullptr;

    static const UIContract& Contract();

    void close();
    void openMySkins();
    void openFeedback();
    void openSizeConversion();
    // Whether the editor scene can open that window (it is in the package and its behaviour exists).
    static bool EditorCanOpen(const char* window);

protected:
    void Awake() override;
    void Start() override;

private:
    void hide();
    void openInEditor(int mark, const char* window);
};
