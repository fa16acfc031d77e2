#pragma once

#include <memory>
#include <string>

class GameObject;
class MainModuleLogic;
class UIComponent;

// What the editor screens (the flat one and the 3D ones) and their windows need from the editor
// scene controller: its window registry, the scene objects they switch and the operations that
// belong to the scene. The controller (a behaviour on the object named Config::MAIN_ACTIVITY)
// implements it; the screens find it there with GetComponent<ThreeDScreenHost>(). Kept here so the
// screens do not depend on the shell.
class ThreeDScreenHost {
public:
    virtual ~ThreeDScreenHost() = default;

    // The registered window of that name, or null.
    virtual std::shared_ptr<UIComponent> getGComponentByName(const std::string& name) const = 0;
    // Opens a window by name: the registered one, or a new one made from the package (full screen at
    // (0, 0), its behaviour attached, named and registered), shown on top. Null when the package
    // has no window of that name.
    virtual std::shared_ptr<UIComponent> openWindowByName(const std::string& name) = 0;
    virtual void ShowGComponent(const std::shared_ptr<UIComponent>& window) = 0;
    virtual void HideGComponent(const UIComponent* window) = 0;
    virtual void HideAll() = 0;

    // The flat editor's main panel.
    virtual void hideOrShowMainActivity(bool isShow) = 0;

    virtual GameObject* getMainSteveModule() const = 0;
    virtual GameObject* getMainAlexModule() const = 0;
    virtual MainModuleLogic* getMainSteveModuleLogic() const = 0;
    virtual MainModuleLogic* getMainAlexModuleLogic() const = 0;
    virtual GameObject* getColorPanel() const = 0;
    virtual GameObject* getMaskDraw() const = 0;
    virtual GameObject* getMaskMosaicDraw() const = 0;
    virtual GameObject* getMaskClear() const = 0;

    // The export windows with and without access to the game's skin folder.
    virtual void ExportSkinWithMc() = 0;
    virtual void ExportSkinNoMc() = 0;
    // Applies the part visibility flags to the current whole model.
    virtual void modulePartShowOrHide() = 0;
};
