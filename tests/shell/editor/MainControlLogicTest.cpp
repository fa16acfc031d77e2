/*
 * Checks the controller of the editor scene: its registry of windows, the screen and skin it
 * starts with, its database, its count of starts and the objects it switches on and off per frame.
 * Most tests load the scene with LoadEditor, which puts the 3D window on top; those that care
 * about the start screen itself use LoadScene. What the scene is to find, such as marks, skins,
 * files and preferences, has to be in place before the load, because it is read while the scene
 * starts. Changes to the visible models show after the next frame, so a Frame() stands between an
 * action and those checks.
 */
#include <fstream>
#include <limits>
#include <optional>
#include <string>

#include "EditorSceneFixture.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/ui/UIPackage.h"
#include "screens/ModulePartsLogic.h"
#include "screens/ThreeDPartsActivityLogic.h"
#include "shell/LoadingLogic.h"
#include "shell/SettingLogic.h"

namespace {
class MainControlLogicTest : public EditorSceneFixture {};

TEST_F(MainControlLogicTest, AWindowOpenedByNameIsMadeOnceAndReused) {
    MainControlLogic* c = LoadEditor();
    ASSERT_NE(c, nullptr);
    // The window is not made with the scene: the name has no entry until it is opened for the
    // first time.
    EXPECT_EQ(c->getGComponentByName(Config::MODULE_PARTS), nullptr);

    auto first = c->openWindowByName(Config::MODULE_PARTS);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), Config::MODULE_PARTS);
    EXPECT_EQ(UIRoot::inst().topWindow(), first.get());
    EXPECT_FLOAT_EQ(first->x(), 0.0f);
    EXPECT_FLOAT_EQ(first->y(), 0.0f);
    // The window is stretched to the whole UI root at (0, 0), whatever size it was designed with.
    EXPECT_FLOAT_EQ(first->width(), UIRoot::inst().width());
    EXPECT_FLOAT_EQ(first->height(), UIRoot::inst().height());
    // Exactly one behaviour is attached. A second one after reopening would handle the same
    // buttons twice, which is why the count is checked again below.
    EXPECT_EQ(first->gameObject()->GetComponents<ModulePartsLogic>().size(), 1u);

    c->HideGComponent(first.get());
    EXPECT_NE(UIRoot::inst().topWindow(), first.get());
    EXPECT_EQ(c->getGComponentByName(Config::MODULE_PARTS), first) << "hiding keeps the window registered";

    auto second = c->openWindowByName(Config::MODULE_PARTS);
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->gameObject()->GetComponents<ModulePartsLogic>().size(), 1u) << "no second behaviour";
    EXPECT_EQ(UIRoot::inst().topWindow(), first.get());
}

TEST_F(MainControlLogicTest, TheRegistryKeepsTheFirstEntryOfAName) {
    MainControlLogic* c = LoadEditor();
    ASSERT_NE(c, nullptr);
    auto kept = c->getGComponentByName(Config::THREE_D_ACTIVITY);
    ASSERT_NE(kept, nullptr);
    // Made straight from the package, so the controller does not know this window and it can be
    // offered under a name already taken.
    auto other = UIPackage::CreateObject(MainControlLogic::PackageName, Config::MODULE_PARTS);
    // A name that is taken keeps its window, and the new one is ignored without an error. To
    // replace a window its entry has to be removed first.
    c->putGComponent(Config::THREE_D_ACTIVITY, other);
    EXPECT_EQ(c->getGComponentByName(Config::THREE_D_ACTIVITY), kept);

    c->removeGComponent(Config::THREE_D_ACTIVITY);
    EXPECT_EQ(c->getGComponentByName(Config::THREE_D_ACTIVITY), nullptr);
    EXPECT_TRUE(kept->isValid()) << "removing an entry does not destroy the window";
}

TEST_F(MainControlLogicTest, AWindowTheSceneDoesNotHaveYetOpensNothing) {
    MainControlLogic* c = LoadEditor();
    // The number of shown windows is taken before the failed opening, so that an empty window left
    // behind in the root would be noticed.
    const int shown = UIRoot::inst().numChildren();
    EXPECT_EQ(c->openWindowByName("h_NoSuchWindow"), nullptr);
    EXPECT_EQ(c->getGComponentByName("h_NoSuchWindow"), nullptr);
    EXPECT_EQ(UIRoot::inst().numChildren(), shown);
}

