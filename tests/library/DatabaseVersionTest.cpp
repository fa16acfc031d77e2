/*
 * Exercises the opening of database files that are old, newer, damaged, locked or unreachable.
 * Most tests put a file at dbPath, open the service on it, and then inspect both the live file and
 * whatever was set aside next to it. Two kinds of trouble are kept apart: content that cannot be
 * used is moved aside with a warning and replaced by a fresh database, while a locked or
 * unreachable path raises an exception and stays where it is. Bytes needed for a comparison have
 * to be read before the service is opened.
 */
#include <random>

#include "DatabaseFixture.h"
#include "library/LocalDatabaseFile.h"
#include "library/LocalDatabaseSchema.h"

class DatabaseVersionTest : public DatabaseFixture {};

TEST_F(DatabaseVersionTest, AnUnversionedFileWithSomeTablesIsUpgradedAndKeepsItsRows) {
    // A file from before versions were kept: only My Skins, two rows, user_version 0.
    rawExec(
        dbPath,
        R"(CREATE TABLE "MySkinBean" ("Id" integer primary key autoincrement not null, "SkinID" varchar,)"
        R"( "SkinName" varchar, "SkinPath" varchar, "SkinSize" varchar, "SkinGender" varchar);)"
        R"(INSERT INTO "MySkinBean" ("SkinID", "SkinName", "SkinPath", "SkinSize", "SkinGender"))"
        R"( VALUES ('-1', 'old one', '/x/old one.png', '64x64', '1'), ('88', 'old two', NULL, '128x128', '2');)");
    ASSERT_EQ(userVersion(dbPath), 0);

    DataService service = openService();
    // The version is read over a second connection while the service is still open, so the upgrade
    // must have been committed by now.
    EXPECT_EQ(userVersion(dbPath), LocalDatabaseSchema::kCurrentVersion);
    const auto list = service.GetMySkinList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], (MySkinBean{1, "-1", "old one", "/x/old one.png", "64x64", "1"}));
    // The second row was stored with a NULL SkinPath, which the bean shows as an empty string.
    EXPECT_EQ(list[1], (MySkinBean{2, "88", "old two", "", "128x128", "2"}));
    EXPECT_TRUE(service.ContainsMySkinBean("88"));
    // These writes go to tables the old file did not have, so they succeed only if the upgrade
    // created them. The first cached skin gets Id 1 because its table is new.
    service.insertOrUpdateSkinDetail({"88", 0, 1, -1, -1});
    EXPECT_TRUE(service.ContainsSkinDetailBean("88"));
    EXPECT_EQ(service.insertCacheSkin("n", "88", "2", "/c.png").Id, 1);
    // An upgrade works on the file in place, so nothing is set aside and nothing is worth a
    // warning.
    EXPECT_EQ(keptFiles(), std::vector<std::string>{});
    EXPECT_EQ(count(LogType::Warning) + count(LogType::Error), 0);
}

TEST_F(DatabaseVersionTest, UpgradesRunOnceAndACurrentFileIsLeftAsItIs) {
    // The connection below is opened without the create flag, so the file has to exist first. Its
    // user_version is still 0.
    rawExec(dbPath, "CREATE TABLE probe (x)");
    {
        SQLite::Database db(dbPath.string(), SQLite::OPEN_READWRITE);
        EXPECT_EQ(LocalDatabaseSchema::Upgrade(db), LocalDatabaseSchema::kCurrentVersion);
        // The first call returns the version it reached; 0 from the second means there was nothing
        // to do.
        EXPECT_EQ(LocalDatabaseSchema::Upgrade(db), 0);
        EXPECT_EQ(LocalDatabaseSchema::Version(db), LocalDatabaseSchema::kCurrentVersion);
    }
    // Exactly one entry for each table shows that the second Upgrade added nothing twice.
    for (const auto& table : LocalDatabaseSchema::Tables()) {
        EXPECT_EQ(rawQuery(dbPath, "SELECT count(*) FROM sqlite_master WHERE name = '" +
                                       std::string(table.name) + "'"),
                  std::vector<std::string>{"1"})
            << table.name;
    }
}

TEST_F(DatabaseVersionTest, AFailedUpgradeLeavesTheFileAtItsVersion) {
    // An index squats on a table name, so creating that table fails inside the upgrade's transaction,
    // after the table before it was made.
    rawExec(dbPath, R"(CREATE TABLE t (a); CREATE INDEX "CacheSkinBean" ON t (a);)");
    // SQLite keeps tables and indexes in one namespace, which is why the index blocks the table.
    SQLite::Database db(dbPath.string(), SQLite::OPEN_READWRITE);
    EXPECT_THROW(LocalDatabaseSchema::Upgrade(db), SQLite::Exception);
    EXPECT_EQ(LocalDatabaseSchema::Version(db), 0);
    // MySkinBean was created before the failure, so its absence shows that the whole transaction
    // was rolled back and not just the failing statement.
    EXPECT_FALSE(db.tableExists("MySkinBean"));
}

