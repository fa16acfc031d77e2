#pragma once

#include <memory>

class Texture2D;

// The flat editor as the switch window opens it on a skin. The flat editor's screen (a behaviour
// on the object named Config::MAIN_ACTIVITY) implements it.
class PlaneEditor {
public:
    virtual ~PlaneEditor() = default;
    virtual void setPlaneTexture2D(std::shared_ptr<Texture2D> texture) = 0;
};
