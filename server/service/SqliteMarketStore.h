#pragma once

#include <filesystem>
#include <memory>

#include "service/ConnectionPool.h"
#include "service/MarketStore.h"
#include "service/SqliteConnection.h"

// The embedded store: one SQLite file in WAL mode, one connection per concurrent request (up to
// `connections`), writers waiting on each other through SQLite's busy timeout.
class SqliteMarketStore : public MarketStore {
public:
    // Creates or upgrades the file; throws MarketStoreError when it cannot be used.
    SqliteMarketStore(std::filesystem::path path, std::size_t connections);
    ~SqliteMarketStore() override;

    std::string Describe() const override;
    int SchemaVersion() override;
    std::vector<MarketCategory> Categories() override;
    bool HasIdentity(const std::string& identHash) override;
    void AddIdentity(const std::string& identHash, std::int64_t now) override;
    std::vector<std::int64_t> AddSkins(const std::vector<NewSkin>& skins) override;
    int UploadsSince(const std::string& ownerHash, std::int64_t since) override;
    std::int64_t SkinCount() override;
    std::optional<StoredSkin> FindSkin(std::int64_t id) override;
    std::vector<StoredSkin> ListSkins(const SkinQuery& query) override;
    OwnerChange ChangeSkin(const SkinChange& change) override;
    OwnerChange DeleteSkin(std::int64_t id, const std::string& ownerHash) override;
    std::optional<StoredPicture> Picture(const std::string& pictureKey) override;
    void ApplyReports(const std::vector<IdentityReport>& reports) override;
    SkinCounters Counters(std::int64_t skinId) override;
    int FeedbackSince(const std::string& emailFolded, std::int64_t since) override;
    void AddFeedback(const NewFeedback& feedback) override;

private:
    std::unique_ptr<SqliteConnection> open() const;

    std::filesystem::path path_;
    ConnectionPool<SqliteConnection> pool_;
};
