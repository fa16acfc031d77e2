/*
 * Checks that the picture loader limits its parallel downloads, skips pictures that are no longer
 * wanted and delivers nothing after it is cleared or destroyed. A local server holds every request
 * at a gate, so a test can look at the queue while downloads are pending and then let them all
 * finish. Server handlers run on other threads and record what was asked, while picture callbacks
 * run on the test thread through frames or directly from LoadRemote.
 */
#include "market/MarketPictureLoader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <set>
#include <string>
#include <thread>

#include "../platform/web/LocalServer.h"
#include "../platform/web/WebTestSupport.h"
#include "market/NetWorkUtil.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/Runtime.h"
#include "platform/texture/Texture2D.h"

// The pictures of a list: a few at a time, the ones still wanted first, nothing after the loader.
namespace {

class MarketPictureLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        const auto dir = webtest::FreshDir("market_picture_loader");
        Application::SetFolders((dir / "data").string(), (dir / "cache").string());
        Debug::SetStderrEnabled(false);
        server.http().Get(R"(/p(\d+)\.png)", [this](const httplib::Request& req, httplib::Response& res) {
            ++running;
            maxRunning = std::max(maxRunning.load(), running.load());
            {
                // Handlers run in parallel on the server's threads, and a std::set can't be
                // changed by two of them at once.
                std::lock_guard lock(mutex);
                asked.insert(std::stoi(req.matches[1]));
            }
            // Blocks the answer until a test opens the gate, which keeps the first downloads in
            // flight while the rest of the queue is examined.
            gates.Wait("go");
            --running;
            res.set_content(webtest::PngBytes(webtest::SamplePicture()), "image/png");
        });
        server.Start();
    }
    void TearDown() override {
        // The gates open first, so no handler is still waiting at one when the server is stopped,
        // even after a failed test.
        gates.OpenAll();
        server.Stop();
        Runtime::Reset();
        Debug::SetStderrEnabled(true);
    }
    // Results arrive through frames, so waiting means running them. It gives up after 20 real
    // seconds and returns false, so a lost answer fails the test instead of hanging it.
    static bool RunUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Runtime::Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    std::string url(int n) const { return server.url("/p" + std::to_string(n) + ".png"); }

    LocalServer server;
    Gates gates;
    std::mutex mutex;
    std::set<int> asked;
    std::atomic<int> running{0};
    std::atomic<int> maxRunning{0};
};

TEST_F(MarketPictureLoaderTest, AFewGoAtATimeAndTheOnesNoLongerWantedAreNeverSent) {
    MarketPictureLoader loader;
    std::set<int> scrolledAway;
    std::set<int> arrived;
    // Each request carries a predicate that the loader can ask later whether the picture is still
    // wanted, so adding a number to scrolledAway changes the answer for a request already queued.
    for (int n = 0; n < 16; ++n)
        loader.LoadRemote(
            url(n), [&scrolledAway, n] { return scrolledAway.count(n) == 0; },
            [&arrived, n](std::shared_ptr<Texture2D> picture) {
                if (picture) arrived.insert(n);
            });
    // Checked before any frame has run: LoadRemote itself starts downloads up to the limit and
    // queues the others.
    EXPECT_EQ(loader.inFlight(), MarketPictureLoader::kMaxInFlight);
    EXPECT_EQ(loader.waiting(), 16u - MarketPictureLoader::kMaxInFlight);
    // Items 8 to 11 scroll away before their turn; the clean-up drops 8 and 9 at once.
    for (int n = 8; n < 12; ++n) scrolledAway.insert(n);
    // All four leave the queue in this call, without waiting for their turn. This needs a limit of
    // at most 8, or some of them would already be in flight.
    loader.DropUnwanted();
    EXPECT_EQ(loader.waiting(), 16u - MarketPictureLoader::kMaxInFlight - 4);
    gates.Open("go");
    ASSERT_TRUE(RunUntil([&] { return loader.inFlight() == 0 && loader.waiting() == 0; }));
    std::set<int> expected;
    for (int n = 0; n < 16; ++n)
        if (n < 8 || n >= 12) expected.insert(n);
    EXPECT_EQ(arrived, expected);
    std::lock_guard lock(mutex);
    // The server saw 0 to 7 and 12 to 15, twelve requests, so the dropped pictures cost no traffic
    // rather than being fetched and thrown away.
    EXPECT_EQ(asked, expected);
    EXPECT_LE(maxRunning.load(), MarketPictureLoader::kMaxInFlight);
}

TEST_F(MarketPictureLoaderTest, AnswersAfterTheLoaderOrAClearAreDropped) {
    int shown = 0;
    {
        MarketPictureLoader gone;
        gone.LoadRemote(url(1), {}, [&shown](std::shared_ptr<Texture2D>) { ++shown; });
    }
    MarketPictureLoader cleared;
    cleared.LoadRemote(url(2), {}, [&shown](std::shared_ptr<Texture2D>) { ++shown; });
    cleared.Clear();
    gates.Open("go");
    // Waits on the network layer, because the downloads still run to their end there after the
    // loaders have let go of them.
    ASSERT_TRUE(RunUntil([] { return NetWorkUtil::Instance()->inFlight() == 0; }));
    Runtime::Frame();
    EXPECT_EQ(shown, 0);
    // Refused at once, never sent: a local address in an answer.
    bool refused = false;
    // The callback runs with a null picture before LoadRemote returns, so no frame is needed and a
    // caller must be ready for a call from within its own request.
    cleared.LoadRemote("file:///etc/hostname", {},
                       [&refused](std::shared_ptr<Texture2D> picture) { refused = !picture; });
    EXPECT_TRUE(refused);
    EXPECT_EQ(cleared.inFlight(), 0);
}

}  // namespace
