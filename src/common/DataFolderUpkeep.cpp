#include "common/DataFolderUpkeep.h"

#include <filesystem>
#include <system_error>

#include "common/Config.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/BoundedFile.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Debug.h"

namespace fs = std::filesystem;

namespace {

// The file and its model marker ("is_steve_or_alex") stay together: the marker is a preference
// and does not move, so only the file does.
bool moveFile(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (!error) return true;
    if (error != std::errc::cross_device_link) {
        Debug::LogWarning("The editing file " + from.string() + " could not be moved to " + to.string() +
                          ": " + error.message());
        return false;
    }
    // Another file system: copy it whole through the atomic writer, then remove the old one.
    const BoundedFile::Result read = BoundedFile::Read(from.string());
    if (!read.ok()) {
        Debug::LogWarning("The editing file " + from.string() + " could not be moved: " + read.reason);
        return false;
    }
    try {
        AtomicFile::Write(to.string(), read.bytes);
    } catch (const FileWriteError& e) {
        Debug::LogWarning(std::string("The editing file could not be moved: ") + e.what());
        return false;
    }
    fs::remove(from, error);
    return true;
}

}  // namespace

void DataFolderUpkeep::Run() {
    MoveLegacyEditingFile();
    RemoveLeftoverTemporaryFiles();
}

bool DataFolderUpkeep::MoveLegacyEditingFile() {
    if (Application::persistentDataPath().empty()) return false;
    const fs::path legacy = Config::LEGACY_EDIT_SKIN_PATH();
    const fs::path inside = Config::EDIT_SKIN_PATH();
    std::error_code error;
    if (legacy == inside || !fs::is_regular_file(fs::symlink_status(legacy, error))) return false;
    // A file inside is newer than any the old versions left: the old one stays where it is.
    if (fs::exists(fs::symlink_status(inside, error))) return false;
    if (!moveFile(legacy, inside)) return false;
    Debug::Log("Moved the editing file from " + legacy.string() + " into the data folder");
    return true;
}

int DataFolderUpkeep::RemoveLeftoverTemporaryFiles() {
    const std::string data = Application::persistentDataPath();
    const std::string cache = Application::temporaryCachePath();
    int removed = 0;
    if (!data.empty()) {
        for (const std::string& folder :
             {data, Config::SKIN_DIR_PATH(), data + "/" + Config::LOG_FOLDER_NAME})
            removed += AtomicFile::RemoveLeftovers(folder);
    }
    if (!cache.empty()) removed += AtomicFile::RemoveLeftovers(Config::CACHE_IMG_DIR(), kSharedLeftoverAge);
    if (removed > 0)
        Debug::Log("Removed " + std::to_string(removed) + " temporary files left by an interrupted save");
    return removed;
}
