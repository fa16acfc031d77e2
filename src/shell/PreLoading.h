#pragma once

#include <functional>
#include <memory>

#include "platform/runtime/Behaviour.h"
#include "platform/ui/UIContract.h"

class UIComponent;

// The first scene's behaviour: it starts the app-information request (an error while starting it
// is swallowed, so start-up never stops there) and loads the menu scene "Splash" 4 seconds later,
// whether or not the answer has come. Its panel shows the product, a character picture and a
// progress line over the wait; a click, a touch or any key skips the rest of the wait.
class PreLoading : public MonoBehaviour {
public:
    static constexpr float kMenuDelay = 4.0f;
    // The package component of the panel and its progress (percent) controller.
    static constexpr const char* kPanel = "h_PreLoading";
    static constexpr const char* kProgress = "progress";

    // Starts the app-information request (tests make it fail or throw).
    std::function<void()> requestAppInfo;

    PreLoading();

    static const UIContract& Contract();

    // Asks for the menu scene, once.
    void loadMenu();
    // How much of the wait has passed, 0..1.
    float progress() const;
    bool menuRequested() const { return menuRequested_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool skipAsked() const;

    std::shared_ptr<UIComponent> panel_;
    double startTime_ = -1.0;
    bool menuRequested_ = false;
};
