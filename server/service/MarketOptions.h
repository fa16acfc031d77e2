#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The settings of the service, from the command line and an optional `key = value` file
// (--config FILE; the keys are the option names without the dashes). The command line wins.
struct MarketOptions {
    std::string listenHost = "127.0.0.1";
    int listenPort = 8765;  // 0 takes any free port (the log says which)
    std::string db;         // sqlite:PATH or postgresql://...
    std::string sign;
    std::string publicUrl;  // ends with "/"; empty = the listening address
    std::string tlsCert, tlsKey;
    bool seed = false;
    int threads = 64;
    // Database connections open at once per process at most; 0 = one per request thread for
    // SQLite (cheap, and readers never wait) and 16 for PostgreSQL (whose connections are costly).
    int dbConnections = 0;
    std::size_t DbConnections() const;
    int readTimeoutSeconds = 10;
    bool help = false;

    // Reads the environment for the default store: $XDG_DATA_HOME, else $HOME/.local/share.
    using Environment = std::function<std::optional<std::string>(const char*)>;

    struct Parsed;
    static Parsed Parse(const std::vector<std::string>& args, const Environment& environment);
    static std::string Usage();

    // The default store: sqlite:<data folder>/quillmar-market/market.db.
    static std::string DefaultDb(const Environment& environment);
    // The base address that image_url values start with.
    std::string PictureBase() const;
};

struct MarketOptions::Parsed {
    MarketOptions options;
    std::string error;  // empty when the options are fine
};
