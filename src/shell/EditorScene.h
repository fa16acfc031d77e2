#pragma once

#include <string>
#include <vector>

#include "platform/ui/UIContract.h"

class MainControlLogic;

// The editor scene "SkinEdit": its objects built in code. Register() makes it loadable by name;
// the app registers it once at start-up (with the folder of the template PNGs, and the colour sound
// through EditorSound::SetPlayer) and loads it with SceneManager::LoadScene("SkinEdit"), after
// setting Config::SCENES_SWITCH_MARK to say which screen to open.
//
// Objects: the main camera (tagged "MainCamera"); the controller object "MainActivity" with
// MainControlLogic, the background writer of the editing file EditingFileSaver and the flat
// editor's screen FlatEditorScreen (its main panel "h_Index" holds
// the flat layout, its preview models and the masks over the panel's edges); the classic and slim
// whole models "MainModule" and "MainAlexModule" with their MainModuleLogic views, each under a
// parent object for pitch and position; the body-part models "StevePartModule" and
// "AlexPartModule"; the flat layout "PlaneAnchor" > "PlaneRoot" with its two layers and frames; the
// large and live preview models; the display models of the model choice "SelectSteveModule",
// "SelectAlexModule" and of the size conversion "ChangeSizeModule" (hidden); the masks "MaskTop", "MaskLeft",
// "MaskRight", "MaskBottom" and the tool marks "MaskDraw", "MaskMosaicDraw", "MaskClear"; the colour panel
// "ColorPanel" (inactive) with its selector child "ColorSelector" carrying ColorSelectorLogic; the gesture
// recogniser "GestureControl".
class EditorScene {
public:
    EditorScene() = delete;

    static constexpr const char* kColorPanel = "ColorPanel";
    static constexpr const char* kColorSelector = "ColorSelector";
    static constexpr const char* kGestureControl = "GestureControl";

    // Registers the scene with the SceneManager; the template skins are looked up in
    // `templateFolders` first (the painted templates serve when none has them).
    static void Register(std::vector<std::string> templateFolders = {});
    // The contracts of every behaviour of the scene that binds controls: its screens and the
    // behaviours its windows get by name. Register() registers each with UIContracts once.
    static std::vector<const UIContract*> Contracts();
    static void RegisterContracts();
    // Builds the scene's objects in the active scene (what a load of "SkinEdit" runs).
    static MainControlLogic* Build();
    // Back from the scene preview. A screen that took every window off before it left (the 3D and
    // body-part editors, having set the scene-switch mark and their skin) comes back by loading the
    // editor scene anew, as on return from the game; a screen that stayed up (the flat editor) is
    // left as it is (its main panel is no window of the root, so the mark tells them apart).
    // Returns whether the scene is loaded again.
    static bool ReturnFromScenePreview();
};
