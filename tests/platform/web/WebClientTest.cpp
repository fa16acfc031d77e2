#include "platform/web/WebClient.h"

#include <gtest/gtest.h>

#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "LocalServer.h"
#include "RawPeer.h"
#include "WebTestSupport.h"
#include "platform/runtime/Debug.h"

using namespace std::chrono_literals;
using webtest::StepUntil;

namespace {

// A copy of one form part, kept because httplib's own request does not outlive the handler.
struct ReceivedPart {
    std::string content, fileName, contentType;
};

// What the server saw of the last request.
struct Received {
    // The handler writes on a server thread while the test reads on its own, so both sides take
    // this lock.
    std::mutex mutex;
    std::string method, contentType;
    // Keyed by the form field's name; a second part of the same name would replace the first.
    std::map<std::string, ReceivedPart> parts;
    httplib::Headers headers;
};

// gtest builds a new fixture for each test, so opened gates and received parts do not carry over
// to the next one.
class WebClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& http = server.http();
        http.Post("/form", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(received.mutex);
            received.method = req.method;
            received.contentType = req.get_header_value("Content-Type");
            received.headers = req.headers;
            for (const auto& [name, part] : req.files) {
                received.parts[name] = {part.content, part.filename, part.content_type};
            }
            res.set_content("stored", "text/plain");
        });
        // Answers with the status named in the path: /status/404 gives status 404 and the text
        // "body of 404".
        http.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.matches[1]);
            res.set_content("body of " + std::string(req.matches[1]), "text/plain");
        });
        http.Get(R"(/gate/(\w+))", [this](const httplib::Request& req, httplib::Response& res) {
            // Blocks this server thread until the gate opens or Wait's 20 seconds run out. The
            // result is ignored, so an answer is written either way.
            gates.Wait(req.matches[1]);
            res.set_content(std::string(req.matches[1]), "text/plain");
        });
        http.Get("/redirect", [this](const httplib::Request&, httplib::Response& res) {
            // The address is built when the request comes in, because the port is known only after
            // Start().
            res.set_redirect(server.url("/status/200"));
        });
        server.Start();
    }
    // The client goes first (declared last), closing its kept-alive connections, then the server.
    void TearDown() override { gates.OpenAll(); }

    // Sends and steps until the request has called back.
    std::shared_ptr<WebRequest> Run(std::shared_ptr<WebRequest> request) {
        bool called = false;
        client.Send(request, [&](WebRequest&) { called = true; });
        EXPECT_TRUE(StepUntil(client, [&] { return called; }));
        return request;
    }

    // Handlers use the gates and the received data on server threads. Members are destroyed in
    // reverse order, so both must stay above the server, whose destructor stops it and joins its
    // thread.
    Gates gates;
    Received received;
    LocalServer server;
    WebClient client;
};

std::vector<std::uint8_t> bytesOf(const std::string& s) {
    return {s.begin(), s.end()};
}

TEST_F(WebClientTest, MultipartPostDeliversTextFieldsFileBytesAndHeaders) {
    // The explicit length carries the string past its zero bytes; without it, it would end after
    // the first 8. The line breaks and "--boundary" inside imitate multipart delimiters, so a
    // sender that does not keep file bytes apart from its framing would fail here.
    const std::string binary("\x89PNG\r\n\x1a\n\0\xff--boundary\r\n--\0end", 26);
    std::vector<MultipartFormSection> form = {
        MultipartFormSection::Text("name", "Skin \"one\" & co \xc3\xbc"),
        MultipartFormSection::Text("blank", ""),
        MultipartFormSection::File("file", bytesOf(binary), "my skin.png", "image/png"),
    };
    auto request = WebRequest::PostMultipart(server.url("/form"), form);
    ASSERT_TRUE(request->SetRequestHeader("hash", "abc123"));
    ASSERT_TRUE(request->SetRequestHeader("package-name", "org.quillmar.app"));

    const auto done = Run(request);

    EXPECT_EQ(done->result(), WebRequestResult::Success) << done->error();
    EXPECT_EQ(done->responseCode(), 200);
    EXPECT_EQ(done->text(), "stored");
    EXPECT_TRUE(done->error().empty());
    // Held to the end of the test, since every check below reads what the handler stored.
    std::lock_guard lock(received.mutex);
    EXPECT_EQ(received.method, "POST");
    // rfind with position 0 can match only at the start, which makes this a prefix test and leaves
    // the boundary itself free to vary.
    EXPECT_EQ(received.contentType.rfind("multipart/form-data; boundary=", 0), 0u) << received.contentType;
    // Must come before the lookups below, because operator[] would quietly create a missing part.
    // Three also shows that the empty "blank" field was sent and not dropped.
    ASSERT_EQ(received.parts.size(), 3u);
    EXPECT_EQ(received.parts["name"].content, "Skin \"one\" & co \xc3\xbc");
    EXPECT_EQ(received.parts["name"].fileName, "");
    EXPECT_EQ(received.parts["blank"].content, "");
    EXPECT_EQ(received.parts["file"].content, binary);
    EXPECT_EQ(received.parts["file"].fileName, "my skin.png");
    EXPECT_EQ(received.parts["file"].contentType, "image/png");
    const std::vector<std::pair<std::string, std::string>> expectedHeaders = {
        {"hash", "abc123"}, {"package-name", "org.quillmar.app"}};
    for (const auto& [name, value] : expectedHeaders) {
        // An ASSERT, because the next line dereferences the result of find().
        ASSERT_EQ(received.headers.count(name), 1u) << name;
        EXPECT_EQ(received.headers.find(name)->second, value) << name;
    }
    // An Expect: 100-continue header announces that the client waits for an interim answer before
    // it sends the body, which can delay a post.
    EXPECT_EQ(received.headers.count("Expect"), 0u);
}

