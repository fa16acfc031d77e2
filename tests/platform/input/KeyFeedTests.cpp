#include <gtest/gtest.h>

#include <vector>

#include "platform/input/InputFeed.h"

namespace {
class KeyFeedTest : public ::testing::Test {
protected:
    void SetUp() override { InputFeed::SetKeyHandler(nullptr); }
    void TearDown() override { InputFeed::SetKeyHandler(nullptr); }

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
        InputFeed::SetKeyHandler([&second](const KeyEvent&) { return ++second > 0; });
        return true;
    });
    EXPECT_TRUE(InputFeed::PushKey(Key(KeyCode::B)));
    EXPECT_TRUE(InputFeed::PushKey(Key(KeyCode::B)));
    EXPECT_EQ(second, 1);
}
}  // namespace
