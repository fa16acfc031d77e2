/*
 * Follows a skin through the market's windows: uploaded from the editor, edited or deleted by its
 * owner, downloaded, or opened in one of three editors. A test acts through buttons and inputs and
 * then checks both sides, what the windows show and what the service, files or preferences hold.
 * Open and UploadOwn supply the detail window and an own skin for these steps. Much state lives in
 * Config and the toast list, which carry over between the steps of a test, so the order of steps
 * and the running counts matter.
 */
#include <filesystem>

#include "MarketSceneFixture.h"
#include "common/ConfigString.h"
#include "common/MarketPrefs.h"
#include "library/DataService.h"
#include "market/InputText.h"
#include "market/windows/ConfirmDelSkinLogic.h"
#include "market/windows/EditSkinInfoLogic.h"
#include "market/windows/SaveToGalleryTipsInMarketLogic.h"
#include "market/windows/SearchSkinLogic.h"
#include "market/windows/SkinDetailLogic.h"
#include "market/windows/UploadSkinLogic.h"
#include "platform/permission/Permission.h"
#include "platform/ui/UIComboBox.h"
#include "platform/ui/UILoader.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UITextInput.h"
#include "platform/ui/VideoPlayer.h"
#include "screens/FlatEditorScreen.h"
#include "screens/ThreeDActivityLogic.h"
#include "screens/ThreeDPartsActivityLogic.h"
#include "shell/MainControlLogic.h"

namespace {

// Builds an opaque or transparent skin of one colour, depending on the alpha passed in, with each
// pixel set so that no content is left undefined.
std::shared_ptr<Texture2D> Solid(int width, int height, Color32 colour) {
    auto skin = std::make_shared<Texture2D>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) skin->SetPixel32(x, y, colour);
    return skin;
}

// The sizes are compared as well as the pixels, because a 64 x 128 and a 128 x 64 picture of one
// colour have equal pixel arrays.
bool SamePixels(const Texture2D& a, const Texture2D& b) {
    return a.width() == b.width() && a.height() == b.height() && a.GetPixels32() == b.GetPixels32();
}

class MarketWindowsTest : public MarketSceneFixture {
protected:
    // Waits for the detail request to finish, so that the texture, texts and owner buttons can be
    // read straight after the call.
    SkinDetailLogic* Open(const std::string& id) {
        SkinDetailLogic* detail = SkinDetailLogic::Open(*control(), id);
        RunIdle();
        return detail;
    }
    // The user's own skin in a category, uploaded as this installation.
    std::string UploadOwn(const std::string& name, const std::string& category = "Adventure") {
        return peer->Upload(MarketPrefs::RequestIdent(), name, CategoryId(category));
    }
    // GoogleTest's ASSERT macros need a function that returns void. A failure here leaves only
    // this helper, not the test that called it.
    static void Type(UITextInput* input, const std::string& text) {
        ASSERT_NE(input, nullptr);
        input->SetText(text);
    }
    // The service sends the count as text, and a missing field counts as 0. The number is read
    // from the service, not from the detail window.
    int Downloads(const std::string& id) {
        return std::stoi(peer->Detail(id).value("download_count", std::string("0")));
    }
};

// --- Upload from the editor ---

struct UploadCase {
    const char* label;
    int width;
    int height;
    // Typed exactly like this, blanks included; the stored name is expected to be trimmed.
    const char* name;
    std::vector<std::string> categories;  // what the category drop-down lists
    const char* toast;                    // nullptr: uploaded
};

void PrintTo(const UploadCase& c, std::ostream* out) {
    *out << c.label;
}

class UploadTest : public MarketWindowsTest, public ::testing::WithParamInterface<UploadCase> {};

