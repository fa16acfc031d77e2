/*
 * Carries the on/off settings between the preference store and the Config flags, and reads a few
 * stored numbers directly. One table ties each key to its words and its flag; Load and Store both
 * walk it, so a setting added there takes part in both. Store writes the flags as they stand, so
 * calling it before Load replaces the saved words with whatever the flags hold then.
 */
#include "common/SettingsPrefs.h"

#include <array>
#include <limits>
#include <string>

#include "common/Config.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

// Values follow SettingWord's member order: key, on, off, default, flag. The words share one type,
// so a swapped pair still compiles and inverts the setting.
const std::array<SettingWord, 4> kWords = {{
    {Config::MIRROR_DRAW_STATE, Config::OPEN_MIRROR_DRAW, Config::CLOSE_MIRROR_DRAW, "",
     &Config::IS_MIRROR_DRAW},
    {Config::MESH_STATE, Config::SHOW_MESH, Config::HIDDEN_MESH, Config::SHOW_MESH, &Config::IS_SHOW_MESH},
    {Config::SOUND_STATE, Config::OPEN_SOUND, Config::CLOSE_SOUND, Config::OPEN_SOUND,
     &Config::IS_OPEN_SOUND},
    {Config::VIBRATE_STATE, Config::OPEN_VIBRATE, Config::CLOSE_VIBRATE, Config::OPEN_VIBRATE,
     &Config::IS_OPEN_VIBRATE},
}};

}  // namespace

// The view refers to a static array, so it stays valid after the call.
std::span<const SettingWord> SettingsPrefs::Words() {
    return kWords;
}

bool SettingsPrefs::Read(const SettingWord& setting) {
    // With no mesh key stored, the default SHOW_MESH comes back, equals the on word and reads as
    // true.
    return PlayerPrefs::GetString(setting.key, setting.defaultWord) == setting.onWord;
}

void SettingsPrefs::Write(const SettingWord& setting, bool on) {
    PlayerPrefs::SetString(setting.key, on ? setting.onWord : setting.offWord);
}

void SettingsPrefs::Load() {
    for (const SettingWord& setting : kWords) *setting.field = Read(setting);
}

void SettingsPrefs::Store() {
    for (const SettingWord& setting : kWords) Write(setting, *setting.field);
}

float SettingsPrefs::MosaicColorRange() {
    return PlayerPrefs::GetFloat(Config::MOSAIC_COLOR_RANGE, Config::MOSAIC_COLOR_RANGE_DEFAULT);
}

int SettingsPrefs::OpenAppTimes() {
    return PlayerPrefs::GetInt(Config::OPEN_APP_TIMES, Config::OPEN_APP_TIMES_DEFAULT);
}

void SettingsPrefs::CountAppOpening() {
    const int times = OpenAppTimes();
    // Adding 1 to the largest int would be undefined behaviour, so the count stays put there;
    // below it, a stored 4 becomes 5.
    if (times == std::numeric_limits<int>::max()) return;
    PlayerPrefs::SetInt(Config::OPEN_APP_TIMES, times + 1);
}

int SettingsPrefs::FirstTimeOpenApp() {
    return PlayerPrefs::GetInt(Config::IS_FIRST_TIME_OPEN_APP, Config::FIRST_TIME_DEFAULT);
}

void SettingsPrefs::SetFirstTimeOpenAppDone() {
    PlayerPrefs::SetInt(Config::IS_FIRST_TIME_OPEN_APP, 1);
}

int SettingsPrefs::FirstTimeToMc() {
    return PlayerPrefs::GetInt(Config::IS_FIRST_TIME_TO_MC, Config::FIRST_TIME_DEFAULT);
}

bool SettingsPrefs::EditingSkinIsSteve() {
    return PlayerPrefs::GetString(Config::IS_STEVE_OR_ALEX, "") == Config::IS_STEVE;
}
