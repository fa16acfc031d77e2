#pragma once

#include <memory>
#include <string>

#include "platform/ui/UIEvent.h"
#include "platform/ui/UIObject.h"

// A one-line text input. onChanged fires when the user edits the text (not when code sets it);
// onSubmit when the user presses Enter.
class UITextInput : public UIObject {
public:
    explicit UITextInput(std::unique_ptr<Impl> impl);
    ~UITextInput() override;

    UIEvent<> onChanged;
    UIEvent<> onSubmit;

    std::string text() const;
    void SetText(const std::string& text);
    // The grey hint shown while the input is empty.
    std::string promptText() const;
    void SetPromptText(const std::string& prompt);

private:
    struct Relay;
    std::unique_ptr<Relay> relay_;
};
