#pragma once

#include <memory>
#include <string>

class UIComponent;

// The editor scene controller's second registry, for the windows that live outside the usual one
// (the tutorial page and the rating window); the controller on the object named "MainActivity"
// implements it.
class GuideWindowHost {
public:
    virtual ~GuideWindowHost() = default;

    virtual std::shared_ptr<UIComponent> getGuideGComponent(const std::string& name) const = 0;
    virtual void putGuideGComponent(const std::string& name, std::shared_ptr<UIComponent> window) = 0;
    virtual void removeGuideGComponent(const std::string& name) = 0;
};
