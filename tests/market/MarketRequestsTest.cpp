/*
 * Checks the market protocol from both ends: what each request builder puts on the wire, and what
 * comes of the answer. A table pairs builders with the fields they must send; helpers send a
 * request, run frames until its handler has been called, and read the answer into a bean while the
 * fixture records toasts and log lines. A canned answer has to be set before the request goes out,
 * because the server picks it when the request arrives. The later tests cover peers that fail,
 * refused addresses, the identity kept out of the log, and the reports that travel with a detail
 * request.
 */
#include "market/MarketRequests.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../platform/web/RawPeer.h"
#include "MarketTestFixture.h"
#include "common/ConfigString.h"
#include "common/MarketPrefs.h"
#include "market/AppInfoBean.h"
#include "market/DetailStat.h"
#include "market/FeedBackBean.h"
#include "market/MarketAnswer.h"
#include "market/MarketLog.h"
#include "market/SkinDetailBean.h"
#include "market/SkinListBean.h"
#include "market/UploadBean.h"

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

// Holds zero bytes and line-end characters, so an upload that stopped at a zero or changed line
// ends would fail the byte comparison. Nothing here decodes it as a picture.
const std::vector<std::uint8_t> kPng = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H'};

// The request is built by a function and not stored ready-made, because the test sets the sign and
// the stored identity first and runs each row once per identity.
struct BuilderCase {
    const char* endpoint;
    std::function<MarketRequest()> build;
    // "ident" stands for the identity the request must carry.
    Fields fields;
};

// The values carry spaces, a percent sign, an underscore and a newline, which must arrive
// unchanged. The upload flags true, false go out as is_public 1 and sex 2. The feedback row has no
// identity field, so it expects the same fields in both identity rounds.
std::vector<BuilderCase> builderCases() {
    return {
        {"getskininfonew", [] { return MarketRequests::GetAppInfo(); }, {{"ident", "ident"}}},
        {"getskinlistnew",
         [] { return MarketRequests::GetSkinList("4", 2, "128", "view"); },
         {{"id", "4"}, {"page", "2"}, {"ident", "ident"}, {"size", "128"}, {"order", "view"}}},
        {"getsearchinfo",
         [] { return MarketRequests::GetSearchSkin("red 50% _knight", 11); },
         {{"search", "red 50% _knight"}, {"ident", "ident"}, {"page", "11"}}},
        {"detailnew",
         [] { return MarketRequests::GetSkinDetail("9", "[]"); },
         {{"id", "9"}, {"ident", "ident"}, {"stat", "[]"}}},
        {"uploadfilenew",
         [] { return MarketRequests::UploadSkin("3", "My knight", true, false, kPng); },
         {{"ident", "ident"},
          {"gender", "3"},
          {"name", "My knight"},
          {"description", "Description"},
          {"is_public", "1"},
          {"sex", "2"},
          {"image", std::string(kPng.begin(), kPng.end())}}},
        {"updateskinnew",
         [] { return MarketRequests::UpdateSkinInfo("9", "Renamed", "5", false); },
         {{"id", "9"}, {"name", "Renamed"}, {"gender", "5"}, {"is_public", "0"}, {"ident", "ident"}}},
        {"deleteskinnew", [] { return MarketRequests::DeleteSkin("9"); }, {{"id", "9"}, {"ident", "ident"}}},
        {"feedbacknew",
         [] { return MarketRequests::FeedBack("me@mail.test", "A title", "Line 1\nLine 2"); },
         {{"email", "me@mail.test"}, {"name", "A title"}, {"content", "Line 1\nLine 2"}}},
    };
}

// Works on its own copy, so the table row stays as it was. The order is kept, and a list without
// an ident field comes back unchanged.
Fields withIdent(Fields fields, const std::string& ident) {
    for (auto& [name, value] : fields) {
        if (name == "ident") value = ident;
    }
    return fields;
}

// The answers every endpoint can get, and what the usual reading makes of them.
struct AnswerCase {
    const char* what;
    std::string body;
    int status;
    // Whether Read must give a record. It follows the error_code in the body and not the HTTP
    // status: a body with code 200 sent with status 500 still counts as success.
    bool success;
    // The toast shown; empty for none.
    std::string toast;
};

