/*
 * Runs NetWorkUtil against servers started by the tests: form posts, picture loads, local files
 * and size limits. A test starts a request, runs frames until the callback has come, then checks
 * the result, the log and what the server saw. Gated routes hold an answer until the test opens
 * the gate by name, which fixes the order of finishing or forces a timeout. Server handlers work
 * on threads of their own and record under a mutex, while callbacks run inside frames on the
 * test's thread and can write to plain locals.
 */
#include "market/NetWorkUtil.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "../platform/web/HostileServer.h"
#include "../platform/web/LocalServer.h"
#include "../platform/web/RawPeer.h"
#include "../platform/web/WebTestSupport.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/SceneManager.h"

using namespace std::chrono_literals;
using webtest::PngBytes;
using webtest::SamplePicture;

namespace {

// The type is kept with the text so that an error can be told from an ordinary line with the same
// words.
struct LogLine {
    std::string text;
    LogType type;
};

// What the server saw of the last form post.
struct Received {
    // The form handler writes while holding this, and a test must hold it too while it reads the
    // members below.
    std::mutex mutex;
    // Keyed by part name, so the order of the parts is lost and a later post overwrites parts of
    // the same name.
    std::map<std::string, std::string> parts;
    std::map<std::string, std::string> fileNames;
    httplib::Headers headers;
};

// Gives each test a fresh runtime and its own server. Gates and server are members, so a handler
// may use them until the fixture is destroyed, provided no handler is left waiting.
class NetWorkUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        const auto dir = webtest::FreshDir("net_work_util");
        Application::SetFolders((dir / "data").string(), (dir / "cache").string());
        logHandle = Debug::AddLogCallback([this](const std::string& text, const std::string&, LogType type) {
            log.push_back({text, type});
        });
        // Routes are added before server.Start() below, so the handler table does not change while
        // requests are being served.
        auto& http = server.http();
        http.Post("/form", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(received.mutex);
            received.headers = req.headers;
            for (const auto& [name, part] : req.files) {
                received.parts[name] = part.content;
                received.fileNames[name] = part.filename;
            }
            res.set_content(R"({"error_code":"200"})", "application/json");
        });
        // An error status with a body, to show that a protocol error keeps its text while a
        // connection error has none.
        http.Post("/broken", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("server trouble", "text/plain");
        });
        http.Get("/picture.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(PngBytes(SamplePicture()), "image/png");
        });
        // The content type claims a picture but the bytes are none, so the failure has to come
        // from decoding.
        http.Get("/text.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("no picture here", "image/png");
        });
        http.Get("/missing.png", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        // The last part of the path names the gate to wait for. Apart from "picture", which gets a
        // real PNG, the answer is the gate's own name, so a test can tell which request finished.
        // No test opens "never", which makes it the slow server.
        auto gated = [this](const httplib::Request& req, httplib::Response& res) {
            gates.Wait(req.matches[1]);
            res.set_content(
                req.matches[1] == "picture" ? PngBytes(SamplePicture()) : std::string(req.matches[1]),
                "application/octet-stream");
        };
        http.Get(R"(/gate/(\w+))", gated);
        http.Post(R"(/gate/(\w+))", gated);
        server.Start();
    }

    void TearDown() override {
        // Comes first, as a handler may still be waiting, for instance after /gate/never; it must
        // be let go before the server is destroyed with the fixture.
        gates.OpenAll();
        Runtime::Reset();  // destroys the NetWorkUtil and with it its connections
        // Removed after the reset, so lines written during it still reach the log, and before the
        // fixture that the callback points to is gone.
        Debug::RemoveLogCallback(logHandle);
    }

    // Runs frames with the real clock until done() holds.
    static bool RunFramesUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 20s) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            // Reached only while done() is false, so a condition met in the last frame still
            // counts even if the limit has passed.
            if (std::chrono::steady_clock::now() > end) return false;
            Runtime::Frame();
            // Gives the network threads time to work; without it the loop would spin through
            // frames at full speed.
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    bool Logged(const std::string& text, LogType type = LogType::Log) const {
        return std::any_of(log.begin(), log.end(),
                           [&](const LogLine& l) { return l.text == text && l.type == type; });
    }
    // Counts lines of any type, unlike Logged, which asks for the type as well.
    std::size_t CountLogged(const std::string& text) const {
        return std::count_if(log.begin(), log.end(), [&](const LogLine& l) { return l.text == text; });
    }

    // Runs a picture request to its end; the texture callback must come exactly once.
    std::shared_ptr<Texture2D> LoadTexture(const std::string& url) {
        // A null result alone could mean "called without a texture" or "not called"; the counter
        // tells the two apart.
        int calls = 0;
        std::shared_ptr<Texture2D> texture;
        NetWorkUtil::Instance()->GetTexture(url, [&](std::shared_ptr<Texture2D> t) {
            ++calls;
            texture = std::move(t);
        });
        EXPECT_TRUE(RunFramesUntil([&] { return calls > 0; })) << url;
        // Gives a mistaken second callback five more frames to show up before the count is
        // checked.
        for (int i = 0; i < 5; ++i) Runtime::Frame();
        EXPECT_EQ(calls, 1) << url;
        return texture;
    }

    std::vector<LogLine> log;
    int logHandle = 0;
    Gates gates;
    Received received;
    LocalServer server;
};

