#pragma once

#include <memory>
#include <string>

#include "library/LibraryWindowHost.h"
#include "platform/texture/Texture2D.h"

class GameObject;
class UIObject;

// What the library's windows of the editor scene need beyond the registry: the three editors, the
// template skins and the display models of the scene. The editor scene's side provides it on the
// object named Config::MAIN_ACTIVITY; the windows find it with GetComponent<LibraryHost>().
class LibraryHost : public LibraryWindowHost {
public:
    // Opening an editor on a skin: the flat editor loads it (the controller's setPlaneTexture2D);
    // the 3D and body-part editors open their window with it as Config::CURRENT_3D_SKIN or
    // Config::CURRENT_3D_PART_SKIN. Config::IS_STEVE_SKIN is the caller's to set first.
    virtual void openFlatEditor(std::shared_ptr<Texture2D> texture) = 0;
    virtual void openThreeDEditor(std::shared_ptr<Texture2D> texture) = 0;
    virtual void openPartEditor(std::shared_ptr<Texture2D> texture) = 0;

    // A built-in template skin ("steve_64", "alex_64", "steve_128", "alex_128"), a new texture.
    virtual std::shared_ptr<Texture2D> loadTemplate(const std::string& name) = 0;

    // The scene's display models: the two of the model choice and the size conversion's. Null
    // where the scene has none.
    virtual GameObject* getSelectSteveModule() const = 0;
    virtual GameObject* getSelectAlexModule() const = 0;
    virtual GameObject* getChangeSizeModule() const = 0;
    // Shows a skin on one of those models (its view's setTextureSkin).
    virtual void showOnModel(GameObject* model, std::shared_ptr<Texture2D> texture) = 0;
    // Moves and scales a display model so it stands in the middle of a window element, seen
    // through the UI.
    virtual void placeModelAt(GameObject* model, const UIObject& element) = 0;
    // The flat editor's main panel, under the windows: hidden while a window shows a display model
    // through itself (the panel would show there too), shown again when no window is open.
    virtual void hideOrShowMainActivity(bool isShow) = 0;

    // The market's upload window over the export window, when the market has one; false while the
    // market is not there.
    virtual bool openUploadWindow() = 0;
};
