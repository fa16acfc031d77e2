#pragma once

// The market tests' surroundings: a fresh runtime, data folder and preference store, the log and the
// toasts recorded, and the market address pointing at a MarketTestServer of the test.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../platform/web/WebTestSupport.h"
#include "MarketTestServer.h"
#include "common/Config.h"
#include "common/NativeCall.h"
#include "common/SkinDetailCountBean.h"
#include "market/GenderListBean.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/Runtime.h"

class MarketTestFixture : public ::testing::Test {
protected:
    // The runtime's clock; a FakeClock when the test drives time itself.
    virtual std::shared_ptr<Clock> MakeClock() { return nullptr; }

    void SetUp() override {
        Runtime::Reset(MakeClock());
        const auto dir = webtest::FreshDir(testName());
        std::filesystem::create_directories(dir / "data");
        Application::SetFolders((dir / "data").string(), (dir / "cache").string());
        PlayerPrefs::Open((dir / "data").string());
        PlayerPrefs::DeleteAll();
        Debug::SetStderrEnabled(false);
        logHandle = Debug::AddLogCallback(
            [this](const std::string& text, const std::string&, LogType) { log.push_back(text); });
        NativeCall::SetToastSink([this](const std::string& text) { toasts.push_back(text); });
        Config::HOST = server.base();
    }

    void TearDown() override {
        Runtime::Reset();
        NativeCall::SetToastSink(nullptr);
        Debug::RemoveLogCallback(logHandle);
        Debug::SetStderrEnabled(true);
        PlayerPrefs::DeleteAll();
        Config::HOST = std::string(Config::DEFAULT_HOST_ORIGIN) + Config::HOST_PATH;
        Config::GenderList.clear();
        Config::UploadDetailDataBean.reset();
        Config::CURRENT_DOWNLOAD_COUNT = 0;
    }

    static std::string testName() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        std::replace(name.begin(), name.end(), '/', '_');
        return name;
    }

    // Runs frames until done() holds; false when it still does not after limit of real time.
    static bool RunFramesUntil(const std::function<bool()>& done,
                               std::chrono::milliseconds limit = std::chrono::seconds(20)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Runtime::Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    bool Logged(const std::string& text) const {
        return std::find(log.begin(), log.end(), text) != log.end();
    }
    // True when some log line holds the text anywhere.
    bool LogHolds(const std::string& text) const {
        return std::any_of(log.begin(), log.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    MarketTestServer server;
    std::vector<std::string> log;
    std::vector<std::string> toasts;
    int logHandle = 0;
};
