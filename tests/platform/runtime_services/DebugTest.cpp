/*
 * Checks how Debug sends a message to stderr and to the registered callbacks, including callbacks
 * that log, throw or remove themselves while running. The fixture registers callbacks through add,
 * and record adds one that stores what it receives in seen, marked with an id, so a test can check
 * both content and order. Callbacks and the stderr switch belong to the whole process, so TearDown
 * resets them after each test.
 */
#include "platform/runtime/Debug.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Entry {
    std::string message;
    LogType type;
    int callback;
};

// Registers callbacks for one test and removes them afterwards.
class DebugTest : public testing::Test {
protected:
    // Keeps the handle for TearDown and also returns it, so that a test can remove the callback
    // earlier.
    int add(Debug::Callback callback) {
        handles.push_back(Debug::AddLogCallback(std::move(callback)));
        return handles.back();
    }
    int record(int id) {
        return add([this, id](const std::string& message, const std::string&, LogType type) {
            seen.push_back({message, type, id});
        });
    }
    // The recording callbacks hold a pointer to this fixture, so they must go before it is
    // destroyed. Some tests have already removed a handle by then, so removing the same handle
    // twice has to be harmless.
    void TearDown() override {
        for (int h : handles) Debug::RemoveLogCallback(h);
        Debug::SetStderrEnabled(true);
    }
    std::vector<int> handles;
    std::vector<Entry> seen;
};

TEST_F(DebugTest, EveryMessageGoesToStderrWithItsPrefix) {
    // The table holds plain function pointers; the lambda captures nothing, so it converts to one.
    const struct {
        void (*log)(std::string_view);
        const char* expected;
    } cases[] = {{&Debug::Log, "[Log] one\n"},
                 {&Debug::LogWarning, "[Warning] one\n"},
                 {&Debug::LogError, "[Error] one\n"},
                 {[](std::string_view m) { Debug::LogException(m); }, "[Exception] one\n"}};
    for (const auto& c : cases) {
        // Only one stderr capture can be open at a time, and GetCapturedStderr closes it, so each
        // round opens its own.
        testing::internal::CaptureStderr();
        c.log("one");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.expected);
    }
    testing::internal::CaptureStderr();
    Debug::LogException(std::runtime_error("disk full"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[Exception] disk full\n");
}

// Debug lines (the device side's calls) reach the callbacks as plain lines always, and stderr only
// while verbose output is on.
TEST_F(DebugTest, DebugLinesShowOnStderrOnlyWhenVerbose) {
    record(1);
    for (bool verbose : {false, true}) {
        Debug::SetVerbose(verbose);
        EXPECT_EQ(Debug::verbose(), verbose);
        testing::internal::CaptureStderr();
        Debug::LogDebug("call");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), verbose ? "[Debug] call\n" : "") << verbose;
    }
    Debug::SetVerbose(false);
    // One entry for each round of the loop: the verbose switch does not hold the line back from
    // callbacks.
    ASSERT_EQ(seen.size(), 2u);
    for (const Entry& e : seen) {
        EXPECT_EQ(e.message, "call");
        EXPECT_EQ(e.type, LogType::Log);
    }
}

TEST_F(DebugTest, CallbacksGetEveryMessageInRegistrationOrder) {
    record(1);
    record(2);
    Debug::SetStderrEnabled(false);
    testing::internal::CaptureStderr();
    Debug::Log("a");
    Debug::LogError("b");
    Debug::LogException(std::logic_error("c"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "stderr switched off";

    ASSERT_EQ(seen.size(), 6u);
    const std::vector<std::pair<std::string, LogType>> expected = {
        {"a", LogType::Log}, {"b", LogType::Error}, {"c", LogType::Exception}};
    // Three messages times two callbacks give six entries, with both callbacks served before the
    // next message. Entry 3 belongs to callback 3 % 2 + 1 = 2 and to message 3 / 2 = 1, which is
    // "b".
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(seen[i].callback, static_cast<int>(i % 2) + 1);
        EXPECT_EQ(seen[i].message, expected[i / 2].first);
        EXPECT_EQ(seen[i].type, expected[i / 2].second);
    }
}

TEST_F(DebugTest, ACallbackThatLogsDoesNotRecurse) {
    int calls = 0;
    add([&](const std::string& message, const std::string&, LogType) {
        ++calls;
        Debug::LogWarning("handled: " + message);
    });
    record(2);
    testing::internal::CaptureStderr();
    Debug::LogError("boom");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(calls, 1);
    // The second callback sees "boom" but not the nested warning: while callbacks run, a new line
    // is kept from all of them, not just from the one that logged it.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].message, "boom");
    EXPECT_NE(err.find("[Warning] handled: boom"), std::string::npos)
        << "the nested line still reaches stderr";

    Debug::Log("again");
    EXPECT_EQ(calls, 2) << "the guard is released after each message";
}

// An exception from a callback passes out of Debug::Log. If the guard stayed set on that way out,
// the later message would reach no callback.
TEST_F(DebugTest, AThrowingCallbackReleasesTheGuard) {
    const int thrower =
        add([](const std::string&, const std::string&, LogType) { throw std::runtime_error("x"); });
    Debug::SetStderrEnabled(false);
    EXPECT_THROW(Debug::Log("first"), std::runtime_error);
    // Left in place, this callback would throw again on the second message, before the recorder
    // registered after it had its turn.
    Debug::RemoveLogCallback(thrower);
    record(1);
    Debug::Log("second");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].message, "second");
}

TEST_F(DebugTest, RemovedCallbacksGetNothingEvenWhenRemovedWhileRunning) {
    const int first = record(1);
    int selfRemoving = 0;
    // Declared before the callback exists because the lambda needs its own handle, which add
    // returns only afterwards. The capture by reference lets it read the value assigned later.
    int handle = 0;
    handle = add([&](const std::string&, const std::string&, LogType) {
        ++selfRemoving;
        Debug::RemoveLogCallback(handle);
    });
    record(3);
    Debug::SetStderrEnabled(false);
    Debug::Log("a");
    Debug::RemoveLogCallback(first);
    Debug::Log("b");
    EXPECT_EQ(selfRemoving, 1);
    // Message "a" reaches callbacks 1 and 3. By "b" the first is removed too, so only 3 is left.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].callback, 1);
    EXPECT_EQ(seen[1].callback, 3) << "removing itself does not skip the next callback";
    EXPECT_EQ(seen[2].callback, 3);
}

}  // namespace
