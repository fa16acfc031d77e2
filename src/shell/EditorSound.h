#pragma once

#include <functional>

// The editor scene's colour sound. The scene code is free of any audio library, so the app hands
// in the function that plays the clip (the toolkit's click on the desktop); without one nothing is
// heard. Every request is counted, heard or not.
class EditorSound {
public:
    EditorSound() = delete;

    static void SetPlayer(std::function<void()> player);
    static void Play();
    static int playCount();
};
