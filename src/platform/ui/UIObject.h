#pragma once

#include <any>
#include <memory>
#include <string>

#include "platform/ui/UIKind.h"

class UIButton;
class UIColorPicker;
class UIComboBox;
class UIComponent;
class UIGraph;
class UIList;
class UILoader;
class UISlider;
class UITextField;
class UITextInput;

// One named element of a window, seen from C++ without Qt. Positions and sizes are design pixels
// (720 x 1280 design size), y down, relative to the parent element. Every call on an element
// whose QML item is gone does nothing and reads as zero / empty.
class UIObject {
public:
    struct Impl;  // the QML side, private to the toolkit

    virtual ~UIObject();
    UIObject(const UIObject&) = delete;
    UIObject& operator=(const UIObject&) = delete;

    UIKind kind() const { return kind_; }
    // False once the QML item is gone (window disposed, list item scrolled away).
    bool isValid() const;

    std::string name() const;
    void SetName(const std::string& name);

    bool visible() const;
    void SetVisible(bool visible);
    // Enabled controls take clicks; a disabled one shows at 40 % opacity and ignores them.
    bool enabled() const;
    void SetEnabled(bool enabled);
    // Greyed: shown dimmed but still clickable.
    bool grayed() const;
    void SetGrayed(bool grayed);

    float x() const;
    float y() const;
    float width() const;
    float height() const;
    void SetXY(float x, float y);
    void SetSize(float width, float height);
    // Position and size in the coordinates of the UI root (design pixels).
    float rootX() const;
    float rootY() const;

    // A free slot for the behaviour's own data (a list item's record, say).
    std::any data;

    UIComponent* asCom();
    UIButton* asButton();
    UITextField* asTextField();
    UITextInput* asTextInput();
    UIGraph* asGraph();
    UILoader* asLoader();
    UIComboBox* asComboBox();
    UIList* asList();
    UISlider* asSlider();
    UIColorPicker* asColorPicker();

    Impl& impl() const { return *impl_; }

protected:
    UIObject(std::unique_ptr<Impl> impl, UIKind kind);

private:
    std::unique_ptr<Impl> impl_;
    UIKind kind_;
};
