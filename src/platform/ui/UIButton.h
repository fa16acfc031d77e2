#pragma once

#include <string>

#include "platform/ui/UIComponent.h"
#include "platform/ui/UIEvent.h"

// A button. Its QML `mode` says how a click changes `selected`: "common" (never), "check"
// (toggles) or "radio" (selects it and clears the other buttons of its `group` in the window).
// A click plays the click sound when sounds are on, then runs onClick; a click that lands on a
// button inside another button clicks only the inner one.
class UIButton : public UIComponent {
public:
    explicit UIButton(std::unique_ptr<Impl> impl, bool owns = false);
    ~UIButton() override;

    UIEvent<> onClick;

    bool selected() const;
    // Selecting a radio button clears the others of its group, as a click would.
    void SetSelected(bool selected);
    std::string title() const;
    void SetTitle(const std::string& title);
    std::string mode() const;
    std::string group() const;

    // Clicks the button as the user would (ignored while disabled).
    void FireClick();

private:
    struct Relay;
    std::unique_ptr<Relay> relay_;
};