TEST_F(MainControlLogicTest, TheSceneStartsWithAnEmptyUiRoot) {
    // The scene has not been loaded yet, so the test has to add the package itself before it can
    // make a window from it.
    ASSERT_EQ(UIPackage::AddPackage(MainControlLogic::PackagePath), Config::UI_PACKAGE);
    auto leftover = UIPackage::CreateObject(MainControlLogic::PackageName, Config::MODULE_PARTS);
    UIRoot::inst().AddChild(leftover);
    LoadEditor();
    EXPECT_FALSE(leftover->isValid()) << "a window of the previous scene is destroyed";
    // Just the 3D window that LoadEditor opened is left; the flat editor below it does not count
    // as a window of the root.
    EXPECT_EQ(UIRoot::inst().numChildren(), 1);
    EXPECT_EQ(TopName(), Config::THREE_D_ACTIVITY);
}

TEST_F(MainControlLogicTest, LeavingTheSceneTakesItsWindowsAlong) {
    // An empty scene is enough as a destination: what matters is what the editor scene cleans up
    // when it is left.
    SceneManager::RegisterScene(Config::SCENE_SPLASH, [] {});
    MainControlLogic* c = LoadEditor();
    auto threeDWindow = c->getGComponentByName(Config::THREE_D_ACTIVITY);
    auto parts = c->openWindowByName(Config::MODULE_PARTS);
    // A hidden window is no longer shown but still registered. Both kinds have to be destroyed, so
    // one is left open and the other hidden.
    c->HideGComponent(parts.get());
    // The shared pointers taken above keep the objects reachable after the scene is gone, so that
    // isValid() can still be asked.
    SceneManager::LoadScene(Config::SCENE_SPLASH);
    Frame();
    EXPECT_EQ(UIRoot::inst().numChildren(), 0);
    EXPECT_FALSE(threeDWindow->isValid()) << "its buttons would call behaviours that are gone";
    EXPECT_FALSE(parts->isValid());
}

TEST_F(MainControlLogicTest, TheLoadingWindowIsMadeAtTheStartAndShownOnDemand) {
    MainControlLogic* c = LoadEditor();
    auto loading = c->getGComponentByName(Config::LOADING);
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(TopName(), Config::THREE_D_ACTIVITY) << "made, not shown";

    struct Case {
        bool isLoading;
        int page;
    };
    // Both pages are shown in turn on the same window: the controller sits at page 0 while loading
    // and at page 1 otherwise, so the second round also proves that the page changes on a window
    // already used.
    for (const Case& k : {Case{true, 0}, Case{false, 1}}) {
        c->showLoading(k.isLoading);
        Frames(2);
        EXPECT_EQ(TopName(), Config::LOADING);
        EXPECT_EQ(loading->GetController("c1")->selectedIndex(), k.page) << k.isLoading;
        c->hideLoading();
        // No frame runs after hideLoading(), so the window below has to be on top again as soon as
        // the call returns.
        EXPECT_EQ(TopName(), Config::THREE_D_ACTIVITY);
    }
}

TEST_F(MainControlLogicTest, WindowsOpenWithTheBehaviourOfTheirRow) {
    MainControlLogic* c = LoadEditor();
    struct Case {
        const char* window;
        // A plain function pointer is enough because the lambdas capture nothing; it lets each row
        // ask for a different behaviour type.
        bool (*has)(GameObject*);
    };
    const Case cases[] = {
        {Config::THREE_D_ACTIVITY,
         [](GameObject* go) { return go->GetComponent<ThreeDActivityLogic>() != nullptr; }},
        {Config::MODULE_PARTS,
         [](GameObject* go) { return go->GetComponent<ModulePartsLogic>() != nullptr; }},
        {Config::SETTING, [](GameObject* go) { return go->GetComponent<SettingLogic>() != nullptr; }},
        {Config::LOADING, [](GameObject* go) { return go->GetComponent<LoadingLogic>() != nullptr; }},
    };
    for (const Case& k : cases) {
        // The 3D window already exists at this point, while others are made here; either way the
        // window returned has to carry its behaviour.
        auto window = c->createWindowByName(k.window);
        ASSERT_NE(window, nullptr) << k.window;
        EXPECT_TRUE(k.has(window->gameObject())) << k.window;
    }
}

