#pragma once

#include <memory>
#include <string>

#include "guides/SplashWindowHost.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/UIComponent.h"

// Windows made from the UI package by name, as every scene controller makes them: full screen at
// (0, 0), the behaviour attached to the window's carrier object, the component given the name.
class GuideWindows {
public:
    GuideWindows() = delete;

    // The package's name for the windows ("Quillmar").
    static const char* PackageName();

    // A new window with `Logic` attached, not yet registered or shown; null when the package has
    // no window of that name.
    template <class Logic>
    static std::shared_ptr<UIComponent> Create(const std::string& name) {
        auto window = CreateBare(name);
        if (!window) return nullptr;
        window->gameObject()->AddComponent<Logic>();
        window->SetName(name);
        return window;
    }

    // The menu scene's window of that name, made and registered on first use, then shown on top.
    template <class Logic>
    static std::shared_ptr<UIComponent> Open(SplashWindowHost& host, const std::string& name) {
        auto window = host.getGComponentByName(name);
        if (!window) {
            window = Create<Logic>(name);
            if (!window) return nullptr;
            host.putGComponent(name, window);
        }
        host.ShowGComponent(window);
        return window;
    }

    // True while the window is on the UI root and visible.
    static bool Showing(const UIComponent* window);

private:
    static std::shared_ptr<UIComponent> CreateBare(const std::string& name);
};
