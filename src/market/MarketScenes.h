#pragma once

// The scene loads of the market's windows.
class MarketScenes {
public:
    MarketScenes() = delete;

    // The menu scene "Splash"; while the build has none, the editor scene on the flat editor (the
    // scene-switch mark OPEN_SPLASH).
    static void LoadMenu();
    // The way back from the market: the menu when the scene-switch mark is OPEN_SPLASH, else the
    // editor scene, which opens the screen the mark names.
    static void LeaveMarket();
    // The editor scene with the mark given (the skin to open is handed over by the caller).
    static void LoadEditor(int mark);
};
