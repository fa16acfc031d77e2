/*
 * Stores and reads three kinds of records through one SQLite connection that lives as long as the
 * object. The constructor turns the name into a path, has the file there inspected, moves an
 * unusable one aside and opens or creates the database. A new database is empty, so CreateDB has
 * to run before the row methods are used. Those methods prepare a statement per call, and the My
 * Skins deletions also remove the picture file, under strict limits on its place and type.
 */
#include "library/DataService.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <SQLiteCpp/Statement.h>

#include "library/LocalDatabaseFile.h"
#include "library/LocalDatabaseSchema.h"
#include "library/SkinBeanRows.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Debug.h"

namespace fs = std::filesystem;

namespace {

// Another connection to the file (the previous scene's) holds a lock only for one statement.
constexpr int kBusyTimeoutMs = 1000;

// Ensures that the name joined to the data folder is an entry directly in it: "a/b.db" and ".."
// are both refused, and so is an embedded null character, which would cut the path short in C
// interfaces.
bool isPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

std::string describe(const fs::path& path) {
    return path.filename().string();
}

// Keeps an unusable file aside and says so. A warning, not an error: the application stays up and
// works on the fresh database.
void keepAside(const fs::path& path, const LocalDatabaseFile::Check& check) {
    // The state picks both the tag of the kept file and the wording of the warning: a file of
    // schema version 7, if that is too new, gets the tag "newer-v7".
    const bool newer = check.state == LocalDatabaseFile::State::Newer;
    const fs::path kept =
        LocalDatabaseFile::SetAside(path, newer ? "newer-v" + std::to_string(check.version) : "unreadable");
    const std::string why = newer ? "was made by a newer version of the application (schema version " +
                                        std::to_string(check.version) + ", this version knows " +
                                        std::to_string(LocalDatabaseSchema::kCurrentVersion) + ")"
                                  : "could not be read (" + check.detail + ")";
    Debug::LogWarning("Database " + describe(path) + " " + why + "; it is kept as " + describe(kept) +
                      " and a new database was made");
}

// The comparison ignores case, so "skin.PNG" passes. The lambda takes unsigned char because
// std::tolower is undefined for negative values other than EOF.
bool hasPngExtension(const fs::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".png";
}

// True when the folder that holds path is the data folder or lies inside it (symbolic links of the
// folders resolved).
bool insideDataFolder(const fs::path& path) {
    std::error_code error;
    // weakly_canonical accepts a path whose last parts do not exist, so a skin folder that is
    // already gone raises no error here.
    fs::path folder = fs::weakly_canonical(fs::path(Application::persistentDataPath()), error);
    if (error || folder.empty()) return false;
    // A path such as "/data/app/" ends in an empty component, which would match no folder name
    // below it and make the test fail for subfolders.
    if (folder.filename().empty()) folder = folder.parent_path();  // a trailing separator
    const fs::path parent = fs::weakly_canonical(path.parent_path(), error);
    if (error) return false;
    // Compares whole path components, not characters. With the folder "/data/app", the parent
    // "/data/app/skins" uses up all of the folder's components and passes, while "/data/apple"
    // stops at "app" and fails, although the text begins the same.
    auto [folderEnd, parentIt] = std::mismatch(folder.begin(), folder.end(), parent.begin(), parent.end());
    return folderEnd == folder.end();
}

}  // namespace

// Members are initialised in the order of their declaration, so path_ must stay declared before
// db_, which is opened from it.
DataService::DataService(const std::string& DatabaseName) : path_(PathFor(DatabaseName)), db_(Open(path_)) {
    Debug::Log("Final PATH: " + path_);
}

std::string DataService::PathFor(const std::string& name) {
    if (!isPlainFileName(name)) throw std::invalid_argument("database name must be a plain file name");
    return Application::persistentDataPath() + "/" + name;
}

