#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/UIComponent.h"
#include "platform/ui/UIContract.h"

class UIButton;
class UIColorPicker;
class UIController;
class UIGraph;
class UISlider;
class UITextField;
class UITextInput;
class UITransition;

// How a control held in a field of type T* is found in a window, and the kind a contract names.
template <class T>
struct UIControlLookup;

template <>
struct UIControlLookup<UIObject> {
    static constexpr UIKind kind = UIKind::Component;
    static UIObject* Find(UIComponent& window, const std::string& name) { return window.GetChild(name); }
};
template <>
struct UIControlLookup<UIButton> {
    static constexpr UIKind kind = UIKind::Button;
    static UIButton* Find(UIComponent& window, const std::string& name) { return window.GetButton(name); }
};
template <>
struct UIControlLookup<UIGraph> {
    static constexpr UIKind kind = UIKind::Graph;
    static UIGraph* Find(UIComponent& window, const std::string& name) { return window.GetGraph(name); }
};
template <>
struct UIControlLookup<UITextField> {
    static constexpr UIKind kind = UIKind::Text;
    static UITextField* Find(UIComponent& window, const std::string& name) {
        return window.GetTextField(name);
    }
};
template <>
struct UIControlLookup<UITextInput> {
    static constexpr UIKind kind = UIKind::Input;
    static UITextInput* Find(UIComponent& window, const std::string& name) {
        return window.GetTextInput(name);
    }
};
template <>
struct UIControlLookup<UISlider> {
    static constexpr UIKind kind = UIKind::Slider;
    static UISlider* Find(UIComponent& window, const std::string& name) { return window.GetSlider(name); }
};
template <>
struct UIControlLookup<UIColorPicker> {
    static constexpr UIKind kind = UIKind::ColorPicker;
    static UIColorPicker* Find(UIComponent& window, const std::string& name) {
        return window.GetColorPicker(name);
    }
};
template <>
struct UIControlLookup<UIController> {
    static constexpr UIKind kind = UIKind::Controller;
    static UIController* Find(UIComponent& window, const std::string& name) {
        return window.GetController(name);
    }
};
template <>
struct UIControlLookup<UITransition> {
    static constexpr UIKind kind = UIKind::Transition;
    static UITransition* Find(UIComponent& window, const std::string& name) {
        return window.GetTransition(name);
    }
};

// The controls one behaviour takes from its window: each row names a control and the field of
// `Owner` that receives it (the field's type gives the kind). Bind() fills the fields from a
// window and AddTo() lists the same rows in a contract, so every control a behaviour binds
// through its table is one its contract names, and a renamed control fails the contract test.
template <class Owner>
class UIBindingTable {
public:
    template <class T>
    UIBindingTable& Add(std::string name, T* Owner::*field) {
        rows_.push_back({name, UIControlLookup<T>::kind, [field, name](Owner& owner, UIComponent& window) {
                             owner.*field = UIControlLookup<T>::Find(window, name);
                         }});
        return *this;
    }

    // A slot of an array field (numbered controls such as "BtnColor1", "BtnColor2", ...).
    template <class T, std::size_t N>
    UIBindingTable& Add(std::string name, std::array<T*, N> Owner::*field, std::size_t index) {
        rows_.push_back(
            {name, UIControlLookup<T>::kind, [field, index, name](Owner& owner, UIComponent& window) {
                 (owner.*field).at(index) = UIControlLookup<T>::Find(window, name);
             }});
        return *this;
    }

    // Fills every field from the window (null where the window lacks the control).
    void Bind(Owner& owner, UIComponent& window) const {
        for (const Row& row : rows_) row.bind(owner, window);
    }

    // Appends every row to the contract, in table order.
    void AddTo(UIContract& contract) const {
        for (const Row& row : rows_) contract.controls.push_back({row.name, row.kind});
    }

    std::size_t size() const { return rows_.size(); }

private:
    struct Row {
        std::string name;
        UIKind kind;
        std::function<void(Owner&, UIComponent&)> bind;
    };
    std::vector<Row> rows_;
};
