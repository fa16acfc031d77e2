#pragma once

#include <memory>
#include <string>

class UIComponent;

// A scene controller's window registry and loading overlay, as the windows that belong to the market
// reach them in the scene they live in: the editor's controller (on the object named "MainActivity")
// and the market's (on "SkinMarketActivity") implement it; a window finds it with Current().
class SceneWindowHost {
public:
    virtual ~SceneWindowHost() = default;

    // The registered window of that name, or null.
    virtual std::shared_ptr<UIComponent> getGComponentByName(const std::string& name) const = 0;
    // The registered window, or one made now from the package (full screen at (0, 0), the scene's
    // behaviour of the window attached, named and registered), shown on top; null when the package
    // has no window of that name.
    virtual std::shared_ptr<UIComponent> openWindowByName(const std::string& name) = 0;
    virtual void ShowGComponent(const std::shared_ptr<UIComponent>& window) = 0;
    virtual void HideGComponent(const UIComponent* window) = 0;
    // The loading overlay on top: its loading look (true) or its uploading look (false).
    virtual void showLoading(bool isLoading) = 0;
    virtual void hideLoading() = 0;

    // The controller of the running scene: the market's when there is one, else the editor's; null
    // when neither exists.
    static SceneWindowHost* Current();
};
