#pragma once

#include "library/LibraryWindowLogic.h"

// The menu window "h_Menu": My Skins, feedback and the size conversion, each of which loads the
// editor scene with its scene-switch mark; the close cross closes the window. Every button ignores
// fast clicks. Until the application has its menu scene, the editors' menu button opens this window
// over the editor.
class MenuLogic : public LibraryWindowLogic {
public:
    MenuLogic();
    static const UIContract& Contract();

    void onClose();
    void onMySkin();
    void onFeedBack();
    void onChangeSize();

protected:
    void lookedUp(UIComponent& window) override;

private:
    static void loadEditorWith(int mark);
};