// The size checks end this helper early, so pixels are compared only between pictures of equal
// size. The calling test itself goes on.
void expectSamplePixels(const Texture2D& texture) {
    const Texture2D expected = SamplePicture();
    ASSERT_EQ(texture.width(), expected.width());
    ASSERT_EQ(texture.height(), expected.height());
    EXPECT_EQ(texture.GetPixels32(), expected.GetPixels32());
}

// The scene name shows that the instance lives outside the scenes that come and go, which the next
// test relies on. The timeouts are the defaults that other tests shorten or lengthen with
// SetTimeouts.
TEST_F(NetWorkUtilTest, OneInstanceOnAKeptObjectWithTheStandardTimeouts) {
    NetWorkUtil* first = NetWorkUtil::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(NetWorkUtil::Instance(), first);
    EXPECT_EQ(first->gameObject()->sceneName(), "DontDestroyOnLoad");
    EXPECT_EQ(first->postTimeout(), 15s);
    EXPECT_EQ(first->textureTimeout(), 5s);
}

// The request starts in one scene and may only finish in the next. It fails if the instance, and
// its open connections with it, went away on a scene change.
TEST_F(NetWorkUtilTest, RequestStartedInOneSceneCallsBackAfterTheSceneIsLeft) {
    SceneManager::RegisterScene("SkinMarket", [] {});
    SceneManager::RegisterScene("Splash", [] {});
    SceneManager::LoadScene("SkinMarket");
    Runtime::Frame();
    NetWorkUtil* util = NetWorkUtil::Instance();
    std::vector<MultipartFormSection> form = {MultipartFormSection::Text("k", "v")};
    std::string answer;
    util->Post(server.url("/gate/late"), form, NetWorkUtil::commonUWRBack,
               [&](const WebRequest& r) { answer = r.text(); });
    SceneManager::LoadScene("Splash");
    Runtime::Frame();
    ASSERT_EQ(SceneManager::GetActiveScene().name, "Splash");
    // Opened only after the new scene is known to be active, so the answer cannot have arrived in
    // the old one.
    gates.Open("late");
    ASSERT_TRUE(RunFramesUntil([&] { return !answer.empty(); }));
    EXPECT_EQ(answer, "late");
    EXPECT_EQ(NetWorkUtil::Instance(), util);
}

TEST_F(NetWorkUtilTest, PostSendsTheFormAndEmptiesTheCallersList) {
    const std::string png = PngBytes(SamplePicture());
    std::vector<MultipartFormSection> form = {
        MultipartFormSection::Text("name", "Night knight"),
        MultipartFormSection::File("file", {png.begin(), png.end()}, "skin.png", "image/png"),
    };
    const NetWorkUtil::HeaderTable headers = {{"hash", "h-1"}, {"package-name", "org.quillmar"}};
    std::vector<std::string> handled;
    NetWorkUtil::Instance()->Post(
        server.url("/form"), form, NetWorkUtil::commonUWRBack,
        [&](const WebRequest& r) { handled.push_back(r.text()); }, headers, "upload");
    // Checked before any frame has run: the list is already empty when Post returns, so a caller
    // that needs the sections again has to keep a copy.
    EXPECT_TRUE(form.empty());
    ASSERT_TRUE(RunFramesUntil([&] { return !handled.empty(); }));
    // Compares the whole list, so a second call of the handler before this point would fail as
    // well.
    EXPECT_EQ(handled, (std::vector<std::string>{R"({"error_code":"200"})"}));
    EXPECT_TRUE(Logged("actionResult ========================= not null"));
    std::lock_guard lock(received.mutex);
    EXPECT_EQ(received.parts["name"], "Night knight");
    EXPECT_EQ(received.parts["file"], png);
    EXPECT_EQ(received.fileNames["file"], "skin.png");
    for (const auto& [name, value] : headers) {
        // Each header must arrive exactly once, with the table's value unchanged.
        ASSERT_EQ(received.headers.count(name), 1u) << name;
        EXPECT_EQ(received.headers.find(name)->second, *value) << name;
    }
}

