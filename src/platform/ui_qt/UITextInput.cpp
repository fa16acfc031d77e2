/*
 * Wraps a QML text input: text and prompt live in the item's properties, and its signals are
 * passed on to onChanged and onSubmit. The callbacks carry no text, so handlers read it through
 * text().
 */
#include "platform/ui/UITextInput.h"

#include "platform/ui_qt/SignalRelay.h"
#include "platform/ui_qt/UIObjectImpl.h"

struct UITextInput::Relay {
    std::unique_ptr<SignalRelay> edited;
    std::unique_ptr<SignalRelay> submitted;
};

UITextInput::UITextInput(std::unique_ptr<Impl> impl)
    : UIObject(std::move(impl), UIKind::Input), relay_(std::make_unique<Relay>()) {
    // In Qt Quick, textEdited() is emitted for the user's edits but not when code sets the text,
    // so a handler may call SetText without triggering itself.
    relay_->edited = SignalRelay::Connect(this->impl().item, "textEdited()",
                                          std::function<void()>([this] { onChanged.Call(); }));
    // Qt Quick emits accepted() when Return or Enter is pressed and the input is acceptable.
    relay_->submitted = SignalRelay::Connect(this->impl().item, "accepted()",
                                             std::function<void()>([this] { onSubmit.Call(); }));
}

UITextInput::~UITextInput() = default;

std::string UITextInput::text() const {
    return impl().item ? impl().item->property("text").toString().toStdString() : std::string();
}

void UITextInput::SetText(const std::string& text) {
    if (impl().item) impl().item->setProperty("text", QString::fromStdString(text));
}

std::string UITextInput::promptText() const {
    return impl().item ? impl().item->property("placeholderText").toString().toStdString() : std::string();
}

void UITextInput::SetPromptText(const std::string& prompt) {
    if (impl().item) impl().item->setProperty("placeholderText", QString::fromStdString(prompt));
}
