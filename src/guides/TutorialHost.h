#pragma once

#include <memory>
#include <string>

class UIComponent;

// What the tutorial windows need from the editor scene controller: its second registry, the one
// for the tutorial and rating windows, and the UI root. The controller (a behaviour on the object
// named Config::MAIN_ACTIVITY) implements it; the windows find it with GetComponent<TutorialHost>().
class TutorialHost {
public:
    virtual ~TutorialHost() = default;

    virtual std::shared_ptr<UIComponent> getGuideGComponent(const std::string& name) const = 0;
    virtual void putGuideGComponent(const std::string& name, std::shared_ptr<UIComponent> window) = 0;
    virtual void removeGuideGComponent(const std::string& name) = 0;
    virtual void ShowGComponent(const std::shared_ptr<UIComponent>& window) = 0;
    virtual void HideGComponent(const UIComponent* window) = 0;

    // The host of the running editor scene, or null outside it.
    static TutorialHost* Find();
};