// Uses a raw peer to see the request head as bytes, since httplib's header map is sorted by name
// and would hide the order sent.
TEST_F(NetWorkUtilTest, HeaderTableGoesOutInOrderWithMissingValuesEmpty) {
    RawPeer peer("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}");
    // A missing value and an empty one both go out as a name, a colon and nothing more. The entry
    // with a line break in its name is left out, and the rest are still sent.
    const NetWorkUtil::HeaderTable headers = {
        {"package-name", std::nullopt}, {"hash", "abc"}, {"x-blank", ""}, {"bad\r\nname", "x"}};
    std::vector<MultipartFormSection> form;
    bool handled = false;
    NetWorkUtil::Instance()->Post(
        peer.url("/m"), form, NetWorkUtil::commonUWRBack, [&](const WebRequest&) { handled = true; },
        headers);
    ASSERT_TRUE(RunFramesUntil([&] { return handled; }));
    const std::string head = peer.head();
    // The line breaks on both sides make this match a whole header line, so a value after the
    // colon would make it fail.
    const auto missing = head.find("\r\npackage-name:\r\n");
    const auto hash = head.find("\r\nhash: abc\r\n");
    ASSERT_NE(missing, std::string::npos) << head;
    ASSERT_NE(hash, std::string::npos) << head;
    // The table puts package-name before hash, the opposite of alphabetical order, so a sorted
    // head would fail here.
    EXPECT_LT(missing, hash) << "table order";
    EXPECT_NE(head.find("\r\nx-blank:\r\n"), std::string::npos) << head;
    EXPECT_EQ(head.find("bad"), std::string::npos) << "a header name that would split the head is not sent";
}

TEST_F(NetWorkUtilTest, PostCallsBackAfterEveryKindOfFailure) {
    struct Case {
        const char* what;
        std::string url;
        WebRequestResult result;
        std::string text;
    };
    const std::string closedPort = std::to_string(RawPeer::ClosedPort());
    // Nothing listens on the first port, so the connection fails; the second server answers with
    // status 500 and its text is kept; the third stays silent until the timeout. Refused and
    // timed-out requests end in the same result.
    const Case cases[] = {
        {"unreachable server", "http://127.0.0.1:" + closedPort + "/m", WebRequestResult::ConnectionError,
         ""},
        {"server error", server.url("/broken"), WebRequestResult::ProtocolError, "server trouble"},
        {"slow server", server.url("/gate/never"), WebRequestResult::ConnectionError, ""},
    };
    NetWorkUtil* util = NetWorkUtil::Instance();
    // Cuts the wait for the slow server from the standard 15 seconds to one.
    util->SetTimeouts(1s, 1s);
    for (const Case& c : cases) {
        std::vector<MultipartFormSection> form = {MultipartFormSection::Text("k", "v")};
        int calls = 0;
        // Start values that no row expects, so a callback that left them unset would be noticed.
        WebRequestResult result = WebRequestResult::InProgress;
        std::string text = "unset";
        util->Post(c.url, form, NetWorkUtil::commonUWRBack, [&](const WebRequest& r) {
            ++calls;
            result = r.result();
            text = r.text();
        });
        ASSERT_TRUE(RunFramesUntil([&] { return calls > 0; })) << c.what;
        EXPECT_EQ(calls, 1) << c.what;
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_EQ(text, c.text) << c.what;
    }
    // Three cases, three lines: the callback line is logged for failures too, once per post.
    EXPECT_EQ(CountLogged("actionResult ========================= not null"), std::size(cases));
}