// One body covers success and refusal. A case with a toast ends early, after checking that nothing
// was stored and that the window is still open.
TEST_P(UploadTest, TheEditorsUploadWindowListsTheCategoriesOfTheSkinsSizeAndUploadsIt) {
    const UploadCase& c = GetParam();
    Bootstrap();
    RegisterScenes();
    // Set before the window opens, as the width of this skin decides which categories it lists.
    Config::EXPORT_EDIT_SKIN = Solid(c.width, c.height, Color32{10, 200, 30, 255});
    SceneManager::LoadScene(Config::SCENE_SKIN_EDIT);
    Frames(4);
    auto* editor = GameObject::Find(Config::MAIN_ACTIVITY)->GetComponent<MainControlLogic>();
    ASSERT_NE(editor, nullptr);
    UploadSkinLogic* upload = UploadSkinLogic::Open(*editor);
    ASSERT_NE(upload, nullptr);
    EXPECT_EQ(upload->tvTitle->text(), ConfigString::UPLOAD_SKIN);
    EXPECT_EQ(upload->comboType->items(), c.categories);
    // Usable a second after the window was given its skin.
    EXPECT_FALSE(upload->comboType->enabled());
    // Sixty frames make up that second; without them the OK click would come while the window is
    // still locked.
    Frames(60);
    EXPECT_TRUE(upload->comboType->enabled());
    EXPECT_TRUE(upload->comboPublic->enabled());
    EXPECT_EQ(upload->comboPublic->items(), (std::vector<std::string>{"Public", "Private"}));

    Type(upload->inputName, c.name);
    Click(upload->btnOK);
    RunIdle();
    // Asks the service for this installation's own skins, so an upload under another identity
    // would not be found.
    const std::vector<std::string> mine =
        peer->ListIds(CategoryId("Mine"), 1, "all", "time", MarketPrefs::RequestIdent());
    if (c.toast) {
        EXPECT_EQ(Toasts(c.toast), 1);
        EXPECT_TRUE(mine.empty());
        EXPECT_EQ(UIRoot::inst().topWindow(), upload->window);
        return;
    }
    ASSERT_EQ(mine.size(), 1u);
    const MarketPeer::Json uploaded = peer->Detail(mine[0], MarketPrefs::RequestIdent());
    // " Green " is stored as "Green".
    EXPECT_EQ(uploaded.value("name", ""), InputText::Trimmed(c.name));
    // No category is chosen in the test, so the first one listed applies: Adventure at width 64
    // and HD Heroes at width 128.
    EXPECT_EQ(uploaded.value("gender_name", ""), c.categories.front());
    // The visibility is left alone too; its first entry, "Public", is sent as "1".
    EXPECT_EQ(uploaded.value("is_public", ""), "1");
    EXPECT_EQ(UIRoot::inst().GetChildIndex(upload->window), -1);
    // The window and its logic live on after closing, so the name is cleared for the next upload.
    EXPECT_TRUE(upload->inputName->text().empty());
    // A single toast in total: the upload reports its result once and nothing else speaks up.
    EXPECT_EQ(toasts.size(), 1u);
    // The uploading look of the overlay was shown, and taken off again.
    EXPECT_EQ(UIRoot::inst().GetChildIndex(editor->getGComponentByName(Config::LOADING).get()), -1);
}

// The labels hold spaces, so the index serves as the test name. The last case has a width that is
// listed but is not square, which gets it past the category list and stopped at OK.
INSTANTIATE_TEST_SUITE_P(
    Sizes, UploadTest,
    ::testing::Values(
        UploadCase{"64", 64, 64, " Green ", {"Adventure", "Everyday", "Fantasy", "Sci-Fi"}, nullptr},
        UploadCase{"128", 128, 128, "Big Green", {"HD Heroes", "HD Style"}, nullptr},
        UploadCase{"blank name",
                   64,
                   64,
                   "   ",
                   {"Adventure", "Everyday", "Fantasy", "Sci-Fi"},
                   ConfigString::ENTER_SKIN_NAME},
        // Listed by the width, refused by the shape.
        UploadCase{"64 x 128",
                   64,
                   128,
                   "Tall",
                   {"Adventure", "Everyday", "Fantasy", "Sci-Fi"},
                   ConfigString::ONLY_SUPPORT}),
    [](const ::testing::TestParamInfo<UploadCase>& info) { return std::to_string(info.index); });

