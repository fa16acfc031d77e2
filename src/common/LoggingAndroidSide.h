#pragma once

#include <deque>
#include <string>
#include <vector>

#include "common/AndroidSide.h"

// The device side where there is none: every call is written to the log, and the messages of
// showLog are kept (the latest ones) so that the application can show them.
class LoggingAndroidSide : public AndroidSide {
public:
    void share() override;
    void showAdsFullDialog() override;
    void openGallery() override;
    // Nothing is picked where there is no gallery.
    void pickPhoto(std::function<void(const std::string& path)> picked) override;
    void vibration() override;
    void starGame(const std::string& model) override;
    void showLog(const std::string& message) override;

    // The calls made so far, one line each ("share", "starGame male", ...), oldest first.
    const std::deque<std::string>& calls() const { return calls_; }
    // The recorded showLog messages, oldest first.
    std::vector<std::string> recordedLogs() const;

    static constexpr std::size_t MAX_KEPT = 200;

private:
    void record(std::string line);

    std::deque<std::string> calls_;
    std::deque<std::string> logs_;
};
