/*
 * Checks what reaches the user and what reaches the log when NativeCall shows a text. The fixture
 * collects toasts through a sink and log messages through a callback, and each test compares the
 * two lists. Without a sink, a toast falls back to the log.
 */
#include "common/NativeCall.h"

#include <gtest/gtest.h>

#include "ShellCommonFixture.h"

namespace {

class Toasts : public ShellCommonFixture {
protected:
    void SetUp() override {
        ShellCommonFixture::SetUp();
        NativeCall::SetToastSink([this](const std::string& text) { shown.push_back(text); });
        // Registered after the base SetUp, so messages logged during that setup do not end up in
        // the list.
        logHandle = Debug::AddLogCallback(
            [this](const std::string& message, const std::string&, LogType) { logged.push_back(message); });
    }
    void TearDown() override {
        // The callback captures this fixture, so it has to go before the fixture does; the base
        // TearDown drops the toast sink for the same reason.
        Debug::RemoveLogCallback(logHandle);
        ShellCommonFixture::TearDown();
    }

    std::vector<std::string> shown;
    std::vector<std::string> logged;
    int logHandle = 0;
};

TEST_F(Toasts, EmptyAndMissingTextsAreNamed) {
    // A typed null pointer picks the const char* overload, which must report "null" and not build
    // a string from it.
    const char* missing = nullptr;
    NativeCall::ShowToast(missing);
    NativeCall::ShowToast("");
    NativeCall::ShowToast(std::string());
    NativeCall::ShowToast("Save photo success!");
    NativeCall::ShowToast(std::string("No permission"));
    EXPECT_EQ(shown,
              (std::vector<std::string>{"null", "empty", "empty", "Save photo success!", "No permission"}));
}

TEST_F(Toasts, ShowLogAlwaysLogsAndToastsOnlyWhenAsked) {
    NativeCall::ShowLog("quiet", false);
    NativeCall::ShowLog("loud", true);
    EXPECT_EQ(shown, std::vector<std::string>{"loud"});
    EXPECT_EQ(logged, (std::vector<std::string>{"quiet", "loud"}));
}

TEST_F(Toasts, WithoutASinkTheToastGoesToTheLog) {
    NativeCall::SetToastSink(nullptr);
    NativeCall::ShowToast("");
    EXPECT_TRUE(shown.empty());
    // The empty text is replaced by its name before the fallback, so the log shows "Toast: empty".
    EXPECT_EQ(logged, std::vector<std::string>{"Toast: empty"});
}

}  // namespace
