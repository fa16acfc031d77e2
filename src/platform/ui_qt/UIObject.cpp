/*
 * Gives C++ code a handle on a QML item without owning the item's lifetime here. Calls go through
 * the QPointer in Impl, which turns null when Qt deletes the item; from then on getters return
 * zero, false or empty values and setters do nothing. Position and size are in the parent's
 * coordinates, while rootX and rootY map through the ancestors to the design root. The as...
 * methods let callers get from the base type to the concrete wrapper.
 */
#include "platform/ui/UIObject.h"

#include <QVariant>

#include "platform/ui/UIButton.h"
#include "platform/ui/UIColorPicker.h"
#include "platform/ui/UIComboBox.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIGraph.h"
#include "platform/ui/UIList.h"
#include "platform/ui/UILoader.h"
#include "platform/ui_qt/UIObjectImpl.h"
#include "platform/ui/UISlider.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UITextInput.h"

UIObject::UIObject(std::unique_ptr<Impl> impl, UIKind kind) : impl_(std::move(impl)), kind_(kind) {}

// Defined here because destroying the unique_ptr needs the complete Impl type.
UIObject::~UIObject() = default;

// Tests only the item: a wrapper can outlive it and remain callable while reporting false.
bool UIObject::isValid() const {
    return !impl_->item.isNull();
}

std::string UIObject::name() const {
    return impl_->item ? impl_->item->objectName().toStdString() : std::string();
}

void UIObject::SetName(const std::string& name) {
    if (impl_->item) impl_->item->setObjectName(QString::fromStdString(name));
}

// This is the effective state in Qt Quick: an item under a hidden parent reports false even after
// SetVisible(true).
bool UIObject::visible() const {
    return impl_->item && impl_->item->isVisible();
}

void UIObject::SetVisible(bool visible) {
    if (impl_->item) impl_->item->setVisible(visible);
}

// Effective as well: a disabled parent makes this false whatever the item's own setting.
bool UIObject::enabled() const {
    return impl_->item && impl_->item->isEnabled();
}

void UIObject::SetEnabled(bool enabled) {
    if (impl_->item) impl_->item->setEnabled(enabled);
}

bool UIObject::grayed() const {
    // An item without this property yields an invalid variant, which reads as false.
    return impl_->item && impl_->item->property("grayed").toBool();
}

void UIObject::SetGrayed(bool grayed) {
    if (impl_->item) impl_->item->setProperty("grayed", grayed);
}

float UIObject::x() const {
    return impl_->item ? static_cast<float>(impl_->item->x()) : 0.0f;
}
float UIObject::y() const {
    return impl_->item ? static_cast<float>(impl_->item->y()) : 0.0f;
}
float UIObject::width() const {
    return impl_->item ? static_cast<float>(impl_->item->width()) : 0.0f;
}
float UIObject::height() const {
    return impl_->item ? static_cast<float>(impl_->item->height()) : 0.0f;
}

void UIObject::SetXY(float x, float y) {
    if (!impl_->item) return;
    impl_->item->setX(x);
    impl_->item->setY(y);
}

void UIObject::SetSize(float width, float height) {
    if (!impl_->item) return;
    impl_->item->setWidth(width);
    impl_->item->setHeight(height);
}

namespace {
// The nearest ancestor that the toolkit made the design-size root (or the top item).
QQuickItem* designRootOf(QQuickItem* item) {
    QQuickItem* top = item;
    // The walk starts at the item itself, so a design root is its own root and its rootX and rootY
    // are 0.
    for (QQuickItem* p = item; p; p = p->parentItem()) {
        top = p;
        if (p->property("uiDesignRoot").toBool()) return p;
    }
    return top;
}
}  // namespace

float UIObject::rootX() const {
    if (!impl_->item) return 0.0f;
    // Maps the item's top-left corner, so the offsets and scales of the items in between are
    // included. Scaling applied above the design root does not count, which keeps the result in
    // design units.
    return static_cast<float>(impl_->item->mapToItem(designRootOf(impl_->item), QPointF(0, 0)).x());
}

float UIObject::rootY() const {
    if (!impl_->item) return 0.0f;
    return static_cast<float>(impl_->item->mapToItem(designRootOf(impl_->item), QPointF(0, 0)).y());
}

// The cast goes by the wrapper's C++ class, not by kind_. Buttons and lists derive from
// UIComponent, so asCom succeeds for them too; a mismatch gives null.
UIComponent* UIObject::asCom() {
    return dynamic_cast<UIComponent*>(this);
}
UIButton* UIObject::asButton() {
    return dynamic_cast<UIButton*>(this);
}
UITextField* UIObject::asTextField() {
    return dynamic_cast<UITextField*>(this);
}
UITextInput* UIObject::asTextInput() {
    return dynamic_cast<UITextInput*>(this);
}
UIGraph* UIObject::asGraph() {
    return dynamic_cast<UIGraph*>(this);
}
UILoader* UIObject::asLoader() {
    return dynamic_cast<UILoader*>(this);
}
UIComboBox* UIObject::asComboBox() {
    return dynamic_cast<UIComboBox*>(this);
}
UIList* UIObject::asList() {
    return dynamic_cast<UIList*>(this);
}
UISlider* UIObject::asSlider() {
    return dynamic_cast<UISlider*>(this);
}
UIColorPicker* UIObject::asColorPicker() {
    return dynamic_cast<UIColorPicker*>(this);
}
