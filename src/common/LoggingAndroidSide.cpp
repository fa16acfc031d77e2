/*
 * Stands in for a device by recording each call instead of performing it. Most calls go through
 * record, which logs a line and keeps it; showLog fills both lists itself to stay out of the log.
 */
#include "common/LoggingAndroidSide.h"

#include "platform/runtime/Debug.h"

void LoggingAndroidSide::record(std::string line) {
    Debug::LogDebug("Device call: " + line);
    calls_.push_back(std::move(line));
    // Dropping the oldest after each append holds the list at 200 entries.
    if (calls_.size() > MAX_KEPT) calls_.pop_front();
}

void LoggingAndroidSide::share() {
    record("share");
}
void LoggingAndroidSide::showAdsFullDialog() {
    record("showAdsFullDialog");
}
void LoggingAndroidSide::openGallery() {
    record("openGallery");
}
// The callback is dropped without being called, so callers must not wait for an answer.
void LoggingAndroidSide::pickPhoto(std::function<void(const std::string& path)> /*picked*/) {
    record("pickPhoto");
}
void LoggingAndroidSide::vibration() {
    record("vibration");
}
void LoggingAndroidSide::starGame(const std::string& model) {
    record("starGame " + model);
}

void LoggingAndroidSide::showLog(const std::string& message) {
    // Recorded, not logged again: the messages come from the log's own error handler.
    logs_.push_back(message);
    if (logs_.size() > MAX_KEPT) logs_.pop_front();
    calls_.push_back("showLog");
    if (calls_.size() > MAX_KEPT) calls_.pop_front();
}

std::vector<std::string> LoggingAndroidSide::recordedLogs() const {
    return {logs_.begin(), logs_.end()};
}