// --- Scene start by mark ---

struct StartCase {
    const char* label;
    int mark;
    // What lies ready when the scene starts: a skin handed over in Config, an editing file on
    // disk, or nothing. The fixture has reset Config and the folders before, so nothing else is
    // there.
    enum Skin { None, Current3D, CurrentPart, CurrentPlane, EditingFileAlex128, BrokenEditingFile } given;
    const char* expectedTop;  // "" for the flat editor (no window open)
    int expectedMark;
    bool expectSteve;
    int expectedSize;
    Color32 expectedPixel;  // at (0, 0): what tells the loaded skin apart
};

// Three colours that differ in every channel but alpha, so a single pixel tells which source a
// loaded skin came from.
constexpr Color32 kCurrent3D{10, 20, 30, 255};
constexpr Color32 kPlane{40, 50, 60, 255};
constexpr Color32 kFile{70, 80, 90, 255};

// Builds on the registry tests' fixture and takes its rows through WithParamInterface, since the
// googletest base class is already inherited.
class SceneStartTest : public MainControlLogicTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(SceneStartTest, OpensTheScreenAndTheSkinTheMarkAsksFor) {
    const StartCase& p = GetParam();
    // The mark is read when the scene starts, so it and the skins below have to be set before
    // LoadScene().
    Config::SCENES_SWITCH_MARK = p.mark;
    switch (p.given) {
        case StartCase::Current3D:
            Config::CURRENT_3D_SKIN = SolidSkin(64, kCurrent3D);
            // The opposite of what a template start gives, so the row also proves that the handed
            // skin keeps its model type.
            Config::IS_STEVE_SKIN = false;
            break;
        case StartCase::CurrentPart:
            Config::CURRENT_3D_PART_SKIN = SolidSkin(64, kCurrent3D);
            Config::IS_STEVE_SKIN = false;
            break;
        case StartCase::CurrentPlane:
            // Handed skin and file differ in size as well as colour, 64 against 128, so taking the
            // wrong one fails on both checks.
            Config::CURRENT_PLANE_SKIN = SolidSkin(64, kPlane);
            // The handed skin wins over the editing file.
            ASSERT_EQ(PngCodec::Save(*SolidSkin(128, kFile), Config::EDIT_SKIN_PATH()), "");
            break;
        case StartCase::EditingFileAlex128:
            ASSERT_EQ(PngCodec::Save(*SolidSkin(128, kFile), Config::EDIT_SKIN_PATH()), "");
            // For a skin read from the editing file the model type comes from the preferences, not
            // from the flag in Config that the handed skins use.
            PlayerPrefs::SetString(Config::IS_STEVE_OR_ALEX, Config::IS_ALEX);
            break;
        case StartCase::BrokenEditingFile:
            std::ofstream(Config::EDIT_SKIN_PATH()) << "not a png";
            // Starts from the wrong model on purpose: the row expects true, so falling back to the
            // template has to set the classic model again.
            Config::IS_STEVE_SKIN = false;
            break;
        case StartCase::None:
            break;
    }
    // LoadScene and not LoadEditor, which would open the 3D window over the flat editor and so
    // hide which screen the mark led to.
    MainControlLogic* c = LoadScene();
    ASSERT_NE(c, nullptr);

