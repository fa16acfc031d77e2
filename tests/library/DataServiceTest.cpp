/*
 * Exercises the skin database service on a real SQLite file: creating and reopening it, inserting,
 * finding and deleting rows in its three tables, and refusing unsuitable file names. Results are
 * checked through the service's own lookups and, where that is not enough, through raw queries on
 * the file, the file system and the log. Local skins share the id "-1" while market skins have
 * their own, and many expectations follow from that: the local id may repeat, does not count as
 * contained, and matches several rows at once.
 */
#include <algorithm>
#include <set>

#include "DatabaseFixture.h"

class DataServiceTest : public DatabaseFixture {
protected:
    // Builds the path only; a test that needs the PNG to exist writes it itself.
    std::string skinPath(const std::string& name) const { return (dataDir / (name + ".png")).string(); }

    // Keeps the list's order, so comparing the result checks the order of the rows as well as
    // their names.
    static std::vector<std::string> names(const std::vector<MySkinBean>& list) {
        std::vector<std::string> out;
        for (const auto& bean : list) out.push_back(bean.SkinName);
        return out;
    }
};

// The index query near the end keeps only indexes that have SQL text. SQLite makes an index of its
// own for the TEXT primary key of SkinDetailCountBean and stores no SQL for it, so without that
// condition the list would not be empty.
TEST_F(DataServiceTest, FirstStartMakesTheFileWithTheThreeTablesAndTheirColumns) {
    // The rest has meaning only if the service makes the file, so the test stops here when one
    // already exists.
    ASSERT_FALSE(std::filesystem::exists(dbPath));
    DataService service = openService();
    EXPECT_TRUE(std::filesystem::is_regular_file(dbPath));
    EXPECT_EQ(service.databasePath(), dbPath.string());
    EXPECT_EQ(userVersion(dbPath), 1);
    EXPECT_TRUE(logged("Database not in Persistent path"));
    EXPECT_TRUE(logged("Database written"));
    EXPECT_TRUE(logged("Final PATH: " + dbPath.string()));

    struct Case {
        const char* table;
        std::vector<std::string> columns;  // name:type:pk
    };
    // The order of the columns counts. The two skin tables differ in it: SkinID comes before
    // SkinName in MySkinBean and after it in CacheSkinBean.
    const Case cases[] = {
        {"MySkinBean",
         {"Id:INTEGER:1", "SkinID:TEXT:0", "SkinName:TEXT:0", "SkinPath:TEXT:0", "SkinSize:TEXT:0",
          "SkinGender:TEXT:0"}},
        {"CacheSkinBean",
         {"Id:INTEGER:1", "SkinName:TEXT:0", "SkinID:TEXT:0", "SkinCachePath:TEXT:0", "SkinGender:TEXT:0"}},
        {"SkinDetailCountBean",
         {"id:TEXT:1", "download_count:INTEGER:0", "fav_count:INTEGER:0", "like_count:INTEGER:0",
          "dislike_count:INTEGER:0"}},
    };
    for (const auto& c : cases) {
        // Joins each column into one text such as "Id:INTEGER:1", where the last number is 1 for
        // the primary key and 0 for other columns. Sorting by cid gives the order of declaration.
        const auto columns = rawQuery(dbPath, std::string("SELECT name || ':' || type || ':' || pk FROM "
                                                          "pragma_table_info('") +
                                                  c.table + "') ORDER BY cid");
        EXPECT_EQ(columns, c.columns) << c.table;
    }
    // Only the autoincrement counter sits beside the three tables; no further indexes.
    EXPECT_EQ(rawQuery(dbPath, "SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL"),
              std::vector<std::string>{});
    EXPECT_EQ(count(LogType::Warning) + count(LogType::Error), 0);
}

