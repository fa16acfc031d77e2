// What every endpoint's reading makes of answers other than a success: the market's refusals (the
// status lives in error_code alone), answers that are empty or no JSON, no answer at all, and the
// requests of an installation that has no identity yet.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../../platform/web/RawPeer.h"
#include "MarketE2eFixture.h"
#include "MarketTestPngs.h"
#include "common/ConfigString.h"
#include "market/FeedBackBean.h"
#include "market/SkinDetailBean.h"
#include "market/SkinListBean.h"
#include "market/UploadBean.h"

namespace {

// One request per endpoint, read as its answer record: true when the reading succeeded.
struct Endpoint {
    // A Config endpoint constant. It labels the trace and is also the key under which the canned
    // server's answer is set, so it has to name the endpoint that build() addresses.
    const char* name;
    // Deferred rather than a ready request: the tests change Config::SIGN or Config::HOST after
    // the table exists, and ReadOnce calls this only then.
    std::function<MarketRequest()> build;
    std::function<bool(const MarketAnswer&)> read;
};

// Hides the record type behind one signature, so endpoints with different beans fit in one table.
// The record itself is dropped; only whether it could be read is passed on.
template <class Bean>
std::function<bool(const MarketAnswer&)> reader() {
    return [](const MarketAnswer& answer) { return answer.Read<Bean>("e2e ======").has_value(); };
}

// The lambdas outlive this call, so those that need the arguments or the picture capture them by
// copy; a reference to the local png would dangle once the table is returned.
std::vector<Endpoint> endpoints(const std::string& skinId, const std::string& category) {
    const std::string png = MarketTestPngs::Skin(64);
    return {
        {Config::GET_APP_INFO, [] { return MarketRequests::GetAppInfo(); }, reader<AppInfoBean>()},
        {Config::GET_SKIN_LIST, [=] { return MarketRequests::GetSkinList(category, 1, "all", "view"); },
         reader<SkinListBean>()},
        {Config::GET_SEARCH_SKIN, [] { return MarketRequests::GetSearchSkin("knight", 1); },
         reader<SkinListBean>()},
        {Config::GET_SKIN_DETAIL, [=] { return MarketRequests::GetSkinDetail(skinId, "[]"); },
         reader<SkinDetailBean>()},
        {Config::UPLOAD_SKIN,
         [=] {
             return MarketRequests::UploadSkin(category, "Knight", true, true, {png.begin(), png.end()});
         },
         reader<UploadBean>()},
        {Config::UPDATE_SKIN_INFO,
         [=] { return MarketRequests::UpdateSkinInfo(skinId, "Knight", category, true); },
         reader<FeedBackBean>()},
        {Config::DELETE_SKIN_API, [=] { return MarketRequests::DeleteSkin(skinId); }, reader<FeedBackBean>()},
        {Config::FEED_BACK_API, [] { return MarketRequests::FeedBack("me@mail.test", "Title", "Text"); },
         reader<FeedBackBean>()},
    };
}

class MarketE2eAnswersTest : public MarketE2eFixture {
protected:
    void SetUp() override {
        MarketE2eFixture::SetUp();
        // An ASSERT that fails in the base SetUp returns from that function only, so without this
        // check the requests below would run on a half-built fixture.
        if (HasFatalFailure()) return;
        // The categories and a skin of the market, read without keeping an identity.
        const auto info = Read<AppInfoBean>(MarketRequests::GetAppInfo());
        ASSERT_TRUE(info.has_value());
        // Set by hand instead of through Bootstrap(), which also stores the identity it receives.
        // The last test needs an installation whose ident is still "-1".
        Config::GenderList = info->genderList;
        category = CategoryOfSize("64*64");
        const auto page = Read<SkinListBean>(MarketRequests::GetSkinList(category, 1, "all", "view"));
        // The first operand guards the dereference, the second guards front() below, which is
        // undefined on an empty list.
        ASSERT_TRUE(page && !page->list.empty());
        skinId = page->list.front().id;
    }

    // Reads the endpoint's answer; the toasts of this reading.
    bool ReadOnce(const Endpoint& endpoint) {
        // The tests compare the whole vector with a single toast, so toasts of an earlier endpoint
        // in the loop must not remain.
        toasts.clear();
        return endpoint.read(SendAndWait(endpoint.build()));
    }

