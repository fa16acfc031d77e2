/*
 * Opens the export windows on the harness host, clicks their buttons and checks what reaches the
 * game folders, the gallery folder and the toasts. The skin to export travels in
 * Config::EXPORT_EDIT_SKIN, which has to be set before a button is clicked. Failures are provoked
 * on the real file system, by putting a folder or a file where the export wants to write, and
 * refusals through the Permission settings. Game folders exist only in the tests that make them.
 */
#include <sys/stat.h>

#include "LibraryWindowFixture.h"
#include "common/ConfigString.h"
#include "common/MediaGallery.h"
#include "library/EditSkinNameLogic.h"
#include "library/ExportSkinLogic.h"
#include "library/ExportSkinNoMcLogic.h"
#include "library/SaveToGalleryTipsLogic.h"
#include "platform/ui/UILoader.h"
#include "platform/ui/VideoPlayer.h"

namespace {

class ExportTest : public LibraryWindowFixture {
protected:
    void SetUp() override {
        LibraryWindowFixture::SetUp();
        skin = Skin(64, 64, 6);
        Config::EXPORT_EDIT_SKIN = skin;
    }
    // Makes either folder, both or neither, so that a test can choose which export targets are
    // there.
    void MakeGameFolders(bool old, bool fresh) {
        if (old) std::filesystem::create_directories(Config::PE_MC_SKIN_DIR);
        if (fresh) std::filesystem::create_directories(Config::PE_MC_SKIN_NEW_DIR);
    }
    std::filesystem::path GalleryFolder() const { return MediaGallery::Folder(); }

    std::shared_ptr<Texture2D> skin;
};

// Saves twice with different skins. The first save must set the flag that keeps the help away, and
// the second must replace the files already there.
TEST_F(ExportTest, IntoTheGameWritesTheSameSkinIntoBothFoldersAndTheHelpShowsOnce) {
    MakeGameFolders(true, true);
    Open<ExportSkinLogic>(Config::EXPORT_CHARACTER);
    Click(Config::EXPORT_CHARACTER, "btnToMc");
    const std::filesystem::path old = Config::PE_MC_SKIN_PATH();
    const std::filesystem::path fresh = Config::PE_MC_SKIN_NEW_PATH();
    ASSERT_TRUE(std::filesystem::exists(old));
    ASSERT_TRUE(std::filesystem::exists(fresh));
    EXPECT_EQ(Bytes(old), Bytes(fresh));
    EXPECT_EQ(ReadPng(old)->GetPixels32(), skin->GetPixels32());
    EXPECT_EQ(LastToast(), ConfigString::SAVE_TO_MC_SUCCESS);
    EXPECT_FALSE(Shown(Config::EXPORT_CHARACTER));
    EXPECT_EQ(TopName(), Config::EXPORT_MC_TIPS) << "the first save shows the game help";
    // The default of -1 tells a flag that was never written apart from a stored value, so 1 shows
    // that the save wrote it.
    EXPECT_EQ(PlayerPrefs::GetInt(Config::IS_FIRST_TIME_TO_MC, -1), 1);
    Click(Config::EXPORT_MC_TIPS, "btnClose");
    EXPECT_FALSE(Shown(Config::EXPORT_MC_TIPS));

    // Another skin than the first, so the pixel check below fails if the second save leaves the
    // old file in place.
    Config::EXPORT_EDIT_SKIN = Skin(64, 64, 9);
    host->openWindowByName(Config::EXPORT_CHARACTER);
    Click(Config::EXPORT_CHARACTER, "btnToMc");
    EXPECT_FALSE(Shown(Config::EXPORT_MC_TIPS)) << "later saves do not";
    EXPECT_EQ(ReadPng(fresh)->GetPixels32(), Config::EXPORT_EDIT_SKIN->GetPixels32());
}

TEST_F(ExportTest, AWriteIntoTheGameThatFailsSaysWhyAndLeavesNothingHalfWritten) {
    MakeGameFolders(true, false);
    Config::PE_MC_SKIN_NEW_DIR = "";
    // A folder at the file's own path makes the write fail whatever rights the test runs with,
    // which taking away write permission would not do for a privileged user.
    std::filesystem::create_directories(Config::PE_MC_SKIN_PATH());  // a folder where the file would go
    Open<ExportSkinLogic>(Config::EXPORT_CHARACTER);
    Click(Config::EXPORT_CHARACTER, "btnToMc");
    ASSERT_FALSE(toasts.empty());
    // rfind with position 0 can match only at the start, so this checks that the toast begins with
    // the failure text; the reason follows it.
    EXPECT_EQ(LastToast().rfind(ConfigString::SAVE_TO_MC_FAIL, 0), 0u) << LastToast();
    EXPECT_NE(LastToast().find("custom.png"), std::string::npos) << LastToast();
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), ConfigString::SAVE_TO_MC_SUCCESS), 0);
    EXPECT_TRUE(Shown(Config::EXPORT_CHARACTER)) << "the window stays for another try";
    EXPECT_FALSE(Shown(Config::EXPORT_MC_TIPS));
    EXPECT_EQ(FilesIn(Config::PE_MC_SKIN_DIR), std::vector<std::string>{"custom.png"})
        << "no temporary file left";
    EXPECT_TRUE(std::filesystem::is_directory(Config::PE_MC_SKIN_PATH()));
}