// --- Edit information and delete ---

TEST_F(MarketWindowsTest, TheOwnerEditsTheInformationAndTheDetailAndListFollow) {
    BootAndLoad();
    const std::string id = UploadOwn("Before");
    SkinDetailLogic* detail = Open(id);
    ASSERT_TRUE(detail->ownerButtonsShown());
    Click(detail->btnEditInfo);
    auto* edit = LogicOf<EditSkinInfoLogic>(Config::EDIT_INFO);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(TopName(), Config::EDIT_INFO);
    // A few frames are enough for the fields to take over the skin's present values; they can be
    // changed only later.
    Frames(5);
    EXPECT_EQ(edit->inputName->text(), "Before");
    EXPECT_EQ(edit->tvTitle->text(), ConfigString::EDIT_SKIN_INFO);
    EXPECT_EQ(edit->comboType->items(),
              (std::vector<std::string>{"Adventure", "Everyday", "Fantasy", "Sci-Fi"}));
    // Past the locked second, so that the selections and the OK click below are accepted.
    Frames(60);
    ASSERT_TRUE(edit->comboType->enabled());
    Type(edit->inputName, "After");
    // Entries count from 0, so 2 is "Fantasy" here and 1 in the next line is "Private".
    edit->comboType->SelectAsUser(2);
    edit->comboPublic->SelectAsUser(1);
    // Taken right before OK, so that the one extra list answer below can only come from saving.
    const int lists = ListAnswers();
    Click(edit->btnOK);
    RunIdle();
    EXPECT_EQ(Toasts(ConfigString::EDIT_SKIN_INFO_SUCCESS), 1);
    EXPECT_EQ(TopName(), Config::SKIN_DETAIL);
    EXPECT_EQ(detail->tvName->text(), "SkinName: After");
    EXPECT_EQ(detail->tvType->text(), "Skin Classification: Fantasy");
    EXPECT_EQ(detail->tvPublic->text(), "Is it Public: Private");
    EXPECT_EQ(ListAnswers(), lists + 1);
    // Read back from the service, because the labels alone could have been changed without
    // anything being stored.
    const MarketPeer::Json stored = peer->Detail(id, MarketPrefs::RequestIdent());
    EXPECT_EQ(stored.value("name", ""), "After");
    EXPECT_EQ(stored.value("gender_name", ""), "Fantasy");
    // "Private" is stored as "0", the counterpart of "1" for "Public".
    EXPECT_EQ(stored.value("is_public", ""), "0");
}

