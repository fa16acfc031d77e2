// One table-driven suite of the storage interface, run against the SQLite store and against a real
// PostgreSQL server started by the fixture.
#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <memory>

#include "MarketTestFolder.h"
#include "PostgresTestCluster.h"
#include "service/MarketCategories.h"
#include "service/MarketSecrets.h"
#include "service/MarketStoreFactory.h"
#include "service/MarketText.h"
#include "service/PostgresMarketSchema.h"
#include "service/SqliteMarketSchema.h"

namespace {

const std::string kAlice = MarketSecrets::Hash("alice"), kBob = MarketSecrets::Hash("bob"),
                  kCarol = MarketSecrets::Hash("carol");

class MarketStoreTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        if (postgres()) {
            std::string why;
            cluster_ = PostgresTestCluster::Shared(why);
            if (!cluster_) GTEST_SKIP() << why;
            url_ = cluster_->NewDatabase();
        } else {
            folder_ = std::make_unique<MarketTestFolder>("store");
            url_ = "sqlite:" + (folder_->path() / "market.db").string();
        }
        store_ = Open();
    }

    bool postgres() const { return GetParam() == "postgresql"; }
    std::unique_ptr<MarketStore> Open() { return MarketStoreFactory::Open(url_, 4); }

    // Sets the stored schema version behind the store's back.
    void setVersion(int version) {
        if (postgres()) {
            cluster_->Sql(url_, "UPDATE market_schema SET version = " + std::to_string(version));
        } else {
            SQLite::Database db(url_.substr(7), SQLite::OPEN_READWRITE);
            db.exec("PRAGMA user_version = " + std::to_string(version));
        }
    }

    int storedVersion() {
        if (postgres()) return std::stoi(cluster_->Sql(url_, "SELECT version FROM market_schema"));
        SQLite::Database db(url_.substr(7), SQLite::OPEN_READONLY);
        return db.execAndGet("PRAGMA user_version").getInt();
    }

    static NewSkin skin(const std::string& name, std::int64_t category = 2, const std::string& owner = kAlice,
                        bool isPublic = true, std::int64_t uploadedAt = 1000, std::int64_t downloads = 0,
                        int size = 64) {
        NewSkin s;
        s.ownerHash = owner;
        s.categoryId = category;
        s.name = name;
        s.description = "Description";
        s.isPublic = isPublic;
        s.sex = 2;
        s.size = size;
        s.uploadedAt = uploadedAt;
        s.downloads = downloads;
        s.pictureKey = MarketSecrets::NewToken();
        s.png = {0x89, 'P', 'N', 'G', static_cast<std::uint8_t>(name.size())};
        s.etag = MarketSecrets::EntityTag(s.png);
        return s;
    }

    std::int64_t add(const NewSkin& s) { return store_->AddSkins({s}).front(); }

    std::vector<std::string> names(const SkinQuery& query) {
        std::vector<std::string> out;
        for (const StoredSkin& s : store_->ListSkins(query)) out.push_back(s.name);
        return out;
    }

    PostgresTestCluster* cluster_ = nullptr;
    std::unique_ptr<MarketTestFolder> folder_;
    std::string url_;
    std::unique_ptr<MarketStore> store_;
};

TEST_P(MarketStoreTest, NewStoreHasTheCurrentSchemaAndTheStartingCategories) {
    const int current =
        postgres() ? PostgresMarketSchema::kCurrentVersion : SqliteMarketSchema::kCurrentVersion;
    EXPECT_EQ(store_->SchemaVersion(), current);
    EXPECT_EQ(storedVersion(), current);
    const auto categories = store_->Categories();
    const auto defaults = MarketCategories::Defaults();
    ASSERT_EQ(categories.size(), defaults.size());
    for (std::size_t i = 0; i < defaults.size(); ++i) {
        EXPECT_EQ(categories[i].id, defaults[i].id);
        EXPECT_EQ(categories[i].name, defaults[i].name);
        EXPECT_EQ(categories[i].size, defaults[i].size);
        EXPECT_EQ(categories[i].mine, defaults[i].mine);
    }
    EXPECT_TRUE(categories.front().mine);
    EXPECT_EQ(categories.front().name, "Mine");

    // Opening it again upgrades nothing and keeps every row.
    const std::int64_t id = add(skin("Kept"));
    store_.reset();
    store_ = Open();
    EXPECT_EQ(store_->SchemaVersion(), current);
    ASSERT_TRUE(store_->FindSkin(id));
    EXPECT_EQ(store_->Categories().size(), defaults.size());
}

