#pragma once

#include <chrono>
#include <string>

// Start-up care of the application's folders, run once the app holds its data folder (one
// instance per folder):
//  - the editing file that earlier versions wrote beside the data folder
//    (Config::LEGACY_EDIT_SKIN_PATH) is moved inside it, once, when there is none inside yet;
//  - the temporary files a killed atomic write left are removed: in the data folder and its own
//    subfolders at once, in the cache folder (which other installations may share) only when they
//    are older than kSharedLeftoverAge.
// Every change is one log line; nothing here throws.
class DataFolderUpkeep {
public:
    DataFolderUpkeep() = delete;

    static constexpr std::chrono::seconds kSharedLeftoverAge{3600};

    static void Run();
    // True when a file was moved in.
    static bool MoveLegacyEditingFile();
    // How many files were removed.
    static int RemoveLeftoverTemporaryFiles();
};