TEST_F(NetWorkUtilTest, PostWithoutResultCallbackStillRunsAndLogsNothing) {
    std::vector<MultipartFormSection> form = {MultipartFormSection::Text("k", "v")};
    NetWorkUtil* util = NetWorkUtil::Instance();
    // The null argument stands where the other tests pass commonUWRBack. The post must still be
    // sent and the caller's list still emptied.
    util->Post(server.url("/form"), form, nullptr);
    EXPECT_TRUE(form.empty());
    // With no callback to wait for, the count of running requests falling to zero is the sign that
    // the post has ended.
    ASSERT_TRUE(RunFramesUntil([&] { return util->inFlight() == 0; }));
    // A few more frames, so that a callback line logged late would still be caught below.
    for (int i = 0; i < 3; ++i) Runtime::Frame();
    std::lock_guard lock(received.mutex);
    EXPECT_EQ(received.parts["k"], "v");
    EXPECT_FALSE(Logged("actionResult ========================= not null"));
}

TEST_F(NetWorkUtilTest, ServedPictureArrivesWithItsPixels) {
    const std::string url = server.url("/picture.png");
    const auto texture = LoadTexture(url);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->format(), TextureFormat::RGBA32);
    expectSamplePixels(*texture);
    EXPECT_TRUE(Logged("_GetTexture == " + url));
    // A local path is logged a second time as a file address, as the cache folder test shows; a
    // remote one must not be.
    EXPECT_EQ(CountLogged("_GetTexture == " + url), 1u) << "a remote url is logged once";
    EXPECT_TRUE(Logged("_GetTexture actionResult CallBack"));
}

// Five ways to fail: bytes that do not decode, a 404, a timeout, a closed port and an empty
// address. Each must end in one callback with a null texture, which LoadTexture counts.
TEST_F(NetWorkUtilTest, FailedPictureRequestsCallBackWithNoTexture) {
    NetWorkUtil::Instance()->SetTimeouts(1s, 1s);
    const std::string urls[] = {
        server.url("/text.png"),
        server.url("/missing.png"),
        server.url("/gate/never"),
        "http://127.0.0.1:" + std::to_string(RawPeer::ClosedPort()) + "/a.png",
        "",
    };
    for (const std::string& url : urls) {
        EXPECT_EQ(LoadTexture(url), nullptr) << url;
    }
    // Equal to the number of addresses, so the empty one reaches its callback by way of the same
    // log line.
    EXPECT_EQ(CountLogged("_GetTexture actionResult CallBack"), std::size(urls));
    EXPECT_TRUE(Logged(" NetWorkUtil GetTexture emptyString", LogType::Error));
    EXPECT_EQ(CountLogged(" NetWorkUtil GetTexture emptyString"), 1u);
    // The empty address is logged as an error and also leaves the ordinary line, with nothing
    // after the equals signs.
    EXPECT_TRUE(Logged("_GetTexture == "));
}

TEST_F(NetWorkUtilTest, APeerThatClosesEarlyFailsPostsAndPicturesWithoutAPartialAnswer) {
    const std::string png = PngBytes(SamplePicture());
    // The length is that of the whole picture but only the first half follows, so a decoder that
    // accepts damaged files must not be handed it.
    const std::string halfPicture =
        "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " + std::to_string(png.size()) +
        "\r\n\r\n" + png.substr(0, png.size() / 2);
    const std::string replies[] = {
        "",                                                          // closes without a word
        "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly a bit",  // closes in the middle of the body
        halfPicture,                                                 // half of a real PNG, then gone
    };
    NetWorkUtil* util = NetWorkUtil::Instance();
    // A timeout would end in ConnectionError as well, so the limit is long enough for the early
    // close to come first.
    util->SetTimeouts(10s, 10s);
    for (const std::string& reply : replies) {
        SCOPED_TRACE(reply.substr(0, 40));
        {
            // The post and the picture each get a peer of their own; this scope ends the first
            // before the second starts.
            RawPeer peer(reply);
            std::vector<MultipartFormSection> form = {MultipartFormSection::Text("k", "v")};
            int calls = 0;
            WebRequestResult result = WebRequestResult::InProgress;
            util->Post(peer.url("/m"), form, NetWorkUtil::commonUWRBack, [&](const WebRequest& r) {
                ++calls;
                result = r.result();
            });
            ASSERT_TRUE(RunFramesUntil([&] { return calls > 0; }));
            EXPECT_EQ(calls, 1);
            EXPECT_EQ(result, WebRequestResult::ConnectionError);
        }
        RawPeer peer(reply);
        // A picture callback carries no result code, so the null texture is the only sign of
        // failure here.
        EXPECT_EQ(LoadTexture(peer.url("/a.png")), nullptr);
    }
}

