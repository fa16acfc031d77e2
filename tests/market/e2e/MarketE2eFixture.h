#pragma once

// The client against the real market: the quillmar-market program started as a process on a free
// port of 127.0.0.1 with a throw-away SQLite store and its sample skins, the client's market address
// pointing at it. The canned MarketTestServer of the market tests stays beside it for the answers
// the real service never gives (empty, not JSON).

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../MarketTestFixture.h"
#include "MarketProcess.h"
#include "common/MarketPrefs.h"
#include "market/AppInfoBean.h"
#include "market/InitAppInfoLogic.h"
#include "market/MarketAnswer.h"
#include "market/MarketRequests.h"

class MarketE2eFixture : public MarketTestFixture {
protected:
    static constexpr const char* kLogPrefix = "e2e ======";

    void SetUp() override {
        MarketTestFixture::SetUp();
        const auto dir = webtest::FreshDir(testName() + "_market");
        market = std::make_unique<MarketProcess>(std::vector<std::string>{
            "--listen", "127.0.0.1:0", "--db", "sqlite:" + (dir / "market.db").string(), "--seed"});
        port = market->Port();
        ASSERT_GT(port, 0) << "the market program did not start";
        marketBase = "http://127.0.0.1:" + std::to_string(port) + Config::HOST_PATH;
        Config::HOST = marketBase;
    }

    void TearDown() override {
        MarketTestFixture::TearDown();  // closes the client's connections first
        Config::SIGN = Config::DEFAULT_SIGN;
        if (!market) return;
        market->Terminate();
        EXPECT_EQ(market->Wait(), 0) << "the service stops cleanly after the client's requests";
    }

    // Sends the request and runs frames until its answer came.
    MarketAnswer SendAndWait(MarketRequest request) {
        std::optional<MarketAnswer> answer;
        request.Send([&](const MarketAnswer& a) { answer = a; });
        EXPECT_TRUE(RunFramesUntil([&] { return answer.has_value(); })) << request.url;
        return answer.value_or(MarketAnswer::None());
    }

    // The reading every market window does; the toasts of this reading only.
    template <class Bean>
    std::optional<Bean> Read(MarketRequest request) {
        toasts.clear();
        return SendAndWait(std::move(request)).template Read<Bean>(kLogPrefix);
    }

    // One reading of a table: the request, and what the reading must show.
    template <class Bean>
    struct Row {
        const char* what;
        std::function<MarketRequest()> build;
        // The service's error_msg shown as the toast; empty for a success. A text ending in ": "
        // is the start of the message (the rest names a detail such as a decoder's error).
        std::string toast;
        // Checks of a successful record.
        std::function<void(const Bean&)> check = {};
    };

    template <class Bean>
    void RunRows(const std::vector<Row<Bean>>& rows) {
        for (const Row<Bean>& row : rows) {
            SCOPED_TRACE(row.what);
            const std::optional<Bean> record = Read<Bean>(row.build());
            EXPECT_EQ(record.has_value(), row.toast.empty());
            const bool start = row.toast.size() > 2 && row.toast.compare(row.toast.size() - 2, 2, ": ") == 0;
            if (start && toasts.size() == 1) {
                EXPECT_EQ(toasts.front().rfind(row.toast, 0), 0u) << toasts.front();
            } else {
                EXPECT_EQ(toasts, Toasted(row.toast));
            }
            if (record && row.check) row.check(*record);
        }
    }

    // The bootstrap run until one final state; the states a listener registered after the call heard.
    std::vector<int> Bootstrap() {
        InitAppInfoLogic* logic = InitAppInfoLogic::Instance();
        logic->getAppInfo();
        std::vector<int> states;
        logic->initEvent->AddListener([&states](int state) { states.push_back(state); });
        EXPECT_TRUE(RunFramesUntil([&] {
            return std::any_of(states.begin(), states.end(),
                               [](int s) { return s != InitAppInfoLogic::INIT_INFO_ING; });
        }));
        // A few frames more: a second final state would show now.
        for (int i = 0; i < 5; ++i) Runtime::Frame();
        return states;
    }

    // The request built with this identity stored (the empty text for none).
    static std::function<MarketRequest()> As(const std::string& ident, std::function<MarketRequest()> build) {
        return [ident, build = std::move(build)] {
            MarketPrefs::StoreIdent(ident);
            return build();
        };
    }

    // A new identity the market issued, not stored.
    std::string NewIdentity() {
        const std::string kept = MarketPrefs::RequestIdent();
        MarketPrefs::StoreIdent("");
        const std::optional<AppInfoBean> info = Read<AppInfoBean>(MarketRequests::GetAppInfo());
        MarketPrefs::StoreIdent(kept == MarketPrefs::NO_IDENT ? "" : kept);
        EXPECT_TRUE(info.has_value());
        return info ? info->ident : std::string();
    }

    // The id of the first sample category (not "Mine") of this size text, from the bootstrap.
    static std::string CategoryOfSize(const std::string& size) {
        for (const GenderListBean& c : Config::GenderList) {
            if (c.name != "Mine" && c.size == size) return c.id;
        }
        ADD_FAILURE() << "no category of size " << size;
        return {};
    }
    static std::string NameOfCategory(const std::string& id) {
        for (const GenderListBean& c : Config::GenderList) {
            if (c.id == id) return c.name;
        }
        return "(none)";
    }
    static std::string MineCategory() {
        return Config::GenderList.empty() ? std::string() : Config::GenderList.front().id;
    }

    // The toast a reading must show: none for a success.
    std::vector<std::string> Toasted(const std::string& toast) const {
        return toast.empty() ? std::vector<std::string>{} : std::vector<std::string>{toast};
    }

    std::unique_ptr<MarketProcess> market;
    int port = 0;
    std::string marketBase;
};
