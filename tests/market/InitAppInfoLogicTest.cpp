/*
 * Checks how the app information request reports its progress, using a local test server and a
 * fake clock. A call to getAppInfo installs a new initEvent, ticks INIT_INFO_ING once a second
 * while it waits, and ends with one success or failure. Success replaces the categories and stores
 * the identity and the raw answer, while failure leaves all three as they were. Tests call
 * getAppInfo first and Listen second, because a listener hears only the event that was current
 * when it registered.
 */
#include "market/InitAppInfoLogic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "../platform/web/RawPeer.h"
#include "MarketTestFixture.h"
#include "common/MarketPrefs.h"
#include "market/NetWorkUtil.h"
#include "platform/runtime/FakeClock.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/SceneManager.h"

using namespace std::chrono_literals;

namespace {

constexpr int ING = InitAppInfoLogic::INIT_INFO_ING;
constexpr int SUCCESS = InitAppInfoLogic::INIT_INFO_SUCCESS;
constexpr int FAIL = InitAppInfoLogic::INIT_INFO_FAIL;
// IngLines compares whole log lines with this text, so it must match the logged line exactly.
constexpr const char* kIngLine = "========= getAppInfo == INIT_INFO_ING";

// A successful answer with two categories. Tests compare the stored preference with this exact
// text, so its spelling matters as well as its content.
const std::string kAnswer =
    R"({"error_code":"200","error_msg":"","ident":"Fresh-1d_x","genderList":[{"id":"0","name":"Mine","size":"64*64"},)"
    R"({"id":"4","name":"Knights","size":"128*128"}]})";

// What one listener heard.
struct Heard {
    std::vector<int> states;
    int count(int state) const { return static_cast<int>(std::count(states.begin(), states.end(), state)); }
};

class InitAppInfoLogicTest : public MarketTestFixture {
protected:
    // Returns a member of this derived class, so the fixture can call it only once the test object
    // is fully constructed.
    std::shared_ptr<Clock> MakeClock() override { return clock; }

    // Registers a listener on the event current now.
    Heard* Listen() {
        // Each record lives on the heap, so the pointer held by the listener stays valid when the
        // vector grows.
        heard.push_back(std::make_unique<Heard>());
        Heard* h = heard.back().get();
        InitAppInfoLogic::Instance()->initEvent->AddListener([h](int state) { h->states.push_back(state); });
        return h;
    }

    // One frame one second later on the runtime's clock.
    void Second() {
        clock->Advance(1.0);
        Runtime::Frame();
        // The clock is fake but the network is real: this short sleep gives the request and the
        // server threads time to make progress between frames.
        std::this_thread::sleep_for(1ms);
    }

    // Runs frames a second apart until the listener has heard a final state; returns the number of
    // frames before the one in which it came.
    int SecondsUntilFinal(const Heard& h, int limit = 20000) {
        // With at least 1 ms of real sleep per frame, the default limit of 20000 allows about 20
        // seconds or more before giving up.
        for (int frames = 0; frames < limit; ++frames) {
            // Only states added by this frame are examined, so a final state heard earlier does
            // not end the wait. The test with two requests relies on this when it waits for a
            // second result.
            const std::size_t before = h.states.size();
            Second();
            for (std::size_t i = before; i < h.states.size(); ++i) {
                if (h.states[i] != ING) return frames;
            }
        }
        ADD_FAILURE() << "no final state";
        return -1;
    }

