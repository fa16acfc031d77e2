#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "service/MarketStore.h"

// Opens the store that a --db value names: "sqlite:PATH" (the folder is created when missing) or a
// PostgreSQL URI "postgresql://..." (or "postgres://...").
class MarketStoreFactory {
public:
    MarketStoreFactory() = delete;

    // Throws MarketStoreError for an unknown kind or a store that cannot be used.
    static std::unique_ptr<MarketStore> Open(const std::string& db, std::size_t connections);
};
