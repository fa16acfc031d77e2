/*
 * Checks Config as the table the rest of the app reads: its resettable fields, its list of
 * windows, and the paths it builds from the platform folders. The field tests expand the same
 * field list twice, once to change each value and once to compare it after the reset, so a field
 * added to that list is covered without a new line here. The window tests walk the whole table and
 * then look up single rows by name and scene. The path tests switch the folders in Application and
 * read the paths again.
 */
#include "common/Config.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "ShellCommonFixture.h"
#include "common/SkinDetailCountBean.h"

namespace {

using ConfigTest = ShellCommonFixture;

// A value other than the given one, for each type of field in Config's tables.
bool Other(bool v) {
    return !v;
}
int Other(int v) {
    return v + 7;
}
// The sum must really differ from the value given; for a very large float the addition would be
// lost in rounding, and the ASSERT_NE after each change would report it.
float Other(float v) {
    return v + 1.5f;
}
glm::vec3 Other(const glm::vec3& v) {
    return v + glm::vec3(1.0f, 2.0f, 3.0f);
}
std::string Other(const std::string& v) {
    return v + "/changed";
}
// Shared pointers compare by address, so a new object differs from a null initial value and from
// another live object, whatever its content; the argument is not needed.
std::shared_ptr<Texture2D> Other(const std::shared_ptr<Texture2D>&) {
    return std::make_shared<Texture2D>(1, 1);
}
std::shared_ptr<SkinDetailCountBean> Other(const std::shared_ptr<SkinDetailCountBean>&) {
    return std::make_shared<SkinDetailCountBean>();
}

TEST(ConfigReset, EveryFieldOfTheTablesGoesBackToItsInitialValue) {
    // Every field changed (and seen to differ), then the one reset.
#define QUILLMAR_CONFIG_CHANGE(type, name, initial) \
    Config::name = Other(type(initial));            \
    ASSERT_NE(Config::name, type(initial)) << #name;
    // The macro wraps each initial value as type(initial) so that the right Other is chosen: a
    // bare string literal would convert to bool before std::string and pick the wrong overload.
    // ASSERT_NE proves the change took hold; without it a reset that does nothing could pass.
    QUILLMAR_CONFIG_FIELDS(QUILLMAR_CONFIG_CHANGE)
#undef QUILLMAR_CONFIG_CHANGE

    Config::ResetForTests();

// The initial value comes from the list again, so this shows that the reset agrees with the list,
// not that the list holds the right values; the checks by hand below do that for a few fields.
#define QUILLMAR_CONFIG_EXPECT(type, name, initial) EXPECT_EQ(Config::name, type(initial)) << #name;
    QUILLMAR_CONFIG_FIELDS(QUILLMAR_CONFIG_EXPECT)
#undef QUILLMAR_CONFIG_EXPECT
    // A few start values as the app relies on them.
    EXPECT_TRUE(Config::IS_STEVE_SKIN);
    EXPECT_TRUE(Config::PLANE_DRAW);
    EXPECT_FALSE(Config::IS_MIRROR_DRAW);
    EXPECT_EQ(Config::CURRENT_SHOW_PLANE_PART, 1);
    EXPECT_EQ(Config::MODULE_MOVE_VECTOR3, glm::vec3(0.0f, 0.0f, 29.0f));
    EXPECT_EQ(Config::MeshLineWidth64, Config::MaxMeshLineWidth64);
    EXPECT_EQ(Config::CURRENT_3D_SKIN, nullptr);
    // The host is the origin and the path joined as they stand, so a separator between them has to
    // be part of one of the two.
    EXPECT_EQ(Config::HOST, std::string(Config::DEFAULT_HOST_ORIGIN) + Config::HOST_PATH);
    EXPECT_EQ(Config::SIGN, Config::DEFAULT_SIGN);
}

TEST(ConfigWindows, EveryWindowHasOneUniqueNameAndLivesInSomeScene) {
    std::set<std::string_view> names;
    std::set<std::string_view> fields;
    for (const WindowEntry& window : Config::WINDOWS()) {
        SCOPED_TRACE(std::string(window.field));
        // insert().second is false when the name is already in the set, which is how a duplicate
        // shows up.
        EXPECT_TRUE(names.insert(window.name).second) << "duplicate window name";
        EXPECT_TRUE(fields.insert(window.field).second) << "duplicate field";
        EXPECT_EQ(window.name.substr(0, 2), "h_");
        const bool anywhere = window.inScene(SceneKind::Menu) || window.inScene(SceneKind::Editor) ||
                              window.inScene(SceneKind::Market);
        EXPECT_TRUE(anywhere);
        // Compares addresses: the lookup has to return the row of the very table walked here, so
        // WINDOWS() must not hand out copies.
        EXPECT_EQ(Config::FindWindow(window.name), &window);
    }
    // Adding or removing a window means changing this number too.
    EXPECT_EQ(names.size(), 38u);
}

struct SceneLogicCase {
    const char* window;
    SceneKind scene;
    std::string_view logic;
};

// The scene is printed as its number, through the cast.
void PrintTo(const SceneLogicCase& c, std::ostream* os) {
    *os << c.window << " in scene " << static_cast<unsigned>(c.scene);
}

class ConfigWindowLogic : public ::testing::TestWithParam<SceneLogicCase> {};

// The same window name can stand for different behaviour: TIPS_WINDOW gives
// "ConfirmDelMySkinLogic" in the editor and "ConfirmDelSkinLogic" in the market. A scene in which
// the window has no behaviour gives an empty text, not an error.
TEST_P(ConfigWindowLogic, BehaviourDependsOnTheScene) {
    const SceneLogicCase& c = GetParam();
    const WindowEntry* window = Config::FindWindow(c.window);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->logicFor(c.scene), c.logic);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ConfigWindowLogic,
    ::testing::Values(
        SceneLogicCase{Config::EXPORT_GALLERY_TIPS, SceneKind::Editor, "SaveToGalleryTipsLogic"},
        SceneLogicCase{Config::EXPORT_GALLERY_TIPS, SceneKind::Market, "SaveToGalleryTipsInMarketLogic"},
        SceneLogicCase{Config::EXPORT_GALLERY_TIPS, SceneKind::Menu, ""},
        SceneLogicCase{Config::TIPS_WINDOW, SceneKind::Editor, "ConfirmDelMySkinLogic"},
        SceneLogicCase{Config::TIPS_WINDOW, SceneKind::Market, "ConfirmDelSkinLogic"},
        SceneLogicCase{Config::EDIT_INFO, SceneKind::Editor, "UploadSkinLogic"},
        SceneLogicCase{Config::EDIT_INFO, SceneKind::Market, "EditSkinInfoLogic"},
        SceneLogicCase{Config::MENU, SceneKind::Menu, "MenuLogic"},
        SceneLogicCase{Config::MENU, SceneKind::Editor, ""},
        SceneLogicCase{Config::SEARCH_SKIN, SceneKind::Market, "SearchSkinLogic"},
        SceneLogicCase{Config::GUIDE_SHOW, SceneKind::Editor, "GuideShow"}));

