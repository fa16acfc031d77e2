/*
 * Guards against double clicks, formats time stamps and passes device requests on to AndroidBridge
 * or Application. The click guard keeps its state in two static members that isFastClick and
 * ResetFastClick change together. The part and upload helpers work directly on the shared fields
 * of Config, so their results depend on what the editor and market code stored there before.
 */
#include "common/CommonUtils.h"

#include <array>
#include <charconv>
#include <cmath>
#include <ctime>

#include "common/AndroidBridge.h"
#include "common/Config.h"
#include "common/SkinDetailCountBean.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Runtime.h"

std::int64_t CommonUtils::NowMilliseconds() {
    // The clock counts in seconds and the result is rounded, not cut: 12.3456 s gives 12346.
    return std::llround(Runtime::clock().now() * 1000.0);
}

bool CommonUtils::isFastClick() {
    const double now = static_cast<double>(NowMilliseconds());
    // A clock set back (a new runtime clock) is never fast, so buttons cannot stay locked.
    const bool fast = clickTested_ && now >= lastClickTime && now - lastClickTime < FAST_CLICK_MS;
    // Stored for fast clicks too, so the window slides: tests at 1000, 1200 and 1450 ms give
    // false, true, true, the last because only 250 ms passed since 1200.
    lastClickTime = now;
    clickTested_ = true;
    return fast;
}

void CommonUtils::ResetFastClick() {
    lastClickTime = 0;
    // This flag is what makes the next test slow; a time of 0 alone would still count as fast
    // while the clock reads below 300 ms.
    clickTested_ = false;
}

std::string CommonUtils::timeStampTostr(const std::string& timeStamp) {
    std::int64_t seconds = 0;
    const char* end = timeStamp.data() + timeStamp.size();
    const auto [stop, error] = std::from_chars(timeStamp.data(), end, seconds);
    // from_chars stops at the first character that does not fit, so "12a" parses as 12 with stop
    // before the end and is refused here.
    if (error != std::errc() || stop != end || timeStamp.empty()) return {};

    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (localtime_r(&time, &local) == nullptr) return {};
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return std::string(text, length);
}

void CommonUtils::showShareDialog() {
    AndroidBridge::Side().share();
}
void CommonUtils::showAdsDialog() {
    AndroidBridge::Side().showAdsFullDialog();
}
void CommonUtils::openGallery() {
    AndroidBridge::Side().openGallery();
}
void CommonUtils::Vibrate() {
    AndroidBridge::Side().vibration();
}
void CommonUtils::showPreviewSkin(bool isMale) {
    AndroidBridge::Side().starGame(isMale ? "male" : "female");
}

int CommonUtils::getAndroidSdkVersion() {
    return AndroidBridge::SdkVersion();
}

void CommonUtils::ScoreApp(float score) {
    if (score >= 4) Application::OpenURL(Config::SCORE_URL);
}

void CommonUtils::resetPartSelected() {
    const std::array<bool*, 6> steve = {&Config::HIDE_STEVE_HEAD,     &Config::HIDE_STEVE_BODY,
                                        &Config::HIDE_STEVE_LEFT_ARM, &Config::HIDE_STEVE_RIGHT_ARM,
                                        &Config::HIDE_STEVE_LEFT_LEG, &Config::HIDE_STEVE_RIGHT_LEG};
    const std::array<bool*, 6> alex = {&Config::HIDE_ALEX_HEAD,     &Config::HIDE_ALEX_BODY,
                                       &Config::HIDE_ALEX_LEFT_ARM, &Config::HIDE_ALEX_RIGHT_ARM,
                                       &Config::HIDE_ALEX_LEFT_LEG, &Config::HIDE_ALEX_RIGHT_LEG};
    // Only the current model's six flags change, and true means shown despite the HIDE_ names; the
    // other model keeps its own state.
    for (bool* flag : Config::IS_STEVE_SKIN ? steve : alex) *flag = true;
}

std::string CommonUtils::GetUploadSkinDetailJsonSrt() {
    if (!Config::UploadDetailDataBean) return "0";
    Config::UploadDetailDataBean->download_count = Config::CURRENT_DOWNLOAD_COUNT;
    return Config::UploadDetailDataBean->ToJson();
}
