#pragma once

#include <memory>

class GameObject;
class Texture2D;

// What the body-part editor window needs from the editor scene controller beyond ThreeDScreenHost.
// The controller implements it on the object named Config::MAIN_ACTIVITY (it already has the two
// getters); a scene whose controller does not implement it yet is served from the models that
// PartModuleBuilder placed in the scene, and the part chooser and the preview open by name only.
class PartModuleHost {
public:
    virtual ~PartModuleHost() = default;
    virtual GameObject* getStevePartModule() const = 0;
    virtual GameObject* getAlexPartModule() const = 0;
    // Opens the flat editor's part chooser (Config::MODULE_PARTS_PLANE) told that the body-part
    // editor opened it, so that its OK shows the chosen part on the current body-part view.
    virtual void openPartChooser() = 0;
    // After 0.6 s the preview model of the current character shows `texture` (isShow true), or the
    // preview model is hidden.
    virtual void showHidePlaneModule(bool isShow, std::shared_ptr<Texture2D> texture) = 0;
};
