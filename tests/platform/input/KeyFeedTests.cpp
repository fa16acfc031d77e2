/*
 * Checks the key path of the input layer. PushKey offers an event to the installed handler at
 * once, and its result says whether the handler used the key. An unused press waits until
 * BeginFrame, from where Input reports it as down for one frame. The handler and the waiting keys
 * are static state, so the fixture clears both before and after a test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/input/Input.h"
#include "platform/input/InputFeed.h"

namespace {
class KeyFeedTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset keeps the handler, so it takes both calls to start clean.
        InputFeed::SetKeyHandler(nullptr);
        InputFeed::Reset();
    }
    void TearDown() override {
        InputFeed::SetKeyHandler(nullptr);
        InputFeed::Reset();
    }

    static KeyEvent Key(KeyCode code, bool ctrl = false) {
        KeyEvent e;
        e.key = code;
        e.ctrl = ctrl;
        e.text = ctrl ? "" : "z";
        return e;
    }
};

TEST_F(KeyFeedTest, WithoutAHandlerNoKeyIsUsed) {
    EXPECT_FALSE(InputFeed::hasKeyHandler());
    EXPECT_FALSE(InputFeed::PushKey(Key(KeyCode::Z)));
}

TEST_F(KeyFeedTest, TheHandlerGetsEveryKeyAtOnceAndDecidesWhetherItIsUsed) {
    std::vector<KeyEvent> seen;
    // The lambda refers to a local of the test body and must not be called once the body has
    // ended; TearDown drops it.
    InputFeed::SetKeyHandler([&seen](const KeyEvent& e) {
        seen.push_back(e);
        return e.ctrl;
    });
    EXPECT_FALSE(InputFeed::PushKey(Key(KeyCode::Z)));
    EXPECT_TRUE(InputFeed::PushKey(Key(KeyCode::Z, true)));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].text, "z");
    EXPECT_FALSE(seen[0].ctrl);
    EXPECT_TRUE(seen[1].ctrl);
}

TEST_F(KeyFeedTest, NoKeyReachesNoHandler) {
    int calls = 0;
    // This handler would claim any key it saw, so the false result and the zero count both show
    // that None is stopped before it.
    InputFeed::SetKeyHandler([&calls](const KeyEvent&) { return ++calls > 0; });
    EXPECT_FALSE(InputFeed::PushKey(Key(KeyCode::None)));
    EXPECT_EQ(calls, 0);
}

TEST_F(KeyFeedTest, TheHandlerOutlivesAResetAndCanBeRemoved) {
    int calls = 0;
    InputFeed::SetKeyHandler([&calls](const KeyEvent&) { return ++calls > 0; });
    InputFeed::Reset();
    EXPECT_TRUE(InputFeed::PushKey(Key(KeyCode::B)));
    EXPECT_EQ(calls, 1);
    InputFeed::SetKeyHandler(nullptr);
    EXPECT_FALSE(InputFeed::PushKey(Key(KeyCode::B)));
    EXPECT_EQ(calls, 1);
}

TEST_F(KeyFeedTest, AHandlerMayReplaceItselfWhileItRuns) {
    int second = 0;
    InputFeed::SetKeyHandler([&second](const KeyEvent&) {
        // The handler is replaced while the outer lambda is still running, so the running callable
        // has to survive its own replacement. The outer lambda answers the first key and the new
        // one the second, hence second is 1.
        InputFeed::SetKeyHandler([&second](const KeyEvent&) { return ++second > 0; });
        return true;
    });
    EXPECT_TRUE(InputFeed::PushKey(Key(KeyCode::B)));
    EXPECT_TRUE(InputFeed::PushKey(Key(KeyCode::B)));
    EXPECT_EQ(second, 1);
}
// A press no handler used goes down in the next frame only; a used one and a held key's repeats
// never do.
TEST_F(KeyFeedTest, AnUnusedPressGoesDownInTheNextFrameOnly) {
    InputFeed::SetKeyHandler([](const KeyEvent& e) { return e.key == KeyCode::B; });
    EXPECT_FALSE(InputFeed::PushKey(Key(KeyCode::Escape)));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape)) << "not before the frame begins";
    EXPECT_TRUE(InputFeed::busy()) << "a waiting key asks for a frame";
    InputFeed::BeginFrame(1.0);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::anyKeyDown());
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::B));
    EXPECT_FALSE(InputFeed::busy());
    InputFeed::BeginFrame(1.1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::anyKeyDown());

    EXPECT_TRUE(InputFeed::PushKey(Key(KeyCode::B)));
    KeyEvent held = Key(KeyCode::Q);
    // The handler refuses Q, so the repeat flag alone keeps this key out of the next frame.
    held.repeat = true;
    EXPECT_FALSE(InputFeed::PushKey(held));
    InputFeed::BeginFrame(1.2);
    EXPECT_FALSE(Input::anyKeyDown()) << "the used key and the repeat stay out";
}
}  // namespace
