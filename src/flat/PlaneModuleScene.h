#pragma once

#include <memory>

class Behaviour;
class GameObject;
class PlaneModuleLogic;
class PlaneModuleRefreshLogic;
class Texture2D;

// The flat editor screen's share of its preview models: the two large previews
// "PlaneModule" and "PlaneAlexModule" (the window "h_look") and the two live previews
// "PlayerPlaneRefresh" and "PlayerAlexPlaneRefresh" beside the flat layout, one of each per
// character model, of which the one of Config::IS_STEVE_SKIN is used.
//
// The screen keeps one of these as a member (its address must not change once the large preview
// was asked for), the scene builds it with Build(), and the screen forwards to it:
// - PlaneModuleHost::showHidePlaneModule, setPlaneModuleRotate, resetModuleRotate;
// - every frame, Update(no window open) after the controller's top-window switching;
// - on loading a skin into the flat editor, loadLivePreview(texture); from the face buttons,
//   currentLivePreview()->refreshRotate(side).
class PlaneModuleScene {
public:
    // Seconds between asking for the large preview and showing it.
    static constexpr float kShowPreviewDelay = 0.6f;
    // The live preview's model units (one unit is the character's height) to world units.
    static constexpr float kLivePreviewScale = 3.2f;

    GameObject* PlaneModule = nullptr;
    GameObject* PlaneAlexModule = nullptr;
    GameObject* PlayerPlaneRefresh = nullptr;
    GameObject* PlayerAlexPlaneRefresh = nullptr;

    PlaneModuleLogic* planeSteveModuleLogic = nullptr;
    PlaneModuleLogic* planeAlexModuleLogic = nullptr;
    PlaneModuleRefreshLogic* planeSteveModuleRefreshLogic = nullptr;
    PlaneModuleRefreshLogic* planeAlexModuleRefreshLogic = nullptr;
    // The texture waiting to be shown on the large preview.
    std::shared_ptr<Texture2D> showPreviewTexture2D;

    // Builds the four previews in the active scene, each model under a parent object of its own
    // ("PlaneModuleParent", ...), all four inactive, with their behaviours. The "plane" materials
    // must be registered (ModelMaterialRegistry::RegisterAll).
    static PlaneModuleScene Build();
    // Takes the behaviours from the four objects (for objects made elsewhere).
    void lookUpBehaviours();

    // The previews of the current character model.
    PlaneModuleLogic* currentModule() const;
    PlaneModuleRefreshLogic* currentLivePreview() const;

    // Shows the current large preview with the texture kShowPreviewDelay later (a delayed call on
    // `scheduler`, the screen), or hides both at once. Hiding also drops a showing still
    // waiting, so a window closed within the delay leaves no model behind.
    void showHidePlaneModule(Behaviour& scheduler, bool isShow, std::shared_ptr<Texture2D> texture);
    // Activates the large preview of the current model, deactivates the other and shows the
    // waiting texture on it.
    void showPreviewModule();
    void setPlaneModuleRotate(int rotate);
    // The local rotation of both large previews' parents := (0, 0, 0).
    void resetModuleRotate();

    // The live preview of the current model gets the skin, turns to its front and shows the part.
    void loadLivePreview(const std::shared_ptr<Texture2D>& texture);
    // The frame rule: with no window open the live preview of the current model is active and the
    // other inactive; with a window open both are inactive.
    void Update(bool noWindowOpen);
};