// CheckReading builds on SendAndWait, and both rely on the fixture's server, toasts and frame
// loop. The request is taken by value, so each send uses up a freshly built one.
class MarketRequestsTest : public MarketTestFixture {
protected:
    // Sends the request and runs frames until its answer came.
    MarketAnswer SendAndWait(MarketRequest request) {
        // Stays empty until the handler runs in a frame, which is how the wait tells an answer
        // that came, even a failed one, from one still on its way.
        std::optional<MarketAnswer> answer;
        request.Send([&](const MarketAnswer& a) { answer = a; });
        EXPECT_TRUE(RunFramesUntil([&] { return answer.has_value(); }));
        // After a timeout the expectation above has already failed; None lets the calling test go
        // on to its own checks.
        return answer.value_or(MarketAnswer::None());
    }

    void ExpectHeaders(const ReceivedRequest& request) {
        // Counted as well as read, because header() gives back a single value and would not show
        // that a header was sent twice.
        EXPECT_EQ(request.headerCount("hash"), 1u);
        EXPECT_EQ(request.header("hash"), std::to_string(Config::SIGN));
        EXPECT_EQ(request.headerCount("package-name"), 1u);
        EXPECT_EQ(request.header("package-name"), "com.test.test");
    }

    // Puts one endpoint through eight answers: two successes, three refusals that show the
    // server's own error_msg, and three bodies that are no JSON object and show the general
    // failure text. A new request is built for each, and payload runs only when a record came
    // back, so it sees successBody alone.
    template <class Bean>
    void CheckReading(const char* endpoint, const std::string& successBody,
                      const std::function<MarketRequest()>& build,
                      const std::function<void(const Bean&)>& payload) {
        const AnswerCase cases[] = {
            {"success", successBody, 200, true, ""},
            {"success with an HTTP error status", successBody, 500, true, ""},
            {"another code", R"({"error_code":"403","error_msg":"Wrong sign"})", 200, false, "Wrong sign"},
            {"another code as a number", R"({"error_code":404,"error_msg":"No such skin"})", 404, false,
             "No such skin"},
            {"no code", R"({"error_msg":"What?"})", 200, false, "What?"},
            {"the empty answer", "", 200, false, ConfigString::GET_NET_INFO_FAIL},
            {"not JSON", "<html>Bad gateway</html>", 502, false, ConfigString::GET_NET_INFO_FAIL},
            {"not an object", R"(["200"])", 200, false, ConfigString::GET_NET_INFO_FAIL},
        };
        for (const AnswerCase& c : cases) {
            SCOPED_TRACE(std::string(endpoint) + ": " + c.what);
            // Set before sending, since the server looks the answer up on arrival.
            server.Answer(endpoint, c.body, c.status);
            // Toasts pile up over the cases; without this the exact comparison below would also
            // see the earlier ones.
            toasts.clear();
            const MarketAnswer answer = SendAndWait(build());
            const std::optional<Bean> record = answer.Read<Bean>("prefix ======");
            EXPECT_EQ(record.has_value(), c.success);
            if (record) payload(*record);
            EXPECT_EQ(toasts,
                      c.toast.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.toast});
            // Read logs its prefix and the body with the identity masked, whether or not a record
            // results; for the empty answer that is the prefix alone. The log is not cleared
            // between cases, so this shows that the line exists, not how often.
            EXPECT_TRUE(Logged("prefix ======" + MarketLog::HideIdent(c.body)));
        }
    }
};

