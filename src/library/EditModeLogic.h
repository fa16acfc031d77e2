#pragma once

#include <memory>

#include "library/LibraryWindowLogic.h"
#include "platform/texture/Texture2D.h"

// The edit-mode window "h_Select_Template1": opens the skin it was given, on the model it was given,
// in the 3D, flat or body-part editor (every window off the screen first). The 3D button takes
// every click; the others ignore fast ones.
class EditModeLogic : public LibraryWindowLogic {
public:
    EditModeLogic();
    static const UIContract& Contract();

    std::shared_ptr<Texture2D> mTexture2D;
    bool isSteveSkin = true;

    void setEditTexture2D(std::shared_ptr<Texture2D> texture2D, bool isSteve);

    void onEdit3D();
    void onEditPlane();
    void onEditPart();
    void onClose();

protected:
    void lookedUp(UIComponent& window) override;

private:
    // Sets the model, takes every window off and returns the host, or null without a skin.
    LibraryHost* prepareEditor();
};