    EXPECT_EQ(TopName(), p.expectedTop);
    // The marks for module, part and plane editing are used up and fall back to OPEN_SPLASH, while
    // those for the skin list and the size conversion stay as they were.
    EXPECT_EQ(Config::SCENES_SWITCH_MARK, p.expectedMark);
    EXPECT_EQ(Config::IS_STEVE_SKIN, p.expectSteve);
    std::shared_ptr<Texture2D> bound;
    // Each screen holds its own texture, so the skin to check is taken from whichever screen came
    // out on top.
    if (TopName() == Config::THREE_D_ACTIVITY) {
        ASSERT_NE(view(), nullptr);
        bound = view()->GetTexture2D();
    } else if (TopName() == Config::THREE_D_PART_ACTIVITY) {
        auto* part =
            Window(Config::THREE_D_PART_ACTIVITY)->gameObject()->GetComponent<ThreeDPartsActivityLogic>();
        ASSERT_NE(part, nullptr);
        bound = part->get3DEditTexture2D();
    } else {
        // The flat editor is the start screen; a window the mark opens covers it.
        bound = flat()->getPlaneEditTexture2D();
        // The flat layout may be active only while no window covers it, so its state has to match
        // the empty top name.
        EXPECT_EQ(flat()->pixelParent()->activeSelf(), TopName().empty()) << "the flat layout shows";
    }
    ASSERT_NE(bound, nullptr);
    EXPECT_EQ(bound->width(), p.expectedSize);
    // A template start has no known pixel: those rows leave the colour at its default, and only
    // the size and the model type are checked.
    if (p.given != StartCase::None && p.given != StartCase::BrokenEditingFile) {
        EXPECT_EQ(bound->GetPixel32(0, 0), p.expectedPixel);
    }
}

