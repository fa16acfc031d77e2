/*
 * Drives the window of saved skins from stored data to visible result: PNG files and database rows
 * go in, and the tests read back cards, toasts, files, rows and the window on top. Most tests call
 * AddSkin before OpenMySkins, so the rows are there when the window opens, then fetch a card by
 * index and click it or one of its buttons. From there the path leads to the edit-mode window and
 * its editors, or to the confirmation window and the deletion. Settle runs frames on the fake
 * clock after each action, so the checks see the state after windows have opened or closed.
 */
#include "LibraryWindowFixture.h"
#include "common/ConfigString.h"
#include "engine/CreateSkinPicLogic.h"
#include "library/ConfirmDelMySkinLogic.h"
#include "library/EditModeLogic.h"
#include "library/MySkinsLogic.h"
#include "platform/ui/UIList.h"
#include "platform/ui/UILoader.h"
#include "platform/ui/UITextField.h"

namespace {

// Skins are added straight through the database and the data folder, so these tests do not depend
// on the save window working.
class MySkinsTest : public LibraryWindowFixture {
protected:
    // A skin saved as the save window saves it: the PNG in the data folder and a local row.
    std::filesystem::path AddSkin(const std::string& name, int size, bool isSteve, std::uint8_t seed = 1) {
        // The file lies in the data folder under the skin's name, so two skins of one name in a
        // test would overwrite each other's picture.
        const std::filesystem::path file = root / "data" / (name + ".png");
        // EXPECT rather than ASSERT, because a GoogleTest ASSERT can only be used in a function
        // that returns void.
        EXPECT_EQ(PngCodec::Save(*Skin(size, size, seed), file.string()), "");
        // The id "-1" marks a local skin; the deletion tests rely on it to get no report. The last
        // column is the model, "1" for Steve and "2" for Alex. Any size other than 64 is recorded
        // as 128x128, so pass only 64 or 128.
        host->db->insertMySkin("-1", name, size == 64 ? "64x64" : "128x128", file.string(),
                               isSteve ? "1" : "2");
        return file;
    }
    MySkinsLogic* OpenMySkins() {
        MySkinsLogic* logic = Open<MySkinsLogic>(Config::MY_SKINS);
        Settle();
        return logic;
    }
    // The index counts through the whole list, not from the first visible card: after scrolling,
    // index 50 still means the 51st skin. The result is null when the list gives no item for it,
    // so check it before use where a card may be out of view.
    UIComponent* Card(MySkinsLogic& logic, int index) {
        UIObject* item = logic.mySkinListView->GetItemInView(index);
        return item ? item->asCom() : nullptr;
    }
    static std::string Text(UIComponent& card, const char* name) {
        UITextField* field = card.GetTextField(name);
        // A missing field gives a text of its own, so a test that expects an empty text fails when
        // the card has lost the field.
        return field ? field->text() : "(missing)";
    }
};

// Checks both counts: numItems is what the list was told to hold, numChildrenInView is what it has
// laid out.
TEST_F(MySkinsTest, AnEmptyLibraryShowsItsTextAndNoCards) {
    MySkinsLogic* logic = OpenMySkins();
    ASSERT_NE(logic, nullptr);
    EXPECT_TRUE(logic->mySkinsActivityIsInit);
    EXPECT_TRUE(logic->empty->visible());
    EXPECT_EQ(logic->mySkinListView->numItems(), 0);
    EXPECT_EQ(logic->mySkinListView->numChildrenInView(), 0);
}

TEST_F(MySkinsTest, CardsShowThePictureTheNameTheSizeAndThePathOldestFirst) {
    // The two skins differ in size, model and seed, so a card that took its data from the wrong
    // row would fail on more than one check.
    const auto classic = AddSkin("Classic knight", 64, true, 3);
    const auto slim = AddSkin("Slim archer", 128, false, 9);
    MySkinsLogic* logic = OpenMySkins();
    ASSERT_NE(logic, nullptr);
    EXPECT_FALSE(logic->empty->visible());
    ASSERT_EQ(logic->mySkinListView->numChildrenInView(), 2);

    struct Expect {
        std::filesystem::path file;
        const char* name;
        const char* size;
        bool isSteve;
    };
    // The expected order is the order of the AddSkin calls, which is what makes the first card the
    // oldest.
    const Expect cards[] = {{classic, "Classic knight", "64", true}, {slim, "Slim archer", "128", false}};
    for (int i = 0; i < 2; ++i) {
        UIComponent* card = Card(*logic, i);
        ASSERT_NE(card, nullptr) << i;
        EXPECT_EQ(Text(*card, "tvName"), cards[i].name);
        EXPECT_EQ(Text(*card, "tvSize"), cards[i].size);
        EXPECT_EQ(Text(*card, "tvPath"), cards[i].file.string()) << "the card's tooltip";
        const auto picture = card->GetLoader("ivSkin")->texture();
        ASSERT_NE(picture, nullptr);
        // The expected picture is made by the same class from the file on disk. This proves that
        // the card uses the right file and the right model, not that the drawing itself is right.
        const auto expected = CreateSkinPicLogic(cards[i].isSteve).getPicTexture2D(*ReadPng(cards[i].file));
        EXPECT_EQ(picture->GetPixels32(), expected->GetPixels32()) << cards[i].name;
    }
}

TEST_F(MySkinsTest, AFileThatCannotBeReadLeavesItsCardWithoutPictureAndSize) {
    const auto file = AddSkin("Broken", 64, true);
    // Replaces the valid PNG by a few bytes of text while its row stays. The temporary stream
    // closes at the end of the statement, so the text is on disk before the window opens.
    std::ofstream(file, std::ios::trunc) << "no picture";
    AddSkin("Huge", 64, true);
    // A picture far beyond a skin's size is judged on its header and never decoded.
    ASSERT_EQ(PngCodec::Save(Texture2D(256, 256), (root / "data" / "Huge.png").string()), "");
    // Both rows still say 64x64, yet the size must come out empty: a card may not fall back on the
    // row when its file is refused.
    MySkinsLogic* logic = OpenMySkins();
    for (int i = 0; i < 2; ++i) {
        UIComponent* card = Card(*logic, i);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->GetLoader("ivSkin")->texture(), nullptr) << i;
        EXPECT_EQ(Text(*card, "tvSize"), "") << i;
    }
    // Clicking the broken card must name the skin in the toast and leave the list on top instead
    // of opening an editor choice without a picture.
    Card(*logic, 0)->asButton()->FireClick();
    Settle();
    EXPECT_EQ(LastToast(), std::string(ConfigString::CANNOT_OPEN_SKIN) + ": Broken");
    EXPECT_EQ(TopName(), Config::MY_SKINS);
}

