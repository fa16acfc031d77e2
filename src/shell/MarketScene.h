#pragma once

class SkinMarketControlLogic;

// The market scene "SkinMarket": its objects built in code. Register() makes it loadable by name; the
// app registers it once at start-up and the editor screens load it after setting
// Config::SCENES_SWITCH_MARK to the screen the market's close button goes back to.
//
// Objects: the main camera (tagged "MainCamera"); the controller object "SkinMarketActivity" with
// SkinMarketControlLogic (its main panel "h_SkinStore" is the market list); the two detail models
// "DetailSteveModule" and "DetailAlexModule" with their DetailModuleLogic views, each under a parent
// that places it in the upper part of the screen, where the detail window leaves the scene visible.
class MarketScene {
public:
    MarketScene() = delete;

    static constexpr const char* kSteveModel = "DetailSteveModule";
    static constexpr const char* kAlexModel = "DetailAlexModule";
    // Where the detail models' parents stand in front of the camera.
    static constexpr float kModelHeight = 15.0f;
    static constexpr float kModelDepth = 62.0f;

    static void Register();
    // Builds the scene's objects in the active scene (what a load of "SkinMarket" runs).
    static SkinMarketControlLogic* Build();
};
