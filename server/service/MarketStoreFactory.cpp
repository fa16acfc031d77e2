/*
 * Chooses the market's storage backend from the prefix of the --db text and constructs it, turning
 * unusable values into MarketStoreError.
 */
#include "service/MarketStoreFactory.h"

#include <filesystem>
#include <system_error>

#include "service/PostgresMarketStore.h"
#include "service/SqliteMarketStore.h"

namespace {

bool startsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

}  // namespace

std::unique_ptr<MarketStore> MarketStoreFactory::Open(const std::string& db, std::size_t connections) {
    if (startsWith(db, "sqlite:")) {
        // The prefix "sqlite:" is seven characters long, so "sqlite:data/market.db" leaves the
        // path "data/market.db".
        const std::filesystem::path path = db.substr(7);
        if (path.empty()) throw MarketStoreError("--db sqlite: needs a file path");
        std::error_code error;
        // The error_code overload does not throw for a filesystem error, which lets the failure
        // become a MarketStoreError. A bare file name has no parent folder and skips this step.
        if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
        if (error) {
            throw MarketStoreError("cannot create the folder " + path.parent_path().string() + ": " +
                                   error.message());
        }
        return std::make_unique<SqliteMarketStore>(path, connections);
    }
    if (startsWith(db, "postgresql://") || startsWith(db, "postgres://"))
        return std::make_unique<PostgresMarketStore>(db, connections);
    throw MarketStoreError("--db must be sqlite:PATH or postgresql://...");
}