TEST(ConfigWindows, UnknownNameHasNoRow) {
    EXPECT_EQ(Config::FindWindow("h_Nothing"), nullptr);
}

TEST_F(ConfigTest, EditingSkinLiesInsideTheDataFolderAndItsOldPlaceBesideIt) {
    const std::string data = Application::persistentDataPath();
    EXPECT_EQ(Config::EDIT_SKIN_PATH(), data + "/Editing.png");
    EXPECT_EQ(std::filesystem::path(Config::EDIT_SKIN_PATH()).parent_path(), std::filesystem::path(data));
    EXPECT_EQ(Config::LEGACY_EDIT_SKIN_PATH(), data + "Editing.png");
    // A trailing separator changes neither.
    const std::string cache = Application::temporaryCachePath();
    const std::string x = (root / "x").string();
    // Separators at the end must be dropped before the name is joined on. Otherwise "x/d/" would
    // turn the old place into "x/d/Editing.png", which is the new place, and the two could no
    // longer be told apart.
    for (const std::string& folder : {x + "/d", x + "/d/", x + "/d//"}) {
        Application::SetFolders(folder, cache);
        EXPECT_EQ(Config::EDIT_SKIN_PATH(), x + "/d/Editing.png") << folder;
        EXPECT_EQ(Config::LEGACY_EDIT_SKIN_PATH(), x + "/dEditing.png") << folder;
    }
    // The loop leaves Application on its last folder, so the one read at the start is put back.
    Application::SetFolders(data, cache);
}

TEST_F(ConfigTest, FoldersFollowThePlatformFolders) {
    const std::string data = Application::persistentDataPath();
    const std::string cache = Application::temporaryCachePath();
    EXPECT_EQ(Config::SKIN_MALE_PATH(), data + "/Skin/Male.png");
    EXPECT_EQ(Config::SKIN_FEMALE_PATH(), data + "/Skin/Female.png");
    EXPECT_EQ(Config::CACHE_IMG_DIR(), cache + "/McSkinCache");

    // The paths are built on each call from the folders then set; one remembered from the first
    // call would still point to the old folder here.
    Application::SetFolders((root / "other").string(), (root / "othercache").string());
    EXPECT_EQ(Config::SKIN_DIR_PATH(), (root / "other").string() + "/Skin");
}

TEST(ConfigQuickColours, SevenKeysInSlotOrder) {
    const auto keys = Config::QUICK_COLOR_KEYS();
    ASSERT_EQ(keys.size(), 7u);
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(std::string(keys[i]), "quick_color" + std::to_string(i + 1));
}

}  // namespace
