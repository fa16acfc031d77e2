/*
 * Reads and writes the text property of a QML item, converting between UTF-8 strings and QString;
 * a deleted item reads as empty.
 */
#include "platform/ui/UITextField.h"

#include "platform/ui_qt/UIObjectImpl.h"

UITextField::UITextField(std::unique_ptr<Impl> impl) : UIObject(std::move(impl), UIKind::Text) {}

std::string UITextField::text() const {
    return impl().item ? impl().item->property("text").toString().toStdString() : std::string();
}

void UITextField::SetText(const std::string& text) {
    if (impl().item) impl().item->setProperty("text", QString::fromStdString(text));
}