TEST_P(MarketStoreTest, StoreOfANewerVersionIsRefusedAndLeftAlone) {
    const std::int64_t id = add(skin("Precious"));
    store_.reset();
    setVersion(99);
    try {
        Open();
        FAIL() << "a store of a newer version was opened";
    } catch (const MarketStoreError& error) {
        EXPECT_NE(std::string(error.what()).find("newer than this build"), std::string::npos) << error.what();
    }
    EXPECT_EQ(storedVersion(), 99);
    setVersion(1);
    store_ = Open();
    EXPECT_TRUE(store_->FindSkin(id));
}

TEST_P(MarketStoreTest, IdentitiesAreKnownOnceAdded) {
    EXPECT_FALSE(store_->HasIdentity(kAlice));
    store_->AddIdentity(kAlice, 5);
    store_->AddIdentity(kAlice, 6);  // twice is fine
    EXPECT_TRUE(store_->HasIdentity(kAlice));
    EXPECT_FALSE(store_->HasIdentity(kBob));
}

TEST_P(MarketStoreTest, SkinsAndPicturesRoundTrip) {
    NewSkin first = skin("Frost Mage", 4, kBob, false, 1234, 17, 64);
    first.sex = 1;
    NewSkin second = skin("Storm Knight", 6, kAlice, true, 99, 0, 128);
    const auto ids = store_->AddSkins({first, second});
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_LT(ids[0], ids[1]);
    EXPECT_EQ(store_->SkinCount(), 2);

    const auto found = store_->FindSkin(ids[0]);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->id, ids[0]);
    EXPECT_EQ(found->ownerHash, kBob);
    EXPECT_EQ(found->categoryId, 4);
    EXPECT_EQ(found->categoryName, "Fantasy");
    EXPECT_EQ(found->name, "Frost Mage");
    EXPECT_EQ(found->description, "Description");
    EXPECT_FALSE(found->isPublic);
    EXPECT_EQ(found->sex, 1);
    EXPECT_EQ(found->size, 64);
    EXPECT_EQ(found->uploadedAt, 1234);
    EXPECT_EQ(found->downloads, 17);
    EXPECT_EQ(found->pictureKey, first.pictureKey);
    EXPECT_EQ(store_->FindSkin(ids[1])->size, 128);

    const auto picture = store_->Picture(second.pictureKey);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->png, second.png);
    EXPECT_EQ(picture->etag, second.etag);
    EXPECT_FALSE(store_->Picture(MarketSecrets::NewToken()));
    EXPECT_FALSE(store_->FindSkin(ids[1] + 100));
}

