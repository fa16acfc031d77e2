#pragma once

#include <memory>

class GameObject;
class Texture2D;

// What the body-part editor window needs from the editor scene controller beyond ThreeDScreenHost:
// the two body-part model roots and the preview of the whole skin. The controller implements it on
// the object named Config::MAIN_ACTIVITY; a scene whose controller does not yet implement it is
// served from the models PartModuleBuilder placed in the scene, without the preview.
class PartModuleHost {
public:
    virtual ~PartModuleHost() = default;
    virtual GameObject* getStevePartModule() const = 0;
    virtual GameObject* getAlexPartModule() const = 0;
    // After 0.6 s the preview model of the current character shows `texture` (isShow true), or the
    // preview model is hidden.
    virtual void showHidePlaneModule(bool isShow, std::shared_ptr<Texture2D> texture) = 0;
};
