#pragma once

class Splash;

// The menu scene "Splash": the controller object "Splash" with its Splash behaviour, which shows
// the menu panel. Register() makes it loadable by name.
class SplashScene {
public:
    SplashScene() = delete;

    static void Register();
    // Builds the scene's objects in the active scene (what a load of "Splash" runs).
    static Splash* Build();
};