TEST_F(MySkinsTest, ACardOpensItsSkinOnItsModelInTheEditModeWindow) {
    AddSkin("Classic knight", 64, true, 3);
    const auto slimFile = AddSkin("Slim archer", 128, false, 9);
    MySkinsLogic* logic = OpenMySkins();
    // The second card is the slim one, so both the model and the 128 x 128 picture differ from
    // what the first card would hand over.
    Card(*logic, 1)->asButton()->FireClick();
    Settle();
    EXPECT_EQ(TopName(), Config::EDIT_MODE);
    auto* mode = LogicOf<EditModeLogic>(Config::EDIT_MODE);
    ASSERT_NE(mode, nullptr);
    ASSERT_NE(mode->mTexture2D, nullptr);
    EXPECT_EQ(mode->mTexture2D->GetPixels32(), ReadPng(slimFile)->GetPixels32());
    EXPECT_FALSE(mode->isSteveSkin);
    EXPECT_EQ(logic->mySkinListView->selectedIndex(), 1) << "the clicked card is the selected one";

    // The three editors of the edit-mode window, each with the model it was given.
    const std::pair<const char*, const char*> editors[] = {
        {"btnEdit3D", "3d"}, {"btnEditPlane", "flat"}, {"btnEditPart", "part"}};
    for (const auto& [button, editor] : editors) {
        // Sets the shared flag to the wrong model before each pass. Only a click that carries the
        // card's own model through to the editor can bring it back to false.
        Config::IS_STEVE_SKIN = true;
        // Opening an editor removes all windows, so the list has to be opened again for the next
        // button. The logic pointer from the start is used again, which relies on the host keeping
        // the window object while it is hidden.
        host->openWindowByName(Config::MY_SKINS);
        Card(*logic, 1)->asButton()->FireClick();
        Settle();
        Click(Config::EDIT_MODE, button);
        ASSERT_FALSE(host->opened.empty());
        EXPECT_EQ(host->opened.back().editor, editor);
        EXPECT_FALSE(host->opened.back().isSteve) << editor;
        // Compares the texture pointers, not pixels: the editor must receive the very object the
        // edit-mode window holds.
        EXPECT_EQ(host->opened.back().texture, mode->mTexture2D);
        EXPECT_EQ(UIRoot::inst().numChildren(), 0) << "every window goes before an editor opens";
    }
}