TEST_F(NetWorkUtilTest, LocalPathsBecomeFileUrls) {
    const std::string cache = Application::temporaryCachePath();
    const std::string data = Application::persistentDataPath();
    // Pairs a path with its file address, or with nothing when it is not taken as local. Absolute
    // paths count, and so do relative ones under "data/data/"; "data/database/a.png" shows that
    // the slash after the second "data" matters. Addresses that already have a scheme are left
    // alone even when they contain "/var/" or "/data/". Spaces and "#" are escaped, so "a b#1.png"
    // becomes "a%20b%231.png". One row joins the data folder and "Editing.png" without a slash
    // between them, and still counts as local.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"/storage/emulated/0/Pictures/a.png", "file:///storage/emulated/0/Pictures/a.png"},
        {"data/data/org.quillmar/files/a.png", "file://data/data/org.quillmar/files/a.png"},
        {"/Users/me/Library/skin.png", "file:///Users/me/Library/skin.png"},
        {"/var/mobile/Containers/skin.png", "file:///var/mobile/Containers/skin.png"},
        {"/data/user/0/skin.png", "file:///data/user/0/skin.png"},
        {"/Users/me/My Skins/a b#1.png", "file:///Users/me/My%20Skins/a%20b%231.png"},
        {cache + "/McSkinCache/7.png", "file://" + WebRequest::EscapePath(cache) + "/McSkinCache/7.png"},
        {data + "/Night.png", "file://" + WebRequest::EscapePath(data) + "/Night.png"},
        {"https://market.example/data/skin.png", std::nullopt},
        {"http://127.0.0.1/var/a.png", std::nullopt},
        {"file:///var/a.png", std::nullopt},
        {"data/database/a.png", std::nullopt},
        {"/home/me/Pictures/a.png", "file:///home/me/Pictures/a.png"},
        {data + "Editing.png", "file://" + WebRequest::EscapePath(data) + "Editing.png"},
        {"skins/a.png", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [url, expected] : cases) EXPECT_EQ(NetWorkUtil::LocalFileUrl(url), expected) << url;
}

TEST_F(NetWorkUtilTest, LocalPictureInTheCacheFolderLoads) {
    const std::filesystem::path dir =
        std::filesystem::path(Application::temporaryCachePath()) / "McSkinCache";
    std::filesystem::create_directories(dir);
    // The blank and the "#" test the escaping on a real file: left as it is, "#" would start a
    // fragment and cut the path short.
    const std::string path = (dir / "skin 1#a.png").string();
    webtest::WriteFile(path, PngBytes(SamplePicture()));
    const auto texture = LoadTexture(path);
    ASSERT_NE(texture, nullptr);
    expectSamplePixels(*texture);
    EXPECT_TRUE(Logged("_GetTexture == " + path));
    // A local path leaves two lines: first the path as given, then the escaped file address that
    // is actually loaded.
    EXPECT_TRUE(Logged("_GetTexture == file://" + WebRequest::EscapePath(path)));
}

TEST_F(NetWorkUtilTest, LocalPictureUnderVarLoads) {
    const std::filesystem::path dir = "/var/tmp";
    // The process number keeps test runs that share this folder from using the same file.
    const std::filesystem::path path =
        dir / ("quillmar-net-work-util-" + std::to_string(::getpid()) + ".png");
    try {
        webtest::WriteFile(path, PngBytes(SamplePicture()));
    } catch (const std::exception&) {
        // A folder that cannot be written says nothing about the loader, so the test is skipped
        // and not failed.
        GTEST_SKIP() << "no writable folder under /var here";
    }
    const auto texture = LoadTexture(path.string());
    // Removed before the checks, because a failed ASSERT returns at once and would leave the file
    // behind.
    std::filesystem::remove(path);
    ASSERT_NE(texture, nullptr);
    expectSamplePixels(*texture);
    EXPECT_TRUE(Logged("_GetTexture == file://" + path.string()));
}

