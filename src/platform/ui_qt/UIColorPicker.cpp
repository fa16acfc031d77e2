/*
 * Gives C++ access to the colour held by a QML picker item. The four channels are read as separate
 * number properties, and the item's changed() signal is passed to onChanged without a value, so a
 * handler calls color() to get the new one.
 */
#include "platform/ui/UIColorPicker.h"

#include <QMetaObject>

#include "platform/ui_qt/SignalRelay.h"
#include "platform/ui_qt/UIObjectImpl.h"

struct UIColorPicker::Relay {
    std::unique_ptr<SignalRelay> changed;
};

UIColorPicker::UIColorPicker(std::unique_ptr<Impl> impl)
    : UIObject(std::move(impl), UIKind::ColorPicker), relay_(std::make_unique<Relay>()) {
    relay_->changed = SignalRelay::Connect(this->impl().item, "changed()",
                                           std::function<void()>([this] { onChanged.Call(); }));
}

UIColorPicker::~UIColorPicker() = default;

Color UIColorPicker::color() const {
    QQuickItem* item = impl().item;
    if (!item) return Color::Clear();
    auto channel = [item](const char* name) { return static_cast<float>(item->property(name).toDouble()); };
    return {channel("r"), channel("g"), channel("b"), channel("a")};
}

void UIColorPicker::SetColor(const Color& color) {
    if (!impl().item) return;
    // All four channels go over in one call, wrapped as QVariants because untyped QML function
    // parameters have that type.
    QMetaObject::invokeMethod(impl().item, "setChannels", Q_ARG(QVariant, color.r), Q_ARG(QVariant, color.g),
                              Q_ARG(QVariant, color.b), Q_ARG(QVariant, color.a));
}
