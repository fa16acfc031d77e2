/*
 * Checks how picture requests end: a PNG that can be decoded becomes an RGBA texture, while a bad
 * body, an error status or a missing file leaves the texture null with a result that tells the
 * kind of failure. The fixture registers its routes before the local server starts, then writes a
 * picture to disk for the file URL cases. Tests fill the shared list of bodies, fetch them by
 * index, and step the client until the callback has run; after that the request holds the outcome.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LocalServer.h"
#include "WebTestSupport.h"
#include "platform/web/WebClient.h"

using webtest::PngBytes;
using webtest::SamplePicture;
using webtest::StepUntil;

namespace {

// The size assertions come first because the loop reads both textures within the expected bounds.
// A failed ASSERT leaves only this helper; the calling test goes on with its next statement.
void expectSamePixels(const Texture2D& actual, const Texture2D& expected) {
    ASSERT_EQ(actual.width(), expected.width());
    ASSERT_EQ(actual.height(), expected.height());
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            EXPECT_EQ(actual.GetPixel32(x, y), expected.GetPixel32(x, y)) << x << "," << y;
        }
    }
}

class WebTextureTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& http = server.http();
        http.Get("/picture.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(PngBytes(SamplePicture()), "image/png");
        });
        http.Get("/missing.png", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content(PngBytes(SamplePicture()), "image/png");
        });
        // The number in the path is an index into bodies, read when the request arrives, so a test
        // can fill the list after the server has started.
        http.Get(R"(/body/(\d+))", [this](const httplib::Request& req, httplib::Response& res) {
            res.set_content(bodies.at(std::stoul(req.matches[1])), "image/png");
        });
        http.Get("/to-file", [this](const httplib::Request&, httplib::Response& res) {
            // localPicture is still empty when this route is registered; the lambda reads it
            // through this at request time, when SetUp has filled it in.
            res.set_redirect("file://" + WebRequest::EscapePath(localPicture));
        });
        server.Start();
        const auto dir = webtest::FreshDir("web_texture");
        // The space and the # make the name depend on EscapePath: left raw in a URL, the # would
        // start a fragment and cut the path short.
        localPicture = (dir / "local skin #1.png").string();
        webtest::WriteFile(localPicture, PngBytes(SamplePicture()));
    }

    // Steps the client until the callback sets the flag, so the caller gets a finished request.
    // The wait uses EXPECT because a fatal ASSERT cannot stand in a function that returns a value;
    // on a timeout the test is marked failed and the request is returned as it is.
    std::shared_ptr<WebRequest> Load(const std::string& url) {
        auto request = WebRequest::GetTexture(url);
        bool called = false;
        client.Send(request, [&](WebRequest&) { called = true; });
        EXPECT_TRUE(StepUntil(client, [&] { return called; })) << url;
        return request;
    }

    // Members are destroyed in reverse order: the client first, then the server, then the strings
    // its handlers read through this. Declared below the server, these two would die while the
    // routes still refer to them.
    std::vector<std::string> bodies;
    std::string localPicture;
    LocalServer server;
    WebClient client;
};

TEST_F(WebTextureTest, ServedPngArrivesAsReadableRgbaTexture) {
    const auto request = Load(server.url("/picture.png"));
    ASSERT_EQ(request->result(), WebRequestResult::Success) << request->error();
    ASSERT_NE(request->texture(), nullptr);
    EXPECT_EQ(request->texture()->format(), TextureFormat::RGBA32);
    expectSamePixels(*request->texture(), SamplePicture());
    // Readable and writable afterwards.
    request->texture()->SetPixel32(0, 0, {1, 2, 3, 4});
    EXPECT_EQ(request->texture()->GetPixel32(0, 0), (Color32{1, 2, 3, 4}));
}

TEST_F(WebTextureTest, RgbPngBecomesOpaqueRgba) {
    // The source has no alpha channel, so the 255 in the result has to be filled in. Pixel (1, 0)
    // shows that the colour channels keep their order, and the untouched (0, 1) must come out as
    // opaque black.
    Texture2D rgb(2, 2, TextureFormat::RGB24);
    rgb.SetPixel32(1, 0, {200, 100, 50, 255});
    bodies = {PngBytes(rgb)};
    const auto request = Load(server.url("/body/0"));
    ASSERT_NE(request->texture(), nullptr) << request->error();
    EXPECT_EQ(request->texture()->format(), TextureFormat::RGBA32);
    EXPECT_EQ(request->texture()->GetPixel32(1, 0), (Color32{200, 100, 50, 255}));
    EXPECT_EQ(request->texture()->GetPixel32(0, 1), (Color32{0, 0, 0, 255}));
}

TEST_F(WebTextureTest, BodyThatIsNotAPictureGivesNoTexture) {
    const std::string png = PngBytes(SamplePicture());
    // These bodies are served with status 200 and type image/png, so neither tells them from a
    // good picture; the bytes themselves must fail.
    bodies = {
        "",
        "<html>not found</html>",
        png.substr(0, png.size() / 2),            // cut short
        "\xff\xd8\xff\xe0 a JPEG head",           // a picture, but not one we decode
        png.substr(0, 8) + std::string(64, 'x'),  // PNG signature, garbage after it
    };
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const auto request = Load(server.url("/body/" + std::to_string(i)));
        EXPECT_EQ(request->result(), WebRequestResult::DataProcessingError) << i;
        EXPECT_EQ(request->responseCode(), 200) << i;
        EXPECT_EQ(request->texture(), nullptr) << i;
        EXPECT_FALSE(request->error().empty()) << i;
    }
}

// The route sends a picture that would decode, so the 404 status is what keeps the texture null.
TEST_F(WebTextureTest, ErrorStatusGivesNoTextureEvenWithAPictureBody) {
    const auto request = Load(server.url("/missing.png"));
    EXPECT_EQ(request->result(), WebRequestResult::ProtocolError);
    EXPECT_EQ(request->responseCode(), 404);
    EXPECT_EQ(request->texture(), nullptr);
}

TEST_F(WebTextureTest, LocalFilesLoadThroughFileUrls) {
    const auto request = Load("file://" + WebRequest::EscapePath(localPicture));
    ASSERT_EQ(request->result(), WebRequestResult::Success) << request->error();
    ASSERT_NE(request->texture(), nullptr);
    expectSamePixels(*request->texture(), SamplePicture());

    // A missing file counts as ConnectionError, not as the ProtocolError that an HTTP 404 gives.
    const auto missing = Load("file://" + WebRequest::EscapePath(localPicture + ".gone"));
    EXPECT_EQ(missing->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(missing->texture(), nullptr);
}

TEST_F(WebTextureTest, RemoteAnswerCannotRedirectToALocalFile) {
    // The redirect names a picture that exists and that the test above loads directly, so a
    // failure here comes from the redirect and not from the file. Which failure is reported is
    // left open.
    const auto request = Load(server.url("/to-file"));
    EXPECT_NE(request->result(), WebRequestResult::Success);
    EXPECT_EQ(request->texture(), nullptr);
}

}  // namespace

namespace {

// A picture request of a skin takes the skin limits: a skin arrives, any other size is refused
// from the header (its size named), and the body cap comes down to a skin file's size.
TEST_F(WebTextureTest, ASkinPictureRequestAcceptsOnlySkinSizes) {
    bodies = {PngBytes(Texture2D(64, 64)), PngBytes(Texture2D(128, 128)), PngBytes(Texture2D(256, 256)),
              PngBytes(Texture2D(64, 32))};
    // Matched to bodies by index: 64 x 64 and 128 x 128 pass, 256 x 256 is square but too large,
    // and 64 x 32 has an accepted width but not the height.
    const bool accepted[] = {true, true, false, false};
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        // Load does not fit here: the limits have to be set between creating the request and
        // sending it.
        auto request = WebRequest::GetTexture(server.url("/body/" + std::to_string(i)));
        request->setPictureLimits(PngLimits::Skin());
        EXPECT_EQ(request->maxBodyBytes(), PngLimits::kSkinFileBytes);
        bool called = false;
        client.Send(request, [&](WebRequest&) { called = true; });
        ASSERT_TRUE(StepUntil(client, [&] { return called; }));
        EXPECT_EQ(request->texture() != nullptr, accepted[i]) << i << ": " << request->error();
        if (accepted[i]) continue;
        EXPECT_EQ(request->result(), WebRequestResult::DataProcessingError);
        EXPECT_NE(request->error().find("accepted: 64 x 64, 128 x 128"), std::string::npos)
            << request->error();
    }
    // Without limits of its own a picture request takes any size.
    const auto general = Load(server.url("/body/2"));
    // Body 2 is the 256 x 256 picture refused above. The same client now takes it, so the limits
    // belong to the request they were set on.
    EXPECT_NE(general->texture(), nullptr) << general->error();
}

}  // namespace