TEST_F(WebClientTest, StatusCodesMapToResults) {
    struct Case {
        int status;
        WebRequestResult result;
    };
    const Case cases[] = {
        {200, WebRequestResult::Success},       {201, WebRequestResult::Success},
        {400, WebRequestResult::ProtocolError}, {404, WebRequestResult::ProtocolError},
        {500, WebRequestResult::ProtocolError}, {503, WebRequestResult::ProtocolError},
    };
    for (const Case& c : cases) {
        const std::string code = std::to_string(c.status);
        const auto done = Run(WebRequest::Get(server.url("/status/" + code)));
        EXPECT_EQ(done->result(), c.result) << code;
        EXPECT_EQ(done->responseCode(), c.status);
        EXPECT_EQ(done->text(), "body of " + code) << "the answer body is kept on errors too";
        // Compares two booleans: the error text must be empty exactly when the result is Success.
        EXPECT_EQ(done->error().empty(), c.result == WebRequestResult::Success) << code;
    }
}

TEST_F(WebClientTest, AnswerLongerThanTheLimitIsRefused) {
    // 11 bytes long, so a limit of 11 passes, 10 fails, and 0 stands for no limit.
    const std::string body = "body of 200";
    struct Case {
        std::size_t limit;
        WebRequestResult result;
        std::string text;
    };
    const Case cases[] = {
        {0, WebRequestResult::Success, body},
        {body.size(), WebRequestResult::Success, body},
        {body.size() - 1, WebRequestResult::DataProcessingError, ""},
        {1, WebRequestResult::DataProcessingError, ""},
    };
    for (const Case& c : cases) {
        auto request = WebRequest::Get(server.url("/status/200"));
        request->setMaxBodyBytes(c.limit);
        const auto done = Run(request);
        EXPECT_EQ(done->result(), c.result) << c.limit;
        EXPECT_EQ(done->text(), c.text) << c.limit;
    }
    // Nothing is sent here; these lines only read the limits that a new request starts with.
    EXPECT_EQ(WebRequest::GetTexture("http://127.0.0.1/")->maxBodyBytes(), PngCodec::kMaxFileBytes);
    EXPECT_EQ(WebRequest::Get("http://127.0.0.1/")->maxBodyBytes(), 0u);
}

TEST_F(WebClientTest, RedirectsAreFollowed) {
    const auto done = Run(WebRequest::Get(server.url("/redirect")));
    EXPECT_EQ(done->result(), WebRequestResult::Success) << done->error();
    // The text comes from /status/200, so the second answer was fetched and not just the redirect
    // reported.
    EXPECT_EQ(done->text(), "body of 200");
}

