// Browsing the real market with the client's builders and readers: lists, search, the detail, the
// pictures behind image_url, and the reaction reports that go out with a detail request.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "MarketE2eFixture.h"
#include "MarketTestPngs.h"
#include "common/ConfigString.h"
#include "market/DetailStat.h"
#include "market/NetWorkUtil.h"
#include "market/SkinDetailBean.h"
#include "market/SkinListBean.h"
#include "market/UploadBean.h"
#include "service/MarketLimits.h"

namespace {

// Each test starts from a successful bootstrap, so the requests carry an identity issued by the
// market and uploads belong to it.
class MarketE2eBrowseTest : public MarketE2eFixture {
protected:
    void SetUp() override {
        MarketE2eFixture::SetUp();
        // A fatal failure in the base SetUp does not stop this function by itself.
        if (HasFatalFailure()) return;
        const std::vector<int> states = Bootstrap();
        ASSERT_EQ(std::count(states.begin(), states.end(), InitAppInfoLogic::INIT_INFO_SUCCESS), 1);
        // Looked up after the bootstrap, which is what fills the category list.
        small = CategoryOfSize("64*64");
        large = CategoryOfSize("128*128");
    }

    // The first page of a sample category.
    std::vector<ListBean> FirstPage(const std::string& category, const std::string& order = "view") {
        // Failure is reported with EXPECT because ASSERT cannot be used in a function that returns
        // a value. The caller then gets an empty list and has to assert that it is not empty
        // before calling front().
        const auto page = Read<SkinListBean>(MarketRequests::GetSkinList(category, 1, "all", order));
        EXPECT_TRUE(page.has_value());
        return page ? page->list : std::vector<ListBean>{};
    }

    // Sends "[]" as its reports, so looking at the counters does not change them. After a failure
    // the caller gets a default record.
    DataBean Detail(const std::string& id) {
        const auto detail = Read<SkinDetailBean>(MarketRequests::GetSkinDetail(id, "[]"));
        EXPECT_TRUE(detail.has_value()) << id;
        return detail ? detail->data : DataBean{};
    }

    // A skin of this installation's own, public, with every counter at 0.
    std::string UploadOwn(const std::string& name) {
        // Returns an empty id when the upload fails, which callers check before using it.
        const std::string png = MarketTestPngs::Skin(64);
        const auto answer =
            Read<UploadBean>(MarketRequests::UploadSkin(small, name, true, true, {png.begin(), png.end()}));
        EXPECT_TRUE(answer.has_value());
        return answer ? answer->data.id : std::string();
    }

    // Built from the real market's port, even while Config::HOST points to the canned server.
    std::string PictureBase() const { return "http://127.0.0.1:" + std::to_string(port) + "/skins/"; }