TEST_F(DatabaseVersionTest, CreateDbAddsATableThatWentMissingAndKeepsTheOthersRows) {
    {
        // The inner scope closes the first service before rawExec changes the file behind it.
        DataService service = openService();
        service.insertMySkin("5", "keep", "64x64", "/k.png", "1");
    }
    // Dropping a table leaves user_version at the current value, so the version alone gives no
    // reason to upgrade. CreateDB has to notice the missing table itself.
    rawExec(dbPath, R"(DROP TABLE "SkinDetailCountBean")");
    DataService service = openService();
    EXPECT_TRUE(service.ContainsMySkinBean("5"));
    service.insertOrUpdateSkinDetail({"5", 0, 1, 1, 1});
    EXPECT_EQ(service.GetSkinDetailCountBean("5"), (SkinDetailCountBean{"5", 0, 1, 1, 1}));
}

TEST_F(DatabaseVersionTest, AFileFromANewerVersionIsKeptAsideUntouchedAndAFreshOneIsMade) {
    // The case holds only while kCurrentVersion is below 7.
    rawExec(dbPath,
            "CREATE TABLE future (v TEXT); INSERT INTO future VALUES ('from the future');"
            "PRAGMA user_version = 7;");
    // Taken before the service opens the file, so the comparison below would reveal even a
    // rewritten header.
    const auto original = readBytes(dbPath);

    DataService service = openService();
    const auto kept = keptFiles();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_NE(kept[0].find("newer-v7"), std::string::npos) << kept[0];
    EXPECT_EQ(readBytes(dataDir / kept[0]), original);
    EXPECT_EQ(userVersion(dataDir / kept[0]), 7);

    EXPECT_EQ(userVersion(dbPath), LocalDatabaseSchema::kCurrentVersion);
    EXPECT_EQ(rawQuery(dbPath, "SELECT count(*) FROM sqlite_master WHERE name = 'future'"),
              std::vector<std::string>{"0"});
    service.insertMySkin("-1", "new", "64x64", "/n.png", "1");
    EXPECT_EQ(service.GetMySkinList().size(), 1u);

    EXPECT_EQ(count(LogType::Warning), 1);
    EXPECT_EQ(count(LogType::Error), 0);
    EXPECT_TRUE(logged("newer version"));
    // The warning must name the kept file, otherwise nobody could tell from the log where the old
    // data went.
    EXPECT_TRUE(logged(kept[0]));
}

TEST_F(DatabaseVersionTest, AnUnreadableFileIsKeptAsideByteForByteAndAFreshOneIsMade) {
    // A fixed seed yields the same 3000 bytes on every run, so a failure can be repeated.
    std::mt19937 random(5);
    std::vector<char> garbage(3000);
    for (char& c : garbage) c = static_cast<char>(random());
    // Looking at the header string alone would not expose this one, because the damage begins
    // after it.
    std::vector<char> fakeHeader(garbage);
    const std::string magic = "SQLite format 3";
    std::copy(magic.begin(), magic.end() + 1, fakeHeader.begin());
    const std::vector<char> text{'n', 'o', 't', ' ', 'a', ' ', 'd', 'b', '\n'};

    struct Case {
        const char* what;
        std::vector<char> bytes;
    };
    const Case cases[] = {
        {"random bytes", garbage}, {"an SQLite header over garbage", fakeHeader}, {"a text file", text}};
    for (const auto& c : cases) {
        // Folder and log start empty for each case, so one kept file and one warning are expected
        // every time. The service of the previous round is already destroyed when its folder is
        // removed.
        std::filesystem::remove_all(dataDir);
        writeBytes(dbPath, c.bytes);
        log.clear();
        DataService service = openService();
        const auto kept = keptFiles();
        ASSERT_EQ(kept.size(), 1u) << c.what;
        EXPECT_NE(kept[0].find("unreadable"), std::string::npos) << c.what;
        EXPECT_EQ(readBytes(dataDir / kept[0]), c.bytes) << c.what;
        service.insertMySkin("-1", "fresh", "64x64", "/f.png", "1");
        EXPECT_EQ(service.GetMySkinList().size(), 1u) << c.what;
        EXPECT_EQ(userVersion(dbPath), LocalDatabaseSchema::kCurrentVersion) << c.what;
        EXPECT_EQ(count(LogType::Warning), 1) << c.what;
        EXPECT_EQ(count(LogType::Error), 0) << c.what;
    }
}

