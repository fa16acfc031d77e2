#pragma once

#include <string>

#include "library/LibraryWindowLogic.h"

// The new-character window "h_NewCharacter": a template of the classic or the slim model (on to the
// template window), or a picture imported from the gallery or from the game's skin file (on to the
// model choice). Imports need the storage permission; a picture that is no 64 x 64 or 128 x 128
// skin is refused on its PNG header, before it is decoded.
class NewCharacterLogic : public LibraryWindowLogic {
public:
    static constexpr int GET_SKIN_FROM_GALLERY = 10001;
    static constexpr int GET_SKIN_FROM_MC = 10002;

    NewCharacterLogic();
    static const UIContract& Contract();

    // What the pending permission request is for.
    int GetSkinFrom = 0;

    void onClose();
    void onSteve();
    void onAlex();
    void onFromAlbum();
    void onFromMc();

    // The picture the gallery picked after "openGallery".
    void getAndroidPhoto(const std::string& url);
    // Imports the game's skin file.
    void readGameSkin();

    // The gallery-import way for a picture handed to the editor scene from outside (the gallery's
    // answer, a file dropped on the window), whether this window is open or not.
    static void ImportPhoto(LibraryWindowHost& host, const std::string& url);

protected:
    void lookedUp(UIComponent& window) override;

private:
    void openTemplates(bool isSteve);
    void requestPermission(int from);
    void onPermissionGranted();
    void importSkin(const std::string& path);
};
