#pragma once

#include <memory>
#include <string>

class GameObject;
class Texture2D;
class UIComponent;

// What the preview models and their windows ("h_look", "h_HideShowBodyParts_Flat") need from the
// flat editor's screen. The screen (a behaviour on the object named Config::MAIN_ACTIVITY)
// implements it; they find it there with GetComponent<PlaneModuleHost>(). PlaneModuleScene holds
// the screen's share of the work, so an implementation mostly forwards to it.
class PlaneModuleHost {
public:
    virtual ~PlaneModuleHost() = default;

    // The registered window of that name, or null; taking a window off the UI root.
    virtual std::shared_ptr<UIComponent> getGComponentByName(const std::string& name) const = 0;
    virtual void HideGComponent(const UIComponent* window) = 0;

    // The large preview: shown with the texture 0.6 s later, or both hidden at once.
    virtual void showHidePlaneModule(bool isShow, std::shared_ptr<Texture2D> texture) = 0;
    // Turns the current large preview to a side (PlaneModuleLogic::ROTATE_...).
    virtual void setPlaneModuleRotate(int rotate) = 0;
    // Puts the parents of both large previews back to the rotation (0, 0, 0).
    virtual void resetModuleRotate() = 0;

    // Shows the face of Config::CURRENT_SHOW_PLANE_PART named by the selected face button on the
    // flat layout.
    virtual void RefreshPlane() = 0;

    // The objects of the two live previews (classic and slim model); null when the scene has none.
    virtual GameObject* getStevePlaneModuleRefresh() const = 0;
    virtual GameObject* getAlexPlaneModuleRefresh() const = 0;
    // The body-part models of both characters, whose views are PlanePartModuleViews; null when the
    // scene has none.
    virtual GameObject* getStevePartModule() const = 0;
    virtual GameObject* getAlexPartModule() const = 0;
};
