#pragma once

#include <string>

#include "library/LibraryWindowLogic.h"

class UITextInput;

// The save-to-My-Skins window "h_SavetoMySkins": asks for a name and saves Config::EXPORT_EDIT_SKIN
// (its model from Config::IS_STEVE_SKIN) as "<name>.png" in the data folder with a My Skins row.
// A name that is empty, cannot be a file name or is taken (also in another case) is refused with
// its toast and the window stays. Enter in the name field is OK.
class EditSkinNameLogic : public LibraryWindowLogic {
public:
    EditSkinNameLogic();
    static const UIContract& Contract();

    UITextInput* editName = nullptr;

    void onOk();
    void onCancel();

    // The file a skin of that name is saved to.
    static std::string SkinPath(const std::string& name);

protected:
    void lookedUp(UIComponent& window) override;

private:
    void save(const std::string& name);
};
