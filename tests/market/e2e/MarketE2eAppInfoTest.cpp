// The app-information endpoint and the bootstrap against the real market: identities, categories,
// and what a successful start leaves in the preferences.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "MarketE2eFixture.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

// Adds no SetUp with a bootstrap, because the tests here examine the first request and the
// bootstrap themselves.
class MarketE2eAppInfoTest : public MarketE2eFixture {};

// The emptiness check is needed because all_of is true for an empty range.
// "Made-up_identity_0123456789" passes; a text with a space or a slash does not.
bool urlSafe(const std::string& text) {
    // The parameter is unsigned char because std::isalnum is undefined for negative values, which
    // a plain char can hold.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '_';
    });
}

// Reads the identity from the built form, so a test can check what would go out without sending
// it. "(none)" means that the form has no such field.
std::string sentIdent(const MarketRequest& request) {
    for (const MultipartFormSection& field : request.form) {
        if (field.sectionName() == "ident") return {field.sectionData().begin(), field.sectionData().end()};
    }
    return "(none)";
}

TEST_F(MarketE2eAppInfoTest, TheMarketIssuesAnIdentityForNoneOrAnUnknownOneAndKeepsAKnownOne) {
    const std::string known = NewIdentity();
    ASSERT_TRUE(urlSafe(known)) << known;
    struct Case {
        const char* what;
        // What the preferences hold before the request; an empty text here must go out as "-1".
        std::string stored;
        std::string sent;
        // True when the market must answer with the identity it was sent instead of a new one.
        bool keeps;
    };
    const Case cases[] = {
        {"nothing stored", "", "-1", false},
        {"the no-identity text stored", "-1", "-1", false},
        {"an identity the market never issued", "Made-up_identity_0123456789", "Made-up_identity_0123456789",
         false},
        {"an issued identity", known, known, true},
    };
    // Starts with the known identity, so a new one that repeats it fails the insert as well. After
    // the three rows that get a new identity the set holds four.
    std::set<std::string> issued{known};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Must come before GetAppInfo(), since the identity is already in the form when the
        // builder returns.
        MarketPrefs::StoreIdent(c.stored);
        MarketRequest request = MarketRequests::GetAppInfo();
        // Checked before the request is moved into Read; afterwards its form can no longer be
        // relied on.
        EXPECT_EQ(sentIdent(request), c.sent);
        const std::optional<AppInfoBean> info = Read<AppInfoBean>(std::move(request));
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(info->error_code, "200");
        EXPECT_TRUE(urlSafe(info->ident)) << info->ident;
        if (c.keeps) {
            EXPECT_EQ(info->ident, c.sent);
            // The known identity is in the set already, so the insert below would fail for this
            // row.
            continue;
        }
        // For the made-up identity this shows that the market does not adopt a text chosen by the
        // client.
        EXPECT_NE(info->ident, c.sent);
        EXPECT_TRUE(issued.insert(info->ident).second) << "every new identity differs";
    }
}

TEST_F(MarketE2eAppInfoTest, TheCategoriesStartWithMineAndCarryBothSizes) {
    const std::optional<AppInfoBean> info = Read<AppInfoBean>(MarketRequests::GetAppInfo());
    ASSERT_TRUE(info.has_value());
    // Three is the least that can work: Mine and one category of each size. It also makes front()
    // below valid.
    ASSERT_GE(info->genderList.size(), 3u);
    EXPECT_EQ(info->genderList.front().name, "Mine");
    std::set<std::string> ids, sizes;
    for (const GenderListBean& c : info->genderList) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.name.empty());
        EXPECT_TRUE(c.size == "64*64" || c.size == "128*128") << c.size;
        EXPECT_TRUE(ids.insert(c.id).second) << "ids are unique: " << c.id;
        // Mine is left out so that its size cannot stand in for a missing sample category of that
        // size.
        if (c.name != "Mine") sizes.insert(c.size);
    }
    EXPECT_EQ(sizes, (std::set<std::string>{"128*128", "64*64"}));
    EXPECT_FALSE(info->aboutList.app_name.empty());
    EXPECT_FALSE(info->policyList.content.empty());
}

TEST_F(MarketE2eAppInfoTest, TheBootstrapKeepsTheCategoriesAndTheIdentityOfTheService) {
    // Makes the later check meaningful: categories found after the bootstrap can only have come
    // from it.
    ASSERT_TRUE(Config::GenderList.empty());
    const std::vector<int> states = Bootstrap();
    EXPECT_EQ(std::count(states.begin(), states.end(), InitAppInfoLogic::INIT_INFO_SUCCESS), 1);
    EXPECT_EQ(std::count(states.begin(), states.end(), InitAppInfoLogic::INIT_INFO_FAIL), 0);

    const std::string ident = PlayerPrefs::GetString(Config::IDENT_ID);
    EXPECT_TRUE(urlSafe(ident)) << ident;
    // The answer as received, the same the kept state came from.
    const std::optional<AppInfoBean> stored =
        MarketAnswer::Text(PlayerPrefs::GetString(Config::APP_INFO)).Record<AppInfoBean>();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->ident, ident);
    ASSERT_FALSE(Config::GenderList.empty());
    // Fatal on purpose, because the loop indexes both lists with the same i.
    ASSERT_EQ(Config::GenderList.size(), stored->genderList.size());
    for (std::size_t i = 0; i < Config::GenderList.size(); ++i) {
        EXPECT_EQ(Config::GenderList[i].id, stored->genderList[i].id);
        EXPECT_EQ(Config::GenderList[i].name, stored->genderList[i].name);
        EXPECT_EQ(Config::GenderList[i].size, stored->genderList[i].size);
    }
    EXPECT_EQ(Config::GenderList.front().name, "Mine");
    EXPECT_TRUE(Logged("========= getAppInfo == INIT_INFO_SUCCESS"));
    EXPECT_FALSE(LogHolds(ident)) << "the identity never reaches the log";

    // The next start sends the kept identity and gets it back.
    EXPECT_EQ(sentIdent(MarketRequests::GetAppInfo()), ident);
    // Runs with the identity kept by the first start, so the market must recognise it and the
    // stored value must stay the same.
    const std::vector<int> again = Bootstrap();
    EXPECT_EQ(std::count(again.begin(), again.end(), InitAppInfoLogic::INIT_INFO_SUCCESS), 1);
    EXPECT_EQ(PlayerPrefs::GetString(Config::IDENT_ID), ident);
}

TEST_F(MarketE2eAppInfoTest, ABootstrapTheMarketRefusesChangesNothing) {
    Config::SIGN = Config::DEFAULT_SIGN + 1;
    const std::vector<int> states = Bootstrap();
    // Restored right after the bootstrap, so the wrong sign covers that one step and not what
    // follows.
    Config::SIGN = Config::DEFAULT_SIGN;
    EXPECT_EQ(std::count(states.begin(), states.end(), InitAppInfoLogic::INIT_INFO_FAIL), 1);
    EXPECT_EQ(std::count(states.begin(), states.end(), InitAppInfoLogic::INIT_INFO_SUCCESS), 0);
    EXPECT_TRUE(Config::GenderList.empty());
    // A refused start must leave neither an identity nor the raw answer behind, so the next start
    // asks as a new installation.
    EXPECT_EQ(MarketPrefs::RequestIdent(), MarketPrefs::NO_IDENT);
    EXPECT_EQ(PlayerPrefs::GetString(Config::APP_INFO), "");
}

}  // namespace
