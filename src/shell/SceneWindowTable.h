#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "common/Config.h"

class GameObject;
class UIComponent;

// The windows one scene controller made, by name (the controller keeps the map under its own
// name). A missing window is made from the UI package, full screen, named, and given the behaviour
// its row of the window table names for the scene; the scene's end disposes of every one, so no
// window stays on the UI root taking clicks for behaviours that are gone. It also holds the
// scene's loading overlay.
class SceneWindowTable {
public:
    using Windows = std::map<std::string, std::shared_ptr<UIComponent>, std::less<>>;
    // Adds the named behaviour to a window's object; false when the scene knows no such class.
    using AttachBehaviour = bool (*)(std::string_view logicName, GameObject& carrier);

    SceneWindowTable(Windows& windows, SceneKind scene, AttachBehaviour attach, const char* packagePath,
                     const char* packageName);

    std::shared_ptr<UIComponent> find(std::string_view name) const;
    // Keeps the first window of a name.
    void put(const std::string& name, std::shared_ptr<UIComponent> window);
    void remove(std::string_view name);
    // The window of that name, made and kept when there is none yet; null when the package has no
    // such window (a warning in the log).
    std::shared_ptr<UIComponent> create(const std::string& name);
    void loadPackage() const;
    // Disposes of every window and forgets them.
    void disposeAll();

    // The loading overlay "h_load", made once the package has it; shown with "Loading" or
    // "Uploading", hidden by taking it off the UI root.
    void makeLoading();
    void showLoading(bool isLoading);
    void hideLoading();

    static void Show(const std::shared_ptr<UIComponent>& window);
    static void Hide(const UIComponent* window);
    static void HideAll();

private:
    Windows& windows_;
    SceneKind scene_;
    AttachBehaviour attach_;
    const char* packagePath_;
    const char* packageName_;
    std::shared_ptr<UIComponent> loading_;
};
