/*
 * Checks over real TLS that a request succeeds when the server's certificate was signed by the
 * configured extra CA and names the host asked for, and ends as ConnectionError otherwise. Two
 * local HTTPS servers run during a test, one with a matching certificate and one whose certificate
 * is for another host. The extra CA file is a static setting of the client class, so tests set it
 * before they send and teardown resets it.
 */
#include <gtest/gtest.h>

#include <string>

#include "LocalServer.h"
#include "WebTestSupport.h"
#include "platform/web/WebClient.h"

using webtest::StepUntil;

namespace {

// HTTPS peers with certificates made for this test: certificate checks stay on, and the extra CA
// file is the only way to trust the test CA.
class WebTlsTest : public ::testing::Test {
protected:
    // The certificates are made once and shared by the suite's tests, while the servers are
    // started anew for each test.
    static void SetUpTestSuite() { certs = webtest::TestCertificates::Make(webtest::FreshDir("web_tls")); }

    void SetUp() override {
        good = StartTls(certs.serverCert, certs.serverKey);
        wrongHost = StartTls(certs.wrongHostCert, certs.wrongHostKey);
    }
    // The CA path is static state that outlives the fixture; left set, it would carry over into
    // tests that run later in the same process.
    void TearDown() override { WebClient::SetExtraCaFile(""); }

    static std::unique_ptr<LocalServer> StartTls(const std::filesystem::path& cert,
                                                 const std::filesystem::path& key) {
        auto ssl = std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str());
        // httplib reports a certificate or key it cannot use through is_valid(), so this is
        // checked before the server is handed over. An exception in SetUp fails the test before
        // its body runs.
        if (!ssl->is_valid()) throw std::runtime_error("the TLS test server did not take its certificate");
        auto server = std::make_unique<LocalServer>(std::move(ssl));
        server->http().Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("secure hello", "text/plain");
        });
        server->Start("https");
        return server;
    }

    // The client is local to the call, so its own state ends here and the next fetch starts with a
    // new one under the CA file set by then.
    std::shared_ptr<WebRequest> Fetch(const std::string& url) {
        WebClient client;
        auto request = WebRequest::Get(url);
        bool called = false;
        client.Send(request, [&](WebRequest&) { called = true; });
        EXPECT_TRUE(StepUntil(client, [&] { return called; }));
        return request;
    }

    static webtest::TestCertificates certs;
    std::unique_ptr<LocalServer> good;
    std::unique_ptr<LocalServer> wrongHost;
};

// Default constructed here and filled in by SetUpTestSuite, so the paths must not be read during
// static initialisation.
webtest::TestCertificates WebTlsTest::certs;

TEST_F(WebTlsTest, TrustComesOnlyFromTheRightCaAndHostName) {
    struct Case {
        const char* what;
        std::string extraCa;
        bool wrongHostServer;
        bool succeeds;
    };
    const Case cases[] = {
        {"no extra CA: the test CA is unknown", "", false, false},
        {"the CA that signed the server", certs.caCert.string(), false, true},
        {"a CA that signed nothing here", certs.otherCaCert.string(), false, false},
        {"an extra CA file that does not exist", (certs.caCert.parent_path() / "none.pem").string(), false,
         false},
        {"trusted CA, certificate for another host name", certs.caCert.string(), true, false},
    };
    for (const Case& c : cases) {
        // Each round replaces the value of the round before, so this must come ahead of the Fetch
        // it is meant for.
        WebClient::SetExtraCaFile(c.extraCa);
        const auto request = Fetch((c.wrongHostServer ? wrongHost : good)->url("/hello"));
        if (c.succeeds) {
            EXPECT_EQ(request->result(), WebRequestResult::Success) << c.what << ": " << request->error();
            EXPECT_EQ(request->text(), "secure hello") << c.what;
        } else {
            // A refused handshake ends before any HTTP exchange, hence ConnectionError and no text
            // rather than a ProtocolError with a status.
            EXPECT_EQ(request->result(), WebRequestResult::ConnectionError) << c.what;
            EXPECT_EQ(request->text(), "") << c.what;
        }
    }
}

TEST_F(WebTlsTest, TrustedCaWorksForPostsAndPictures) {
    WebClient::SetExtraCaFile(certs.caCert.string());
    WebClient client;
    auto post = WebRequest::PostMultipart(good->url("/hello"), {MultipartFormSection::Text("a", "b")});
    auto picture = WebRequest::GetTexture(good->url("/hello"));
    int calls = 0;
    // Both requests are sent on one client before it is stepped. The wait is for the sum of the
    // callbacks, so the order in which they finish does not matter.
    client.Send(post, [&](WebRequest&) { ++calls; });
    client.Send(picture, [&](WebRequest&) { ++calls; });
    ASSERT_TRUE(StepUntil(client, [&] { return calls == 2; }));
    // No POST handler: the server answers 404, which proves the TLS session was made.
    EXPECT_EQ(post->result(), WebRequestResult::ProtocolError) << post->error();
    EXPECT_EQ(post->responseCode(), 404);
    // The answer is text, not a picture: the connection worked, the decoding did not.
    EXPECT_EQ(picture->result(), WebRequestResult::DataProcessingError) << picture->error();
}

}  // namespace