TEST_F(DataServiceTest, ALaterStartOpensTheSameFileAndItsRowsStay) {
    {
        // The inner block ends the first service before the second one opens, so the rows found
        // later must come from the file and not from memory.
        DataService service = openService();
        service.insertMySkin("-1", "mine", "64x64", skinPath("mine"), "1");
        service.insertOrUpdateSkinDetail({"77", 0, 1, -1, 1});
    }
    // Drops the first start's messages; its "Database not in Persistent path" would otherwise fail
    // the check below.
    log.clear();
    DataService again = openService();
    EXPECT_EQ(names(again.GetMySkinList()), std::vector<std::string>{"mine"});
    EXPECT_EQ(again.GetSkinDetailCountBean("77"), (SkinDetailCountBean{"77", 0, 1, -1, 1}));
    EXPECT_FALSE(logged("Database not in Persistent path"));
    EXPECT_TRUE(logged("Final PATH: "));
    EXPECT_EQ(keptFiles(), std::vector<std::string>{});
}

// A repeated market id is skipped, not updated: after 501/a and 501/b the list still shows a. Ids
// are compared with their case, and the empty id follows the market rule, so its second insert is
// dropped. Only "-1" may repeat, which is why 501/a, -1/b, 501/c, -1/d lists a, b and d.
TEST_F(DataServiceTest, InsertMySkinSkipsAMarketIdAlreadyPresentAndLetsEveryLocalSkinThrough) {
    struct Step {
        const char* id;
        const char* name;
    };
    struct Case {
        const char* what;
        std::vector<Step> inserts;
        std::vector<std::string> listed;
    };
    const Case cases[] = {
        {"market id twice", {{"501", "a"}, {"501", "b"}}, {"a"}},
        {"local id twice", {{"-1", "a"}, {"-1", "b"}}, {"a", "b"}},
        {"two market ids", {{"501", "a"}, {"502", "b"}}, {"a", "b"}},
        {"local between market", {{"501", "a"}, {"-1", "b"}, {"501", "c"}, {"-1", "d"}}, {"a", "b", "d"}},
        {"ids differ only in case", {{"abc", "a"}, {"ABC", "b"}}, {"a", "b"}},
        {"empty id twice", {{"", "a"}, {"", "b"}}, {"a"}},
    };
    for (const auto& c : cases) {
        // Clears the previous case's rows. The service of that case has already gone, since it
        // lives inside the loop body.
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        DataService service = openService();
        for (const auto& step : c.inserts)
            service.insertMySkin(step.id, step.name, "64x64", skinPath(step.name), "1");
        EXPECT_EQ(names(service.GetMySkinList()), c.listed) << c.what;
    }
}

TEST_F(DataServiceTest, ContainsMySkinBeanIsFalseForTheLocalIdAndTrueOnlyForAStoredMarketId) {
    DataService service = openService();
    service.insertMySkin("-1", "local", "64x64", skinPath("local"), "1");
    service.insertMySkin("900", "market", "128x128", skinPath("market"), "2");
    // The near misses show that the whole id is compared: "90" is only the start of the stored
    // "900", "900 " has a space too many, and "%" would match every row if the lookup were a
    // pattern.
    const std::pair<const char*, bool> cases[] = {
        {"-1", false}, {"900", true},   {"901", false}, {"90", false},
        {"", false},   {"900 ", false}, {"%", false},
    };
    for (const auto& [id, expected] : cases) EXPECT_EQ(service.ContainsMySkinBean(id), expected) << id;
}

TEST_F(DataServiceTest, TheListKeepsInsertionOrderAcrossDeletes) {
    DataService service = openService();
    for (const char* name : {"zeta", "alpha", "mid", "beta"})
        service.insertMySkin("-1", name, "64x64", skinPath(name), "1");
    // Deleting from the middle and then adding a name that sorts first tells insertion order apart
    // from both name order and reuse of the free place.
    service.deleteMySkin(*service.GetSkinByName("alpha"));
    service.insertMySkin("-1", "aardvark", "64x64", skinPath("aardvark"), "1");
    const auto list = service.GetMySkinList();
    EXPECT_EQ(names(list), (std::vector<std::string>{"zeta", "mid", "beta", "aardvark"}));
    ASSERT_EQ(list.size(), 4u);
    EXPECT_TRUE(
        std::is_sorted(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.Id < b.Id; }));
    // The record's fields are not in the order of insertMySkin's arguments: the record has the
    // path before the size, the call the size before the path. Both are strings, so swapping them
    // by mistake would still compile.
    EXPECT_EQ(list[0], (MySkinBean{list[0].Id, "-1", "zeta", skinPath("zeta"), "64x64", "1"}));
}

