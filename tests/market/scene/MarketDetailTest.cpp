/*
 * Drives the skin detail window against a running market service and compares what the app shows
 * with what the service holds. SetUp fills skins with the ids of the Adventure page, Open brings
 * up a detail and waits for the app's requests, and Counter asks the service past the app. Likes
 * and collects land first in a local row and reach the service when the next detail opens, so the
 * tests open another skin before they read a counter again.
 */
#include <filesystem>

#include "MarketSceneFixture.h"
#include "common/MarketPrefs.h"
#include "library/DataService.h"
#include "market/windows/SkinDetailLogic.h"
#include "platform/ui/UITextField.h"
#include "views3d/DetailModuleLogic.h"

namespace {

class MarketDetailTest : public MarketSceneFixture {
protected:
    // The base SetUp comes first because it starts the service and points the app at it. Three ids
    // are needed: skins[0] is the one under test, and opening skins[1] and skins[2] sends or would
    // resend its report. A failed assertion here skips the test body, so the tests index skins
    // without checking.
    void SetUp() override {
        MarketSceneFixture::SetUp();
        BootAndLoad();
        ShowCategory("Adventure");
        skins = ShownIds();
        ASSERT_GE(skins.size(), 3u);
    }
    // RunIdle waits for the answers of the detail and its picture, so the caller reads settled
    // texts. The pointer may be null when the window did not open; the first test asserts on it
    // before use.
    SkinDetailLogic* Open(const std::string& id) {
        SkinDetailLogic* detail = SkinDetailLogic::Open(*control(), id);
        RunIdle();
        Frame();
        return detail;
    }
    void Toggle(UIButton* button) { Click(button); }
    // Goes through the peer with an empty stat list, so reading a counter delivers no reaction of
    // its own. A missing field counts as 0, but a field that is there must be a string holding a
    // number for stoi.
    int Counter(const std::string& id, const char* field) {
        return std::stoi(peer->Detail(id).value(field, std::string("0")));
    }
    // A missing field becomes "(none)", so the comparison fails with a readable message instead of
    // a crash on a null pointer.
    static std::string Text(UITextField* field) { return field ? field->text() : "(none)"; }

