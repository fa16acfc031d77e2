#pragma once

#include <memory>

#include "platform/runtime/Behaviour.h"
#include "platform/texture/Texture2D.h"
#include "platform/ui/UIContract.h"
#include "screens/PlaneEditor.h"

class ThreeDScreenHost;
class UIButton;
class UIComponent;
class UITransition;

// The switch window "h_switch_template": moves the skin being edited from the editor screen it was
// opened on to another one. Each editor button hides every window and opens its screen with the
// same texture object (the model stays as Config::IS_STEVE_SKIN says); the button of the screen the
// window came from, and the close cross and Cancel, only close the window with the "quit"
// transition and take it off the UI root 0.3 s later. All its buttons ignore fast clicks.
//
// The editor buttons stay disabled while there is no texture to move, and the flat editor's
// button while the scene has no flat editor to open (no PlaneEditor on the controller object), so a choice
// never leaves the user on an empty screen.
class SwitchEditModeLogic : public MonoBehaviour {
public:
    // Where the window was opened from.
    static constexpr int OPEN_FROM_PLANE = 20001;
    static constexpr int OPEN_FROM_3D = 20002;
    static constexpr int OPEN_FROM_3D_PART = 20003;

    // Seconds between the start of the "quit" transition and taking the window off the UI root.
    static constexpr float kCloseDelay = 0.3f;

    // The flat editor as this window opens it (its screen, on the controller object).
    using PlaneEditor = ::PlaneEditor;

    ThreeDScreenHost* mainControl = nullptr;
    PlaneEditor* planeEditor = nullptr;
    UIComponent* editMode = nullptr;
    UIButton* close = nullptr;
    UIButton* btnCancel = nullptr;
    UIButton* btnEdit3D = nullptr;
    UIButton* btnEditPlane = nullptr;
    UIButton* btnEditPart = nullptr;
    UITransition* closeAnimation = nullptr;
    std::shared_ptr<Texture2D> mTexture2D;
    int OPEN_FROM_TYPE = 0;

    // The controls this behaviour uses in "h_switch_template", by name and kind.
    static const UIContract& Contract();

    // Opens the switch window through the controller's registry (shown on top of the current
    // screen) and hands it the skin being edited and the screen it comes from. A window made
    // before its behaviour was known to the registry gets it here. Null when the package has no
    // such window.
    static SwitchEditModeLogic* Open(ThreeDScreenHost& host, std::shared_ptr<Texture2D> texture2D,
                                     int OpenFrom);

    // The skin being edited and the screen it comes from; the buttons follow.
    void setEditTexture2D(std::shared_ptr<Texture2D> texture2D, int OpenFrom);

    // True when choosing that origin's screen now would open it (not the current one, a texture
    // is there, the screen can be opened).
    bool offers(int openFrom) const;

protected:
    void Awake() override;
    void Start() override;

private:
    void lookUp();
    void bindButtons();
    void refreshButtons();
    bool canOpen(int openFrom) const;
    void choose(int openFrom);
    void openEditor(int openFrom);
    void onClose();
    void playQuitThenClose();
    void hideWindow();
};
