/*
 * Tests saving the edited skin under a name, which writes a PNG into the data folder and a row
 * into the database. The picture and its model reach the window through shared Config values, and
 * the name through its text field. Refusals and both ways of leaving are checked for what they
 * must not write as well as for what the user sees.
 */
#include "LibraryWindowFixture.h"
#include "common/ConfigString.h"
#include "library/EditSkinNameLogic.h"
#include "platform/ui/UITextInput.h"

namespace {

class SaveToMySkinsTest : public LibraryWindowFixture {
protected:
    // The Config values are set before the window opens, in the order an editor would hand them
    // over. Calling this again replaces the skin to be saved.
    EditSkinNameLogic* OpenNameWindow(std::shared_ptr<Texture2D> skin, bool isSteve) {
        Config::EXPORT_EDIT_SKIN = std::move(skin);
        Config::IS_STEVE_SKIN = isSteve;
        return Open<EditSkinNameLogic>(Config::SAVE_TO_MY_SKIN);
    }
    void Save(const std::string& name) {
        host->getGComponentByName(Config::SAVE_TO_MY_SKIN)->GetTextInput("editName")->SetText(name);
        Click(Config::SAVE_TO_MY_SKIN, "OK");
    }
};

TEST_F(SaveToMySkinsTest, ANameSavesThePngAndTheRowAndCloses) {
    const auto skin = Skin(128, 128, 7);
    ASSERT_NE(OpenNameWindow(skin, false), nullptr);
    // The outer spaces must go and the inner ones stay, in the file name as well as in the row.
    Save("  Knight of 128  ");

    const std::filesystem::path file = root / "data" / "Knight of 128.png";
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(ReadPng(file)->GetPixels32(), skin->GetPixels32());
    const auto rows = host->db->GetMySkinList();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].SkinID, "-1");
    EXPECT_EQ(rows[0].SkinName, "Knight of 128");
    EXPECT_EQ(rows[0].SkinSize, "128x128");
    EXPECT_EQ(rows[0].SkinPath, file.string());
    EXPECT_EQ(rows[0].SkinGender, "2");
    EXPECT_EQ(LastToast(), ConfigString::SAVE_MYSKIN_SUCCESS);
    EXPECT_FALSE(Shown(Config::SAVE_TO_MY_SKIN));
    // The field is emptied on success, so the next skin does not open with the last name.
    EXPECT_EQ(host->getGComponentByName(Config::SAVE_TO_MY_SKIN)->GetTextInput("editName")->text(), "");
}

// Every refusal: its toast, the window stays, nothing is written.
struct Refusal {
    const char* name;
    const char* toast;
};

TEST_F(SaveToMySkinsTest, RefusedNamesSayWhyAndKeepTheWindowAndTheFirstFile) {
    const auto first = Skin(64, 64, 1);
    OpenNameWindow(first, true);
    Save("Knight");
    const std::string before = Bytes(root / "data" / "Knight.png");

    // A name of spaces and a tab counts as empty, and "kNIGHT" as a repeat of "Knight", since
    // names are compared without regard to case.
    const Refusal refusals[] = {
        {"", ConfigString::ENTER_SKIN_NAME},     {"   \t ", ConfigString::ENTER_SKIN_NAME},
        {"a/b", ConfigString::ILLEGAL_STRING},   {"a\\b", ConfigString::ILLEGAL_STRING},
        {"what?", ConfigString::ILLEGAL_STRING}, {"..", ConfigString::ILLEGAL_STRING},
        {"Knight", ConfigString::REPEATED_NAME}, {"kNIGHT", ConfigString::REPEATED_NAME},
    };
    // The second skin has another seed, so overwriting Knight.png would change its bytes. The
    // window is opened once, because each refusal must leave it open for the next name.
    OpenNameWindow(Skin(64, 64, 2), true);
    for (const Refusal& r : refusals) {
        toasts.clear();
        Save(r.name);
        EXPECT_EQ(LastToast(), r.toast) << "'" << r.name << "'";
        EXPECT_TRUE(Shown(Config::SAVE_TO_MY_SKIN)) << r.name;
    }
    EXPECT_EQ(host->db->GetMySkinList().size(), 1u);
    EXPECT_EQ(Bytes(root / "data" / "Knight.png"), before);
    // The complete listing also catches stray files a refused name might leave behind; the
    // database lies in the same folder.
    EXPECT_EQ(FilesIn(root / "data"), (std::vector<std::string>{"Knight.png", DataService::DATABASE_NAME}));
}

TEST_F(SaveToMySkinsTest, CloseAndCancelEmptyTheNameAndSaveNothing) {
    for (const char* button : {"btnClose", "Cancel"}) {
        OpenNameWindow(Skin(64, 64), true);
        // Types a name without pressing OK, so there is something for each button to throw away.
        host->getGComponentByName(Config::SAVE_TO_MY_SKIN)->GetTextInput("editName")->SetText("Draft");
        Click(Config::SAVE_TO_MY_SKIN, button);
        EXPECT_FALSE(Shown(Config::SAVE_TO_MY_SKIN)) << button;
        EXPECT_EQ(host->getGComponentByName(Config::SAVE_TO_MY_SKIN)->GetTextInput("editName")->text(), "");
    }
    EXPECT_TRUE(host->db->GetMySkinList().empty());
}

}  // namespace
