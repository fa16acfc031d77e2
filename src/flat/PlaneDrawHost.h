#pragma once

#include <memory>

#include "platform/math/Color.h"

class GameObject;
class Texture2D;

// The small live preview beside the flat layout, as the flat views feed it: every closed stroke,
// undo and redo hands it the painted texture again.
class PlaneDrawPreview {
public:
    virtual ~PlaneDrawPreview() = default;
    virtual void setTextureSkin(const std::shared_ptr<Texture2D>& texture) = 0;
};

// What the flat layer views need from the flat editor's screen. The screen (a behaviour on the
// object named Config::MAIN_ACTIVITY) implements it; the views find it there at start.
class PlaneDrawHost {
public:
    virtual ~PlaneDrawHost() = default;

    // Stores a picked colour in the selected quick-colour slot and makes it both views' paint colour.
    virtual void setQuickColor(const Color& color) = 0;
    // The objects of the two live previews (classic and slim model); their PlaneDrawPreview
    // behaviours are taken at start. Null when the scene has none.
    virtual GameObject* getStevePlaneModuleRefresh() const = 0;
    virtual GameObject* getAlexPlaneModuleRefresh() const = 0;
};