TEST_F(DataServiceTest, DeletingByIdRemovesTheFirstMatchingRowAndItsPngOnly) {
    DataService service = openService();
    for (const char* name : {"first", "second"}) {
        writePng(skinPath(name));
        service.insertMySkin("-1", name, "64x64", skinPath(name), "1");
    }
    writePng(skinPath("market"));
    service.insertMySkin("42", "market", "64x64", skinPath("market"), "2");

    // deleteMySkin takes either an id or a whole record; the explicit std::string picks the id
    // form. Two rows carry "-1" here, and only the older one, "first", may go along with its PNG.
    service.deleteMySkin(std::string("-1"));
    EXPECT_EQ(names(service.GetMySkinList()), (std::vector<std::string>{"second", "market"}));
    EXPECT_FALSE(std::filesystem::exists(skinPath("first")));
    EXPECT_TRUE(std::filesystem::exists(skinPath("second")));

    service.deleteMySkin(std::string("42"));
    EXPECT_EQ(names(service.GetMySkinList()), std::vector<std::string>{"second"});
    EXPECT_FALSE(std::filesystem::exists(skinPath("market")));
    EXPECT_FALSE(service.ContainsMySkinBean("42"));

    // No row with that id: nothing happens.
    service.deleteMySkin(std::string("43"));
    EXPECT_EQ(names(service.GetMySkinList()), std::vector<std::string>{"second"});
    EXPECT_TRUE(std::filesystem::exists(skinPath("second")));
}

TEST_F(DataServiceTest, DeletingARecordRemovesItsRowAndItsPngAndAFileAlreadyGoneIsNoError) {
    DataService service = openService();
    writePng(skinPath("kept"));
    writePng(skinPath("gone"));
    writePng(skinPath("removed"));
    for (const char* name : {"kept", "gone", "removed"})
        service.insertMySkin("-1", name, "64x64", skinPath(name), "1");
    // Takes the PNG away without telling the service, so the delete below meets a row whose file
    // no longer exists.
    std::filesystem::remove(skinPath("gone"));

    for (const char* name : {"gone", "removed"}) {
        const auto bean = service.GetSkinByName(name);
        ASSERT_TRUE(bean.has_value()) << name;
        EXPECT_NO_THROW(service.deleteMySkin(*bean)) << name;
        EXPECT_FALSE(service.GetSkinByName(name).has_value()) << name;
        EXPECT_FALSE(std::filesystem::exists(skinPath(name))) << name;
    }
    EXPECT_EQ(names(service.GetMySkinList()), std::vector<std::string>{"kept"});
    EXPECT_TRUE(std::filesystem::exists(skinPath("kept")));
    // The missing file is not even worth a warning, unlike a file the service declines to remove,
    // which the next test expects to be logged.
    EXPECT_EQ(count(LogType::Warning) + count(LogType::Error), 0);
}

// The row goes in every case, but the file goes only when the stored path is an absolute one to a
// PNG inside the data folder. Each refusal logs one warning and no error.
TEST_F(DataServiceTest, DeletingARowWhosePathLeavesTheDataFolderKeepsThatFile) {
    struct Case {
        const char* what;
        std::filesystem::path file;  // the file the row points at
        std::string storedPath;      // the row's SkinPath
    };
    const std::filesystem::path outside = root / "outside" / "victim.png";
    // The path with ".." begins with the data folder's own path yet leads out of it, so comparing
    // the start of the text would not be enough. The last case does have a file in the data
    // folder, but its row stores a bare name, and that is refused too.
    const Case cases[] = {
        {"another folder", outside, outside.string()},
        {"climbing out with ..", outside, (dataDir / ".." / "outside" / "victim.png").string()},
        {"the database itself", dbPath, dbPath.string()},
        {"a file that is not a png", dataDir / "notes.txt", (dataDir / "notes.txt").string()},
        {"a relative path", dataDir / "relative.png", "relative.png"},
    };
    for (const auto& c : cases) {
        DataService service = openService();
        // The database already exists and is in use by the service; writing the marker bytes over
        // it would destroy it.
        if (c.file != dbPath) writeBytes(c.file, {'k', 'e', 'e', 'p'});
        service.insertMySkin("-1", c.what, "64x64", c.storedPath, "1");
        // Leaves only the messages of the delete, so that exactly one warning can be expected.
        log.clear();
        service.deleteMySkin(*service.GetSkinByName(c.what));
        EXPECT_FALSE(service.GetSkinByName(c.what).has_value()) << c.what;
        EXPECT_TRUE(std::filesystem::exists(c.file)) << c.what;
        EXPECT_EQ(count(LogType::Warning), 1) << c.what;
        EXPECT_EQ(count(LogType::Error), 0) << c.what;
    }
    // A PNG in a folder inside the data folder is the service's to remove.
    DataService service = openService();
    // Being inside the data folder does not mean directly inside it; subfolders count as well.
    const auto nested = dataDir / "Skin" / "nested.png";
    writePng(nested);
    service.insertMySkin("-1", "nested", "64x64", nested.string(), "1");
    service.deleteMySkin(*service.GetSkinByName("nested"));
    EXPECT_FALSE(std::filesystem::exists(nested));
}