// Runs the question twice, first cancelled and then confirmed, so the same skin proves both that
// cancelling changes nothing and that confirming removes it.
TEST_F(MySkinsTest, DeletingAsksFirstThenRemovesTheRowAndItsFileAndRefreshesTheList) {
    AddSkin("Keep", 64, true);
    const auto doomed = AddSkin("Doomed", 64, true);
    MySkinsLogic* logic = OpenMySkins();
    UIComponent* card = Card(*logic, 1);
    card->GetButton("btnDelete")->FireClick();
    Settle();
    EXPECT_EQ(TopName(), Config::TIPS_WINDOW) << "the bin asks first and opens nothing else";
    auto tips = host->getGComponentByName(Config::TIPS_WINDOW);
    EXPECT_EQ(tips->GetTextField("windowTitle")->text(), ConfigString::NOTICE);
    EXPECT_EQ(tips->GetTextField("windowContent")->text(), ConfigString::CONFIRM_DEL);

    Click(Config::TIPS_WINDOW, "closeTips");
    EXPECT_EQ(host->db->GetMySkinList().size(), 2u);
    EXPECT_TRUE(std::filesystem::exists(doomed));

    Card(*logic, 1)->GetButton("btnDelete")->FireClick();
    Settle();
    Click(Config::TIPS_WINDOW, "btnOk");
    EXPECT_FALSE(Shown(Config::TIPS_WINDOW));
    ASSERT_EQ(host->db->GetMySkinList().size(), 1u);
    EXPECT_EQ(host->db->GetMySkinList()[0].SkinName, "Keep");
    EXPECT_FALSE(std::filesystem::exists(doomed));
    EXPECT_EQ(logic->mySkinListView->numItems(), 1);
    // SetUp empties the preference store, so an empty string here means that the deletion wrote
    // nothing.
    EXPECT_EQ(PlayerPrefs::GetString(Config::UploadDetailDataBeanList), "") << "a local skin sends no report";
}

// The row is a normal local one except that its path leads to the pictures folder. Confirming must
// still remove the row, so the user gets rid of the card, while the file stays.
TEST_F(MySkinsTest, ARowPointingOutsideTheDataFolderNeverDeletesThatFile) {
    const std::filesystem::path foreign = root / "pictures" / "mine.png";
    ASSERT_EQ(PngCodec::Save(*Skin(64, 64), foreign.string()), "");
    host->db->insertMySkin("-1", "Old row", "64x64", foreign.string(), "1");
    MySkinsLogic* logic = OpenMySkins();
    Card(*logic, 0)->GetButton("btnDelete")->FireClick();
    Settle();
    Click(Config::TIPS_WINDOW, "btnOk");
    EXPECT_TRUE(host->db->GetMySkinList().empty());
    EXPECT_TRUE(std::filesystem::exists(foreign));
}

TEST_F(MySkinsTest, DeletingCollectedMarketSkinsWithdrawsThemInOneReportEach) {
    for (const char* id : {"501", "502", "503"}) {
        const auto file = root / "data" / (std::string(id) + ".png");
        ASSERT_EQ(PngCodec::Save(*Skin(64, 64), file.string()), "");
        host->db->insertMySkin(id, std::string("Market ") + id, "64x64", file.string(), "1");
    }
    // Both skins start with stored counters but opposite reactions, which shows that the report
    // does not depend on which reaction was stored.
    host->db->insertOrUpdateSkinDetail({"501", 0, 1, 1, -1});
    host->db->insertOrUpdateSkinDetail({"502", 0, 1, -1, 1});
    // 503 has no counters: its row and file go, no report is written.
    MySkinsLogic* logic = OpenMySkins();
    for (int k = 0; k < 3; ++k) {
        // Index 0 is right in every pass: once a card is deleted the next one moves up, so the
        // loop removes 501, 502 and 503 in that order.
        Card(*logic, 0)->GetButton("btnDelete")->FireClick();
        Settle();
        Click(Config::TIPS_WINDOW, "btnOk");
    }
    EXPECT_TRUE(host->db->GetMySkinList().empty());
    EXPECT_EQ(host->db->GetSkinDetailCountBean("501")->fav_count, -1);
    EXPECT_EQ(host->db->GetSkinDetailCountBean("501")->like_count, 1) << "the stored reactions stay";
    EXPECT_EQ(host->db->GetSkinDetailCountBean("502")->fav_count, -1);
    // Deleting must not create a counter row for a skin that had none.
    EXPECT_FALSE(host->db->GetSkinDetailCountBean("503"));
    // Reports are appended in order of deletion with "#" between them. The sent values are not the
    // stored ones: 501 keeps like_count 1 and gets fav_count -1 in the database, while its report
    // carries like_count -1 and fav_count 0.
    EXPECT_EQ(PlayerPrefs::GetString(Config::UploadDetailDataBeanList),
              R"({"id":"501","download_count":0,"fav_count":0,"like_count":-1,"dislike_count":-1})"
              "#"
              R"({"id":"502","download_count":0,"fav_count":0,"like_count":-1,"dislike_count":-1})");
}

