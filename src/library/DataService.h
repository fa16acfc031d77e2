#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <SQLiteCpp/Database.h>

#include "common/SkinDetailCountBean.h"
#include "library/CacheSkinBean.h"
#include "library/MySkinBean.h"

// The application's access to its SQLite database in the persistent data folder: the skins of My
// Skins, the cache of market skin pictures and the user's reactions to market skins. Every value
// reaches SQL as a bound parameter. Database errors are not caught here; they reach the caller as
// SQLite::Exception.
//
// Opening keeps a file that is not a readable database, or that a newer build made, aside under a
// new name (logged as a warning) and starts a fresh database in its place; nothing is overwritten.
class DataService {
public:
    static constexpr const char* DATABASE_NAME = "VeRiVida.db";

    // Opens or creates the database file DatabaseName in the persistent data folder. The name must be
    // a plain file name (std::invalid_argument otherwise).
    explicit DataService(const std::string& DatabaseName);

    // Brings the schema up to date: creates each missing table; existing rows stay.
    void CreateDB();

    // --- My Skins ---
    // Inserts a row unless ContainsMySkinBean(skinID).
    void insertMySkin(const std::string& skinID, const std::string& skinName, const std::string& skinSize,
                      const std::string& skinPath, const std::string& skinGender);
    // False for "-1" (every skin made here may repeat); otherwise whether a row has this SkinID.
    bool ContainsMySkinBean(const std::string& skinID);
    // Deletes the first row with this SkinID, then its PNG file; no row, nothing happens.
    void deleteMySkin(const std::string& SkinID);
    // Deletes the row with the record's Id, then the PNG file at its SkinPath.
    void deleteMySkin(const MySkinBean& deleInfo);
    // Every row in insertion order.
    std::vector<MySkinBean> GetMySkinList();
    std::optional<MySkinBean> GetSkinByName(const std::string& name);

    // --- Market picture cache ---
    // Always inserts; returns the record with its new Id.
    CacheSkinBean insertCacheSkin(const std::string& skinName, const std::string& skinID,
                                  const std::string& skinGender, const std::string& path);
    std::optional<CacheSkinBean> GetCacheBeanByID(const std::string& skinID);

    // --- Reactions to market skins ---
    // Updates the row with bean.id when there is one, else inserts the record.
    void insertOrUpdateSkinDetail(const SkinDetailCountBean& bean);
    std::optional<SkinDetailCountBean> GetSkinDetailCountBean(const std::string& id);
    bool ContainsSkinDetailBean(const std::string& skinID);

    const std::string& databasePath() const { return path_; }

private:
    static std::string PathFor(const std::string& name);
    static SQLite::Database Open(const std::string& path);
    // Removes a My Skins PNG file if it exists. Only a .png file inside the persistent data folder is
    // removed; a row pointing anywhere else keeps that file (logged).
    static void removeSkinFile(const std::string& skinPath);

    std::string path_;
    SQLite::Database db_;
};
