/*
 * Finds named QML items, controllers and transitions under one component and hands out raw
 * pointers to C++ wrappers, which the component owns. Wrappers are cached, child items by address
 * and the other two by name, so repeated lookups give the same object while the item stays the
 * same. The typed getters all go through GetChild and then narrow the result. Dispose lets go of
 * the QML item early, while the wrappers stay until the destructor.
 */
#include "platform/ui/UIComponent.h"

#include <QQmlEngine>

#include "platform/runtime/GameObject.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColorPicker.h"
#include "platform/ui/UIComboBox.h"
#include "platform/ui/UIController.h"
#include "platform/ui/UIGraph.h"
#include "platform/ui/UIList.h"
#include "platform/ui/UILoader.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISlider.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UITextInput.h"
#include "platform/ui/UITransition.h"
#include "platform/ui_qt/UIObjectImpl.h"
#include "platform/ui_qt/UITransitionImpl.h"
#include "platform/ui_qt/UiQml.h"

UIComponent::UIComponent(std::unique_ptr<Impl> impl, UIKind kind, bool owns)
    : UIObject(std::move(impl), kind), owns_(owns) {}

// The wrappers go before the item they were made from. With owns_ false the item itself is left
// alone, and after Dispose there is nothing left to release.
UIComponent::~UIComponent() {
    transitions_.clear();
    controllers_.clear();
    children_.clear();
    stale_.clear();
    if (owns_) ReleaseItem();
}

UIObject* UIComponent::wrapperFor(void* key) {
    auto* item = static_cast<QQuickItem*>(key);
    auto found = children_.find(key);
    // A new item may reuse the address of a deleted one: its old wrapper is stale then.
    if (found != children_.end() && found->second->impl().item == item) return found->second.get();
    // The stale wrapper stays alive (and invalid) for anyone still holding it.
    if (found != children_.end()) stale_.push_back(std::move(found->second));
    auto wrapper = UiQml::Wrap(item);
    UIObject* raw = wrapper.get();
    // The map holds a smart pointer, so raw stays good when later lookups add entries.
    children_[key] = std::move(wrapper);
    return raw;
}

UIObject* UIComponent::GetChild(const std::string& name) {
    QQuickItem* item = UiQml::FindItem(impl().item, QString::fromStdString(name));
    return item ? wrapperFor(item) : nullptr;
}

UIComponent* UIComponent::GetComponent(const std::string& name) {
    UIObject* child = GetChild(name);
    return child ? child->asCom() : nullptr;
}

UIButton* UIComponent::GetButton(const std::string& name) {
    UIObject* child = GetChild(name);
    return child ? child->asButton() : nullptr;
}

UITextField* UIComponent::GetTextField(const std::string& name) {
    UIObject* child = GetChild(name);
    return child ? child->asTextField() : nullptr;
}

UITextInput* UIComponent::GetTextInput(const std::string& name) {
    UIObject* child = GetChild(name);
    return child ? child->asTextInput() : nullptr;
}

UIGraph* UIComponent::GetGraph(const std::string& name) {
    UIObject* child = GetChild(name);
    return child ? child->asGraph() : nullptr;
}

UILoader* UIComponent::GetLoader(const std::string& name) {
    UIObject* child = GetChild(name);
    return child ? child->asLoader() : nullptr;
}

UIComboBox* UIComponent::GetComboBox(const std::string& name) {
    UIObject* child = GetChild(name);
    return child ? child->asComboBox() : nullptr;
}

UIList* UIComponent::GetList(const std::string& name) {
    UIObject* child = GetChild(name);
    return child ? child->asList() : nullptr;
}

UISlider* UIComponent::GetSlider(const std::string& name) {
    UIObject* child = GetChild(name);
    return child ? child->asSlider() : nullptr;
}

UIColorPicker* UIComponent::GetColorPicker(const std::string& name) {
    UIObject* child = GetChild(name);
    return child ? child->asColorPicker() : nullptr;
}

// A controller is a property of the item and not a QML object of its own. A failed lookup is not
// remembered, so a later call tries again.
UIController* UIComponent::GetController(const std::string& name) {
    if (!impl().item) return nullptr;
    auto found = controllers_.find(name);
    if (found != controllers_.end()) return found->second.get();
    const QVariant value = impl().item->property(name.c_str());
    // A missing property gives an invalid QVariant. canConvert looks at the type and not the
    // content, so a string property passes too.
    if (!value.isValid() || !value.canConvert<int>()) return nullptr;
    auto controller = std::make_unique<UIController>(impl(), name);
    UIController* raw = controller.get();
    controllers_[name] = std::move(controller);
    return raw;
}

UITransition* UIComponent::GetTransition(const std::string& name) {
    // The cache is asked before the item, so a transition fetched earlier is still returned after
    // Dispose; GetController returns null by then.
    auto found = transitions_.find(name);
    if (found != transitions_.end()) return found->second.get();
    QObject* object = UiQml::FindObject(impl().item, QString::fromStdString(name));
    // The name may belong to another kind of QML object, so the kind is checked before wrapping.
    if (!object || UiQml::KindOf(object) != UIKind::Transition) return nullptr;
    auto transition =
        std::make_unique<UITransition>(std::make_unique<UITransition::Impl>(object, impl().item));
    UITransition* raw = transition.get();
    transitions_[name] = std::move(transition);
    return raw;
}

// Copies the root's size once, at the time of the call.
void UIComponent::MakeFullScreen() {
    fullScreen_ = true;
    SetXY(0, 0);
    SetSize(UIRoot::inst().width(), UIRoot::inst().height());
}

bool UIComponent::isDialog() const {
    return impl().item && impl().item->property("uiDialog").toBool();
}

// Created on first use, with the name the component has at that moment.
GameObject* UIComponent::gameObject() {
    if (!gameObject_) gameObject_ = GameObject::Create(name().empty() ? "UIComponent" : name());
    return gameObject_.get();
}

// Works once, since ReleaseItem clears the item and later calls return at the top. Transitions are
// stopped and the root is told while the item is still set. Unlike the destructor, this releases
// the item even when owns_ is false.
void UIComponent::Dispose() {
    if (!impl().item) return;
    for (auto& [name, transition] : transitions_) transition->Stop(false);
    UIRoot::inst().RemoveChild(this);
    // Reads the field directly, because gameObject() would create an object just to destroy it.
    if (GameObject* carrier = gameObject_.get()) Object::Destroy(carrier);
    ReleaseItem();
}

void UIComponent::ReleaseItem() {
    if (!impl().item) return;
    QQuickItem* item = impl().item;
    // Detached and hidden at once, as the item itself lives on until the event loop deletes it.
    item->setParentItem(nullptr);
    item->setVisible(false);
    // Later, so a click handler that disposes its own window returns safely.
    item->deleteLater();
    // Cleared without waiting for the deletion, so the methods that test the item treat it as gone
    // from here on.
    impl().item = nullptr;
}
