#pragma once

#include <string>
#include <vector>

#include "platform/texture/Texture2D.h"

// The game's two skin folders (the settings Config::PE_MC_SKIN_DIR and PE_MC_SKIN_NEW_DIR) and the
// skin file "custom.png" in each.
class GameSkinFolders {
public:
    GameSkinFolders() = delete;

    // The device version from which the game's folders are out of reach.
    static constexpr int kScopedStorageSdk = 30;

    // Whether the export offers the game: a game folder exists and the device is older than 30.
    static bool OffersGame(bool oldFolderExists, bool newFolderExists, int sdkVersion);
    static bool OffersGame();
    // Whether the game's skin can be imported: its file in the old folder exists and the device is
    // older than 30.
    static bool CanReadGameSkin();

    // Writes the skin as "custom.png" into each game folder that exists, each through the atomic
    // writer, and returns the files written. Throws FileWriteError naming the file and the reason
    // (then that file is as it was), or ConfigString::NO_GAME_FOLDER when neither folder exists.
    static std::vector<std::string> Write(const Texture2D& skin);
};