    std::string small, large;
};

// A list item as the market sends it.
void expectItem(const ListBean& item, const std::string& pictureBase) {
    EXPECT_FALSE(item.id.empty());
    EXPECT_FALSE(item.name.empty());
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(item.image_url.rfind(pictureBase, 0), 0u) << item.image_url;
    EXPECT_EQ(item.is_public, "1");
    EXPECT_TRUE(item.sex == "1" || item.sex == "2") << item.sex;
}

TEST_F(MarketE2eBrowseTest, SkinListsByCategorySizeOrderAndPage) {
    const std::string base = PictureBase();
    // Makes a check from two inclusive bounds; pageOf(0, 0) demands an empty list. The bounds are
    // captured by value because the parameters are gone when the check runs.
    auto pageOf = [](std::size_t min, std::size_t max) {
        return [min, max](const SkinListBean& page) {
            EXPECT_GE(page.list.size(), min);
            EXPECT_LE(page.list.size(), max);
        };
    };
    // Looks at each item but says nothing about how many there are, so the first row combines it
    // with pageOf(1, 20).
    auto items = [base](const SkinListBean& page) {
        for (const ListBean& item : page.list) expectItem(item, base);
    };
    // Rows with an empty text expect a success and check its record; the others name the refusal
    // to be shown. Page 10001 is a valid request with an empty result, while page 0 is refused.
    // The size filter is tried on the large category, where "64" must leave nothing.
    const std::vector<Row<SkinListBean>> rows = {
        {"a sample category, most viewed",
         [&] { return MarketRequests::GetSkinList(small, 1, "all", "view"); }, "",
         [&](const SkinListBean& page) {
             pageOf(1, 20)(page);
             items(page);
         }},
        {"a sample category, newest", [&] { return MarketRequests::GetSkinList(large, 1, "128", "time"); },
         "", items},
        {"the size filter leaves out the other size",
         [&] { return MarketRequests::GetSkinList(large, 1, "64", "view"); }, "", pageOf(0, 0)},
        {"a page past the last", [&] { return MarketRequests::GetSkinList(small, 10001, "all", "time"); }, "",
         pageOf(0, 0)},
        {"Mine before any upload",
         [&] { return MarketRequests::GetSkinList(MineCategory(), 1, "all", "time"); }, "", pageOf(0, 0)},
        {"an unknown category", [] { return MarketRequests::GetSkinList("999999", 1, "all", "view"); },
         "This category does not exist"},
        {"page 0", [&] { return MarketRequests::GetSkinList(small, 0, "all", "view"); },
         "The page must be a whole number from 1"},
        {"an unknown size", [&] { return MarketRequests::GetSkinList(small, 1, "32", "view"); },
         "The size must be all, 64 or 128"},
        {"an unknown order", [&] { return MarketRequests::GetSkinList(small, 1, "all", "likes"); },
         "The order must be view or time"},
    };
    RunRows(rows);
}

TEST_F(MarketE2eBrowseTest, SearchFindsNamesAsPlainTextInAnyCase) {
    const std::vector<ListBean> page = FirstPage(small);
    ASSERT_FALSE(page.empty());
    const ListBean skin = page.front();
    std::string upper = skin.name;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    // Looks for the id and not the name, since other skins may match the same search.
    auto holdsSkin = [&](const SkinListBean& found) {
        EXPECT_TRUE(std::any_of(found.list.begin(), found.list.end(), [&](const ListBean& i) {
            return i.id == skin.id;
        })) << skin.name;
        for (const ListBean& item : found.list) expectItem(item, PictureBase());
    };
    // The percent sign and the underscore are wildcards in SQL's LIKE. Passed on unescaped, "%"
    // would match all names and "_" any name with at least one character, and these lists would
    // not be empty.
    auto empty = [](const SkinListBean& found) { EXPECT_TRUE(found.list.empty()); };
    const std::vector<Row<SkinListBean>> rows = {
        {"the name", [&] { return MarketRequests::GetSearchSkin(skin.name, 1); }, "", holdsSkin},
        {"the name in capitals", [&] { return MarketRequests::GetSearchSkin(upper, 1); }, "", holdsSkin},
        {"a percent sign matches itself", [] { return MarketRequests::GetSearchSkin("%", 1); }, "", empty},
        {"an underscore matches itself", [] { return MarketRequests::GetSearchSkin("_", 1); }, "", empty},
        {"page 0", [&] { return MarketRequests::GetSearchSkin(skin.name, 0); },
         "The page must be a whole number from 1"},
    };
    RunRows(rows);
}

TEST_F(MarketE2eBrowseTest, TheDetailOfASkinAndItsPicture) {
    const std::vector<ListBean> page = FirstPage(small);
    ASSERT_FALSE(page.empty());
    const ListBean skin = page.front();
    const std::vector<Row<SkinDetailBean>> rows = {
        {"a public sample skin", [&] { return MarketRequests::GetSkinDetail(skin.id, "[]"); }, "",
         [&](const SkinDetailBean& detail) {
             const DataBean& d = detail.data;
             EXPECT_EQ(d.id, skin.id);
             EXPECT_EQ(d.name, skin.name);
             EXPECT_EQ(d.image_url, skin.image_url);
             EXPECT_EQ(d.size, "64*64");
             EXPECT_EQ(d.gender, small);
             EXPECT_FALSE(d.gender_name.empty());
             EXPECT_EQ(d.ident, "") << "the uploader's identity is nobody else's business";
             // The counters and the upload time arrive as text. Emptiness is checked separately
             // because all_of accepts an empty string.
             for (const std::string* counter :
                  {&d.download_count, &d.fav_count, &d.like_count, &d.dislike_count, &d.last_upload_time}) {
                 EXPECT_FALSE(counter->empty());
                 EXPECT_TRUE(std::all_of(counter->begin(), counter->end(), ::isdigit)) << *counter;
             }
         }},
        {"an unknown skin", [] { return MarketRequests::GetSkinDetail("999999", "[]"); },
         "This skin does not exist"},
        {"no skin id", [] { return MarketRequests::GetSkinDetail("", "[]"); }, "This skin does not exist"},
    };
    RunRows(rows);

    std::shared_ptr<Texture2D> picture;
    // Kept apart from the picture, so that a callback delivering null can be told from one that
    // has not come yet.
    bool called = false;
    NetWorkUtil::Instance()->GetTexture(skin.image_url, [&](std::shared_ptr<Texture2D> t) {
        called = true;
        picture = std::move(t);
    });
    // The callback writes to locals by reference, and its result is read only after it has run, so
    // frames are run until it reports back.
    ASSERT_TRUE(RunFramesUntil([&] { return called; }));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 64);
    EXPECT_EQ(picture->height(), 64);
}

