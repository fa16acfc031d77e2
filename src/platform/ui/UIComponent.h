#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/runtime/ObjectRef.h"
#include "platform/ui/UIObject.h"

class GameObject;
class UIController;
class UITransition;

// A component: a window made from the package, a nested group of a window or a list item.
// Children are found by name anywhere below it (the QML objectName); the wrappers it hands out
// are owned by it and stay valid as long as it lives.
class UIComponent : public UIObject {
public:
    ~UIComponent() override;

    // The first element of that name below this component (breadth-first, not inside lists),
    // or null.
    UIObject* GetChild(const std::string& name);
    // Typed look-ups: null when the name is missing or names an element of another kind.
    UIComponent* GetComponent(const std::string& name);
    UIButton* GetButton(const std::string& name);
    UITextField* GetTextField(const std::string& name);
    UITextInput* GetTextInput(const std::string& name);
    UIGraph* GetGraph(const std::string& name);
    UILoader* GetLoader(const std::string& name);
    UIComboBox* GetComboBox(const std::string& name);
    UIList* GetList(const std::string& name);
    UISlider* GetSlider(const std::string& name);
    UIColorPicker* GetColorPicker(const std::string& name);
    // A controller is an int property of that name on this component's root item.
    UIController* GetController(const std::string& name);
    // A transition is a UiTransition object of that objectName inside this component.
    UITransition* GetTransition(const std::string& name);

    // Size of the UI root at position (0, 0). The window keeps that size: it is sized to the root
    // again whenever it comes onto the stage, so a window made before a resize opens whole after it.
    void MakeFullScreen();
    bool fullScreen() const { return fullScreen_; }
    // A dialog window (its root declares `uiDialog: true`, as every CardDialog does): a card over
    // a dimmed backdrop, under which the screen it opened from stays drawn.
    bool isDialog() const;

    // The runtime object that carries this window's behaviours, made on first use and named
    // like the component: window->gameObject()->AddComponent<SomeLogic>().
    GameObject* gameObject();

    // Takes the window off the UI root, destroys its runtime object and deletes the QML item;
    // every wrapper of this component turns invalid.
    void Dispose();
    bool isDisposed() const { return !isValid(); }

    // For the toolkit: a wrapper around a QML item; `owns` deletes the item with the wrapper.
    UIComponent(std::unique_ptr<Impl> impl, UIKind kind, bool owns);

private:
    UIObject* wrapperFor(void* item);
    void ReleaseItem();

    bool owns_;
    bool fullScreen_ = false;
    std::unordered_map<void*, std::unique_ptr<UIObject>> children_;
    std::vector<std::unique_ptr<UIObject>> stale_;
    std::unordered_map<std::string, std::unique_ptr<UIController>> controllers_;
    std::unordered_map<std::string, std::unique_ptr<UITransition>> transitions_;
    ObjectRef<GameObject> gameObject_;
};