SQLite::Database DataService::Open(const std::string& path) {
    // Inspected before SQLite opens it, because an unusable file has to be moved away first; the
    // open below then finds the path free and creates a new file.
    const LocalDatabaseFile::Check check = LocalDatabaseFile::Inspect(path);
    if (check.state == LocalDatabaseFile::State::Corrupt || check.state == LocalDatabaseFile::State::Newer)
        keepAside(path, check);
    // Every state but Usable counts as fresh, including the two whose file was just moved aside.
    const bool fresh = check.state != LocalDatabaseFile::State::Usable;
    if (fresh) Debug::Log("Database not in Persistent path");
    // The seed of a new database is an empty one: CreateDB makes its tables.
    SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs);
    if (fresh) Debug::Log("Database written");
    return db;
}

void DataService::CreateDB() {
    LocalDatabaseSchema::Upgrade(db_);
    LocalDatabaseSchema::CreateMissingTables(db_);
}

// --- My Skins ---

void DataService::insertMySkin(const std::string& skinID, const std::string& skinName,
                               const std::string& skinSize, const std::string& skinPath,
                               const std::string& skinGender) {
    // An existing row wins: the call returns silently and the new name, path and size are not
    // stored.
    if (ContainsMySkinBean(skinID)) return;
    SQLite::Statement insert(db_,
                             R"(INSERT INTO "MySkinBean" ("SkinID", "SkinName", "SkinPath", "SkinSize", )"
                             R"("SkinGender") VALUES (?, ?, ?, ?, ?))");
    insert.bind(1, skinID);
    insert.bind(2, skinName);
    // The bindings follow the column list, where the path comes before the size; the parameters of
    // this method have them the other way round.
    insert.bind(3, skinPath);
    insert.bind(4, skinSize);
    insert.bind(5, skinGender);
    insert.exec();
}

bool DataService::ContainsMySkinBean(const std::string& skinID) {
    if (skinID == "-1") return false;
    SQLite::Statement query(db_, R"(SELECT 1 FROM "MySkinBean" WHERE "SkinID" = ? LIMIT 1)");
    query.bind(1, skinID);
    return query.executeStep();
}

void DataService::deleteMySkin(const std::string& SkinID) {
    // The SkinID may be shared, as with "-1", so the row with the lowest Id is read first and then
    // deleted by that Id. The others stay.
    SQLite::Statement query(
        db_, std::string(SkinBeanRows::kSelectMySkin) + R"( WHERE "SkinID" = ? ORDER BY "Id" LIMIT 1)");
    query.bind(1, SkinID);
    if (!query.executeStep()) return;
    deleteMySkin(SkinBeanRows::ReadMySkin(query));
}

void DataService::deleteMySkin(const MySkinBean& deleInfo) {
    // The row goes before the file. If the database refuses, the exception leaves the picture
    // untouched; if removing the file fails, the row is already gone when the exception reaches
    // the caller. A row that no longer exists does not stop the file removal.
    SQLite::Statement remove(db_, R"(DELETE FROM "MySkinBean" WHERE "Id" = ?)");
    remove.bind(1, deleInfo.Id);
    remove.exec();
    removeSkinFile(deleInfo.SkinPath);
}

std::vector<MySkinBean> DataService::GetMySkinList() {
    // Id is the row id, so this is the table's own order: the order of insertion.
    SQLite::Statement query(db_, std::string(SkinBeanRows::kSelectMySkin) + R"( ORDER BY "Id")");
    std::vector<MySkinBean> list;
    while (query.executeStep()) list.push_back(SkinBeanRows::ReadMySkin(query));
    return list;
}

std::optional<MySkinBean> DataService::GetSkinByName(const std::string& name) {
    // Nothing here keeps names unique, so the lowest Id decides between rows of the same name.
    SQLite::Statement query(
        db_, std::string(SkinBeanRows::kSelectMySkin) + R"( WHERE "SkinName" = ? ORDER BY "Id" LIMIT 1)");
    query.bind(1, name);
    if (!query.executeStep()) return std::nullopt;
    return SkinBeanRows::ReadMySkin(query);
}