// The reports of a detail request (Config's open-skin report and the pending list) and what the
// market counts from them.
TEST_F(MarketE2eBrowseTest, ReportsGoOutWithTheDetailAndAreClearedOnlyAfterASuccess) {
    const std::string liked = UploadOwn("Liked knight");
    const std::string collected = UploadOwn("Collected knight");
    ASSERT_FALSE(liked.empty());
    ASSERT_FALSE(collected.empty());
    struct Case {
        const char* what;
        // Where the detail request goes: the real market, or the canned server with this answer.
        std::string cannedAnswer;
        // The unknown id "999999" makes the real market refuse the whole request although the
        // reports in it are valid.
        std::string detailOf;
        bool succeeds;
    };
    // The order matters: the three failing cases come first and must leave all counters at 0, then
    // the success raises them. A failing case placed after it would find them already counted.
    const Case cases[] = {
        {"an empty answer", "", liked, false},
        {"an answer that is no JSON", "<html>502 Bad Gateway</html>", liked, false},
        {"the market refuses (unknown skin)", "-", "999999", false},
        {"the market answers", "-", liked, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A failed case leaves its two reports pending, so each round starts from an empty list.
        MarketPrefs::ClearPendingReports();
        // After the id come the downloads, then collected, liked and disliked. In those three
        // places 1 sets the mark, 0 takes it back and -1 says nothing about it.
        MarketPrefs::AddPendingReport({liked, 0, -1, 1, -1});
        // Both reports go out, yet like_count must end at 1 and not 2.
        MarketPrefs::AddPendingReport({liked, 0, -1, 1, -1});  // a second like of the same skin
        Config::UploadDetailDataBean =
            std::make_shared<SkinDetailCountBean>(SkinDetailCountBean{collected, 0, 1, -1, 0});
        // Build() puts this count into the open-skin report: the bean above holds 0 downloads, but
        // the text expected below says 3.
        Config::CURRENT_DOWNLOAD_COUNT = 3;
        const std::string stat = DetailStat::Build();
        const SkinDetailCountBean open{collected, 3, 1, -1, 0}, like{liked, 0, -1, 1, -1};
        // Pins the order as well: the open-skin report first, then the pending ones as they were
        // added, repeats included.
        EXPECT_EQ(stat, "[" + open.ToJson() + "," + like.ToJson() + "," + like.ToJson() + "]");
        // A dash marks the real market, because the empty string is itself one of the canned
        // answers.
        const bool canned = c.cannedAnswer != "-";
        if (canned) {
            server.Answer(Config::GET_SKIN_DETAIL, c.cannedAnswer);
            Config::HOST = server.base();
        }
        const auto detail = Read<SkinDetailBean>(MarketRequests::GetSkinDetail(c.detailOf, stat));
        // Switched back before the counters are read, as Detail() has to reach the real market.
        Config::HOST = marketBase;
        // Settle(true) empties the pending list; Settle(false) keeps it for the next detail
        // request.
        DetailStat::Settle(detail.has_value());
        EXPECT_EQ(detail.has_value(), c.succeeds);
        if (canned) {
            EXPECT_EQ(toasts, std::vector<std::string>{ConfigString::GET_NET_INFO_FAIL});
        }
        EXPECT_EQ(MarketPrefs::PendingReports().size(), c.succeeds ? 0u : 2u);
        // Nothing counted until the market took the reports, then each exactly once.
        Config::UploadDetailDataBean.reset();
        // These requests carry no reports of their own, so the values show only what the request
        // above left behind.
        const DataBean likedNow = Detail(liked), collectedNow = Detail(collected);
        EXPECT_EQ(likedNow.like_count, c.succeeds ? "1" : "0");
        EXPECT_EQ(collectedNow.fav_count, c.succeeds ? "1" : "0");
        EXPECT_EQ(collectedNow.download_count, c.succeeds ? "3" : "0");
        EXPECT_EQ(collectedNow.dislike_count, "0");
    }
    // Taking a like back.
    MarketPrefs::AddPendingReport({liked, 0, -1, 0, -1});
    const auto detail = Read<SkinDetailBean>(MarketRequests::GetSkinDetail(liked, DetailStat::Build()));
    // Fatal, because the next line settles as a success without looking at the result.
    ASSERT_TRUE(detail.has_value());
    DetailStat::Settle(true);
    EXPECT_EQ(Detail(liked).like_count, "0");
    EXPECT_TRUE(MarketPrefs::PendingReports().empty());
}

// Un-collecting skins in My Skins leaves one report each until a detail request succeeds; however
// many there are, they go out together and are counted.
TEST_F(MarketE2eBrowseTest, ThousandsOfPendingReportsGoOutWithOneDetail) {
    const std::string skin = UploadOwn("Collected often");
    ASSERT_FALSE(skin.empty());
    // The first report collects the skin without a download, so it adds nothing to the download
    // count.
    MarketPrefs::AddPendingReport({skin, 0, 1, -1, -1});
    const int pending = 2000;
    // i runs from 1 to 1999 and each of these reports adds one download. The collected mark
    // alternates, and the last one, 1999 % 2 = 1, collects. With an odd number of pending reports
    // the last mark would be 0 and the expected fav_count would change.
    for (int i = 1; i < pending; ++i) MarketPrefs::AddPendingReport({skin, 1, i % 2, -1, -1});
    ASSERT_EQ(MarketPrefs::PendingReports().size(), static_cast<std::size_t>(pending));
    const auto detail = Read<SkinDetailBean>(MarketRequests::GetSkinDetail(skin, DetailStat::Build()));
    // Stands before the fatal check so that a refusal's text is shown even when there is no
    // record.
    EXPECT_EQ(toasts, std::vector<std::string>{});
    ASSERT_TRUE(detail.has_value());
    DetailStat::Settle(true);
    EXPECT_TRUE(MarketPrefs::PendingReports().empty());
    // This answer belongs to the request that carried the reports, so they must be counted, in
    // order, before the detail is returned.
    EXPECT_EQ(detail->data.fav_count, "1") << "the last report collects it";
    EXPECT_EQ(detail->data.download_count, std::to_string(pending - 1));

    // The service's bound on reports lies beyond what a whole request body of the shortest reports
    // this client writes can carry.
    const std::size_t shortest = SkinDetailCountBean{"1", 0, -1, -1, -1}.ToJson().size() + 1;
    EXPECT_EQ(shortest, MarketLimits::kShortestClientReportBytes);
    // Allows for less than one report of rounding. With a body of 100 bytes and reports of 30, a
    // limit of 3 passes (90 >= 70) and a limit of 2 fails (60 < 70). The cast makes the
    // multiplication run in std::size_t.
    EXPECT_GE(static_cast<std::size_t>(MarketLimits::kMaxReportsPerRequest) * shortest,
              MarketLimits::kMaxBodyBytes - shortest);
}

}  // namespace