    std::vector<std::string> skins;
};

TEST_F(MarketDetailTest, TheDetailShowsTheSkinsTextsCountersAndModel) {
    const MarketPeer::Json expected = peer->Detail(skins[0]);
    SkinDetailLogic* detail = Open(skins[0]);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(TopName(), Config::SKIN_DETAIL);
    EXPECT_EQ(Text(detail->tvName), "Skin Name: " + expected.value("name", ""));
    EXPECT_EQ(Text(detail->tvType), "Skin Classification: " + expected.value("gender_name", ""));
    EXPECT_EQ(Text(detail->tvSize), "Skin Size: 64*64");
    EXPECT_EQ(Text(detail->tvPublic), "Is it Public: Public");
    EXPECT_EQ(Text(detail->tvTime),
              "Upload Time: " + CommonUtils::timeStampTostr(expected.value("last_upload_time", "")));
    EXPECT_EQ(Text(detail->tvLike), expected.value("like_count", ""));
    EXPECT_EQ(Text(detail->tvDislike), expected.value("dislike_count", ""));
    EXPECT_EQ(Text(detail->tvCollect), expected.value("fav_count", ""));
    EXPECT_EQ(Text(detail->tvViews), expected.value("download_count", ""));
    EXPECT_FALSE(detail->ownerButtonsShown());
    EXPECT_FALSE(PlayerPrefs::GetString(Config::SKIN_DETAIL_INFO).empty());

    // The model of the skin's kind shows the downloaded skin; the list stays out of its way.
    SkinMarketControlLogic* c = control();
    // Opening the detail has set the flag by now, and the check below ties it to the service's
    // answer: sex "1" is the Steve model.
    DetailModuleLogic* model =
        Config::DETAIL_IS_STEVE_SKIN ? c->detailSteveModuleLogic : c->detailAlexModuleLogic;
    EXPECT_EQ(Config::DETAIL_IS_STEVE_SKIN, expected.value("sex", "") == "1");
    EXPECT_TRUE(model->gameObject()->activeSelf());
    ASSERT_NE(c->getDetailTexture2D(), nullptr);
    EXPECT_EQ(c->getDetailTexture2D()->width(), 64);
    EXPECT_FALSE(c->marketPanel->visible());

    // Walk, then run (walking stops), then turn; closing stops everything and shows the list.
    Toggle(detail->btnWalk);
    EXPECT_TRUE(Config::MODULE_MOVE_SELF);
    Toggle(detail->btnRun);
    EXPECT_FALSE(Config::MODULE_MOVE_SELF);
    EXPECT_TRUE(Config::MODULE_RUN_SELF);
    EXPECT_FALSE(detail->btnWalk->selected());
    Toggle(detail->btnRotate);
    // The angle is read after the frame that Click runs, so just the ten frames below count: 10
    // degrees less in 10 frames is one degree a frame.
    const float yaw = model->transform()->localEulerAngles().y;
    Frames(10);
    EXPECT_NEAR(model->transform()->localEulerAngles().y, yaw - 10.0f, 0.01f);
    // A dialog over the detail: the model hides (and stops), the list stays hidden under the detail.
    Click(detail->btnDownload);
    Frame();
    EXPECT_EQ(TopName(), Config::EDIT_CHARACTER_NO_MC);
    EXPECT_FALSE(model->gameObject()->activeSelf());
    EXPECT_FALSE(c->marketPanel->visible());
    EXPECT_FALSE(Config::MODULE_ROTATE_SELF);
    Click(Button(Config::EDIT_CHARACTER_NO_MC, "btnClose"));
    // Twenty frames of 20 ms give the closed dialog 0.4 s before the model has to be back.
    Frames(20);
    EXPECT_TRUE(model->gameObject()->activeSelf());
    Toggle(detail->btnRun);
    Click(detail->btnClose);
    EXPECT_FALSE(Config::MODULE_RUN_SELF || Config::MODULE_MOVE_SELF || Config::MODULE_ROTATE_SELF);
    EXPECT_EQ(TopName(), "");
    EXPECT_FALSE(model->gameObject()->activeSelf());
    EXPECT_TRUE(c->marketPanel->visible());
}

// One reaction's way from a toggle to the service: how the skin stood before (no local row, a row
// with the like on, a row with the like off), what is clicked, and what follows.
struct ReactionCase {
    const char* label;
    // UnlikedRow is a row made by another reaction, a collect, so it exists with the like off.
    enum class Before { NoRow, LikedRow, UnlikedRow } before;
    std::vector<const char*> clicks;  // on the detail of the skin
    // 1 stands for like on and -1 for like off; liking and unliking a fresh skin ends at -1, not
    // at 0.
    int row;                          // the local row's like_count afterwards
    int serviceChange;                // the service's like counter once the next detail went out
};

// GoogleTest finds this overload by argument lookup and prints the label in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const ReactionCase& c, std::ostream* out) {
    *out << c.label;
}

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class ReactionTableTest : public MarketDetailTest, public ::testing::WithParamInterface<ReactionCase> {};

TEST_P(ReactionTableTest, TheReportGoesOutWithTheNextDetailAndCountsOnce) {
    const ReactionCase& c = GetParam();
    const std::string skin = skins[0];
    // The state before, made through the app as a user makes it.
    if (c.before == ReactionCase::Before::LikedRow) {
        Toggle(Open(skin)->btnLike);
        // Opening another skin sends the like now, so it is already part of the count taken below
        // and cannot blur the change under test.
        Open(skins[1]);
    } else if (c.before == ReactionCase::Before::UnlikedRow) {
        Toggle(Open(skin)->btnCollect);
        Open(skins[1]);
    }
    // The baseline comes after the preparation. For "row, was on, off" with 5 likes at first, the
    // preparation makes it 6, likes is 6, and the click brings the service back to 5, a change of
    // -1.
    const int likes = Counter(skin, "like_count");

    SkinDetailLogic* detail = Open(skin);
    for (const char* name : c.clicks) Toggle(detail->window->GetButton(name));
    // The row is read before another detail opens: the click alone must have written it.
    const auto row = control()->GetDataService()->GetSkinDetailCountBean(skin);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->like_count, c.row);

    Open(skins[1]);
    EXPECT_EQ(Counter(skin, "like_count"), likes + c.serviceChange);
    // A report that was delivered must also leave the pending queue, or it would go out again with
    // a later detail.
    EXPECT_EQ(MarketPrefs::PendingReports().size(), 0u);
    // The report went out once: the next detail does not send it again.
    Open(skins[2]);
    EXPECT_EQ(Counter(skin, "like_count"), likes + c.serviceChange);
}