TEST_F(DataServiceTest, LookupsByNameAndIdReturnTheFirstMatchOrNone) {
    DataService service = openService();
    service.insertMySkin("-1", "twin", "64x64", skinPath("twin"), "1");
    service.insertMySkin("-1", "twin", "128x128", skinPath("twin2"), "2");
    const auto first = service.GetSkinByName("twin");
    ASSERT_TRUE(first.has_value());
    // Both rows are named "twin", so the size tells which one came back: 64x64 was inserted first.
    EXPECT_EQ(first->SkinSize, "64x64");
    EXPECT_FALSE(service.GetSkinByName("Twin").has_value());
    EXPECT_FALSE(service.GetSkinByName("").has_value());

    // Unlike market skins, cached skins may repeat an id: both inserts with "7" are stored, and
    // the lookup by id returns the older one.
    const CacheSkinBean a = service.insertCacheSkin("pic", "7", "1", "/cache/a.png");
    const CacheSkinBean b = service.insertCacheSkin("pic again", "7", "2", "/cache/b.png");
    EXPECT_GT(a.Id, 0);
    // The returned record already carries the id of its new row, so the caller need not look it up
    // again.
    EXPECT_EQ(b.Id, a.Id + 1);
    // Here too the orders differ: the call takes the gender before the path, the record holds the
    // path before the gender.
    EXPECT_EQ(b, (CacheSkinBean{b.Id, "pic again", "7", "/cache/b.png", "2"}));
    EXPECT_EQ(service.GetCacheBeanByID("7"), a);
    EXPECT_FALSE(service.GetCacheBeanByID("8").has_value());
    EXPECT_EQ(rawQuery(dbPath, "SELECT count(*) FROM CacheSkinBean"), std::vector<std::string>{"2"});

    // The id "7" exists in the cache table only; the counts are looked up in a table of their own.
    EXPECT_FALSE(service.GetSkinDetailCountBean("7").has_value());
    EXPECT_FALSE(service.ContainsSkinDetailBean("7"));
}

TEST_F(DataServiceTest, InsertOrUpdateSkinDetailKeepsOneRowPerIdHoldingTheLastValues) {
    DataService service = openService();
    service.insertOrUpdateSkinDetail({"s1", 0, 1, 1, -1});
    service.insertOrUpdateSkinDetail({"s2", 0, -1, -1, 1});
    // Replaces the whole row of s1: fav_count goes from 1 to -1 and dislike_count from -1 to 1,
    // while s2 keeps its values.
    service.insertOrUpdateSkinDetail({"s1", 0, -1, 1, 1});
    EXPECT_TRUE(service.ContainsSkinDetailBean("s1"));
    EXPECT_EQ(service.GetSkinDetailCountBean("s1"), (SkinDetailCountBean{"s1", 0, -1, 1, 1}));
    EXPECT_EQ(service.GetSkinDetailCountBean("s2"), (SkinDetailCountBean{"s2", 0, -1, -1, 1}));
    // The lookup would return a record even if the id were stored twice, so the rows are counted
    // in the file. rawQuery gives numbers as text, hence "1".
    EXPECT_EQ(rawQuery(dbPath, "SELECT count(*) FROM SkinDetailCountBean WHERE id = 's1'"),
              std::vector<std::string>{"1"});
    EXPECT_EQ(rawQuery(dbPath, "SELECT count(*) FROM SkinDetailCountBean"), std::vector<std::string>{"2"});
}

