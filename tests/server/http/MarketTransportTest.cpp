// What is not the protocol: wrong addresses and methods, oversized, malformed, slow and broken
// requests all get a JSON answer (or lose their connection) and never stop the service; the log.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "MarketHttpFixture.h"
#include "MarketTestPngs.h"

namespace {

class MarketTransportTest : public MarketHttpFixture {
protected:
    // A raw connection to the service, for requests no HTTP client would send.
    int connectRaw() {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port_));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        return fd;
    }

    static void sendAll(int fd, const std::string& data) {
        ASSERT_EQ(send(fd, data.data(), data.size(), MSG_NOSIGNAL), static_cast<ssize_t>(data.size()));
    }

    // Everything the service sends until it closes the connection.
    static std::string readToEnd(int fd) {
        std::string out;
        char buffer[4096];
        for (ssize_t n; (n = recv(fd, buffer, sizeof buffer, 0)) > 0;)
            out.append(buffer, static_cast<std::size_t>(n));
        return out;
    }

    void expectStillServing() {
        EXPECT_EQ(client().Post("getskininfonew", {{"ident", "-1"}}).code(), "200")
            << "the service stopped answering";
    }
};

TEST_F(MarketTransportTest, WrongAddressesAndMethodsAnswerJson) {
    const std::string api(MarketLimits::kApiPath);
    struct Case {
        const char* method;
        std::string path;
        int status;
    };
    const Case cases[] = {
        {"POST", api + "nosuchendpoint", 404},
        {"POST", "/elsewhere", 404},
        {"GET", "/", 404},
        {"GET", api + "getskininfonew", 405},
        {"PUT", api + "getskininfonew", 405},
        {"DELETE", api + "detailnew", 405},
        {"PATCH", api + "uploadfilenew", 405},
        {"POST", "/skins/abc.png", 405},
        {"DELETE", "/skins/abc.png", 405},
        {"GET", "/skins/abc.png", 404},
        {"GET", "/skins/../etc/passwd", 404},
    };
    httplib::Client http("127.0.0.1", port_);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.path);
        httplib::Request request;
        request.method = c.method;
        request.path = c.path;
        request.headers = client().ProtocolHeaders();
        const auto result = http.send(request);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, c.status);
        const auto json = nlohmann::json::parse(result->body, nullptr, false);
        ASSERT_TRUE(json.is_object()) << result->body;
        EXPECT_EQ(json.value("error_code", ""), std::to_string(c.status));
        EXPECT_FALSE(json.value("error_msg", "").empty());
    }
    expectStillServing();
}

TEST_F(MarketTransportTest, BodiesOverOneMebibyteAreRefusedWithJson) {
    const std::string ident = client().NewIdentity();
    // A multipart form just over the cap, and a plain body well over it.
    const auto multipart =
        client().Post("feedbacknew", {{"email", "a@example.org"},
                                      {"name", "t"},
                                      {"content", std::string(MarketLimits::kMaxBodyBytes, 'x')}});
    EXPECT_EQ(multipart.status, 413);
    EXPECT_EQ(multipart.code(), "413") << multipart.body;
    httplib::Client http("127.0.0.1", port_);
    const auto plain =
        http.Post((std::string(MarketLimits::kApiPath) + "detailnew").c_str(), client().ProtocolHeaders(),
                  std::string(3 * MarketLimits::kMaxBodyBytes, 'y'), "application/octet-stream");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->status, 413);
    EXPECT_EQ(nlohmann::json::parse(plain->body, nullptr, false).value("error_code", ""), "413");
    // Just under the cap is fine.
    const auto under = client().Post(
        "feedbacknew", {{"email", "a@example.org"}, {"name", "t"}, {"content", std::string(4000, 'x')}});
    EXPECT_EQ(under.code(), "200");
    expectStillServing();
}

