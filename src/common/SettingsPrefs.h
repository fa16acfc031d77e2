#pragma once

#include <span>

// One stored setting: the preference holds one of two fixed words; any other word reads as off and
// a missing key reads as the default word.
struct SettingWord {
    const char* key;
    const char* onWord;
    const char* offWord;
    const char* defaultWord;
    bool* field;
};

// The on/off settings between the preference store and their Config mirrors, and the typed reads of
// the other stored numbers with their defaults.
class SettingsPrefs {
public:
    SettingsPrefs() = delete;

    // Mirror, grid, sound, vibration.
    static std::span<const SettingWord> Words();
    static bool Read(const SettingWord& setting);
    static void Write(const SettingWord& setting, bool on);
    // Preference store to Config (menu start) and back (settings confirmed).
    static void Load();
    static void Store();

    static float MosaicColorRange();
    static int OpenAppTimes();
    // Counts one more opening of the app; the count stops at the largest int instead of wrapping.
    static void CountAppOpening();
    static int FirstTimeOpenApp();
    // "isFirstOpen2" := 1: the tutorial has been shown.
    static void SetFirstTimeOpenAppDone();
    static int FirstTimeToMc();
    // "isSteve" means the classic model; anything else, missing included, the slim one.
    static bool EditingSkinIsSteve();
};
