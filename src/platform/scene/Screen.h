#pragma once

// The size of the window's drawing area in pixels, set by the window whenever it changes.
// A camera covers the part of it its viewport names. Starts at the design resolution 720 x 1280.
class Screen {
public:
    static int width();
    static int height();
    // Sizes below one pixel are taken as one pixel.
    static void SetSize(int width, int height);
};