// Runs the eight builders with two identities, sixteen requests in all. With nothing stored, the
// identity must go out as "-1".
TEST_F(MarketRequestsTest, EveryBuilderSendsItsFieldsInOrderWithTheTwoHeaders) {
    // Negative and set at run time, so the header must show the current value with its minus sign.
    Config::SIGN = -1234567;
    for (const char* storedIdent : {"", "Zq3-x_7"}) {
        MarketPrefs::StoreIdent(storedIdent);
        const std::string sent = *storedIdent ? storedIdent : "-1";
        for (const BuilderCase& c : builderCases()) {
            SCOPED_TRACE(std::string(c.endpoint) + " ident " + sent);
            // The server's record grows through the whole test, so one request is proved by the
            // difference.
            const std::size_t before = server.count();
            MarketRequest request = c.build();
            EXPECT_EQ(request.url, server.base() + c.endpoint);
            const MarketAnswer answer = SendAndWait(std::move(request));
            EXPECT_TRUE(answer.received());
            // Stops the test here, as back() below needs at least one request. It also catches a
            // request sent twice.
            ASSERT_EQ(server.count(), before + 1);
            const ReceivedRequest got = server.received().back();
            EXPECT_EQ(got.endpoint, c.endpoint);
            // Compares ordered lists, so a missing, extra or swapped part fails too.
            EXPECT_EQ(got.fields(), withIdent(c.fields, sent));
            ExpectHeaders(got);
            for (const ReceivedPart& part : got.parts) {
                // Only the picture part may carry a file name and a content type; the text parts
                // must have neither.
                const bool file = part.name == "image";
                EXPECT_EQ(part.fileName, file ? "skinName.png" : "") << part.name;
                EXPECT_EQ(part.contentType, file ? "image/png" : "") << part.name;
            }
        }
    }
    // The fixture's TearDown does not touch SIGN, so it is put back here for the tests that
    // follow.
    Config::SIGN = Config::DEFAULT_SIGN;
}

// The skin's name holds path steps and quotes; it must have no effect on the file name in the part
// header.
TEST_F(MarketRequestsTest, TheUploadFileIsAlwaysNamedSkinNamePng) {
    // Will point into got, which therefore has to stay alive and unchanged until the last check.
    const ReceivedPart* image = nullptr;
    SendAndWait(MarketRequests::UploadSkin("3", "../../etc/passwd \"x\".png", false, true, kPng));
    const std::vector<ReceivedRequest> got = server.received();
    ASSERT_EQ(got.size(), 1u);
    for (const ReceivedPart& part : got[0].parts) {
        if (part.name == "image") image = &part;
    }
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->fileName, "skinName.png");
    EXPECT_EQ(image->content, std::string(kPng.begin(), kPng.end()));
    // Positions follow the builder's order: ident, gender, name, description, is_public, sex,
    // image. The flags false, true give 0 and 1 here, the reverse of the table's upload row.
    EXPECT_EQ(got[0].fields()[4], (std::pair<std::string, std::string>{"is_public", "0"}));
    EXPECT_EQ(got[0].fields()[5], (std::pair<std::string, std::string>{"sex", "1"}));
}

// Ties each endpoint to the bean its answer is read into, with a payload check that proves the
// body was really parsed.
TEST_F(MarketRequestsTest, EachEndpointReadsItsAnswerAndTheStatusTest) {
    CheckReading<AppInfoBean>(
        "getskininfonew", R"({"error_code":"200","ident":"new","genderList":[{"id":"0","name":"Mine"}]})",
        [] { return MarketRequests::GetAppInfo(); },
        [](const AppInfoBean& b) { EXPECT_EQ(b.genderList.at(0).name, "Mine"); });
    CheckReading<SkinListBean>(
        "getskinlistnew", R"({"error_code":200,"list":[{"id":1,"name":"A"},{"id":2,"name":"B"}]})",
        [] { return MarketRequests::GetSkinList("1", 1, "all", "time"); },
        [](const SkinListBean& b) { EXPECT_EQ(b.list.size(), 2u); });
    // An empty list with code 200 is a success and must give a record, not a failure.
    CheckReading<SkinListBean>(
        "getsearchinfo", R"({"error_code":"200","list":[]})",
        [] { return MarketRequests::GetSearchSkin("x", 1); },
        [](const SkinListBean& b) { EXPECT_TRUE(b.list.empty()); });
    // The count arrives as the number 3 and is held as the text "3".
    CheckReading<SkinDetailBean>(
        "detailnew", R"({"error_code":"200","data":{"id":"9","ident":"","like_count":3}})",
        [] { return MarketRequests::GetSkinDetail("9", "[]"); },
        [](const SkinDetailBean& b) { EXPECT_EQ(b.data.like_count, "3"); });
    CheckReading<UploadBean>(
        "uploadfilenew", R"({"error_code":"200","error_msg":"Uploaded","data":{"id":"77"}})",
        [] { return MarketRequests::UploadSkin("3", "n", true, true, kPng); },
        [](const UploadBean& b) { EXPECT_EQ(b.data.id, "77"); });
    for (const char* endpoint : {"updateskinnew", "deleteskinnew", "feedbacknew"}) {
        CheckReading<FeedBackBean>(
            endpoint, R"({"error_code":"200","error_msg":"Done"})",
            [endpoint] {
                // Made a std::string so that == compares the text and not two pointers.
                const std::string e = endpoint;
                if (e == "updateskinnew") return MarketRequests::UpdateSkinInfo("9", "n", "1", true);
                if (e == "deleteskinnew") return MarketRequests::DeleteSkin("9");
                return MarketRequests::FeedBack("a@b.test", "t", "c");
            },
            [](const FeedBackBean& b) { EXPECT_EQ(b.error_msg, "Done"); });
    }
}

