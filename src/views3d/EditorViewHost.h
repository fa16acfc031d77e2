#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/math/Color.h"

class MainModuleLogic;

// The body-part model view as the gesture recogniser paints it. The body-part editor's view
// implements it; the editor scene controller names the current one.
class PartModulePainter {
public:
    virtual ~PartModulePainter() = default;
    virtual void DrawModulePart(bool isTap) = 0;
    virtual void onEndLonePressed() = 0;
};

// A window behaviour that takes a colour picked on a model into its selected quick-colour slot
// (the 3D editor window and the body-part editor window).
class QuickColorTarget {
public:
    virtual ~QuickColorTarget() = default;
    virtual void setQuickColor(const Color& color) = 0;
};

// What the model views and the gesture recogniser need from the editor scene controller. The
// controller (a behaviour on the object named Config::MAIN_ACTIVITY) implements it; the views find
// it there with GetComponent<EditorViewHost>().
class EditorViewHost {
public:
    virtual ~EditorViewHost() = default;

    // The name of the top window, the last child of the UI root; nothing when no window is open
    // (the flat editor's main panel is showing).
    virtual std::optional<std::string> topWindowName() const = 0;
    // True when the finger is over a control of the UI layer drawn above the views (the colour
    // selector); such touches never reach the views.
    virtual bool isTouchOverUiLayer(int /*fingerId*/) const { return false; }

    // The whole-model and body-part views of the current character model (Steve or Alex), or null.
    virtual MainModuleLogic* currentMainModuleLogic() = 0;
    virtual PartModulePainter* currentPartModuleDrawLogic() = 0;

    // The flat layout: paint on the layer being painted, close the open strokes of both layers.
    virtual void DrawPlane(bool isTap) = 0;
    virtual void onEndPlaneLongPressed() = 0;

    // Re-apply the grid setting on both whole models, both body-part models, both flat layers.
    virtual void RefreshModuleMesh() = 0;
    virtual void RefreshModuleParteMesh() = 0;
    virtual void RefreshPlaneMesh() = 0;

    // The behaviour of the window registered under that name when it takes picked colours; null
    // when no such window is registered.
    virtual QuickColorTarget* quickColorTarget(std::string_view windowName) = 0;
};
