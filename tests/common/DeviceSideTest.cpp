/*
 * Checks the calls that leave the app for the device: each wrapper must reach the AndroidSide
 * registered with AndroidBridge, and a picked photo must come back through the receiver.
 * LoggingAndroidSide stands in for the device and keeps the names of the calls, so a test
 * registers one, runs a wrapper and reads the list. The last two tests cover neighbouring helpers
 * of CommonUtils, the store page opened by a rating and the part flags of the two models.
 */
#include <gtest/gtest.h>

#include "ShellCommonFixture.h"
#include "common/AndroidLogBridge.h"
#include "common/Config.h"
#include "common/LoggingAndroidSide.h"

namespace {

using DeviceSide = ShellCommonFixture;

// The expected entry in the call list and the code that causes it. A plain function pointer is
// enough because the lambdas in the table capture nothing.
struct CallCase {
    const char* call;
    void (*run)();
};

void PrintTo(const CallCase& c, std::ostream* os) {
    *os << c.call;
}

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the one of the fixture.
class DeviceCalls : public ShellCommonFixture, public ::testing::WithParamInterface<CallCase> {};

TEST_P(DeviceCalls, WrappersReachTheRegisteredSide) {
    auto side = std::make_shared<LoggingAndroidSide>();
    AndroidBridge::SetSide(side);
    GetParam().run();
    // Comparing the whole list also catches a wrapper that calls the device twice or makes a
    // further call.
    EXPECT_EQ(side->calls(), std::deque<std::string>{GetParam().call});
}

// The text has to match exactly, "starGame" included. For showLog the list holds only the name;
// the message itself is kept in recordedLogs().
INSTANTIATE_TEST_SUITE_P(
    Table, DeviceCalls,
    ::testing::Values(CallCase{"share", &CommonUtils::showShareDialog},
                      CallCase{"showAdsFullDialog", &CommonUtils::showAdsDialog},
                      CallCase{"openGallery", &CommonUtils::openGallery},
                      CallCase{"vibration", &CommonUtils::Vibrate},
                      CallCase{"starGame male", [] { CommonUtils::showPreviewSkin(true); }},
                      CallCase{"starGame female", [] { CommonUtils::showPreviewSkin(false); }},
                      CallCase{"showLog", [] { AndroidLogBridge().showLog("boom"); }}));

TEST_F(DeviceSide, LogBridgeRecordsTheMessage) {
    auto side = std::make_shared<LoggingAndroidSide>();
    AndroidBridge::SetSide(side);
    AndroidLogBridge().showLog("first");
    AndroidLogBridge().showLog("second");
    EXPECT_EQ(side->recordedLogs(), (std::vector<std::string>{"first", "second"}));
}

TEST_F(DeviceSide, PickedPhotoComesBackToTheReceiver) {
    // With no receiver set the photo is refused and not kept for later: the list below holds only
    // b.png.
    EXPECT_FALSE(AndroidBridge::DeliverPhoto("/pics/a.png"));
    std::vector<std::string> received;
    AndroidBridge::SetPhotoReceiver([&](const std::string& url) { received.push_back(url); });
    EXPECT_TRUE(AndroidBridge::DeliverPhoto("/pics/b.png"));
    EXPECT_EQ(received, std::vector<std::string>{"/pics/b.png"});
}

TEST_F(DeviceSide, ResettingTheSideFallsBackToTheLoggingDefault) {
    auto side = std::make_shared<LoggingAndroidSide>();
    AndroidBridge::SetSide(side);
    // Null means "back to the default", so the wrappers still have a side to call afterwards.
    AndroidBridge::SetSide(nullptr);
    CommonUtils::Vibrate();
    EXPECT_TRUE(side->calls().empty());
    EXPECT_NE(AndroidBridge::SharedSide(), side);
}

TEST_F(DeviceSide, ScoreOpensTheStorePageFromFourStars) {
    std::vector<std::string> opened;
    Application::SetOpenUrlHandler([&](const std::string& url) { opened.push_back(url); });
    Config::SCORE_URL = "https://store.test/quillmar";
    // The limit is 4 itself, with no rounding: 3.99 opens nothing.
    for (const float score : {0.0f, 3.0f, 3.99f}) CommonUtils::ScoreApp(score);
    EXPECT_TRUE(opened.empty());
    CommonUtils::ScoreApp(4.0f);
    CommonUtils::ScoreApp(5.0f);
    EXPECT_EQ(opened,
              (std::vector<std::string>{"https://store.test/quillmar", "https://store.test/quillmar"}));
    // The handler refers to the local list, so it must be removed before that list goes out of
    // scope.
    Application::SetOpenUrlHandler(nullptr);
}

TEST_F(DeviceSide, ResetPartSelectedShowsOnlyTheCurrentModelsParts) {
    bool* const steve[] = {&Config::HIDE_STEVE_HEAD,     &Config::HIDE_STEVE_BODY,
                           &Config::HIDE_STEVE_LEFT_ARM, &Config::HIDE_STEVE_RIGHT_ARM,
                           &Config::HIDE_STEVE_LEFT_LEG, &Config::HIDE_STEVE_RIGHT_LEG};
    bool* const alex[] = {&Config::HIDE_ALEX_HEAD,     &Config::HIDE_ALEX_BODY,
                          &Config::HIDE_ALEX_LEFT_ARM, &Config::HIDE_ALEX_RIGHT_ARM,
                          &Config::HIDE_ALEX_LEFT_LEG, &Config::HIDE_ALEX_RIGHT_LEG};
    for (const bool isSteve : {true, false}) {
        // All twelve flags start as false, so a true seen afterwards can only come from the reset.
        for (bool* flag : steve) *flag = false;
        for (bool* flag : alex) *flag = false;
        Config::IS_STEVE_SKIN = isSteve;
        CommonUtils::resetPartSelected();
        // True marks the model in use, whatever the HIDE_ in the names suggests: with isSteve the
        // six Steve flags become true and the six Alex flags stay false.
        for (bool* flag : steve) EXPECT_EQ(*flag, isSteve);
        for (bool* flag : alex) EXPECT_EQ(*flag, !isSteve);
    }
}

}  // namespace
