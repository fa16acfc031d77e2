#pragma once

#include <string>

#include "library/LibraryWindowLogic.h"

class UITextField;

// The failure window "h_FailGallery": a title, a message set by its opener, and two close buttons
// that close it with the "quit" transition.
class FailWindowLogic : public LibraryWindowLogic {
public:
    static constexpr float kContentDelay = 0.1f;

    FailWindowLogic();
    static const UIContract& Contract();

    // The message, shown 0.1 s later, once the window has set itself up.
    void setFailContent(const std::string& content);

    UITextField* tipValue = nullptr;
    std::string failContent;

    void onClose();

protected:
    void Awake() override;
    void lookedUp(UIComponent& window) override;

private:
    void setContent();
};