TEST_F(DatabaseVersionTest, AnUnreadableFileKeptAsideIsNeverReplacedByTheNextOne) {
    const std::vector<char> first{'o', 'n', 'e'};
    const std::vector<char> second{'t', 'w', 'o'};
    writeBytes(dbPath, first);
    { DataService service = openService(); }
    // Overwrites the fresh database that the first opening left at dbPath, so the second opening
    // meets an unreadable file again.
    writeBytes(dbPath, second);
    { DataService service = openService(); }

    // Usually within the same second: the second file gets a name of its own.
    const auto kept = keptFiles();
    ASSERT_EQ(kept.size(), 2u);
    std::vector<std::vector<char>> contents;
    for (const auto& name : kept) contents.push_back(readBytes(dataDir / name));
    // Kept files are sorted by name, which need not follow their age, so the contents are counted
    // without regard to order.
    EXPECT_EQ(std::count(contents.begin(), contents.end(), first), 1);
    EXPECT_EQ(std::count(contents.begin(), contents.end(), second), 1);
    EXPECT_EQ(count(LogType::Warning), 2);
}

TEST_F(DatabaseVersionTest, SettingAsideMovesTheJournalFilesWithTheDatabase) {
    const std::string name = DataService::DATABASE_NAME;
    struct File {
        std::string suffix;
        std::vector<char> bytes;
    };
    const File files[] = {{"", {'d', 'b'}}, {"-journal", {'j'}}, {"-wal", {'w'}}, {"-shm", {'s'}}};
    std::vector<std::filesystem::path> keptPaths;
    // The second round uses the same reason straight away, so a name built from reason and time
    // alone could collide with the first.
    for (int round = 0; round < 2; ++round) {
        for (const auto& f : files) writeBytes(dataDir / (name + f.suffix), f.bytes);
        keptPaths.push_back(LocalDatabaseFile::SetAside(dbPath, "test"));
    }
    ASSERT_NE(keptPaths[0], keptPaths[1]);
    for (const auto& kept : keptPaths) {
        EXPECT_EQ(kept.parent_path(), dataDir);
        for (const auto& f : files) {
            EXPECT_FALSE(std::filesystem::exists(dataDir / (name + f.suffix))) << f.suffix;
            // The suffix is appended to the kept name, so SQLite would still pair the moved
            // database with its own -wal and -journal.
            EXPECT_EQ(readBytes(kept.string() + f.suffix), f.bytes) << kept << f.suffix;
        }
    }
    // Four files in each of two rounds make eight, and keptFiles finds the companions too because
    // they share the kept name's prefix.
    EXPECT_EQ(keptFiles().size(), 8u);
}

TEST_F(DatabaseVersionTest, ALockedDatabaseIsReportedAndNeverKeptAside) {
    {
        DataService service = openService();
        service.insertMySkin("-1", "precious", "64x64", "/p.png", "1");
    }
    // Another program holds the file exclusively.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(dbPath.string().c_str(), &other), SQLITE_OK);
    // BEGIN EXCLUSIVE shuts out other connections until the ROLLBACK below, which also undoes the
    // update.
    ASSERT_EQ(sqlite3_exec(other, R"(BEGIN EXCLUSIVE; UPDATE "MySkinBean" SET "SkinSize" = 'x';)", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    // Construction alone already throws; CreateDB is not reached. A lock passes, so moving the
    // file away would part the user from good data.
    EXPECT_THROW(DataService{DataService::DATABASE_NAME}, SQLite::Exception);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_EQ(keptFiles(), std::vector<std::string>{});
    EXPECT_EQ(count(LogType::Warning), 0);
    DataService service = openService();
    EXPECT_TRUE(service.GetSkinByName("precious").has_value());
}

namespace {

// A database path that cannot even be looked at is said as what it is: a link loop is no missing
// database (a fresh one could not take its place), a file where the data folder should be neither.
TEST_F(DatabaseVersionTest, APathThatCannotBeLookedAtIsReportedWithItsReason) {
    // The link needs the name to be free; removing a file that is not there is no error.
    std::filesystem::remove(dbPath);
    const std::filesystem::path partner = dbPath.parent_path() / "partner";
    // Each link points to the other, so following either one never arrives at a file.
    std::filesystem::create_symlink(partner, dbPath);
    std::filesystem::create_symlink(dbPath, partner);
    try {
        DataService service{DataService::DATABASE_NAME};
        ADD_FAILURE() << "opened through a link loop";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("symbolic link loop"), std::string::npos) << e.what();
    }
    // is_symlink examines the link itself without following it, so it can answer even for a loop.
    EXPECT_TRUE(std::filesystem::is_symlink(dbPath)) << "left as it was";
    EXPECT_EQ(keptFiles(), std::vector<std::string>{});
}

}  // namespace
