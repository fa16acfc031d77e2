#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/AppSettings.h"

// The command line of the `quillmar` executable. The installation's settings (market address and
// the like) are read by AppSettings from the settings file and its own options; the rest is here.
struct AppOptions {
    bool help = false;
    bool verbose = false;  // debug lines (the device side's calls) on stderr too
    std::string dataDir;   // empty: the platform's per-user folder
    std::string cacheDir;  // empty: the platform's per-user cache folder
    std::string scene;     // empty: the start-up scene
    std::optional<int> switchMark;
    std::string screenshot;  // a PNG of the window after `frames` frames, then quit
    int frames = kDefaultFrames;
    std::string deniedPermissions;  // comma-separated, "*" for all
    std::string record;             // a clip script to play and record (ClipRecorder)
    std::string recordDir;          // where the recorded frames go
    AppSettings settings;
    // Mistakes on the command line; the app prints them and stops.
    std::vector<std::string> errors;
    // Problems in the settings file or values; printed, the defaults stay.
    std::vector<std::string> warnings;

    // Fills in the platform's folders where no --data-dir or --cache-dir was given.
    void ResolveFolders();

    static constexpr int kDefaultFrames = 30;
    // The per-user data folder: a "files" folder inside the application's own folder.
    static std::string DefaultDataDir();
    static constexpr const char* kSettingsFileName = AppSettings::DEFAULT_FILE_NAME;

    // `args` without the program name.
    static AppOptions Parse(const std::vector<std::string>& args);
    static std::string HelpText();
};