TEST_F(MarketRequestsTest, NoAnswerFailsToGetTheInfo) {
    struct Peer {
        const char* what;
        std::string host;
    };
    // The body alone would read as a success, but it has 20 bytes where the header promises 100,
    // so the cut-off answer must count as not received.
    RawPeer closesEarly("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{\"error_code\":\"200\"}");
    const Peer peers[] = {
        {"nothing listens", "http://127.0.0.1:" + std::to_string(RawPeer::ClosedPort()) + "/"},
        {"the answer stops before its length",
         "http://127.0.0.1:" + std::to_string(closesEarly.port()) + "/"},
    };
    for (const Peer& peer : peers) {
        SCOPED_TRACE(peer.what);
        Config::HOST = peer.host;
        toasts.clear();
        const MarketAnswer answer = SendAndWait(MarketRequests::GetSkinList("1", 1, "all", "view"));
        EXPECT_FALSE(answer.received());
        EXPECT_FALSE(answer.Read<SkinListBean>("getSkinListInfo ======").has_value());
        // Sending and reading together may show just one toast.
        EXPECT_EQ(toasts, std::vector<std::string>{ConfigString::GET_NET_INFO_FAIL});
    }
}

// Sending to a refused address must look to the caller like any failed request: the handler still
// runs, later, with an answer that was not received.
TEST_F(MarketRequestsTest, ARefusedAddressIsNeverContactedAndFailsToGetTheInfo) {
    const std::string refused[] = {
        "",
        "http://example.com/api/web/index.php/skinservice/",
        // Pointing at the test server through a name that only starts like a loopback address.
        "http://127.0.0.1.evil.test:" + std::to_string(server.port()) + "/",
    };
    for (const std::string& host : refused) {
        SCOPED_TRACE(host);
        Config::HOST = host;
        toasts.clear();
        bool called = false;
        MarketRequest request = MarketRequests::GetAppInfo();
        request.Send([&](const MarketAnswer& answer) {
            called = true;
            EXPECT_FALSE(answer.received());
            EXPECT_FALSE(answer.Read<AppInfoBean>("getAppInfo ======").has_value());
        });
        // Checked straight after Send and before any frame, so a handler called from inside Send
        // is caught.
        EXPECT_FALSE(called) << "the handler runs later, as for a request that went out";
        ASSERT_TRUE(RunFramesUntil([&] { return called; }));
        EXPECT_EQ(toasts, std::vector<std::string>{ConfigString::GET_NET_INFO_FAIL});
        EXPECT_TRUE(LogHolds("Market request not sent: the market address is refused: " + host));
    }
    // Checked once after the loop, so it covers each of the refused addresses.
    EXPECT_EQ(server.count(), 0u);
}