TEST_P(MarketStoreTest, OnlyTheOwnerChangesOrDeletesASkin) {
    struct Case {
        const char* what;
        bool remove;
        const std::string* by;
        bool missing;  // an id no skin has
        OwnerChange expected;
    };
    const Case cases[] = {
        {"owner changes", false, &kAlice, false, OwnerChange::Done},
        {"another changes", false, &kBob, false, OwnerChange::NotOwner},
        {"change of a missing skin", false, &kAlice, true, OwnerChange::NoSuchSkin},
        {"owner deletes", true, &kAlice, false, OwnerChange::Done},
        {"another deletes", true, &kBob, false, OwnerChange::NotOwner},
        {"delete of a missing skin", true, &kAlice, true, OwnerChange::NoSuchSkin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const NewSkin original = skin("Original");
        const std::int64_t id = add(original);
        store_->ApplyReports({{kCarol, {id, 0, 1, 1, 0}}});
        const std::int64_t target = c.missing ? id + 1000 : id;
        const OwnerChange result = c.remove ? store_->DeleteSkin(target, *c.by)
                                            : store_->ChangeSkin({target, *c.by, "Renamed", 3, false});
        EXPECT_EQ(result, c.expected);
        const bool done = result == OwnerChange::Done;
        const auto after = store_->FindSkin(id);
        if (c.remove && done) {
            EXPECT_FALSE(after);
            EXPECT_FALSE(store_->Picture(original.pictureKey));
            EXPECT_EQ(store_->Counters(id).likes, 0);
            continue;
        }
        ASSERT_TRUE(after);
        EXPECT_TRUE(store_->Picture(original.pictureKey));
        EXPECT_EQ(store_->Counters(id).likes, 1);
        EXPECT_EQ(after->name, done ? "Renamed" : "Original");
        EXPECT_EQ(after->categoryId, done ? 3 : 2);
        EXPECT_EQ(after->isPublic, !done);
    }
}

TEST_P(MarketStoreTest, ListsSelectOrderAndPage) {
    // name, category, owner, public, uploaded at, downloads, size
    add(skin("Old Popular", 2, kAlice, true, 100, 500));
    add(skin("New Quiet", 2, kAlice, true, 900, 1));
    add(skin("Mid Popular", 2, kBob, true, 500, 500));
    add(skin("Private One", 2, kBob, false, 950, 999));
    add(skin("Wide HD", 6, kBob, true, 700, 3, 128));
    add(skin("100%_Pure", 3, kAlice, true, 50, 0));
    add(skin("100 Pure", 3, kAlice, true, 60, 0));
    add(skin("ÉCLAIR Knight", 3, kBob, true, 70, 0));

    using K = SkinQuery::Kind;
    struct Case {
        const char* what;
        SkinQuery query;
        std::vector<std::string> expected;
    };
    auto query = [](K kind, std::int64_t category, std::string owner, std::string search, int size,
                    SkinOrder order, int offset, int limit) {
        SkinQuery q;
        q.kind = kind;
        q.categoryId = category;
        q.ownerHash = std::move(owner);
        q.foldedSearch = MarketText::Fold(search);
        q.size = size;
        q.order = order;
        q.offset = offset;
        q.limit = limit;
        return q;
    };
    const SkinOrder V = SkinOrder::Views, T = SkinOrder::Time;
    const Case cases[] = {
        {"views: downloads, then newest; private left out",
         query(K::Category, 2, "", "", 0, V, 0, 20),
         {"Mid Popular", "Old Popular", "New Quiet"}},
        {"time: newest first",
         query(K::Category, 2, "", "", 0, T, 0, 20),
         {"New Quiet", "Mid Popular", "Old Popular"}},
        {"a page", query(K::Category, 2, "", "", 0, V, 1, 1), {"Old Popular"}},
        {"past the end", query(K::Category, 2, "", "", 0, V, 3, 20), {}},
        {"size filter", query(K::Category, 6, "", "", 128, V, 0, 20), {"Wide HD"}},
        {"size filter excludes", query(K::Category, 6, "", "", 64, V, 0, 20), {}},
        {"owner: public and private of every category",
         query(K::Owner, 0, kBob, "", 0, T, 0, 20),
         {"Private One", "Wide HD", "Mid Popular", "ÉCLAIR Knight"}},
        {"owner with size", query(K::Owner, 0, kBob, "", 128, T, 0, 20), {"Wide HD"}},
        {"search ignores case",
         query(K::Search, 0, "", "POPULAR", 0, V, 0, 20),
         {"Mid Popular", "Old Popular"}},
        {"search is plain text: % is a percent sign",
         query(K::Search, 0, "", "100%", 0, T, 0, 20),
         {"100%_Pure"}},
        {"search is plain text: _ is an underscore",
         query(K::Search, 0, "", "%_p", 0, T, 0, 20),
         {"100%_Pure"}},
        {"search folds accented capitals", query(K::Search, 0, "", "éclair", 0, V, 0, 20), {"ÉCLAIR Knight"}},
        {"search leaves private skins out", query(K::Search, 0, "", "private", 0, V, 0, 20), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(names(c.query), c.expected);
    }
}

TEST_P(MarketStoreTest, ReactionsAreOneStatePerIdentityAndDownloadsAddUp) {
    struct Step {
        const std::string* who;
        ReactionReport report;  // skinId 0 = the case's skin, -1 = a missing skin
    };
    struct Case {
        const char* what;
        bool isPublic;
        std::vector<Step> steps;
        SkinCounters expected;  // downloads, likes, dislikes, favourites
    };
    auto r = [](int downloads, int favourite, int like, int dislike) {
        return ReactionReport{0, downloads, favourite, like, dislike};
    };
    const Case cases[] = {
        {"a like counts once however often it is sent",
         true,
         {{&kBob, r(0, -1, 1, -1)}, {&kBob, r(0, -1, 1, -1)}, {&kBob, r(0, -1, 1, -1)}},
         {0, 1, 0, 0}},
        {"a like cleared again", true, {{&kBob, r(0, -1, 1, -1)}, {&kBob, r(0, -1, 0, -1)}}, {0, 0, 0, 0}},
        {"-1 leaves every state alone",
         true,
         {{&kBob, r(0, 1, 1, 1)}, {&kBob, r(0, -1, -1, -1)}},
         {0, 1, 1, 1}},
        {"identities count each", true, {{&kBob, r(0, 1, 1, -1)}, {&kCarol, r(0, -1, 1, 1)}}, {0, 2, 1, 1}},
        {"downloads add up", true, {{&kBob, r(3, -1, -1, -1)}, {&kBob, r(100, -1, -1, -1)}}, {103, 0, 0, 0}},
        {"a private skin of another identity takes no reports",
         false,
         {{&kBob, r(5, 1, 1, 1)}},
         {0, 0, 0, 0}},
        {"the owner's own private skin takes them", false, {{&kAlice, r(5, 1, 1, 1)}}, {5, 1, 1, 1}},
        {"a report for a missing skin is skipped",
         true,
         {{&kBob, {-1, 9, 1, 1, 1}}, {&kBob, r(1, -1, 1, -1)}},
         {1, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::int64_t id = add(skin("Reacted", 2, kAlice, c.isPublic));
        std::vector<IdentityReport> reports;
        for (const Step& step : c.steps) {
            ReactionReport report = step.report;
            report.skinId = report.skinId == -1 ? id + 1000 : id;
            // Half of them one report to a call, the rest all in one call.
            if (c.steps.size() % 2 == 0)
                store_->ApplyReports({{*step.who, report}});
            else
                reports.push_back({*step.who, report});
        }
        if (!reports.empty()) store_->ApplyReports(reports);
        const SkinCounters counters = store_->Counters(id);
        EXPECT_EQ(counters.downloads, c.expected.downloads);
        EXPECT_EQ(counters.likes, c.expected.likes);
        EXPECT_EQ(counters.dislikes, c.expected.dislikes);
        EXPECT_EQ(counters.favourites, c.expected.favourites);
    }
}

TEST_P(MarketStoreTest, UploadsAndFeedbackAreCountedWithinTheirWindow) {
    store_->AddSkins({skin("One", 2, kAlice, true, 100), skin("Two", 2, kAlice, true, 200),
                      skin("Three", 2, kBob, true, 300)});
    struct Case {
        const std::string* who;
        std::int64_t since;
        int expected;
    };
    for (const Case& c : {Case{&kAlice, 0, 2}, Case{&kAlice, 100, 1}, Case{&kAlice, 200, 0},
                          Case{&kBob, 0, 1}, Case{&kCarol, 0, 0}})
        EXPECT_EQ(store_->UploadsSince(*c.who, c.since), c.expected) << *c.who << " since " << c.since;

    store_->AddFeedback({"A@example.org", "a@example.org", "Hello", "Text", 10});
    store_->AddFeedback({"a@example.org", "a@example.org", "Again", "Text\nwith lines", 20});
    EXPECT_EQ(store_->FeedbackSince("a@example.org", 0), 2);
    EXPECT_EQ(store_->FeedbackSince("a@example.org", 10), 1);
    EXPECT_EQ(store_->FeedbackSince("b@example.org", 0), 0);
}

INSTANTIATE_TEST_SUITE_P(Stores, MarketStoreTest, ::testing::Values("sqlite", "postgresql"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