    std::size_t IngLines() const { return std::count(log.begin(), log.end(), kIngLine); }

    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    std::vector<std::unique_ptr<Heard>> heard;
};

// The instance sits in the DontDestroyOnLoad scene and is found again by name. After it is
// destroyed, the next Instance call has to build a new one rather than return the old pointer.
TEST_F(InitAppInfoLogicTest, OneKeptObjectUnderItsName) {
    InitAppInfoLogic* logic = InitAppInfoLogic::Instance();
    ASSERT_NE(logic, nullptr);
    EXPECT_EQ(InitAppInfoLogic::Instance(), logic);
    EXPECT_EQ(logic->gameObject()->name(), InitAppInfoLogic::OBJECT_NAME);
    EXPECT_EQ(GameObject::Find(InitAppInfoLogic::OBJECT_NAME), logic->gameObject());
    EXPECT_EQ(logic->gameObject()->sceneName(), "DontDestroyOnLoad");
    EXPECT_TRUE(Logged("OnEnable ========================= "));
    const NetWorkUtil::HeaderTable head = logic->getRequestHead();
    EXPECT_EQ(head, (NetWorkUtil::HeaderTable{{"hash", std::to_string(Config::SIGN)},
                                              {"package-name", "com.test.test"}}));
    Object::Destroy(logic->gameObject());
    // The destruction is carried out by a frame, so the OnDisable and Destroy lines are checked
    // after it.
    Runtime::Frame();
    EXPECT_TRUE(Logged("OnDisable ========================= "));
    EXPECT_TRUE(Logged("Destroy ========================= "));
    EXPECT_NE(InitAppInfoLogic::Instance(), nullptr) << "a new one is made after the old one went";
}

TEST_F(InitAppInfoLogicTest, TicksEverySecondWhileTheServiceIsSlowThenOneSuccess) {
    // Holding the route keeps the first answer back until Release, which leaves the test in
    // control of how many ticks come first.
    server.Hold("getskininfonew");
    server.AnswerNth("getskininfonew", 1, kAnswer);
    InitAppInfoLogic* logic = InitAppInfoLogic::Instance();
    logic->getAppInfo();
    // This tick is raised inside getAppInfo, before Listen can register. It therefore shows up in
    // the log but not in the listener's states, which is why the log count below is one higher.
    EXPECT_EQ(IngLines(), 1u) << "the first tick comes at once";
    Heard* h = Listen();
    // These frames run without advancing the clock, so they carry the request to the server but
    // must not produce a tick.
    ASSERT_TRUE(RunFramesUntil([&] { return server.count() == 1; }));
    const std::size_t framesSoFar = h->states.size();  // frames on the same second tick nothing
    EXPECT_EQ(framesSoFar, 0u);
    for (int i = 0; i < 5; ++i) Second();
    EXPECT_EQ(h->states, std::vector<int>(5, ING));
    EXPECT_TRUE(Config::GenderList.empty());

    server.Release("getskininfonew", 1);
    const int more = SecondsUntilFinal(*h);
    // Five ticks before the release, one for each further waiting frame, and one final state. With
    // more = 2 that makes 8, so the frame that delivers the answer must not tick as well.
    EXPECT_EQ(h->states.size(), static_cast<std::size_t>(5 + more + 1));
    EXPECT_EQ(h->count(ING), 5 + more);
    EXPECT_EQ(h->states.back(), SUCCESS);
    EXPECT_EQ(IngLines(), static_cast<std::size_t>(1 + 5 + more));
    for (int i = 0; i < 5; ++i) Second();
    EXPECT_EQ(h->states.size(), static_cast<std::size_t>(5 + more + 1)) << "no tick after the answer";

    EXPECT_EQ(Config::GenderList,
              (std::vector<GenderListBean>{{"0", "Mine", "64*64"}, {"4", "Knights", "128*128"}}));
    EXPECT_EQ(PlayerPrefs::GetString(Config::IDENT_ID), "Fresh-1d_x");
    EXPECT_EQ(PlayerPrefs::GetString(Config::APP_INFO), kAnswer) << "stored as received";
    // With no identity stored yet, the request sends -1 in its place.
    EXPECT_EQ(server.received().at(0).fields(),
              (std::vector<std::pair<std::string, std::string>>{{"ident", "-1"}}));
    EXPECT_TRUE(Logged("========= getAppInfo == INIT_INFO_SUCCESS"));
    // The log shows the masked identity, although the preference checked above keeps the answer
    // unmasked.
    EXPECT_TRUE(LogHolds(R"(========= getAppInfo == {"error_code":"200","error_msg":"","ident":"***")"));
    EXPECT_FALSE(LogHolds("Fresh-1d_x")) << "the identity is never logged";

    server.AnswerNth("getskininfonew", 2, kAnswer);
    // Released before the request is made, so the second answer is not held back.
    server.Release("getskininfonew", 2);
    logic->getAppInfo();
    Heard* next = Listen();
    SecondsUntilFinal(*next);
    EXPECT_EQ(next->states.back(), SUCCESS);
    EXPECT_EQ(server.received().at(1).fields().at(0).second, "Fresh-1d_x") << "the stored identity is sent";
}

// Each way of getting no answer must look the same to a listener: some ticks, then exactly one
// failure. The stored identity and the stored answer are set beforehand to show that a failure
// does not overwrite them.
TEST_F(InitAppInfoLogicTest, ADeadOrSilentServiceEndsInOneFailure) {
    RawPeer silent("");
    struct Dead {
        const char* what;
        std::string host;
    };
    const Dead cases[] = {
        {"nothing listens", "http://127.0.0.1:" + std::to_string(RawPeer::ClosedPort()) + "/"},
        {"the answer never comes", server.base()},
        {"the connection closes without a word", silent.url("/")},
        {"a refused address", "http://192.0.2.1/"},
    };
    // Needed for the case whose answer never comes: the server accepts the request, but nothing is
    // ever released.
    server.Hold("getskininfonew");
    // Short real timeouts keep the silent cases quick. The ticks run on the fake clock, so their
    // number varies and is measured, not fixed.
    NetWorkUtil::Instance()->SetTimeouts(300ms, 300ms);
    MarketPrefs::StoreIdent("Kept");
    PlayerPrefs::SetString(Config::APP_INFO, "earlier");
    for (const Dead& c : cases) {
        SCOPED_TRACE(c.what);
        Config::HOST = c.host;
        InitAppInfoLogic::Instance()->getAppInfo();
        Heard* h = Listen();
        const int ticks = SecondsUntilFinal(*h);
        // Builds the expected sequence from the measured count: with 3 ticks it is ING, ING, ING,
        // FAIL.
        EXPECT_EQ(h->states, [&] {
            std::vector<int> expected(ticks, ING);
            expected.push_back(FAIL);
            return expected;
        }());
        // Three more seconds would reveal a tick that was not stopped or a failure reported twice.
        for (int i = 0; i < 3; ++i) Second();
        EXPECT_EQ(h->count(FAIL), 1);
        EXPECT_EQ(h->states.size(), static_cast<std::size_t>(ticks + 1));
    }
    EXPECT_TRUE(Config::GenderList.empty());
    EXPECT_EQ(PlayerPrefs::GetString(Config::IDENT_ID), "Kept");
    EXPECT_EQ(PlayerPrefs::GetString(Config::APP_INFO), "earlier");
    EXPECT_TRUE(Logged("========= getAppInfo == INIT_INFO_FAIL"));
}

TEST_F(InitAppInfoLogicTest, AnswersOtherThanSuccessFailAndChangeNothing) {
    Config::GenderList = {{"1", "Kept", "64*64"}};
    MarketPrefs::StoreIdent("Kept");
    // Some of these bodies carry a new identity or a category list, so a handler that stored
    // values before checking the code would be caught by the checks after the loop.
    const std::pair<const char*, std::string> answers[] = {
        {"the empty answer", ""},
        {"not JSON", "Service Unavailable"},
        {"another code", R"({"error_code":"403","error_msg":"bad sign","ident":"Other","genderList":[]})"},
        {"a number code that is not 200", R"({"error_code":201,"ident":"Other"})"},
        {"no code", R"({"ident":"Other","genderList":[{"id":"2"}]})"},
    };
    for (const auto& [what, body] : answers) {
        SCOPED_TRACE(what);
        server.Answer("getskininfonew", body);
        InitAppInfoLogic::Instance()->getAppInfo();
        Heard* h = Listen();
        SecondsUntilFinal(*h);
        EXPECT_EQ(h->count(FAIL), 1);
        EXPECT_EQ(h->count(SUCCESS), 0);
    }
    EXPECT_EQ(Config::GenderList, (std::vector<GenderListBean>{{"1", "Kept", "64*64"}}));
    EXPECT_EQ(PlayerPrefs::GetString(Config::IDENT_ID), "Kept");
    // Nothing was stored under this key in the test, so an empty string means that no refused
    // answer was saved.
    EXPECT_EQ(PlayerPrefs::GetString(Config::APP_INFO), "");
}

TEST_F(InitAppInfoLogicTest, ASuccessWithNoCategoriesLeavesTheMarketWithout) {
    Config::GenderList = {{"1", "Old", "64*64"}};
    // The code is the number 200 here, not a string, and still counts as success. The empty list
    // replaces the old categories instead of being ignored.
    server.Answer("getskininfonew", R"({"error_code":200,"ident":"N3w","genderList":[]})");
    InitAppInfoLogic::Instance()->getAppInfo();
    Heard* h = Listen();
    SecondsUntilFinal(*h);
    EXPECT_EQ(h->states.back(), SUCCESS);
    EXPECT_TRUE(Config::GenderList.empty());
    EXPECT_EQ(MarketPrefs::RequestIdent(), "N3w");
}

// Both requests report to the event that is current when they report, not to the one that was
// current when they were sent. The first answer to arrive ends the ticking for both, yet the
// second answer is still handled and raises its own final state.
TEST_F(InitAppInfoLogicTest, TwoRequestsInFlightTheFirstAnswerStopsBothTicks) {
    server.Hold("getskininfonew");
    server.AnswerNth("getskininfonew", 1, kAnswer);
    server.AnswerNth("getskininfonew", 2, R"({"error_code":"500","ident":"Second"})");
    InitAppInfoLogic* logic = InitAppInfoLogic::Instance();

    logic->getAppInfo();
    Heard* first = Listen();
    for (int i = 0; i < 2; ++i) Second();
    logic->getAppInfo();
    Heard* second = Listen();
    // Both requests must have reached the server before the answers are released by their number.
    // The clock stands still here, so no ticks are added.
    ASSERT_TRUE(RunFramesUntil([&] { return server.count() == 2; }));
    for (int i = 0; i < 3; ++i) Second();
    // Two seconds passed before the second call, giving two ticks.
    EXPECT_EQ(first->states, std::vector<int>(2, ING)) << "the first event is replaced by the second call";
    // Two requests each tick once in each of three seconds, 2 * 3 = 6. The second call's immediate
    // tick came before its listener registered.
    EXPECT_EQ(second->states, std::vector<int>(6, ING)) << "each request ticks every second";

    server.Release("getskininfonew", 1);
    SecondsUntilFinal(*second);
    const std::size_t afterFirst = second->states.size();
    EXPECT_EQ(second->states.back(), SUCCESS);
    for (int i = 0; i < 3; ++i) Second();
    EXPECT_EQ(second->states.size(), afterFirst) << "the first answer stopped the ticks of both";
    EXPECT_EQ(PlayerPrefs::GetString(Config::IDENT_ID), "Fresh-1d_x");

    server.Release("getskininfonew", 2);
    // The listener already holds a SUCCESS, but the wait looks at new states only and so stops at
    // the late failure.
    SecondsUntilFinal(*second);
    EXPECT_EQ(second->states.back(), FAIL);
    EXPECT_EQ(second->count(SUCCESS), 1);
    EXPECT_EQ(second->count(FAIL), 1);
    EXPECT_EQ(first->states, std::vector<int>(2, ING))
        << "a listener before the second call hears nothing more";
    EXPECT_EQ(PlayerPrefs::GetString(Config::IDENT_ID), "Fresh-1d_x") << "the failure changes nothing";
    // Both requests left before any identity was stored, so both carry -1.
    for (const ReceivedRequest& request : server.received()) EXPECT_EQ(request.fields().at(0).second, "-1");
}

// The request belongs to the kept object, not to the scene, so a scene change while it is in
// flight must neither cancel it nor drop its result.
TEST_F(InitAppInfoLogicTest, TheAnswerArrivesAfterTheSceneThatAskedIsGone) {
    SceneManager::RegisterScene("SkinEdit", [] {});
    SceneManager::RegisterScene("SkinMarket", [] {});
    SceneManager::LoadScene("SkinEdit");
    Runtime::Frame();
    server.Hold("getskininfonew");
    server.AnswerNth("getskininfonew", 1, kAnswer);
    InitAppInfoLogic::Instance()->getAppInfo();
    Heard* h = Listen();
    SceneManager::LoadScene("SkinMarket");
    // LoadScene takes effect in a frame, so one has to run before the active scene is checked.
    Second();
    ASSERT_EQ(SceneManager::GetActiveScene().name, "SkinMarket");
    server.Release("getskininfonew", 1);
    SecondsUntilFinal(*h);
    EXPECT_EQ(h->states.back(), SUCCESS);
    EXPECT_EQ(Config::GenderList.size(), 2u);
}

}  // namespace