// The two btnDislike cases change a different reaction: the like keeps its value in the row, and
// the service's like counter must not move. Tests are named by index because the labels hold
// spaces and commas, which GoogleTest does not accept in names.
INSTANTIATE_TEST_SUITE_P(
    EveryRow, ReactionTableTest,
    ::testing::Values(
        ReactionCase{"no row, liked", ReactionCase::Before::NoRow, {"btnLike"}, 1, 1},
        ReactionCase{"no row, liked and unliked", ReactionCase::Before::NoRow, {"btnLike", "btnLike"}, -1, 0},
        ReactionCase{"row, was on, off", ReactionCase::Before::LikedRow, {"btnLike"}, -1, -1},
        ReactionCase{"row, was on, stays on", ReactionCase::Before::LikedRow, {"btnDislike"}, 1, 0},
        ReactionCase{"row, was off, on", ReactionCase::Before::UnlikedRow, {"btnLike"}, 1, 1},
        ReactionCase{"row, was off, stays off", ReactionCase::Before::UnlikedRow, {"btnDislike"}, -1, 0}),
    [](const ::testing::TestParamInfo<ReactionCase>& info) { return std::to_string(info.index); });

TEST_F(MarketDetailTest, CollectingSavesTheSkinIntoMySkinsAndUncollectingRemovesIt) {
    DataService* db = control()->GetDataService();
    const std::string name = peer->Detail(skins[0]).value("name", "");
    // A skin of the user's own under the same name keeps its file.
    const std::string ownPath = Application::persistentDataPath() + "/" + name + ".png";
    CommonUtils::saveTextureToPng(Texture2D(64, 64), ownPath);
    db->insertMySkin("-1", name, "64x64", ownPath, "1");
    // The size is kept to show below that collecting a skin of the same name did not write over
    // this file.
    const auto ownBytes = std::filesystem::file_size(ownPath);
    const int favourites = Counter(skins[0], "fav_count");

    SkinDetailLogic* detail = Open(skins[0]);
    Toggle(detail->btnCollect);
    // Queries the table afresh at each call, so one lambda serves before and after uncollecting.
    // It matches by SkinID, so the user's own row of the same name, stored under "-1", is not
    // taken for the collected one.
    const auto collected = [&] {
        for (const MySkinBean& row : db->GetMySkinList())
            if (row.SkinID == skins[0]) return std::optional<MySkinBean>(row);
        return std::optional<MySkinBean>();
    };
    ASSERT_TRUE(collected());
    EXPECT_EQ(collected()->SkinName, name);
    // The plain name belongs to the user's own entry, so the collected skin gets the suffix "
    // (2)".
    EXPECT_EQ(collected()->SkinPath, Application::persistentDataPath() + "/" + name + " (2).png");
    EXPECT_EQ(collected()->SkinSize, "64*64");
    EXPECT_TRUE(std::filesystem::exists(collected()->SkinPath));
    EXPECT_EQ(std::filesystem::file_size(ownPath), ownBytes);
    EXPECT_EQ(db->GetSkinDetailCountBean(skins[0])->fav_count, 1);

    Open(skins[1]);
    EXPECT_EQ(Counter(skins[0], "fav_count"), favourites + 1);
    // The path is copied while the row exists; after uncollecting there is no row left to ask, yet
    // the file's absence has to be checked.
    const std::string path = collected()->SkinPath;
    detail = Open(skins[0]);
    EXPECT_TRUE(detail->btnCollect->selected());
    Toggle(detail->btnCollect);
    EXPECT_FALSE(collected());
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(std::filesystem::exists(ownPath));
    // This sends the uncollect: the service's count went from n to n + 1 and must now be n again.
    Open(skins[1]);
    EXPECT_EQ(Counter(skins[0], "fav_count"), favourites);
}

TEST_F(MarketDetailTest, TheOwnerButtonsShowOnlyOnTheUsersOwnUploads) {
    // Uploaded under the identity the app itself sends, so the service can recognise the app's
    // user as the owner; the second upload uses a fresh identity.
    const std::string mine = peer->Upload(MarketPrefs::RequestIdent(), "My Own", CategoryId("Adventure"));
    const std::string theirs = peer->Upload(peer->NewIdentity(), "Their Own", CategoryId("Adventure"));
    ASSERT_FALSE(mine.empty());
    ASSERT_FALSE(theirs.empty());
    struct Case {
        std::string id;
        bool owner;
    };
    // The own skin comes again at the end, so that buttons hidden for another's skin are shown to
    // come back.
    for (const Case& c : {Case{mine, true}, Case{theirs, false}, Case{skins[0], false}, Case{mine, true}}) {
        SCOPED_TRACE(c.id);
        SkinDetailLogic* detail = Open(c.id);
        EXPECT_EQ(detail->ownerButtonsShown(), c.owner);
        EXPECT_EQ(detail->btnDelete->visible(), c.owner);
    }
}

}  // namespace