TEST_F(MarketTransportTest, MalformedAndBrokenRequestsNeverStopTheService) {
    const std::string api(MarketLimits::kApiPath);
    const std::string cases[] = {
        "GARBAGE\r\n\r\n",
        "POST " + api + "getskininfonew HTTP/1.1\r\nHost: x\r\nContent-Length: nope\r\n\r\n",
        "POST " + api +
            "getskininfonew HTTP/1.1\r\nHost: x\r\nhash: 739216458\r\npackage-name: p\r\n"
            "Content-Type: multipart/form-data; boundary=zzz\r\nContent-Length: 20\r\n\r\n--yyy\r\nbroken "
            "body\r\n",
        "GET /" + std::string(20000, 'a') + " HTTP/1.1\r\nHost: x\r\n\r\n",
    };
    for (const std::string& request : cases) {
        SCOPED_TRACE(request.substr(0, 60));
        const int fd = connectRaw();
        // The service may answer and close before all of a bad request is in, so a failed send is fine.
        [[maybe_unused]] const ssize_t sent = send(fd, request.data(), request.size(), MSG_NOSIGNAL);
        shutdown(fd, SHUT_WR);
        const std::string answer = readToEnd(fd);
        close(fd);
        // Either a JSON answer or a closed connection (a reset may cut the answer short); never a
        // crash.
        const std::size_t body = answer.find("\r\n\r\n");
        if (body != std::string::npos && body + 4 < answer.size()) {
            EXPECT_EQ(answer.compare(body + 4, 15, "{\"error_code\":\""), 0) << answer;
        }
        expectStillServing();
    }
    // A client that goes away in the middle of an upload.
    const int fd = connectRaw();
    sendAll(fd,
            "POST " + api + "uploadfilenew HTTP/1.1\r\nHost: x\r\nContent-Length: 50000\r\n\r\npart of it");
    close(fd);
    expectStillServing();
}

TEST_F(MarketTransportTest, ASlowSenderLosesItsConnection) {
    Stop();
    Start(1);  // a one-second read time-out
    const int fd = connectRaw();
    sendAll(fd, "POST " + std::string(MarketLimits::kApiPath) +
                    "getskininfonew HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\nten bytes.");
    // The rest never comes: the service closes the connection after its time-out.
    const std::string answer = readToEnd(fd);
    close(fd);
    EXPECT_EQ(answer.find("\"error_code\":\"200\""), std::string::npos) << answer;
    expectStillServing();
}

TEST_F(MarketTransportTest, LogHasOneLinePerRequestAndNoSecrets) {
    const std::string ident = client().NewIdentity();
    const auto upload = client().Upload(ident, "Secret Name Zebra");
    ASSERT_EQ(upload.code(), "200");
    const std::string url = upload.json["data"].value("image_url", "");
    const std::string path = url.substr(url.find("/skins/"));
    ASSERT_TRUE(client().Get(path));
    client().Detail(ident, upload.json["data"].value("id", ""));
    client().Post("feedbacknew",
                  {{"email", "private@example.org"}, {"name", "Title Kiwi"}, {"content", "Body Mango"}});
    client().Post("getskinlistnew", {{"id", "1"}}, std::nullopt, httplib::Headers{});
    client().Post("nosuchthing", {{"ident", ident}});
    Stop();
    const std::string log = logText();
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = log.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(log.substr(start, end - start));
    // Lines of requests on different connections may come in either order.
    std::vector<std::string> expected{
        "POST getskininfonew 200", "POST uploadfilenew 200",  "GET skins 200",   "POST detailnew 200",
        "POST feedbacknew 200",    "POST getskinlistnew 403", "POST unknown 404"};
    std::vector<std::string> got;
    for (const std::string& line : lines) {
        EXPECT_NE(line.find(" ms"), std::string::npos) << line;
        got.push_back(line.substr(0, line.rfind(' ', line.rfind(' ') - 1)));
    }
    std::sort(expected.begin(), expected.end());
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, expected) << log;
    const std::string key = path.substr(7, path.size() - 11);
    for (const std::string& secret : {ident, key, std::string("Zebra"), std::string("private@"),
                                      std::string("Kiwi"), std::string("Mango"), std::string("nosuchthing")})
        EXPECT_EQ(log.find(secret), std::string::npos) << "the log shows " << secret;
}

}  // namespace
