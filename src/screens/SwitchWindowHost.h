#pragma once

#include <memory>

class Texture2D;

// What the switch buttons of the editor screens need from the editor scene controller: the switch
// window opened over the screen with the skin being edited and the screen it comes from. The
// controller implements it beside ThreeDScreenHost; without it the button only opens the window.
class SwitchWindowHost {
public:
    enum class From { Flat, ThreeD, Part };
    virtual ~SwitchWindowHost() = default;
    // Writes the skin to the editing file, then opens the switch window on it.
    virtual void openSwitchWindow(std::shared_ptr<Texture2D> texture, From from) = 0;
};