TEST_F(MarketRequestsTest, TheIdentityOfAnAnswerNeverReachesTheLog) {
    server.Answer("detailnew", R"({"error_code":"200","data":{"id":"9","ident":"0wn3r-S3cret"}})");
    const MarketAnswer answer = SendAndWait(MarketRequests::GetSkinDetail("9", "[]"));
    const std::optional<SkinDetailBean> detail = answer.Read<SkinDetailBean>("getSkinDetailInfo ======");
    ASSERT_TRUE(detail.has_value());
    EXPECT_EQ(detail->data.ident, "0wn3r-S3cret") << "the record keeps it";
    // Only the identity's value is replaced; the rest of the body is logged as it came.
    EXPECT_TRUE(Logged(R"(getSkinDetailInfo ======{"error_code":"200","data":{"id":"9","ident":"***"}})"));
    // Searches all recorded lines, including any written while sending.
    EXPECT_FALSE(LogHolds("0wn3r-S3cret"));
}

// Follows the stat through two failed rounds and a success. Build puts the held report first and
// the pending ones after it in the order they were added; Settle empties the stored list only when
// told that the answer was read.
TEST_F(MarketRequestsTest, TheStatGoesOutAndThePendingReportsAreClearedOnlyAfterSuccess) {
    const SkinDetailCountBean heldReport{"7", 0, 1, -1, 0};
    const SkinDetailCountBean pending1{"3", 0, 0, -1, -1};
    const SkinDetailCountBean pending2{"5", 0, -1, 1, 1};
    MarketPrefs::AddPendingReport(pending1);
    MarketPrefs::AddPendingReport(pending2);
    // The stored text itself, so a failed round can be shown to leave it unchanged to the letter.
    const std::string storedList = PlayerPrefs::GetString(Config::UploadDetailDataBeanList);
    Config::UploadDetailDataBean = std::make_shared<SkinDetailCountBean>(heldReport);
    // The held report has a download count of 0, yet the expected text shows 2: Build takes that
    // number from here.
    Config::CURRENT_DOWNLOAD_COUNT = 2;
    const std::string expectedStat =
        R"([{"id":"7","download_count":2,"fav_count":1,"like_count":-1,"dislike_count":0},)"
        R"({"id":"3","download_count":0,"fav_count":0,"like_count":-1,"dislike_count":-1},)"
        R"({"id":"5","download_count":0,"fav_count":-1,"like_count":1,"dislike_count":1}])";

    // Success has to come last, because it empties the pending list and the same expected text
    // would no longer fit.
    const struct {
        const char* what;
        std::string body;
        bool cleared;
    } rounds[] = {
        {"no answer", "", false},
        {"another code", R"({"error_code":"500","error_msg":"busy"})", false},
        {"success", R"({"error_code":"200","data":{"id":"8"}})", true},
    };
    for (const auto& round : rounds) {
        SCOPED_TRACE(round.what);
        server.Answer("detailnew", round.body);
        // Built anew in each round, which shows that a failed round lost no report.
        const std::string stat = DetailStat::Build();
        EXPECT_EQ(stat, expectedStat);
        const MarketAnswer answer = SendAndWait(MarketRequests::GetSkinDetail("8", stat));
        ASSERT_FALSE(server.received().empty());
        const Fields sent = server.received().back().fields();
        ASSERT_EQ(sent.size(), 3u);
        EXPECT_EQ(sent[2], (std::pair<std::string, std::string>{"stat", expectedStat}));
        DetailStat::Settle(answer.Read<SkinDetailBean>("getSkinDetailInfo ======").has_value());
        EXPECT_EQ(PlayerPrefs::GetString(Config::UploadDetailDataBeanList), round.cleared ? "" : storedList);
    }
    // Success emptied the pending list, but the held report is dropped by hand. With both gone the
    // result is an empty array, not an empty string.
    Config::UploadDetailDataBean.reset();
    EXPECT_EQ(DetailStat::Build(), "[]");
}

// With no held report there must be no empty entry or stray comma before the pending one, and its
// 0 and -1 values go out as they are.
TEST_F(MarketRequestsTest, OnePendingReportAndNoneHeldIsAOneElementArray) {
    MarketPrefs::AddPendingReport({"12", 0, -1, 0, -1});
    EXPECT_EQ(DetailStat::Build(),
              R"([{"id":"12","download_count":0,"fav_count":-1,"like_count":0,"dislike_count":-1}])");
}

}  // namespace
