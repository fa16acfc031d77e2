#pragma once

// Toolkit-wide switches.
class UIConfig {
public:
    // Buttons play the click sound when they are clicked. Off at start; the settings turn it on.
    static bool buttonSound();
    static void SetButtonSound(bool on);
    // Volume 0..1 of the click sound.
    static float buttonSoundVolume();
    static void SetButtonSoundVolume(float volume);
    // Number of click sounds started so far (what a click would have played, even on a machine
    // without an audio device).
    static int clicksPlayed();
};
