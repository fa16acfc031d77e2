#pragma once

#include <filesystem>
#include <string>

// A fresh folder of its own for one test, removed when the object goes.
class MarketTestFolder {
public:
    explicit MarketTestFolder(const std::string& name);
    ~MarketTestFolder();
    MarketTestFolder(const MarketTestFolder&) = delete;
    MarketTestFolder& operator=(const MarketTestFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};
