#pragma once

#include <memory>
#include <string>

class DataService;
class UIComponent;

// What the library's windows need from the scene controller they live in: its window registry and
// its local database. The editor's and the market's controllers (behaviours on the objects named
// Config::MAIN_ACTIVITY and Config::SKIN_MARKET_ACTIVITY) implement it; the windows find it there
// with GetComponent<LibraryWindowHost>().
class LibraryWindowHost {
public:
    virtual ~LibraryWindowHost() = default;

    // The registered window of that name, or null.
    virtual std::shared_ptr<UIComponent> getGComponentByName(const std::string& name) const = 0;
    // The registered window, or one made now from the package (full screen at (0, 0), its behaviour
    // attached, named, registered) but not shown; null when the package has no such window.
    virtual std::shared_ptr<UIComponent> createWindowByName(const std::string& name) = 0;
    // The same, shown on top.
    virtual std::shared_ptr<UIComponent> openWindowByName(const std::string& name) = 0;
    virtual void ShowGComponent(const std::shared_ptr<UIComponent>& window) = 0;
    virtual void HideGComponent(const UIComponent* window) = 0;
    // Takes every window off the screen.
    virtual void HideAll() = 0;
    // The scene's local database, or null when it could not be opened.
    virtual DataService* GetDataService() const = 0;
};
