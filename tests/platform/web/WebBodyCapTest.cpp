// The body cap of a request against a server that sends more than it may: every answer longer than
// the cap fails the request while it arrives, and a failed request holds no body afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostileServer.h"
#include "WebTestSupport.h"
#include "platform/web/WebClient.h"

using namespace std::chrono_literals;
using webtest::StepUntil;

namespace {

// The sizes in these tests are built around this number: 99999 and 100000 bytes must pass, 100001
// must fail.
constexpr std::size_t kCap = 100000;
// Compared whole with request.error(), so a new wording in the client has to be made here too.
constexpr const char* kTooLong = "The answer is longer than allowed";

enum class Kind { Get, Post, Picture };

std::shared_ptr<WebRequest> make(Kind kind, const std::string& url) {
    switch (kind) {
        case Kind::Get:
            return WebRequest::Get(url);
        case Kind::Post: {
            std::vector<MultipartFormSection> form = {MultipartFormSection::Text("ident", "-1")};
            return WebRequest::PostMultipart(url, std::move(form));
        }
        case Kind::Picture:
            return WebRequest::GetTexture(url);
    }
    // Each named kind returns above; this line only satisfies the function's return type.
    return nullptr;
}

const char* nameOf(Kind kind) {
    return kind == Kind::Get ? "GET" : kind == Kind::Post ? "POST" : "picture";
}

class WebBodyCapTest : public ::testing::Test {
protected:
    // Returns once the callback has run, so the caller can read the request's results straight
    // away.
    std::shared_ptr<WebRequest> Run(std::shared_ptr<WebRequest> request) {
        bool called = false;
        client.Send(request, [&](WebRequest&) { called = true; });
        EXPECT_TRUE(StepUntil(client, [&] { return called; })) << request->url();
        return request;
    }

    // A failure for passing the cap: after at most the cap and one more receive, nothing held.
    static void ExpectRefused(const WebRequest& request, std::size_t cap) {
        EXPECT_EQ(request.result(), WebRequestResult::DataProcessingError) << request.error();
        EXPECT_EQ(request.error(), kTooLong);
        EXPECT_LE(request.receivedBytes(), cap + WebClient::kReceiveChunkBytes);
        EXPECT_TRUE(request.downloadedBytes().empty());
        EXPECT_EQ(request.heldBytes(), 0u);
        // Holds for all three kinds: a plain GET or POST has no texture, and a refused picture
        // must not leave one.
        EXPECT_EQ(request.texture(), nullptr);
    }