TEST_F(MarketWindowsTest, DeletingClosesTheDetailAndReloadsTheListAndTheSearch) {
    BootAndLoad();
    const std::string id = UploadOwn("Doomed Hero");
    Click(PanelButton("btnSearch"));
    auto* search = LogicOf<SearchSkinLogic>(Config::SEARCH_SKIN);
    ASSERT_NE(search, nullptr);
    // Part of the name is enough to find the skin. The window keeps this text as its current
    // search, which the deletion has to repeat.
    Type(search->inputSearch, "Doomed");
    Click(search->btnOK);
    RunIdle();
    ASSERT_EQ(search->RenderListBeans.size(), 1u);
    SkinDetailLogic* detail = Open(id);
    Click(detail->btnDelete);
    auto* confirm = LogicOf<ConfirmDelSkinLogic>(Config::TIPS_WINDOW);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->tvTitle->text(), ConfigString::NOTICE);
    EXPECT_EQ(confirm->tvContent->text(), ConfigString::CONFIRM_DEL);
    // The confirm window must hold the id of the skin whose detail it was opened from, since that
    // is the one it deletes.
    EXPECT_EQ(confirm->skinID, id);
    // Both counts are taken after the earlier requests have ended, so the deletion accounts for
    // exactly one new list answer and one new search.
    const int lists = ListAnswers();
    const int searches = LogLines("getSearchSkin ======");
    Click(confirm->btnOK);
    RunIdle();
    EXPECT_EQ(UIRoot::inst().GetChildIndex(detail->window), -1);
    EXPECT_EQ(UIRoot::inst().GetChildIndex(confirm->window), -1);
    // The detail and the confirm window both go, which leaves the search that was opened first on
    // top.
    EXPECT_EQ(TopName(), Config::SEARCH_SKIN);
    EXPECT_EQ(ListAnswers(), lists + 1);
    EXPECT_EQ(LogLines("getSearchSkin ======"), searches + 1);
    // The repeated search for "Doomed" finds nothing now that its single match is deleted.
    EXPECT_TRUE(search->RenderListBeans.empty());
    // The bean handed to the edit and delete windows is dropped, so no later step can work on a
    // deleted skin.
    EXPECT_EQ(Config::UploadDetailDataBean, nullptr);
    EXPECT_TRUE(peer->ListIds(CategoryId("Mine"), 1, "all", "time", MarketPrefs::RequestIdent()).empty());
}

// --- Downloads ---