// No folder is made here, so the click finds nowhere to write. The whole message is compared,
// which fixes the failure text and its reason together.
TEST_F(ExportTest, GameFoldersGoneSinceTheWindowOpenedIsAFailureToo) {
    Open<ExportSkinLogic>(Config::EXPORT_CHARACTER);
    Click(Config::EXPORT_CHARACTER, "btnToMc");
    EXPECT_EQ(LastToast(), std::string(ConfigString::SAVE_TO_MC_FAIL) + ConfigString::NO_GAME_FOLDER);
}

TEST_F(ExportTest, ToTheGallerySavesAnRgbaPngInTheAlbumAndCloses) {
    for (const char* window : {Config::EXPORT_CHARACTER, Config::EXPORT_CHARACTER_NO_MC}) {
        // The source has no alpha channel, so the RGBA32 format and the alpha of 255 checked below
        // have to come from the export.
        Config::EXPORT_EDIT_SKIN = std::make_shared<Texture2D>(64, 64, TextureFormat::RGB24);
        Config::EXPORT_EDIT_SKIN->SetPixel32(5, 6, {10, 20, 30, 255});
        toasts.clear();
        // The folder keeps its files between the two passes, so the count is compared with the one
        // taken just before the click: 0 to 1, then 1 to 2.
        const auto before = FilesIn(GalleryFolder());
        host->openWindowByName(window);
        Frame();
        Click(window, "btnToAlbum");
        const auto after = FilesIn(GalleryFolder());
        ASSERT_EQ(after.size(), before.size() + 1) << window;
        EXPECT_EQ(LastToast(), ConfigString::SAVE_PHOTO_SUCCESS);
        EXPECT_FALSE(Shown(window));
        const auto saved = ReadPng(GalleryFolder() / after.back());
        EXPECT_EQ(saved->format(), TextureFormat::RGBA32);
        EXPECT_EQ(saved->GetPixel32(5, 6), (Color32{10, 20, 30, 255}));
    }
}

TEST_F(ExportTest, AGallerySaveThatFailsSaysFailAndNotSuccess) {
    // The album's place is taken by a file.
    std::ofstream(Config::GALLERY_DIR) << "in the way";
    Open<ExportSkinNoMcLogic>(Config::EXPORT_CHARACTER_NO_MC);
    Click(Config::EXPORT_CHARACTER_NO_MC, "btnToAlbum");
    // Exactly one toast, so a success message cannot follow the failure unnoticed.
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].rfind(ConfigString::SAVE_PHOTO_FAIL, 0), 0u) << toasts[0];
    EXPECT_EQ(Bytes(Config::GALLERY_DIR), "in the way");
}

// The storage permission's three answers for the game and for the gallery.
struct PermissionCase {
    const char* window;
    const char* button;
    // Text for Permission::SetDeniedFromText. In these cases an empty text refuses nothing, a name
    // refuses that permission and "*" refuses them all; ":forever" marks a lasting refusal.
    const char* setting;
    // Whether a file is expected after the click. Where it is false, the test also wants the
    // refusal toast and the window still open.
    bool writes;
};

TEST_F(ExportTest, TheStoragePermissionIsAskedForAndItsAnswerDecides) {
    MakeGameFolders(true, false);
    const PermissionCase cases[] = {
        {Config::EXPORT_CHARACTER, "btnToMc", "", true},
        {Config::EXPORT_CHARACTER, "btnToMc", "android.permission.WRITE_EXTERNAL_STORAGE", false},
        {Config::EXPORT_CHARACTER, "btnToMc", "android.permission.WRITE_EXTERNAL_STORAGE:forever", false},
        {Config::EXPORT_CHARACTER, "btnToAlbum", "", true},
        {Config::EXPORT_CHARACTER, "btnToAlbum", "*", false},
        {Config::EXPORT_CHARACTER, "btnToAlbum", "*:forever", false},
        {Config::EXPORT_CHARACTER_NO_MC, "btnToAlbum", "", true},
        {Config::EXPORT_CHARACTER_NO_MC, "btnToAlbum", "*", false},
        {Config::EXPORT_CHARACTER_NO_MC, "btnToAlbum", "*:forever", false},
    };
    for (const PermissionCase& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.button + " with '" + c.setting + "'");
        // Each case starts from the same state: no window, no exported file and no toast. Without
        // this, a file written by a granted case would count as written in the refused case after
        // it.
        host->HideAll();
        // remove_all also accepts a path that does not exist, so the first pass needs no special
        // handling.
        std::filesystem::remove_all(Config::PE_MC_SKIN_PATH());
        std::filesystem::remove_all(GalleryFolder());
        Permission::SetDeniedFromText(c.setting);
        toasts.clear();
        host->openWindowByName(c.window);
        Frame();
        Click(c.window, c.button);
        const bool game = std::string(c.button) == "btnToMc";
        const bool written =
            game ? std::filesystem::exists(Config::PE_MC_SKIN_PATH()) : !FilesIn(GalleryFolder()).empty();
        EXPECT_EQ(written, c.writes);
        if (!c.writes) {
            // The complete list is compared, so both a plain and a lasting refusal give this one
            // toast and nothing else.
            EXPECT_EQ(toasts, std::vector<std::string>{ConfigString::NO_PERMISSION});
            EXPECT_TRUE(Shown(c.window));
        }
    }
}

