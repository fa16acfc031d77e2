#pragma once

#include <memory>
#include <string>

#include "service/ConnectionPool.h"
#include "service/MarketStore.h"

#include <pqxx/connection>

// The store for many users: one PostgreSQL database shared by any number of service processes.
// Counters are computed from rows inside transactions, so concurrent reports from many processes
// count exactly.
class PostgresMarketStore : public MarketStore {
public:
    // `url` is a libpq connection URI (postgresql://...). Creates or upgrades the schema; throws
    // MarketStoreError when the database cannot be used.
    PostgresMarketStore(std::string url, std::size_t connections);
    ~PostgresMarketStore() override;

    // The URI without its password, for the log.
    static std::string WithoutPassword(const std::string& url);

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
    std::unique_ptr<pqxx::connection> open() const;

    std::string url_;
    ConnectionPool<pqxx::connection> pool_;
};