// Requests start in the order a, b, picture and are let go in reverse. Callbacks must follow the
// order of finishing, for posts and pictures alike, and run on the thread that drives the frames.
TEST_F(NetWorkUtilTest, CallbacksComeInFinishOrderOnTheMainThread) {
    NetWorkUtil* util = NetWorkUtil::Instance();
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::string> order;
    bool allOnMain = true;
    for (const std::string name : {"a", "b"}) {
        std::vector<MultipartFormSection> form = {MultipartFormSection::Text("name", name)};
        util->Post(server.url("/gate/" + name), form, NetWorkUtil::commonUWRBack, [&](const WebRequest& r) {
            // Collected into one flag that stays false after a single call on another thread.
            allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
            order.push_back(r.text());
        });
    }
    util->GetTexture(server.url("/gate/picture"), [&](std::shared_ptr<Texture2D> t) {
        allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
        order.push_back(t ? "picture" : "no picture");
    });
    const std::vector<std::string> release = {"picture", "b", "a"};
    for (std::size_t i = 0; i < release.size(); ++i) {
        gates.Open(release[i]);
        // Waits for this callback before the next gate opens; otherwise two answers could finish
        // close together and their order would be left to chance.
        ASSERT_TRUE(RunFramesUntil([&] { return order.size() == i + 1; }))
            << release[i] << " " << ::testing::PrintToString(order);
    }
    EXPECT_EQ(order, release);
    EXPECT_TRUE(allOnMain);
}

// What the handler of a capped market request saw.
struct CappedAnswer {
    WebRequestResult result = WebRequestResult::InProgress;
    // The length of the body handed over, and the request's own counters of bytes received and
    // bytes still held. They are copied inside the handler, while the request is certain to exist.
    std::size_t size = 0, received = 0, held = 0;
};

// The limit itself must pass and one byte more must fail, both with a length announced and in
// chunks, where the size is not known beforehand. An endless body and a claimed length of 1 << 40
// bytes must fail too, without being taken in whole.
TEST_F(NetWorkUtilTest, MarketAnswersAreCappedAtOneMebibyteWhileTheyArrive) {
    HostileServer hostile;
    const std::size_t cap = NetWorkUtil::kAnswerMaxBytes;
    const std::string over = std::to_string(cap + 1);
    struct Case {
        std::string path;
        bool success;
    };
    const Case cases[] = {
        {"/sized/" + std::to_string(cap) + "/length", true},
        {"/sized/" + std::to_string(cap) + "/chunked", true},
        {"/sized/" + over + "/length", false},
        {"/sized/" + over + "/chunked", false},
        {"/endless", false},
        {"/claims/" + std::to_string(1ull << 40), false},
    };
    NetWorkUtil* util = NetWorkUtil::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::vector<MultipartFormSection> form = {MultipartFormSection::Text("ident", "-1")};
        std::optional<CappedAnswer> seen;
        util->Post(hostile.url(c.path), form, NetWorkUtil::commonUWRBack, [&](const WebRequest& r) {
            seen = CappedAnswer{r.result(), r.downloadedBytes().size(), r.receivedBytes(), r.heldBytes()};
        });
        ASSERT_TRUE(RunFramesUntil([&] { return seen.has_value(); }));
        // The request may run past the limit by one receive chunk at most, which shows that the
        // count is kept during arrival and not after it.
        EXPECT_LE(seen->received, cap + WebClient::kReceiveChunkBytes);
        if (c.success) {
            EXPECT_EQ(seen->result, WebRequestResult::Success);
            EXPECT_EQ(seen->size, cap);
            continue;
        }
        // Too long an answer has a result of its own, different from a lost connection, and leaves
        // neither a shortened body nor held memory.
        EXPECT_EQ(seen->result, WebRequestResult::DataProcessingError);
        EXPECT_EQ(seen->size, 0u);
        EXPECT_EQ(seen->held, 0u);
    }
}

// The same edge as for market answers, seen through the texture callback: a picture of exactly the
// limit loads and one byte more gives no texture.
TEST_F(NetWorkUtilTest, SkinPicturesAreCappedAt256KiB) {
    HostileServer hostile;
    const std::size_t cap = NetWorkUtil::kPictureMaxBytes;
    struct Case {
        // The full length of the generated picture; in the sized rows it equals the number in the
        // path.
        std::size_t pngSize;
        std::string path;
        bool loads;
    };
    const std::string over = std::to_string(cap + 1);
    const Case cases[] = {
        {cap, "/sized/" + std::to_string(cap) + "/length", true},
        {cap, "/sized/" + std::to_string(cap) + "/chunked", true},
        {cap + 1, "/sized/" + over + "/length", false},
        {cap + 1, "/sized/" + over + "/chunked", false},
        {cap + 1, "/endless", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A whole valid picture: only its length can stop it.
        hostile.SetBody(webtest::PaddedPng(c.pngSize));
        const auto texture = LoadTexture(hostile.url(c.path));
        // A null texture looks the same for each cause of failure, so the rows at exactly the
        // limit matter: they prove that these padded pictures do decode.
        EXPECT_EQ(texture != nullptr, c.loads);
    }
}

}  // namespace
