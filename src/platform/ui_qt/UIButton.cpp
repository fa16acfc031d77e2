/*
 * Presents a QML button item as a C++ object. Getters and setters go straight to the item's
 * properties with nothing cached, so a change made in QML shows at the next read. Without an item,
 * getters return false or an empty string and setters do nothing.
 */
#include "platform/ui/UIButton.h"

#include <QMetaObject>

#include "platform/ui_qt/SignalRelay.h"
#include "platform/ui_qt/UIObjectImpl.h"

struct UIButton::Relay {
    std::unique_ptr<SignalRelay> clicked;
};

UIButton::UIButton(std::unique_ptr<Impl> impl, bool owns)
    : UIComponent(std::move(impl), UIKind::Button, owns), relay_(std::make_unique<Relay>()) {
    // The lambda holds this object's address; relay_ belongs to the button, so the connection ends
    // with it.
    relay_->clicked = SignalRelay::Connect(this->impl().item, "clicked()",
                                           std::function<void()>([this] { onClick.Call(); }));
}

UIButton::~UIButton() = default;

bool UIButton::selected() const {
    return impl().item && impl().item->property("selected").toBool();
}

void UIButton::SetSelected(bool selected) {
    if (impl().item) impl().item->setProperty("selected", selected);
}

std::string UIButton::title() const {
    return impl().item ? impl().item->property("title").toString().toStdString() : std::string();
}

void UIButton::SetTitle(const std::string& title) {
    if (impl().item) impl().item->setProperty("title", QString::fromStdString(title));
}

std::string UIButton::mode() const {
    return impl().item ? impl().item->property("mode").toString().toStdString() : std::string();
}

std::string UIButton::group() const {
    return impl().item ? impl().item->property("group").toString().toStdString() : std::string();
}

// Goes through the item's performClick and does not call onClick itself, so onClick runs only if
// the item then emits clicked().
void UIButton::FireClick() {
    if (impl().item) QMetaObject::invokeMethod(impl().item, "performClick");
}