TEST_F(MarketWindowsTest, DownloadsGoIntoTheGameThePicturesFolderAndMySkinsAndAreCounted) {
    BootAndLoad();
    ShowCategory("Adventure");
    const std::string id = ShownIds()[0];
    // The service's number before any download; the final check compares with it.
    const int before = Downloads(id);
    const auto gameFolder = root / "game";
    std::filesystem::create_directories(gameFolder);
    Config::PE_MC_SKIN_DIR = gameFolder.string();
    AndroidBridge::SetSdkVersion(29);

    SkinDetailLogic* detail = Open(id);
    // Kept for the whole test as the reference picture that each saved file is compared with,
    // pixel by pixel.
    const auto skin = control()->getDetailTexture2D();
    ASSERT_NE(skin, nullptr);
    Click(detail->btnDownload);
    EXPECT_EQ(TopName(), Config::EDIT_CHARACTER);
    Click(Button(Config::EDIT_CHARACTER, "btnToMc"));
    const auto written = PngCodec::Load((gameFolder / "custom.png").string());
    ASSERT_TRUE(written.ok());
    EXPECT_TRUE(SamePixels(*written.texture, *skin));
    EXPECT_EQ(Toasts(ConfigString::SAVE_TO_MC_SUCCESS), 1);
    // The default of -1 tells a missing preference from a stored one.
    EXPECT_EQ(PlayerPrefs::GetInt(Config::IS_FIRST_TIME_TO_MC, -1), 1);
    EXPECT_EQ(Config::CURRENT_DOWNLOAD_COUNT, 1);
    // The shown number rises at once, although the service is told later: if it had 7 downloads,
    // the label reads "8" here.
    EXPECT_EQ(detail->tvViews->text(), std::to_string(before + 1));

    Click(detail->btnDownload);
    Click(Button(Config::EDIT_CHARACTER, "btnToAlbum"));
    std::vector<std::filesystem::path> pictures;
    // The file name is not known to the test, so the folder is listed and must hold exactly one
    // picture.
    for (const auto& entry : std::filesystem::directory_iterator(root / "gallery"))
        pictures.push_back(entry.path());
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].extension(), ".png");
    EXPECT_TRUE(SamePixels(*PngCodec::Load(pictures[0].string()).texture, *skin));
    EXPECT_EQ(Toasts(ConfigString::SAVE_PHOTO_SUCCESS), 1);

    // Without the game folder: the window without the game; naming the skin into My Skins.
    Config::PE_MC_SKIN_DIR = "";
    Click(detail->btnDownload);
    EXPECT_EQ(TopName(), Config::EDIT_CHARACTER_NO_MC);
    Click(Button(Config::EDIT_CHARACTER_NO_MC, "btnToMySkin"));
    EXPECT_EQ(TopName(), Config::SAVE_TO_MY_SKIN);
    UITextInput* name = Window(Config::SAVE_TO_MY_SKIN)->GetTextInput("editName");
    UIButton* ok = Button(Config::SAVE_TO_MY_SKIN, "OK");
    struct NameCase {
        const char* name;
        const char* toast;
    };
    // The order matters. The blank name and the name with a slash are refused and leave the window
    // open for the next try; "Kept" comes last because it succeeds.
    for (const NameCase& c :
         {NameCase{"  ", ConfigString::ENTER_SKIN_NAME}, NameCase{"a/b", ConfigString::ILLEGAL_STRING},
          NameCase{"Kept", ConfigString::SAVE_MYSKIN_SUCCESS}}) {
        Type(name, c.name);
        Click(ok);
        EXPECT_EQ(toasts.back(), c.toast);
    }
    const auto kept = control()->GetDataService()->GetSkinByName("Kept");
    ASSERT_TRUE(kept);
    // The saved copy gets "-1" instead of the market id.
    EXPECT_EQ(kept->SkinID, "-1");
    EXPECT_EQ(kept->SkinSize, "64x64");
    // The model is stored as text, "1" for the Steve model and "2" for the other one.
    EXPECT_EQ(kept->SkinGender, Config::DETAIL_IS_STEVE_SKIN ? "1" : "2");
    EXPECT_TRUE(SamePixels(*PngCodec::Load(kept->SkinPath).texture, *skin));
    // The same name again is refused.
    Click(detail->btnDownload);
    Click(Button(Config::EDIT_CHARACTER_NO_MC, "btnToMySkin"));
    Type(name, "Kept");
    Click(ok);
    EXPECT_EQ(toasts.back(), ConfigString::REPEATED_NAME);
    Click(Button(Config::SAVE_TO_MY_SKIN, "Cancel"));
    Frames(20);

    // Without the storage permission nothing is saved or counted.
    Permission::SetDenied({Permission::All});
    Click(detail->btnDownload);
    Click(Button(Config::EDIT_CHARACTER_NO_MC, "btnToAlbum"));
    Permission::SetDenied({});
    EXPECT_EQ(toasts.back(), ConfigString::NO_PERMISSION);
    // Three downloads count: the game, the gallery and My Skins. The refused names and the denied
    // save add nothing.
    EXPECT_EQ(Config::CURRENT_DOWNLOAD_COUNT, 3);

    // The downloads go out with the next detail request.
    Open(ShownIds()[1]);
    EXPECT_EQ(Downloads(id), before + 3);
}

// --- Opening a market skin in an editor ---

struct EditorCase {
    const char* button;
    // The mark the button sets, which tells the editor scene the screen to open.
    int mark;
};

class EditInEditorTest : public MarketWindowsTest, public ::testing::WithParamInterface<EditorCase> {};