// Read a row as mark, given skin, then what has to come out. PlaneEdit, for example, finds a
// 64-pixel skin in Config and a 128-pixel file, and has to end on the flat editor with size 64 and
// the kPlane pixel.
INSTANTIATE_TEST_SUITE_P(
    Marks, SceneStartTest,
    ::testing::Values(
        StartCase{"FirstStartGetsTheClassicTemplate", 0, StartCase::None, "", 0, true, 64, {}},
        StartCase{"SplashWithTheEditingFile", Config::OPEN_SPLASH, StartCase::EditingFileAlex128, "",
                  Config::OPEN_SPLASH, false, 128, kFile},
        StartCase{"SplashWithABrokenEditingFileGetsTheTemplate",
                  Config::OPEN_SPLASH,
                  StartCase::BrokenEditingFile,
                  "",
                  Config::OPEN_SPLASH,
                  true,
                  64,
                  {}},
        StartCase{"ModuleEditOpensTheHandedSkin", Config::OPEN_MODULE_EDIT, StartCase::Current3D,
                  Config::THREE_D_ACTIVITY, Config::OPEN_SPLASH, false, 64, kCurrent3D},
        StartCase{"ModuleEditWithoutASkinOpensTheTemplate",
                  Config::OPEN_MODULE_EDIT,
                  StartCase::None,
                  Config::THREE_D_ACTIVITY,
                  Config::OPEN_SPLASH,
                  true,
                  64,
                  {}},
        StartCase{"PartEditWithoutAHandedSkinOpensTheEditingFile", Config::OPEN_MODULE_PART_EDIT,
                  StartCase::EditingFileAlex128, Config::THREE_D_PART_ACTIVITY, Config::OPEN_SPLASH, false,
                  128, kFile},
        StartCase{"PartEditOpensTheHandedSkin", Config::OPEN_MODULE_PART_EDIT, StartCase::CurrentPart,
                  Config::THREE_D_PART_ACTIVITY, Config::OPEN_SPLASH, false, 64, kCurrent3D},
        StartCase{"PlaneEditOpensThePlaneSkinOverTheEditingFile", Config::OPEN_PLANE_EDIT,
                  StartCase::CurrentPlane, "", Config::OPEN_SPLASH, true, 64, kPlane},
        StartCase{"MySkinsOpensOverTheFlatEditorAndKeepsItsMark", Config::OPEN_MY_SKIN,
                  StartCase::EditingFileAlex128, Config::MY_SKINS, Config::OPEN_MY_SKIN, false, 128, kFile},
        StartCase{"SizeConversionOpensOverTheFlatEditorAndKeepsItsMark", Config::OPEN_TO_HD,
                  StartCase::EditingFileAlex128, Config::CHANGE_SIZE, Config::OPEN_TO_HD, false, 128, kFile}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(MainControlLogicTest, TheSceneOpensItsLocalDatabase) {
    MainControlLogic* c = LoadEditor();
    ASSERT_NE(c->GetDataService(), nullptr);
    // The file has to lie in the test's own data folder, which also shows that the folder set in
    // SetUp is the one used.
    EXPECT_TRUE(std::filesystem::exists(root / "data" / DataService::DATABASE_NAME));
    EXPECT_TRUE(c->GetDataService()->GetMySkinList().empty());
}

TEST_F(MainControlLogicTest, AnUnopenableDatabaseStillLetsTheEditorOpen) {
    // A data folder under a plain file: no database can be made there.
    std::ofstream(root / "blocker") << "a file";
    // Has to come before the load, because the database is opened while the scene starts. The next
    // test's SetUp sets the folders anew.
    Application::SetFolders((root / "blocker" / "data").string(), (root / "cache").string());
    MainControlLogic* c = LoadEditor();
    // Code that asks for the service has to expect null: a database that cannot be opened is no
    // reason to stop the start.
    EXPECT_EQ(c->GetDataService(), nullptr);
    EXPECT_EQ(TopName(), Config::THREE_D_ACTIVITY);
}

TEST_F(MainControlLogicTest, EveryStartCountsTheOpenings) {
    LoadEditor();
    EXPECT_EQ(PlayerPrefs::GetInt(Config::OPEN_APP_TIMES), 1);
    // The second load happens in the same test and on the same store, so the count has to be
    // carried over and raised, not written anew.
    LoadEditor();
    EXPECT_EQ(PlayerPrefs::GetInt(Config::OPEN_APP_TIMES), 2);
}

// --- Each frame: only the objects of the top window ---

TEST_F(MainControlLogicTest, OnlyTheModelOfTheTopWindowIsActive) {
    MainControlLogic* c = LoadEditor();
    ASSERT_NE(c->MainModule, nullptr);
    EXPECT_TRUE(c->MainModule->activeSelf());
    // Both whole models exist all the time; the one that does not match the current skin type is
    // merely switched off.
    EXPECT_FALSE(c->MainAlexModule->activeSelf());

    // A dialog over the screen leaves its model drawn behind the dimmed backdrop.
    c->openWindowByName(Config::MODULE_PARTS);
    Frame();
    EXPECT_TRUE(c->MainModule->activeSelf()) << "a dialog on top keeps the model drawn";
    EXPECT_FALSE(c->MainAlexModule->activeSelf());
    c->HideGComponent(c->getGComponentByName(Config::MODULE_PARTS).get());

    // A window of its own (the large preview) hides it.
    c->openWindowByName(Config::SHOW_PLANE_MODULE);
    // The activity of the models is brought up to date once per frame, so without this step the
    // old state would still be seen.
    Frame();
    EXPECT_FALSE(c->MainModule->activeSelf()) << "another window on top hides the model";
    EXPECT_FALSE(c->MainAlexModule->activeSelf());

    c->HideGComponent(c->getGComponentByName(Config::SHOW_PLANE_MODULE).get());
    Frame();
    EXPECT_TRUE(c->MainModule->activeSelf());

    // Changing the flag is enough: the next frame swaps the two models, with no window opened or
    // closed in between.
    Config::IS_STEVE_SKIN = false;
    Frame();
    EXPECT_FALSE(c->MainModule->activeSelf());
    EXPECT_TRUE(c->MainAlexModule->activeSelf());
    EXPECT_EQ(c->currentMainModuleLogic(), c->mainAlexModuleLogic);
}

TEST_F(MainControlLogicTest, AWindowHidesTheFlatLayoutAndClosingItBringsItBackInTheSameFrame) {
    MainControlLogic* c = LoadScene();
    FlatEditorScreen* f = flat();
    ASSERT_NE(f->pixelParent(), nullptr);
    // The three objects that have to appear and vanish together. The name is paired with each so
    // that a failure tells which one was wrong.
    const std::pair<const char*, GameObject*> flatObjects[] = {
        {"PixelParent", f->pixelParent()},
        {"MaskBottom", f->MaskBottom},
        {"PlayerPlaneRefresh", f->planeModules.PlayerPlaneRefresh}};
    for (const auto& [name, go] : flatObjects) EXPECT_TRUE(go->activeSelf()) << name;
    EXPECT_FALSE(f->planeModules.PlayerAlexPlaneRefresh->activeSelf())
        << "only the live preview of the current model";
    // The 3D model belongs to the 3D window and stays off while the flat editor is on the screen.
    EXPECT_FALSE(c->MainModule->activeSelf());

    c->openWindowByName(Config::THREE_D_ACTIVITY);
    Frame();
    for (const auto& [name, go] : flatObjects) EXPECT_FALSE(go->activeSelf()) << name;
    EXPECT_TRUE(c->MainModule->activeSelf());

    c->HideAll();
    // One frame has to do for both halves, bringing the flat layout back and switching the model
    // off; a gap between them would show neither or both.
    Frame();
    for (const auto& [name, go] : flatObjects) EXPECT_TRUE(go->activeSelf()) << name;
    EXPECT_FALSE(c->MainModule->activeSelf());
}

TEST_F(MainControlLogicTest, TheRequestHeadCarriesTheSignAndThePackageName) {
    MainControlLogic* c = LoadEditor();
    // A value set by the test, so that the head is known to use the current sign, written as a
    // decimal text, and not a fixed one.
    Config::SIGN = 4711;
    const auto head = c->getRequestHead();
    ASSERT_EQ(head.size(), 2u);
    EXPECT_EQ(head[0].first, "hash");
    EXPECT_EQ(head[0].second, "4711");
    EXPECT_EQ(head[1].first, "package-name");
    EXPECT_EQ(head[1].second, Config::APP_PACKAGE_NAME);
}

TEST_F(MainControlLogicTest, TheGridRefreshReachesBothWholeModels) {
    MainControlLogic* c = LoadEditor();
    ASSERT_NE(c->mainSteveModuleLogic, nullptr);
    ASSERT_NE(c->mainAlexModuleLogic, nullptr);
    Config::IS_SHOW_MESH = true;
    // A width of its own, so that the value found on the renderer can only have come from this
    // setting.
    Config::MeshLineWidth64 = 0.03f;
    c->RefreshModuleMesh();
    EXPECT_FLOAT_EQ(c->mainSteveModuleLogic->partRenderer(0)->GetFloat("_Width1"), 0.03f);

    Config::IS_SHOW_MESH = false;
    c->RefreshModuleMesh();
    for (MainModuleLogic* v : {c->mainSteveModuleLogic, c->mainAlexModuleLogic}) {
        const auto* renderer = v->partRenderer(0);
        ASSERT_NE(renderer, nullptr);
        // With the grid hidden both widths are set to -0.01, for the classic and the Alex model
        // alike, whichever of them is on the screen.
        EXPECT_FLOAT_EQ(renderer->GetFloat("_Width1"), -0.01f);
        EXPECT_FLOAT_EQ(renderer->GetFloat("_Width2"), -0.01f);
    }
}
}  // namespace

// Each start of the scene counts one opening of the app; a count at the largest int stays there
// instead of wrapping (a signed overflow that ended the app).
TEST_F(MainControlLogicTest, EachStartCountsOneOpeningAndTheCountSaturates) {
    struct Case {
        // No value means the key is absent, as on a fresh install, which is not the same as a
        // stored 0.
        std::optional<int> stored;
        int expected;
    };
    const int most = std::numeric_limits<int>::max();
    // The last two rows stand at the limit: one below it still counts up to the largest int, and
    // the largest int itself stays.
    const Case cases[] = {{std::nullopt, 1}, {4, 5}, {most - 1, most}, {most, most}};
    for (const Case& c : cases) {
        // Clears the count of the row before, and with it the first start mark, so each round
        // begins like a fresh install.
        PlayerPrefs::DeleteAll();
        if (c.stored) PlayerPrefs::SetInt(Config::OPEN_APP_TIMES, *c.stored);
        // In the row with 4 stored this is the fifth start, which brings up the rating window;
        // LoadScene closes it again.
        ASSERT_NE(LoadScene(), nullptr);
        // The default of -1 is no possible result, so a key that was not written at all cannot
        // pass for a count.
        EXPECT_EQ(PlayerPrefs::GetInt(Config::OPEN_APP_TIMES, -1), c.expected)
            << "stored " << (c.stored ? std::to_string(*c.stored) : "nothing");
    }
}
