/*
 * Decides whether the game's skin folders can be used and writes a skin into those that exist. The
 * decision combines folder checks with the device version, and the overload taking plain values
 * holds the rule apart from the disk and the device. Write looks only at the folders, not at the
 * version, so that question has to be asked separately.
 */
#include "common/GameSkinFolders.h"

#include <filesystem>
#include <system_error>

#include "common/AndroidBridge.h"
#include "common/CommonUtils.h"
#include "common/Config.h"
#include "common/ConfigString.h"
#include "platform/files/FileWriteError.h"

namespace {

bool folderExists(const std::string& path) {
    // The error_code overload reports a failed lookup as false instead of throwing.
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(path, error);
}

bool fileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

bool GameSkinFolders::OffersGame(bool oldFolderExists, bool newFolderExists, int sdkVersion) {
    // One folder is enough; version 29 passes and 30 does not.
    return (oldFolderExists || newFolderExists) && sdkVersion < kScopedStorageSdk;
}

bool GameSkinFolders::OffersGame() {
    return OffersGame(folderExists(Config::PE_MC_SKIN_DIR), folderExists(Config::PE_MC_SKIN_NEW_DIR),
                      AndroidBridge::SdkVersion());
}

bool GameSkinFolders::CanReadGameSkin() {
    return !Config::PE_MC_SKIN_DIR.empty() && fileExists(Config::PE_MC_SKIN_PATH()) &&
           AndroidBridge::SdkVersion() < kScopedStorageSdk;
}

std::vector<std::string> GameSkinFolders::Write(const Texture2D& skin) {
    std::vector<std::string> written;
    const std::pair<std::string, std::string> targets[] = {
        {Config::PE_MC_SKIN_DIR, Config::PE_MC_SKIN_PATH()},
        {Config::PE_MC_SKIN_NEW_DIR, Config::PE_MC_SKIN_NEW_PATH()}};
    for (const auto& [folder, file] : targets) {
        if (!folderExists(folder)) continue;
        // If the second save throws, the file already written to the first folder stays.
        CommonUtils::saveTextureToPng(skin, file);
        written.push_back(file);
    }
    if (written.empty()) throw FileWriteError(ConfigString::NO_GAME_FOLDER);
    return written;
}