TEST_F(MySkinsTest, OnlyTheCardsInViewReadTheirFilesAndScrollingReadsTheNewOnes) {
    // Sixty skins against fewer than twenty cards in view leave plenty that must stay unread. The
    // number in the name equals the list index, which the check after scrolling uses.
    for (int i = 0; i < 60; ++i)
        AddSkin("Skin " + std::to_string(i), 64, i % 2 == 0, static_cast<std::uint8_t>(i));
    MySkinsLogic* logic = OpenMySkins();
    const int inView = logic->mySkinListView->numChildrenInView();
    ASSERT_GT(inView, 0);
    EXPECT_LT(inView, 20);
    // The grid lays out at most one row beyond the view; nothing further reads its file.
    const int firstScreen = logic->picturesLoaded();
    EXPECT_GE(firstScreen, inView);
    EXPECT_LE(firstScreen, inView + MySkinsLogic::kColumns);

    logic->mySkinListView->ScrollToView(50, true);
    Settle();
    // picturesLoaded keeps counting, so the first screen is subtracted. The limit allows one extra
    // row above and one below the new view; reading every file on the way to card 50 would exceed
    // it.
    const int loaded = logic->picturesLoaded() - firstScreen;
    EXPECT_LE(loaded, inView + 2 * MySkinsLogic::kColumns)
        << "only the cards that came into view read their file";
    EXPECT_GE(logic->mySkinListView->GetFirstChildInView(), 40);
    UIComponent* card = Card(*logic, 50);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(Text(*card, "tvName"), "Skin 50");
    EXPECT_NE(card->GetLoader("ivSkin")->texture(), nullptr);
}

// The selection goes from none to 0 with Right, to 2 with Down, stays at 2, returns to 0 with Up
// and ends at 1 with Right.
TEST_F(MySkinsTest, KeysMoveTheSelectionOpenAndDelete) {
    for (const char* name : {"A", "B", "C"}) AddSkin(name, 64, true);
    MySkinsLogic* logic = OpenMySkins();
    using Key = MySkinsLogic::ListKey;
    EXPECT_FALSE(logic->onListKey(Key::Open)) << "nothing is selected yet";
    EXPECT_TRUE(logic->onListKey(Key::Right));
    EXPECT_EQ(logic->mySkinListView->selectedIndex(), 0) << "the first move selects the first card";
    logic->onListKey(Key::Down);
    EXPECT_EQ(logic->mySkinListView->selectedIndex(), 2);
    logic->onListKey(Key::Down);
    EXPECT_EQ(logic->mySkinListView->selectedIndex(), 2) << "the last card stays selected";
    logic->onListKey(Key::Up);
    logic->onListKey(Key::Right);
    EXPECT_EQ(logic->mySkinListView->selectedIndex(), 1);
    EXPECT_TRUE(Card(*logic, 1)->asButton()->selected());

    Frame(0.35);
    EXPECT_TRUE(logic->onListKey(Key::Delete));
    Settle();
    EXPECT_EQ(TopName(), Config::TIPS_WINDOW);
    // Index 1 is "B", so the key must have handed the selected row, not the first or last one, to
    // the question.
    EXPECT_EQ(LogicOf<ConfirmDelMySkinLogic>(Config::TIPS_WINDOW)->SkinBean->SkinName, "B");
    Click(Config::TIPS_WINDOW, "closeTips");
    // Cancelling the question must keep the selection, otherwise Open would find nothing selected
    // and return false.
    EXPECT_TRUE(logic->onListKey(Key::Open));
    Settle();
    EXPECT_EQ(TopName(), Config::EDIT_MODE);
}

TEST_F(MySkinsTest, CloseGoesBackToTheEditorWithoutAMenuScene) {
    // The mark is set before the window opens, so the change to OPEN_SPLASH can only come from
    // opening and closing it.
    Config::SCENES_SWITCH_MARK = Config::OPEN_MY_SKIN;
    OpenMySkins();
    Click(Config::MY_SKINS, "closeMySkin");
    EXPECT_EQ(UIRoot::inst().numChildren(), 0);
    EXPECT_EQ(Config::SCENES_SWITCH_MARK, Config::OPEN_SPLASH);
}

}  // namespace