// Each text serves as name, id and every other text field, so a value that took effect as SQL
// would show up as a missing table, a lost row or a changed field.
TEST_F(DataServiceTest, TextsWithQuotesAndSqlAreStoredAndFoundExactly) {
    const std::string hostile[] = {
        "Robert'); DROP TABLE \"MySkinBean\";--",        "a\" OR \"1\"=\"1", "' OR '1'='1", "%", "_",
        "name; DELETE FROM CacheSkinBean WHERE 1=1; --",
        "\xE5\x90\x8D\xE5\x89\x8D \xF0\x9F\x8E\xA8",  // non-ASCII text
    };
    DataService service = openService();
    // Ordinary rows that must survive the inserts, and the "plain" skin also the delete at the
    // end.
    service.insertMySkin("-1", "plain", "64x64", skinPath("plain"), "1");
    service.insertCacheSkin("plain", "plain-id", "1", "/cache/plain.png");
    for (const std::string& text : hostile) {
        // The text is the market id as well. The texts all differ, so none of these inserts is
        // skipped as a duplicate.
        service.insertMySkin(text, text, text, text, text);
        service.insertCacheSkin(text, text, text, text);
        service.insertOrUpdateSkinDetail({text, 0, 1, -1, 1});
    }
    // sqlite_sequence is the table SQLite keeps for its autoincrement counters, so it belongs in
    // the expected set.
    const std::set<std::string> tables(
        {"MySkinBean", "CacheSkinBean", "SkinDetailCountBean", "sqlite_sequence"});
    const auto present = rawQuery(dbPath, "SELECT name FROM sqlite_master WHERE type = 'table'");
    EXPECT_EQ(std::set<std::string>(present.begin(), present.end()), tables);

    // A separate loop, run after all the inserts, so that damage done by a later text to an
    // earlier row is noticed.
    for (const std::string& text : hostile) {
        const auto mine = service.GetSkinByName(text);
        ASSERT_TRUE(mine.has_value()) << text;
        EXPECT_EQ(*mine, (MySkinBean{mine->Id, text, text, text, text, text})) << text;
        EXPECT_TRUE(service.ContainsMySkinBean(text)) << text;
        const auto cached = service.GetCacheBeanByID(text);
        ASSERT_TRUE(cached.has_value()) << text;
        EXPECT_EQ(*cached, (CacheSkinBean{cached->Id, text, text, text, text})) << text;
        EXPECT_EQ(service.GetSkinDetailCountBean(text), (SkinDetailCountBean{text, 0, 1, -1, 1})) << text;
    }
    // Lookups are equality tests: a pattern character matches only itself.
    EXPECT_EQ(service.GetSkinByName("%")->SkinName, "%");
    EXPECT_EQ(service.GetCacheBeanByID("_")->SkinID, "_");
    // One plain row and the seven texts make 8; the delete below brings the count to 7.
    EXPECT_EQ(service.GetMySkinList().size(), 1u + std::size(hostile));
    // Deleting by a hostile id deletes that row only (its path is no PNG of the data folder: kept).
    service.deleteMySkin(std::string("' OR '1'='1"));
    EXPECT_EQ(service.GetMySkinList().size(), std::size(hostile));
    EXPECT_TRUE(service.GetSkinByName("plain").has_value());
}

TEST_F(DataServiceTest, ADatabaseNameThatIsNotAPlainFileNameIsRefused) {
    // Refused are the empty name, the two dot names and names with a separator. The backslash
    // counts as one on any platform, even where it could be part of a file name.
    for (const std::string name : {"", ".", "..", "../escape.db", "sub/inner.db", "back\\slash.db"}) {
        // The braces matter: DataService(name) as a statement would declare a variable called name
        // instead of passing the string to the constructor.
        EXPECT_THROW(DataService{name}, std::invalid_argument) << name;
    }
    // The refusal must come before anything is created, whether a file outside the data folder or
    // a subfolder inside it.
    EXPECT_FALSE(std::filesystem::exists(root / "escape.db"));
    EXPECT_FALSE(std::filesystem::exists(dataDir / "sub"));
}
