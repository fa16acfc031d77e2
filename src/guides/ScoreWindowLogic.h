#pragma once

#include <array>
#include <memory>

#include "platform/runtime/Behaviour.h"
#include "platform/ui/UIContract.h"

class TutorialHost;
class UIButton;
class UIComponent;

// The rating window "h_score": one to five stars, asked once when the editor scene starts for the
// fifth time. A star lights the stars before it and the window closes half a second later; four or
// five stars open the application's store page. The close cross closes without a rating. Every button
// ignores a click within 300 ms of the previous time-checked click. The window lives in the editor
// controller's guide registry and is disposed when it closes.
class ScoreWindowLogic : public MonoBehaviour {
public:
    static constexpr int kStars = 5;
    static constexpr float kCloseDelay = 0.5f;

    TutorialHost* mainControl = nullptr;
    std::shared_ptr<UIComponent> scoreWindow;
    UIButton* btnClose = nullptr;
    std::array<UIButton*, kStars> btnStar{};
    float score = 0;

    static const UIContract& Contract();

    // Rates (ScoreApp) and closes.
    void closeWindow();

protected:
    void Awake() override;
    void Start() override;

private:
    void onStar(int star);
    void dispose();
};