    // Declared before the client, so it is destroyed after it and outlives the connections the
    // client has open to it.
    HostileServer server;
    WebClient client;
};

TEST_F(WebBodyCapTest, AnswersUpToTheCapArriveWholeWhateverTheirFraming) {
    struct Case {
        std::size_t size;
        const char* framing;
    };
    // An exact fit is tried in all three framings, because it is the size that a >= in place of a
    // > would wrongly refuse.
    const Case cases[] = {{kCap - 1, "length"}, {kCap, "length"}, {kCap, "chunked"}, {kCap, "close"}};
    for (const Kind kind : {Kind::Get, Kind::Post}) {
        for (const Case& c : cases) {
            const std::string path = "/sized/" + std::to_string(c.size) + "/" + c.framing;
            SCOPED_TRACE(std::string(nameOf(kind)) + " " + path);
            auto request = make(kind, server.url(path));
            request->setMaxBodyBytes(kCap);
            Run(request);
            EXPECT_EQ(request->result(), WebRequestResult::Success) << request->error();
            EXPECT_EQ(request->downloadedBytes().size(), c.size);
            // Framing is not counted: the chunked answer must report 100000 bytes as well.
            EXPECT_EQ(request->receivedBytes(), c.size);
        }
    }
}

TEST_F(WebBodyCapTest, LongerAnswersFailWhileArrivingAndFreeWhatTheyHeld) {
    struct Case {
        const char* what;
        std::string path;
        // Refused on its Content-Length, before any body byte was taken.
        bool refusedUpFront;
    };
    // 40 * kCap is 4000000 bytes and 1ull << 40 is 1099511627776; the ull suffix is needed because
    // that shift does not fit a 32-bit int.
    const Case cases[] = {
        {"one byte over, announced", "/sized/" + std::to_string(kCap + 1) + "/length", true},
        {"one byte over, chunked", "/sized/" + std::to_string(kCap + 1) + "/chunked", false},
        {"one byte over, to the close", "/sized/" + std::to_string(kCap + 1) + "/close", false},
        {"many times the cap, chunked", "/sized/" + std::to_string(40 * kCap) + "/chunked", false},
        {"an endless body", "/endless", false},
        {"a huge Content-Length, no body", "/claims/" + std::to_string(1ull << 40), true},
        {"one byte over the cap announced, no body", "/claims/" + std::to_string(kCap + 1), true},
    };
    for (const Kind kind : {Kind::Get, Kind::Post, Kind::Picture}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(nameOf(kind)) + ": " + c.what);
            auto request = make(kind, server.url(c.path));
            // Picture requests start with a limit of their own, so it is set here for each kind to
            // hold them all to 100000.
            request->setMaxBodyBytes(kCap);
            // Only the cap can end these requests: a time-out would be a failure of another kind.
            request->setTimeout(60s);
            Run(request);
            ExpectRefused(*request, kCap);
            if (c.refusedUpFront) {
                EXPECT_EQ(request->receivedBytes(), 0u);
            }
        }
    }
}

TEST_F(WebBodyCapTest, ALocalFileLongerThanTheCapIsRefused) {
    const auto dir = webtest::FreshDir("web_body_cap");
    const std::string path = (dir / "large.png").string();
    // The padded file is a valid PNG of 100001 bytes, which leaves its size as the only reason to
    // refuse it.
    webtest::WriteFile(path, webtest::PaddedPng(kCap + 1));
    // The temporary folder may hold characters that a URL cannot carry plainly, such as a space,
    // which becomes %20.
    auto request = WebRequest::GetTexture("file://" + WebRequest::EscapePath(path));
    request->setMaxBodyBytes(kCap);
    Run(request);
    ExpectRefused(*request, kCap);

    // The same path with one byte less must load, which shows that the refusal came from the size
    // and not from the path or the picture.
    webtest::WriteFile(path, webtest::PaddedPng(kCap));
    auto fits = WebRequest::GetTexture("file://" + WebRequest::EscapePath(path));
    fits->setMaxBodyBytes(kCap);
    Run(fits);
    EXPECT_EQ(fits->result(), WebRequestResult::Success) << fits->error();
    ASSERT_NE(fits->texture(), nullptr);
    // This is the one pixel that PaddedPng colours, so a match proves that the picture was decoded
    // and not merely accepted.
    EXPECT_EQ(fits->texture()->GetPixel32(5, 7), (Color32{200, 30, 40, 255}));
}

TEST_F(WebBodyCapTest, ATimedOutAnswerFreesThePartItHeld) {
    const std::size_t sent = kCap / 2;
    // A cap of 0 means no limit. The 50000 bytes sent stay below the other cap, so in both rounds
    // it is the time-out that ends the request and has to free them.
    for (const std::size_t cap : {kCap, std::size_t{0}}) {
        SCOPED_TRACE("cap " + std::to_string(cap));
        auto request = WebRequest::Get(server.url("/stall/" + std::to_string(sent)));
        request->setMaxBodyBytes(cap);
        request->setTimeout(2s);
        Run(request);
        EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
        EXPECT_EQ(request->error(), "Request timeout");
        EXPECT_GT(request->receivedBytes(), 0u) << "part of the answer came before the stall";
        EXPECT_TRUE(request->downloadedBytes().empty());
        EXPECT_EQ(request->heldBytes(), 0u);
    }
}

}  // namespace
