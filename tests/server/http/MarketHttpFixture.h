/*
 * Gives a test a running market server and short calls that post to it. Start builds the parts in
 * the order they depend on each other, from the folder and the store to the server, its thread and
 * the client, and Stop takes them down from the client back to the store. The helpers check the
 * HTTP status or the upload's code and hand the answer back, so the market's own code in the JSON
 * body is mostly left to the test.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <thread>

#include "MarketTestClient.h"
#include "MarketTestFolder.h"
#include "service/MarketHttpServer.h"
#include "service/SqliteMarketStore.h"

// The real HTTP service in the test process, on a free port of 127.0.0.1, over an SQLite file of
// its own; a plain HTTP client speaks to it.
class MarketHttpFixture : public ::testing::Test {
protected:
    void SetUp() override { Start(10); }
    void TearDown() override { Stop(); }

    // Port 0 lets the system choose a free port. Bind has to come before the thread and the
    // client, because it returns the port the client connects to.
    void Start(int readTimeoutSeconds) {
        folder_ = std::make_unique<MarketTestFolder>("http");
        dbPath_ = folder_->path() / "market.db";
        store_ = std::make_unique<SqliteMarketStore>(dbPath_, 8);
        MarketOptions options;
        options.listenPort = 0;
        options.sign = std::string(MarketLimits::kDefaultSign);
        options.threads = 8;
        options.readTimeoutSeconds = readTimeoutSeconds;
        server_ = std::make_unique<MarketHttpServer>(*store_, options, log_);
        port_ = server_->Bind();
        serving_ = std::thread([this] { server_->Serve(); });
        client_ = std::make_unique<MarketTestClient>(port_);
    }

    // May be called twice: a test can stop the server early to read the database file, and
    // TearDown then finds server_ null and returns.
    void Stop() {
        if (!server_) return;
        client_.reset();  // its kept-alive connection would hold the stop until the idle time-out
        server_->Stop();
        // The thread runs Serve on the server object, so it is joined before that object is
        // destroyed. The store goes last because the server works on it.
        serving_.join();
        server_.reset();
        store_.reset();
    }

    MarketTestClient& client() { return *client_; }
    std::string logText() { return logStream_.str(); }

    // The market's own answer to a request, with HTTP 200.
    MarketTestClient::Answer call(const std::string& endpoint, const MarketTestClient::Fields& fields) {
        auto answer = client_->Post(endpoint, fields);
        EXPECT_EQ(answer.status, 200) << endpoint << ": " << answer.body;
        return answer;
    }

    // Uploads a skin and returns its id.
    std::string upload(const std::string& ident, const std::string& name, bool isPublic = true) {
        // A failed upload is reported here and gives an empty id, so the test goes on.
        const auto answer = client_->Upload(ident, name, isPublic);
        EXPECT_EQ(answer.code(), "200") << answer.body;
        return answer.json.is_object() && answer.json.contains("data") ? answer.json["data"].value("id", "")
                                                                       : "";
    }

    MarketTestClient::Answer list(const std::string& ident, const std::string& category, int page = 1,
                                  const std::string& size = "all", const std::string& order = "time") {
        return call("getskinlistnew", {{"id", category},
                                       {"page", std::to_string(page)},
                                       {"ident", ident},
                                       {"size", size},
                                       {"order", order}});
    }

    MarketTestClient::Answer searchFor(const std::string& ident, const std::string& text, int page = 1) {
        return call("getsearchinfo", {{"search", text}, {"ident", ident}, {"page", std::to_string(page)}});
    }

    std::unique_ptr<MarketTestFolder> folder_;
    std::filesystem::path dbPath_;
    std::unique_ptr<SqliteMarketStore> store_;
    std::ostringstream logStream_;
    // Built from logStream_, so it has to stay declared after it: members are initialised in the
    // order of their declaration.
    RequestLog log_{logStream_};
    std::unique_ptr<MarketHttpServer> server_;
    std::thread serving_;
    int port_ = 0;
    std::unique_ptr<MarketTestClient> client_;
};