// The export window can write to two places, so it has to remember which one a permission request
// was for. The game folder is there on purpose: a mix-up would leave a file in it.
TEST_F(ExportTest, AGrantAfterARequestForTheGalleryGoesToTheGalleryNotTheGame) {
    MakeGameFolders(true, false);
    auto* logic = Open<ExportSkinLogic>(Config::EXPORT_CHARACTER);
    Permission::SetDeniedFromText("*");
    Click(Config::EXPORT_CHARACTER, "btnToAlbum");
    EXPECT_EQ(logic->SaveSkinTo, ExportSkinLogic::SaveSkinToGalleryLabel);
    // The refusal is lifted before the next request, so that request is granted and its callback
    // runs the gallery save.
    Permission::SetDenied({});
    // The device answers the pending request with a grant.
    Permission::RequestUserPermission(Permission::ExternalStorageWrite,
                                      {[logic](const std::string&) { logic->saveSkinToGallery(); }});
    // Gives the answer time to arrive before the folders are checked.
    Settle();
    EXPECT_FALSE(std::filesystem::exists(Config::PE_MC_SKIN_PATH()));
    EXPECT_EQ(FilesIn(GalleryFolder()).size(), 1u);
}

TEST_F(ExportTest, MySkinsTheMarketShareAndTheHelpButtons) {
    Open<ExportSkinLogic>(Config::EXPORT_CHARACTER);
    Click(Config::EXPORT_CHARACTER, "btnToMySkin");
    EXPECT_EQ(TopName(), Config::SAVE_TO_MY_SKIN);
    EXPECT_FALSE(Shown(Config::EXPORT_CHARACTER));

    // Clears away the name window opened by the step above, so the export window is the top one
    // again.
    host->HideAll();
    host->openWindowByName(Config::EXPORT_CHARACTER);
    // The harness host answers false to openUploadWindow(), which stands for a market that cannot
    // be opened.
    Click(Config::EXPORT_CHARACTER, "btnToSkinMarket");
    EXPECT_EQ(LastToast(), ConfigString::MARKET_NOT_AVAILABLE);
    EXPECT_EQ(TopName(), Config::EXPORT_CHARACTER) << "without the market the window stays";

    Click(Config::EXPORT_CHARACTER, "hint");
    EXPECT_EQ(TopName(), Config::EXPORT_MC_TIPS);
    EXPECT_TRUE(Shown(Config::EXPORT_CHARACTER)) << "a help button does not click its row";
    Click(Config::EXPORT_MC_TIPS, "btnClose");
    Click(Config::EXPORT_CHARACTER, "hint1");
    EXPECT_EQ(TopName(), Config::EXPORT_GALLERY_TIPS);
    Click(Config::EXPORT_GALLERY_TIPS, "closeTips");
    EXPECT_FALSE(Shown(Config::EXPORT_GALLERY_TIPS));

    Click(Config::EXPORT_CHARACTER, "btnShareSkin");
    EXPECT_FALSE(Shown(Config::EXPORT_CHARACTER));
    // Sharing leaves no file to look at, so the device side's record of calls is checked instead.
    EXPECT_EQ(gallery->calls().back(), "share");
}

// The gallery help plays the clip "Video/v_6" in its picture area, shown once it plays; closing
// stops it.
TEST_F(ExportTest, TheGalleryHelpPlaysItsClipUntilItCloses) {
    Open<ExportSkinLogic>(Config::EXPORT_CHARACTER);
    Click(Config::EXPORT_CHARACTER, "hint1");
    Settle();  // past 0.1 s of playing
    auto* tips = LogicOf<SaveToGalleryTipsLogic>(Config::EXPORT_GALLERY_TIPS);
    ASSERT_NE(tips, nullptr);
    ASSERT_NE(tips->mVideoPlayer, nullptr);
    EXPECT_EQ(tips->mVideoPlayer->clip(), SaveToGalleryTipsLogic::TipsVideo);
    EXPECT_TRUE(tips->mVideoPlayer->isPlaying());
    ASSERT_NE(tips->ZoomLoader, nullptr);
    EXPECT_TRUE(tips->ZoomLoader->visible());
    // The picture area must show the player's own texture, not a still copy of it.
    EXPECT_EQ(tips->ZoomLoader->texture(), tips->mVideoPlayer->texture());
    Click(Config::EXPORT_GALLERY_TIPS, "closeTips");
    // The host keeps a hidden window in its map, so the behaviour can still be read after closing.
    EXPECT_FALSE(tips->mVideoPlayer->isPlaying());
}

}  // namespace
