#pragma once

#include "library/LibraryWindowLogic.h"

// What the two export windows share: they export Config::EXPORT_EDIT_SKIN (set by the editor
// screen that opened them) into the game, to the gallery, into My Skins or to the market, or share
// the application. Writing into the game or the gallery needs the storage permission; when it is
// missing the window asks for it and remembers in SaveSkinTo what the answer is for.
class ExportWindowLogic : public LibraryWindowLogic {
public:
    static constexpr int SaveSkinToMcLabel = 10002;
    static constexpr int SaveSkinToGalleryLabel = 20002;

    int SaveSkinTo = 0;

    void onClose();
    void onToMc();
    void onToAlbum();
    void onToMySkin();
    void onToSkinMarket();
    void onShareSkin();
    void onMcTips();
    void onGalleryTips();

    // Writes the skin as "custom.png" into each game folder there is, says so, shows the game help
    // after the first success, and closes; a failed write says why and keeps the window open.
    void saveSkinToMC();
    // Hands the skin as an RGBA PNG to the gallery (which says how it went) and closes.
    void saveSkinToGallery();

protected:
    using LibraryWindowLogic::LibraryWindowLogic;

    // What a granted permission does: what SaveSkinTo names.
    virtual void onPermissionGranted();
    void requestPermission(int saveTo);
};