TEST_F(WebClientTest, SlowServerTimesOut) {
    // This gate stays shut until TearDown, so only the request's own 300 ms can end it. TearDown
    // then frees the handler, which would otherwise keep the server from stopping until its 20
    // seconds were over.
    auto request = WebRequest::Get(server.url("/gate/never"));
    request->setTimeout(300ms);
    const auto done = Run(request);
    EXPECT_EQ(done->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(done->error(), "Request timeout");
    // No status line came before the time-out, so the code is still 0.
    EXPECT_EQ(done->responseCode(), 0);
    EXPECT_TRUE(done->downloadedBytes().empty());
}

TEST_F(WebClientTest, CallbacksComeInFinishOrderNotStartOrder) {
    std::vector<std::string> finished;
    for (const std::string name : {"a", "b", "c"}) {
        // Each answer's text is the name of its gate, so the list records the order in which
        // requests finished.
        client.Send(WebRequest::Get(server.url("/gate/" + name)),
                    [&finished](WebRequest& r) { finished.push_back(r.text()); });
    }
    EXPECT_EQ(client.inFlight(), 3u);
    const std::vector<std::string> releaseOrder = {"c", "a", "b"};
    for (std::size_t i = 0; i < releaseOrder.size(); ++i) {
        gates.Open(releaseOrder[i]);
        // Each callback is awaited before the next gate opens; otherwise two answers could arrive
        // together and their order would be left to chance.
        ASSERT_TRUE(StepUntil(client, [&] { return finished.size() == i + 1; }));
    }
    EXPECT_EQ(finished, releaseOrder);
    EXPECT_EQ(client.inFlight(), 0u);
}

TEST_F(WebClientTest, CallbackMaySendTheNextRequest) {
    gates.OpenAll();
    std::vector<std::string> texts;
    client.Send(WebRequest::Get(server.url("/gate/first")), [&](WebRequest& r) {
        texts.push_back(r.text());
        // Sends from inside a callback, and so from within Step(): the client has to cope with a
        // new request joining while it is handing out finished ones.
        client.Send(WebRequest::Get(server.url("/gate/second")),
                    [&](WebRequest& next) { texts.push_back(next.text()); });
    });
    ASSERT_TRUE(StepUntil(client, [&] { return texts.size() == 2; }));
    EXPECT_EQ(texts, (std::vector<std::string>{"first", "second"}));
}

TEST_F(WebClientTest, ThrowingCallbackIsLoggedAndTheOthersStillRun) {
    std::vector<std::string> exceptions;
    const int handle = Debug::AddLogCallback([&](const std::string& text, const std::string&, LogType type) {
        if (type == LogType::Exception) exceptions.push_back(text);
    });
    gates.OpenAll();
    int calls = 0;
    for (int i = 0; i < 3; ++i) {
        client.Send(WebRequest::Get(server.url("/status/200")), [&calls](WebRequest&) {
            // The counter goes up before the throw, so the failing callback is counted too and the
            // total still reaches 3.
            if (++calls == 1) throw std::runtime_error("handler broke");
        });
    }
    const bool finished = StepUntil(client, [&] { return calls == 3; });
    // Removed before the first ASSERT, which may leave the test early, because the log callback
    // refers to the local vector.
    Debug::RemoveLogCallback(handle);
    ASSERT_TRUE(finished);
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_NE(exceptions[0].find("handler broke"), std::string::npos) << exceptions[0];
}

TEST_F(WebClientTest, ARequestIsSentOnlyOnce) {
    WebClient other;
    auto request = WebRequest::Get(server.url("/status/200"));
    int calls = 0;
    client.Send(request, [&](WebRequest&) { ++calls; });
    client.Send(request, [&](WebRequest&) { ++calls; });
    other.Send(request, [&](WebRequest&) { ++calls; });
    // One in total: neither the repeated Send nor the one through a second client started another
    // transfer.
    EXPECT_EQ(client.inFlight() + other.inFlight(), 1u);
    ASSERT_TRUE(StepUntil(client, [&] { return calls > 0; }));
    // Gives a wrongly accepted duplicate time to call back before the count is checked.
    for (int i = 0; i < 20; ++i) {
        client.Step();
        other.Step();
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(request->text(), "body of 200") << "one transfer wrote the body";
    // Once finished it stays finished.
    client.Send(request, [&](WebRequest&) { ++calls; });
    // The condition never holds, so this simply steps the client for 50 ms; the false it returns
    // is expected.
    StepUntil(
        client, [] { return false; }, std::chrono::milliseconds(50));
    EXPECT_EQ(calls, 1);
}

TEST_F(WebClientTest, RequestsThatCannotBeMadeFailInALaterStep) {
    const std::string localFile = (webtest::FreshDir("cannot_be_made") / "secret.txt").string();
    webtest::WriteFile(localFile, "local secret");
    const std::vector<std::shared_ptr<WebRequest>> requests = {
        WebRequest::Get(""),
        WebRequest::Get("not a url"),
        WebRequest::Get("ftp://127.0.0.1/file"),
        // Plain requests and posts never read local files.
        WebRequest::Get("file://" + localFile),
        WebRequest::PostMultipart("file://" + localFile, {MultipartFormSection::Text("a", "b")}),
        WebRequest::Get("http://127.0.0.1:" + std::to_string(RawPeer::ClosedPort()) + "/"),
    };
    for (const auto& request : requests) {
        int calls = 0;
        client.Send(request, [&](WebRequest&) { ++calls; });
        EXPECT_EQ(calls, 0) << "never called back inside Send: " << request->url();
        ASSERT_TRUE(StepUntil(client, [&] { return calls == 1; })) << request->url();
        EXPECT_EQ(request->result(), WebRequestResult::ConnectionError) << request->url();
        EXPECT_FALSE(request->error().empty()) << request->url();
        EXPECT_EQ(request->text(), "") << request->url();
    }
}

TEST(WebClientPeerTest, PeerThatClosesEarlyIsAConnectionError) {
    // The second reply announces 100 bytes and brings 10, the third announces 5 and brings none.
    // Both start with a valid 200 head, which must not be enough for Success.
    const std::string replies[] = {
        "",                                                          // closes without a word
        "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly a bit",  // closes in the middle of the body
        "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n",              // closes before the body
    };
    for (const std::string& reply : replies) {
        // RawPeer accepts a single connection, so each reply needs a new one.
        RawPeer peer(reply);
        WebClient client;
        auto request = WebRequest::Get("http://127.0.0.1:" + std::to_string(peer.port()) + "/skin");
        // Shorter than StepUntil's 20 seconds, so a request that hangs ends by its own time-out
        // before the wait gives up.
        request->setTimeout(10s);
        bool called = false;
        client.Send(request, [&](WebRequest&) { called = true; });
        ASSERT_TRUE(StepUntil(client, [&] { return called; })) << reply;
        EXPECT_EQ(request->result(), WebRequestResult::ConnectionError) << reply;
        EXPECT_FALSE(request->error().empty()) << reply;
    }
}

TEST(WebClientPeerTest, EmptyHeaderValueIsSentAsAnEmptyHeader) {
    RawPeer peer("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    WebClient client;
    auto request = WebRequest::PostMultipart(peer.url("/x"), {MultipartFormSection::Text("k", "v")});
    ASSERT_TRUE(request->SetRequestHeader("x-empty", ""));
    ASSERT_TRUE(request->SetRequestHeader("hash", "h1"));
    bool called = false;
    client.Send(request, [&](WebRequest&) { called = true; });
    ASSERT_TRUE(StepUntil(client, [&] { return called; }));
    EXPECT_EQ(request->result(), WebRequestResult::Success) << request->error();
    // The peer stores the head before it sends its answer, so after a successful request the head
    // is there to read.
    const std::string head = peer.head();
    // The line break in front ties the match to the start of a line, and the one right after the
    // colon shows that the header went out with no value, not even a space.
    EXPECT_NE(head.find("\r\nx-empty:\r\n"), std::string::npos) << head;
    EXPECT_NE(head.find("\r\nhash: h1\r\n"), std::string::npos) << head;
}

TEST(WebClientLifetimeTest, DestroyedClientAbortsWithoutCallingBack) {
    Gates gates;
    LocalServer server;
    server.http().Get("/held", [&](const httplib::Request&, httplib::Response& res) {
        gates.Wait("held");
        res.set_content("late", "text/plain");
    });
    server.Start();
    auto request = WebRequest::Get(server.url("/held"));
    bool called = false;
    {
        WebClient client;
        client.Send(request, [&](WebRequest&) { called = true; });
        // Lets the request get under way; it cannot succeed, as its gate is still closed.
        for (int i = 0; i < 20; ++i) client.Step();
    }
    // The answer is released only once the client is gone. Stop() then joins the server thread, so
    // the late answer is over and done with before the flag is checked.
    gates.OpenAll();
    server.Stop();
    EXPECT_FALSE(called);
    // The test's shared_ptr keeps the request alive after its client, and it must read as
    // finished, not as pending for ever.
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
}

}  // namespace