void DataService::removeSkinFile(const std::string& skinPath) {
    if (skinPath.empty()) return;
    const fs::path path(skinPath);
    // All three conditions must hold, as the path comes from a database row and could name any
    // file. A relative path is refused because its meaning would depend on the working directory.
    if (!path.is_absolute() || !hasPngExtension(path) || !insideDataFolder(path)) {
        Debug::LogWarning("My Skins file left in place: " + path.filename().string() +
                          " is not a PNG file of the data folder");
        return;
    }
    // A file already gone is no error; any other failure reaches the caller.
    fs::remove(path);
}

// --- Market picture cache ---

CacheSkinBean DataService::insertCacheSkin(const std::string& skinName, const std::string& skinID,
                                           const std::string& skinGender, const std::string& path) {
    SQLite::Statement insert(db_, R"(INSERT INTO "CacheSkinBean" ("SkinName", "SkinID", "SkinCachePath", )"
                                  R"("SkinGender") VALUES (?, ?, ?, ?))");
    insert.bind(1, skinName);
    insert.bind(2, skinID);
    insert.bind(3, path);
    insert.bind(4, skinGender);
    insert.exec();
    // The row id is that of the connection's latest insert, so it has to be read before another
    // insert runs. The values follow the field order of CacheSkinBean, with the path before the
    // gender.
    return {static_cast<int>(db_.getLastInsertRowid()), skinName, skinID, path, skinGender};
}

std::optional<CacheSkinBean> DataService::GetCacheBeanByID(const std::string& skinID) {
    // insertCacheSkin does not check for duplicates, so several rows may share a SkinID; the
    // lowest Id is returned.
    SQLite::Statement query(
        db_, std::string(SkinBeanRows::kSelectCacheSkin) + R"( WHERE "SkinID" = ? ORDER BY "Id" LIMIT 1)");
    query.bind(1, skinID);
    if (!query.executeStep()) return std::nullopt;
    return SkinBeanRows::ReadCacheSkin(query);
}

// --- Reactions to market skins ---

void DataService::insertOrUpdateSkinDetail(const SkinDetailCountBean& bean) {
    // Both statements take their parameters in the same order, with the id last, so one set of
    // bindings serves either. In the update the fifth value selects the row, in the insert it
    // fills the id column.
    const char* sql = ContainsSkinDetailBean(bean.id)
                          ? R"(UPDATE "SkinDetailCountBean" SET "download_count" = ?, "fav_count" = ?, )"
                            R"("like_count" = ?, "dislike_count" = ? WHERE "id" = ?)"
                          : R"(INSERT INTO "SkinDetailCountBean" ("download_count", "fav_count", )"
                            R"("like_count", "dislike_count", "id") VALUES (?, ?, ?, ?, ?))";
    SQLite::Statement write(db_, sql);
    write.bind(1, bean.download_count);
    write.bind(2, bean.fav_count);
    write.bind(3, bean.like_count);
    write.bind(4, bean.dislike_count);
    write.bind(5, bean.id);
    write.exec();
}

std::optional<SkinDetailCountBean> DataService::GetSkinDetailCountBean(const std::string& id) {
    SQLite::Statement query(db_, std::string(SkinBeanRows::kSelectSkinDetail) + R"( WHERE "id" = ? LIMIT 1)");
    query.bind(1, id);
    if (!query.executeStep()) return std::nullopt;
    return SkinBeanRows::ReadSkinDetail(query);
}

bool DataService::ContainsSkinDetailBean(const std::string& skinID) {
    // Selects a constant and stops at the first match, since only the existence of a row matters.
    SQLite::Statement query(db_, R"(SELECT 1 FROM "SkinDetailCountBean" WHERE "id" = ? LIMIT 1)");
    query.bind(1, skinID);
    return query.executeStep();
}
