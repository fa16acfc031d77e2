#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/runtime/Behaviour.h"
#include "platform/ui/UIContract.h"

class Texture2D;
class UIComponent;

// The behaviour of the sample window "h_Welcome" of the tests and benchmarks (a window with
// most kinds of control, compiled in with quillmar_test_ui_window): the model choice switches the
// sample face, the sound chip switches the click sounds, and every way on (start, my skins,
// market, menu, share, settings) goes to `onAction` with the control's name, or shows a toast
// while nothing handles it.
class WelcomeLogic : public Behaviour {
public:
    explicit WelcomeLogic(std::shared_ptr<UIComponent> window);

    // The controls this behaviour uses.
    static const UIContract& Contract();
    // An 8 x 8 face of our own, classic or slim-model style, for the preview.
    static std::shared_ptr<Texture2D> SampleFace(bool classic);

    std::function<void(const std::string& control)> onAction;
    bool classicModel() const { return classic_; }

protected:
    void Awake() override;

private:
    void ShowFace();

    std::shared_ptr<UIComponent> window_;
    bool classic_ = true;
};
