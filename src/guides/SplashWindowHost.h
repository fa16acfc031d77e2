#pragma once

#include <memory>
#include <string>

class UIComponent;

// What the menu scene's windows need from the menu scene controller: its window registry. The
// controller (a behaviour on the object named Config::SPLASH) implements it; the windows find it
// there with GetComponent<SplashWindowHost>(). Kept here so the guides do not depend on the shell.
class SplashWindowHost {
public:
    virtual ~SplashWindowHost() = default;

    // The registered window of that name, or null.
    virtual std::shared_ptr<UIComponent> getGComponentByName(const std::string& name) const = 0;
    // Adds the pair unless the name is registered already (the first entry is kept).
    virtual void putGComponent(const std::string& name, std::shared_ptr<UIComponent> window) = 0;
    // Adds the window on top of the UI root; hiding takes it off and keeps it registered.
    virtual void ShowGComponent(const std::shared_ptr<UIComponent>& window) = 0;
    virtual void HideGComponent(const UIComponent* window) = 0;

    // The host of the running menu scene, or null outside it.
    static SplashWindowHost* Find();
};