    std::string category, skinId;
};

TEST_F(MarketE2eAnswersTest, EveryEndpointShowsTheMarketsRefusalOfAWrongSign) {
    // Changed only now, because SetUp's own two requests need the right sign to obtain the
    // category and the skin id.
    Config::SIGN = Config::DEFAULT_SIGN + 1;
    for (const Endpoint& endpoint : endpoints(skinId, category)) {
        SCOPED_TRACE(endpoint.name);
        EXPECT_FALSE(ReadOnce(endpoint));
        // Comparing the whole vector also rejects a missing toast or a second one.
        EXPECT_EQ(toasts, std::vector<std::string>{
                              "This client is not a genuine copy: the hash header is missing or wrong"});
    }
}

TEST_F(MarketE2eAnswersTest, EveryEndpointFailsToGetTheInfoFromAnswersThatAreNoRecord) {
    const std::string closedPort = std::to_string(RawPeer::ClosedPort());
    struct Case {
        const char* what;
        std::string host;
        // Matters only in the rows whose host is server.base(); the last two rows send their
        // requests elsewhere.
        std::string body;  // the canned server's answer
        int status;
        std::string toast;
    };
    // The array row does contain the text 200 but has no error_code member, and the cut-short row
    // has a good error_code but an unclosed list: neither may pass as a success. The last row does
    // reach the market, so its own refusal text is expected instead of the general one.
    const Case cases[] = {
        {"an empty answer", server.base(), "", 200, ConfigString::GET_NET_INFO_FAIL},
        {"a web page", server.base(), "<html><body>502 Bad Gateway</body></html>", 502,
         ConfigString::GET_NET_INFO_FAIL},
        {"JSON that is no object", server.base(), R"(["200"])", 200, ConfigString::GET_NET_INFO_FAIL},
        {"JSON cut short", server.base(), R"({"error_code":"200","list":[)", 200,
         ConfigString::GET_NET_INFO_FAIL},
        {"nothing listening", "http://127.0.0.1:" + closedPort + Config::HOST_PATH, "", 200,
         ConfigString::GET_NET_INFO_FAIL},
        {"the market under a wrong path", "http://127.0.0.1:" + std::to_string(port) + "/api/other/", "", 200,
         "Unknown endpoint"},
    };
    // Six cases with eight endpoints each make 48 readings.
    for (const Case& c : cases) {
        for (const Endpoint& endpoint : endpoints(skinId, category)) {
            SCOPED_TRACE(std::string(c.what) + ": " + endpoint.name);
            // The answer and the host must both be in place before ReadOnce, which builds and
            // sends the request.
            server.Answer(endpoint.name, c.body, c.status);
            Config::HOST = c.host;
            EXPECT_FALSE(ReadOnce(endpoint));
            EXPECT_EQ(toasts, std::vector<std::string>{c.toast});
        }
    }
}

TEST_F(MarketE2eAnswersTest, BeforeTheFirstAnswerRequestsSendMinusOneAndOwnNothing) {
    ASSERT_EQ(MarketPrefs::RequestIdent(), "-1");
    for (const Endpoint& endpoint : endpoints(skinId, category)) {
        SCOPED_TRACE(endpoint.name);
        const MarketRequest request = endpoint.build();
        // Stands for a form without an ident field, which is different from a field that carries
        // "-1".
        std::string ident = "(none)";
        for (const MultipartFormSection& field : request.form) {
            if (field.sectionName() == "ident")
                ident.assign(field.sectionData().begin(), field.sectionData().end());
        }
        // The std::string makes this a comparison of contents, not of pointers. Feedback is the
        // one request in the table expected to go out without an ident field.
        EXPECT_EQ(ident, std::string(endpoint.name) == Config::FEED_BACK_API ? "(none)" : "-1");
    }
    const std::vector<Row<FeedBackBean>> owned = {
        {"editing a sample skin",
         [&] { return MarketRequests::UpdateSkinInfo(skinId, "Mine now", category, true); },
         "Only the uploader can change or delete this skin"},
        {"deleting a sample skin", [&] { return MarketRequests::DeleteSkin(skinId); },
         "Only the uploader can change or delete this skin"},
    };
    RunRows(owned);
    // Asking for Mine without an identity is a success with an empty list, not a refusal.
    const auto mine = Read<SkinListBean>(MarketRequests::GetSkinList(MineCategory(), 1, "all", "time"));
    ASSERT_TRUE(mine.has_value());
    EXPECT_TRUE(mine->list.empty());
    const auto detail = Read<SkinDetailBean>(MarketRequests::GetSkinDetail(skinId, "[]"));
    ASSERT_TRUE(detail.has_value());
    EXPECT_EQ(detail->data.ident, "") << "nobody's identity for a requester without one";
    EXPECT_EQ(MarketPrefs::RequestIdent(), "-1") << "reading answers stores no identity";
}

}  // namespace
