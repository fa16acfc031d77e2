/*
 * Exposes a QML slider's value and range, and passes the item's moved() signal on to onChanged.
 * The item's own properties hold the state, so nothing is cached here.
 */
#include "platform/ui/UISlider.h"

#include <algorithm>

#include "platform/ui_qt/SignalRelay.h"
#include "platform/ui_qt/UIObjectImpl.h"

struct UISlider::Relay {
    std::unique_ptr<SignalRelay> moved;
};

UISlider::UISlider(std::unique_ptr<Impl> impl)
    : UIObject(std::move(impl), UIKind::Slider), relay_(std::make_unique<Relay>()) {
    relay_->moved = SignalRelay::Connect(this->impl().item, "moved()",
                                         std::function<void()>([this] { onChanged.Call(); }));
}

UISlider::~UISlider() = default;

double UISlider::value() const {
    return impl().item ? impl().item->property("value").toDouble() : 0.0;
}

void UISlider::SetValue(double value) {
    // Clamps to the range in force now, so set the range first: with 0 to 10, a value of 12 is
    // stored as 10.
    if (impl().item) impl().item->setProperty("value", std::clamp(value, min(), max()));
}

double UISlider::min() const {
    return impl().item ? impl().item->property("from").toDouble() : 0.0;
}

double UISlider::max() const {
    return impl().item ? impl().item->property("to").toDouble() : 0.0;
}

void UISlider::SetRange(double min, double max) {
    // A reversed range is ignored, because std::clamp in SetValue needs min <= max. Equal bounds
    // are allowed.
    if (!impl().item || max < min) return;
    impl().item->setProperty("from", min);
    impl().item->setProperty("to", max);
}
