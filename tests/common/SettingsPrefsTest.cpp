/*
 * Checks how the settings move between the preference store and the Config flags. Words() ties
 * each stored key to the flag it controls; Load() turns stored words into flags and Store() writes
 * the flags back as fixed words. Numbers and the skin marker are read straight from the store by
 * their own getters. The tests put the flags in a known state before Load(), so that a flag it
 * failed to write shows up.
 */
#include "common/SettingsPrefs.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ShellCommonFixture.h"
#include "common/Config.h"

namespace {

using SettingsPrefsTest = ShellCommonFixture;

void setAllFlags(bool value) {
    // The field is a pointer to the Config flag itself, so this changes the settings that Load()
    // and Store() work on.
    for (const SettingWord& setting : SettingsPrefs::Words()) *setting.field = value;
}

TEST_F(SettingsPrefsTest, FirstRunReadsTheDefaults) {
    setAllFlags(false);
    SettingsPrefs::Load();
    EXPECT_FALSE(Config::IS_MIRROR_DRAW);
    EXPECT_TRUE(Config::IS_SHOW_MESH);
    EXPECT_TRUE(Config::IS_OPEN_SOUND);
    EXPECT_TRUE(Config::IS_OPEN_VIBRATE);
    EXPECT_EQ(SettingsPrefs::MosaicColorRange(), 20.0f);
    EXPECT_EQ(SettingsPrefs::OpenAppTimes(), 0);
    EXPECT_EQ(SettingsPrefs::FirstTimeOpenApp(), -1);
    // -1 means that no value has been stored yet, which keeps it apart from a stored 0.
    EXPECT_EQ(SettingsPrefs::FirstTimeToMc(), -1);
    EXPECT_FALSE(SettingsPrefs::EditingSkinIsSteve());
}

struct WordCase {
    const char* key;
    std::optional<const char*> stored;  // nothing: key missing
    bool expected;
};

// Prints the word itself instead of the optional, so a missing key and an empty word look
// different in a failure message.
void PrintTo(const WordCase& c, std::ostream* os) {
    *os << c.key << " = " << (c.stored ? *c.stored : "(missing)");
}

class SettingWords : public SettingsPrefsTest, public ::testing::WithParamInterface<WordCase> {};

TEST_P(SettingWords, OnlyTheOnWordReadsAsOn) {
    const WordCase& c = GetParam();
    // A missing case writes nothing; the fixture has just emptied the store, so the key is really
    // absent.
    if (c.stored) PlayerPrefs::SetString(c.key, *c.stored);
    // Starts from the opposite of the expected value, so the check passes only if Load() wrote the
    // flag.
    setAllFlags(!c.expected);
    SettingsPrefs::Load();
    for (const SettingWord& setting : SettingsPrefs::Words()) {
        if (std::string(setting.key) != c.key) continue;
        EXPECT_EQ(*setting.field, c.expected);
    }
}

// The match is exact: another case, a leading space or words like "true" and "1" all read as off.
// A missing key takes the default instead, so MeshState is on when absent but off when it holds an
// unknown word. Only mirrorDrawState is off by default.
INSTANTIATE_TEST_SUITE_P(
    Table, SettingWords,
    ::testing::Values(WordCase{"mirrorDrawState", "OpenMirrorDraw", true},
                      WordCase{"mirrorDrawState", "CloseMirrorDraw", false},
                      WordCase{"mirrorDrawState", "", false},
                      WordCase{"mirrorDrawState", std::nullopt, false},
                      WordCase{"mirrorDrawState", "openmirrordraw", false},
                      WordCase{"MeshState", "ShowMesh", true}, WordCase{"MeshState", "HiddenMesh", false},
                      WordCase{"MeshState", std::nullopt, true}, WordCase{"MeshState", "true", false},
                      WordCase{"SoundState", "OpenSound", true}, WordCase{"SoundState", "CloseSound", false},
                      WordCase{"SoundState", std::nullopt, true}, WordCase{"SoundState", " OpenSound", false},
                      WordCase{"VirbateState", "OpenVibrate", true},
                      WordCase{"VirbateState", "CloseVibrate", false},
                      WordCase{"VirbateState", std::nullopt, true}, WordCase{"VirbateState", "1", false}));

TEST_F(SettingsPrefsTest, StoreWritesTheFixedWordsAndLoadsThemBack) {
    // Mirror, mesh and sound are set against their defaults, so a Load() that ignored the stored
    // words would be noticed below.
    Config::IS_MIRROR_DRAW = true;
    Config::IS_SHOW_MESH = false;
    Config::IS_OPEN_SOUND = false;
    Config::IS_OPEN_VIBRATE = true;
    SettingsPrefs::Store();
    EXPECT_EQ(PlayerPrefs::GetString("mirrorDrawState"), "OpenMirrorDraw");
    EXPECT_EQ(PlayerPrefs::GetString("MeshState"), "HiddenMesh");
    EXPECT_EQ(PlayerPrefs::GetString("SoundState"), "CloseSound");
    EXPECT_EQ(PlayerPrefs::GetString("VirbateState"), "OpenVibrate");

    // Wipes the flags so that the two expected to be true can only come from the store.
    setAllFlags(false);
    SettingsPrefs::Load();
    EXPECT_TRUE(Config::IS_MIRROR_DRAW);
    EXPECT_FALSE(Config::IS_SHOW_MESH);
    EXPECT_FALSE(Config::IS_OPEN_SOUND);
    EXPECT_TRUE(Config::IS_OPEN_VIBRATE);
}

TEST_F(SettingsPrefsTest, StoredNumbersAndMarkerAreRead) {
    PlayerPrefs::SetFloat("Mosaic_color_range", 35.0f);
    PlayerPrefs::SetInt("open_app_times", 5);
    PlayerPrefs::SetInt("isFirstOpen2", 1);
    PlayerPrefs::SetString("is_steve_or_alex", "isSteve");
    EXPECT_EQ(SettingsPrefs::MosaicColorRange(), 35.0f);
    EXPECT_EQ(SettingsPrefs::OpenAppTimes(), 5);
    EXPECT_EQ(SettingsPrefs::FirstTimeOpenApp(), 1);
    EXPECT_TRUE(SettingsPrefs::EditingSkinIsSteve());
    // The marker is read on each call and not kept from the first one, so a change in the store is
    // seen at once.
    PlayerPrefs::SetString("is_steve_or_alex", "isAlex");
    EXPECT_FALSE(SettingsPrefs::EditingSkinIsSteve());
}

}  // namespace