TEST_P(EditInEditorTest, TheSkinAndItsModelReachTheEditorTheButtonNames) {
    BootAndLoad();
    // This category holds skins 128 wide, so the test also shows that the larger size survives the
    // change of scene.
    ShowCategory("HD Heroes");
    SkinDetailLogic* detail = Open(ShownIds()[0]);
    // A copy taken before the market is left, so the comparison does not depend on what happens to
    // the market's own texture.
    const auto skin = CommonUtils::duplicateTexture(*control()->getDetailTexture2D());
    const bool steve = Config::DETAIL_IS_STEVE_SKIN;
    // Set to the opposite on purpose. The later check can then pass only if the edit button really
    // carried the model over.
    Config::IS_STEVE_SKIN = !steve;
    Click(detail->btnEdit);
    ASSERT_EQ(TopName(), Config::EDIT_MODE);
    Click(Button(Config::EDIT_MODE, GetParam().button));
    EXPECT_EQ(Config::SCENES_SWITCH_MARK, GetParam().mark);
    Frames(4);
    Frame(0.3);
    EXPECT_EQ(SceneManager::GetActiveScene().name, Config::SCENE_SKIN_EDIT);
    EXPECT_EQ(Config::IS_STEVE_SKIN, steve);
    auto* editor = GameObject::Find(Config::MAIN_ACTIVITY)->GetComponent<MainControlLogic>();
    ASSERT_NE(editor, nullptr);
    std::shared_ptr<Texture2D> edited;
    // The three editors keep their texture in different places: two in the logic of a named
    // window, the flat one in flatScreen, with no window on top.
    if (GetParam().mark == Config::OPEN_MODULE_EDIT) {
        EXPECT_EQ(TopName(), Config::THREE_D_ACTIVITY);
        edited = editor->getGComponentByName(Config::THREE_D_ACTIVITY)
                     ->gameObject()
                     ->GetComponent<ThreeDActivityLogic>()
                     ->get3DEditTexture2D();
    } else if (GetParam().mark == Config::OPEN_MODULE_PART_EDIT) {
        EXPECT_EQ(TopName(), Config::THREE_D_PART_ACTIVITY);
        edited = editor->getGComponentByName(Config::THREE_D_PART_ACTIVITY)
                     ->gameObject()
                     ->GetComponent<ThreeDPartsActivityLogic>()
                     ->get3DEditTexture2D();
    } else {
        EXPECT_EQ(TopName(), "");
        edited = editor->flatScreen->getPlaneEditTexture2D();
    }
    ASSERT_NE(edited, nullptr);
    // Still 128 wide, so the skin was not scaled down to 64 on its way.
    EXPECT_EQ(edited->width(), 128);
    EXPECT_TRUE(SamePixels(*edited, *skin));
}

// The button names are plain letters and digits, so they can serve as test names.
INSTANTIATE_TEST_SUITE_P(Editors, EditInEditorTest,
                         ::testing::Values(EditorCase{"btnEdit3D", Config::OPEN_MODULE_EDIT},
                                           EditorCase{"btnEditPlane", Config::OPEN_PLANE_EDIT},
                                           EditorCase{"btnEditPart", Config::OPEN_MODULE_PART_EDIT}),
                         [](const ::testing::TestParamInfo<EditorCase>& info) {
                             return std::string(info.param.button);
                         });

}  // namespace

namespace {

TEST_F(MarketWindowsTest, TheGalleryTipsPlayTheirClipAndStopOnClose) {
    BootAndLoad();
    ShowCategory("Adventure");
    SkinDetailLogic* detail = Open(ShownIds()[0]);
    Click(detail->btnDownload);
    // No game folder is set in this test, so the download button opens the window without the
    // game.
    ASSERT_EQ(TopName(), Config::EDIT_CHARACTER_NO_MC);
    Click(Button(Config::EDIT_CHARACTER_NO_MC, "hint"));
    ASSERT_EQ(TopName(), Config::EXPORT_GALLERY_TIPS);
    auto* tips = LogicOf<SaveToGalleryTipsInMarketLogic>(Config::EXPORT_GALLERY_TIPS);
    ASSERT_NE(tips, nullptr);
    // The clip does not show at once. The loop runs frames until the loader is visible and has a
    // picture, and a clip that never starts fails here.
    ASSERT_TRUE(RunUntil([&] { return tips->ZoomLoader->visible() && tips->ZoomLoader->texture(); }));
    EXPECT_TRUE(tips->mVideoPlayer->isPlaying());
    Click(Button(Config::EXPORT_GALLERY_TIPS, "closeTips"));
    // Closing has to stop the player as well as hide the window, or the clip would go on playing
    // unseen.
    EXPECT_FALSE(tips->mVideoPlayer->isPlaying());
    EXPECT_EQ(TopName(), Config::EDIT_CHARACTER_NO_MC);
}

}  // namespace
