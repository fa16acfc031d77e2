// The server rules of the protocol, each as a table of cases, over HTTP as a client sends them.
#include <SQLiteCpp/Database.h>

#include <fstream>
#include <iterator>

#include "MarketHttpFixture.h"
#include "service/MarketSecrets.h"

namespace {

using Fields = MarketTestClient::Fields;

// The inherited SetUp runs for each test, so identities, skins and counts do not carry over from
// one test to the next.
class MarketRulesTest : public MarketHttpFixture {};

// A refusal travels in the body: the HTTP status stays 200 and the JSON code says 403. That is why
// both are checked.
TEST_F(MarketRulesTest, SignAndPackageHeadersAreRequired) {
    struct Case {
        const char* what;
        httplib::Headers headers;
        std::string expected;
    };
    // The fixture starts the server with the same constant, so this is the sign it expects.
    const std::string sign(MarketLimits::kDefaultSign);
    const Case cases[] = {
        {"both right", {{"hash", sign}, {"package-name", "com.test.test"}}, "200"},
        {"another sign", {{"hash", "123"}, {"package-name", "com.test.test"}}, "403"},
        {"no sign", {{"package-name", "com.test.test"}}, "403"},
        {"no package name", {{"hash", sign}}, "403"},
        {"an empty package name", {{"hash", sign}, {"package-name", ""}}, "403"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The request carries the fields of all three endpoints at once, so a missing field cannot
        // be the reason for an answer other than 200.
        for (const char* endpoint : {"getskininfonew", "getskinlistnew", "feedbacknew"}) {
            const auto answer = client().Post(endpoint,
                                              {{"ident", "-1"},
                                               {"id", "2"},
                                               {"page", "1"},
                                               {"size", "all"},
                                               {"order", "view"},
                                               {"email", "a@b.c"},
                                               {"name", "t"},
                                               {"content", "c"}},
                                              std::nullopt, c.headers);
            EXPECT_EQ(answer.status, 200);
            EXPECT_EQ(answer.code(), c.expected) << endpoint << ": " << answer.body;
            EXPECT_FALSE(answer.message().empty());
        }
    }
}

TEST_F(MarketRulesTest, IdentityIsIssuedOnceAndStoredOnlyAsAHash) {
    const std::string known = client().NewIdentity();
    ASSERT_EQ(known.size(), 22u);
    // These are the characters of URL-safe Base64, without padding, so an identity can travel in a
    // form or a link without escaping.
    EXPECT_EQ(known.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
              std::string::npos);
    struct Case {
        const char* what;
        std::string sent;
        bool same;  // the answer gives the sent identity back
    };
    const Case cases[] = {
        {"none yet", "-1", false},
        {"empty", "", false},
        {"one the market never issued", "made-up-identity", false},
        {"a known one", known, true},
    };
    // Begins with the known identity and gains one for each row that gets a new one. The three
    // rows marked false add three, so the table must hold 1 + 3 = 4 rows at the end, and the row
    // with the known identity must add none.
    std::vector<std::string> issued{known};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto answer = call("getskininfonew", {{"ident", c.sent}});
        ASSERT_EQ(answer.code(), "200");
        const std::string ident = answer.json.value("ident", "");
        if (c.same) {
            EXPECT_EQ(ident, c.sent);
            continue;
        }
        EXPECT_NE(ident, c.sent);
        EXPECT_EQ(ident.size(), 22u);
        // The new identity is looked up before it is added, so it is compared with all those
        // issued earlier in the test.
        EXPECT_EQ(std::count(issued.begin(), issued.end(), ident), 0) << "an identity was issued twice";
        issued.push_back(ident);
    }
    // The server and the store are closed before the file is opened here, so nothing writes to it
    // during the checks. TearDown calls Stop again, which then does nothing.
    Stop();
    SQLite::Database db(dbPath_.string(), SQLite::OPEN_READONLY);
    EXPECT_EQ(db.execAndGet("SELECT count(*) FROM identities").getInt(), static_cast<int>(issued.size()));
    // The whole file is read as bytes, so the search for a clear identity covers every table in it
    // and not just the identities table.
    std::ifstream file(dbPath_, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    for (const std::string& ident : issued) {
        SQLite::Statement q(db, "SELECT count(*) FROM identities WHERE ident_hash = ?");
        // The lookup works only if Hash gives the same result for the same identity each time, so
        // a random salt per row would break it. The server needs the same property to recognise a
        // returning identity.
        q.bind(1, MarketSecrets::Hash(ident));
        q.executeStep();
        EXPECT_EQ(q.getColumn(0).getInt(), 1);
        EXPECT_EQ(bytes.find(ident), std::string::npos) << "an identity is stored in clear";
    }
}

TEST_F(MarketRulesTest, CategoriesBeginWithMineAndHaveBothSizes) {
    const auto answer = call("getskininfonew", {{"ident", "-1"}});
    const auto& genders = answer.json["genderList"];
    // Three is the least that can pass: Mine, one category for 64*64 and one for 128*128.
    ASSERT_GE(genders.size(), 3u);
    EXPECT_EQ(genders[0].value("name", ""), "Mine");
    int small = 0, large = 0;
    // Starts at 1 because the entry at 0 is Mine, which is checked by its name alone and is not
    // held to a size.
    for (std::size_t i = 1; i < genders.size(); ++i) {
        const std::string size = genders[i].value("size", "");
        EXPECT_TRUE(size == "64*64" || size == "128*128") << size;
        // The comparison adds 1 when it is true, so the two sums count the categories of each
        // size.
        small += size == "64*64";
        large += size == "128*128";
        EXPECT_FALSE(genders[i].value("id", "").empty());
    }
    EXPECT_GE(small, 1);
    EXPECT_GE(large, 1);
    for (const char* key : {"aboutList", "policyList"}) EXPECT_TRUE(answer.json[key].is_object()) << key;
}

TEST_F(MarketRulesTest, OnlyTheUploaderUpdatesOrDeletes) {
    const std::string owner = client().NewIdentity(), other = client().NewIdentity();
    struct Case {
        const char* what;
        const char* endpoint;
        std::string who;
        bool missing;  // a skin id that does not exist
        std::string expected;
    };
    // The identity is judged as well as the skin: a known owner who names a missing skin gets 404,
    // while a stranger who names an existing one gets 403.
    const Case cases[] = {
        {"another identity updates", "updateskinnew", other, false, "403"},
        {"no identity updates", "updateskinnew", "-1", false, "403"},
        {"a made-up identity updates", "updateskinnew", "made-up", false, "403"},
        {"the owner updates a missing skin", "updateskinnew", owner, true, "404"},
        {"the owner updates", "updateskinnew", owner, false, "200"},
        {"another identity deletes", "deleteskinnew", other, false, "403"},
        {"no identity deletes", "deleteskinnew", "-1", false, "403"},
        {"the owner deletes a missing skin", "deleteskinnew", owner, true, "404"},
        {"the owner deletes", "deleteskinnew", owner, false, "200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a skin of its own, so an earlier rename or delete cannot affect it.
        const std::string id = upload(owner, "Original");
        // In the missing cases the request names 999999, but the checks below still read the
        // uploaded skin. They show that the failed request did not touch the owner's other skin.
        const std::string target = c.missing ? "999999" : id;
        const auto answer = call(
            c.endpoint,
            {{"id", target}, {"name", "Renamed"}, {"gender", "3"}, {"is_public", "0"}, {"ident", c.who}});
        EXPECT_EQ(answer.code(), c.expected) << answer.body;
        // Read as the owner, because a successful update also makes the skin private and anybody
        // else would get 404.
        const auto detail = client().Detail(owner, id);
        const bool changed = c.expected == "200";
        // After a delete there are no fields left to compare, so the 404 completes the case.
        if (changed && std::string(c.endpoint) == "deleteskinnew") {
            EXPECT_EQ(detail.code(), "404");
            continue;
        }
        ASSERT_EQ(detail.code(), "200") << detail.body;
        // A refused request must leave Original, gender 2 and Adventure as they were. An accepted
        // one must show Renamed, gender 3 and Everyday, so the category name has to follow the new
        // id.
        EXPECT_EQ(detail.json["data"].value("name", ""), changed ? "Renamed" : "Original");
        EXPECT_EQ(detail.json["data"].value("gender", ""), changed ? "3" : "2");
        EXPECT_EQ(detail.json["data"].value("gender_name", ""), changed ? "Everyday" : "Adventure");
        EXPECT_EQ(detail.json["data"].value("is_public", ""), changed ? "0" : "1");
    }
}

TEST_F(MarketRulesTest, PrivateSkinsShowOnlyToTheirOwner) {
    const std::string owner = client().NewIdentity(), other = client().NewIdentity();
    const std::string hidden = upload(owner, "Hidden Unicorn", false);
    const std::string shown = upload(owner, "Shown Unicorn", true);
    // Tells whether a list or search answer contains the skin, wherever it stands in the order.
    auto has = [](const MarketTestClient::Answer& answer, const std::string& id) {
        const auto ids = MarketTestClient::Ids(answer);
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    struct Case {
        const char* what;
        std::string who;
        bool isOwner;
    };
    for (const Case& c : {Case{"the owner", owner, true}, Case{"another identity", other, false},
                          Case{"no identity", "-1", false}}) {
        SCOPED_TRACE(c.what);
        // To others a private skin answers 404, the same as one that does not exist, so the code
        // does not tell them that it is there.
        EXPECT_EQ(client().Detail(c.who, hidden).code(), c.isOwner ? "200" : "404");
        EXPECT_EQ(client().Detail(c.who, shown).code(), "200");
        // Category 1 holds the asker's own skins, so for another identity even the public skin is
        // absent from it.
        const auto mine = list(c.who, "1");
        EXPECT_EQ(has(mine, hidden), c.isOwner);
        EXPECT_EQ(has(mine, shown), c.isOwner);
        // The public category and the search leave the private skin out for its owner too, who
        // finds it in category 1. The search text is in lower case while the names have a capital,
        // so matching has to ignore case.
        EXPECT_FALSE(has(list(c.who, "2"), hidden));
        EXPECT_TRUE(has(list(c.who, "2"), shown));
        EXPECT_FALSE(has(searchFor(c.who, "unicorn"), hidden));
        EXPECT_TRUE(has(searchFor(c.who, "unicorn"), shown));
        // The list marks a private skin as such.
        if (c.isOwner) {
            for (const auto& item : mine.json["list"])
                EXPECT_EQ(item.value("is_public", ""), item.value("id", "") == hidden ? "0" : "1");
        }
    }
}

TEST_F(MarketRulesTest, DetailIdentIsTheOwnersOwnAndNobodyElses) {
    const std::string owner = client().NewIdentity(), other = client().NewIdentity();
    const std::string id = upload(owner, "Mine Only");
    struct Case {
        const char* what;
        std::string who;
        std::string expected;
    };
    for (const Case& c : {Case{"the owner", owner, owner}, Case{"another identity", other, ""},
                          Case{"no identity", "-1", ""}}) {
        SCOPED_TRACE(c.what);
        const auto detail = client().Detail(c.who, id);
        ASSERT_EQ(detail.code(), "200");
        // The default "missing" keeps an absent field apart from an empty one: strangers must get
        // the field, with nothing in it.
        EXPECT_EQ(detail.json["data"].value("ident", "missing"), c.expected);
        // Searches the whole body, so the identity may not appear in any other field or in a
        // message either.
        EXPECT_EQ(detail.body.find(owner) != std::string::npos, c.who == owner)
            << "the owner's identity leaked";
    }
}

// One report about one skin. For the three reactions 1 sets the state, 0 clears it and -1 leaves
// it as it is, as the cases below show. Downloads are a number to add.
std::string report(const std::string& id, int downloads, int fav, int like, int dislike) {
    return MarketTestClient::Report(id, downloads, fav, like, dislike);
}

// Builds the text of the array that a detail request carries.
std::string stat(const std::vector<std::string>& reports) {
    return MarketTestClient::Stat(reports);
}

TEST_F(MarketRulesTest, ReactionsCountIdentitiesAndDownloadsAddUp) {
    const std::string owner = client().NewIdentity();
    const std::string a = client().NewIdentity(), b = client().NewIdentity();
    struct Step {
        std::string who;
        int downloads, fav, like, dislike;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::vector<std::string> expected;  // download, fav, like, dislike counts
    };
    // Traced for the downloads: 3 from the first report, then 250 cut down to 100, gives 103. With
    // two identities the favourites are 1 + 1 = 2 and the likes 1 + 1 = 2, while one dislike is
    // counted although the same identity also likes the skin.
    const Case cases[] = {
        {"a like sent three times counts once",
         {{a, 0, -1, 1, -1}, {a, 0, -1, 1, -1}, {a, 0, -1, 1, -1}},
         {"0", "0", "1", "0"}},
        {"a like cleared", {{a, 0, -1, 1, -1}, {a, 0, -1, 0, -1}}, {"0", "0", "0", "0"}},
        {"two identities", {{a, 0, 1, 1, -1}, {b, 0, 1, 1, 1}}, {"0", "2", "2", "1"}},
        {"-1 leaves a state alone", {{a, 0, 1, 1, 1}, {a, 0, -1, -1, -1}}, {"0", "1", "1", "1"}},
        {"downloads add up, at most 100 a report",
         {{a, 3, -1, -1, -1}, {b, 250, -1, -1, -1}},
         {"103", "0", "0", "0"}},
        {"negative downloads count nothing", {{a, -40, -1, -1, -1}}, {"0", "0", "0", "0"}},
        {"reports without an identity count nothing",
         {{"-1", 5, 1, 1, 1}, {"made-up", 5, 1, 1, 1}},
         {"0", "0", "0", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The identities are shared by all cases, but a new skip-free start comes from the fresh
        // skin: reactions belong to a pair of identity and skin.
        const std::string id = upload(owner, "Liked");
        for (const Step& s : c.steps) {
            const auto answer =
                client().Detail(s.who, id, stat({report(id, s.downloads, s.fav, s.like, s.dislike)}));
            // The detail is answered with 200 even when the report counts nothing, as for an
            // identity the market never issued.
            ASSERT_EQ(answer.code(), "200") << answer.body;
        }
        // This request carries no reports, so reading the totals does not change them.
        const auto data = client().Detail(owner, id).json["data"];
        EXPECT_EQ(data.value("download_count", ""), c.expected[0]);
        EXPECT_EQ(data.value("fav_count", ""), c.expected[1]);
        EXPECT_EQ(data.value("like_count", ""), c.expected[2]);
        EXPECT_EQ(data.value("dislike_count", ""), c.expected[3]);
    }
}

TEST_F(MarketRulesTest, ReportsGoWithTheDetailOfAnotherSkinAndUnknownSkinsAreSkipped) {
    const std::string owner = client().NewIdentity(), viewer = client().NewIdentity();
    const std::string first = upload(owner, "First"), second = upload(owner, "Second");
    // The report of the skin seen before travels with the next detail request, as the client sends it.
    const std::string reports =
        stat({report(first, 2, 1, 1, -1), report("424242", 9, 1, 1, 1), report("not-an-id", 1, 1, 1, 1)});
    const auto answer = client().Detail(viewer, second, reports);
    ASSERT_EQ(answer.code(), "200") << answer.body;
    // The skin asked for stays at 0, so a report goes to the skin it names and not to the one in
    // the request.
    EXPECT_EQ(answer.json["data"].value("like_count", ""), "0");
    // The report about the first skin is counted although the other two in the same array name no
    // existing skin, so an unknown id is skipped without dropping its neighbours.
    const auto data = client().Detail(owner, first).json["data"];
    EXPECT_EQ(data.value("download_count", ""), "2");
    EXPECT_EQ(data.value("like_count", ""), "1");
    EXPECT_EQ(data.value("fav_count", ""), "1");
    // A report about an unknown id must not create a skin under it.
    EXPECT_EQ(client().Detail(owner, "424242").code(), "404");
}

TEST_F(MarketRulesTest, AStatThatIsNotAnArrayOfReportsAnswers400AndCountsNothing) {
    const std::string owner = client().NewIdentity(), viewer = client().NewIdentity();
    const std::string id = upload(owner, "Guarded");
    const std::string good = report(id, 5, 1, 1, 1);
    // Several of these texts begin with a valid report and go wrong after it. The server therefore
    // has to check the whole array before it counts anything, or the 5 downloads of the first
    // report would remain. The last two are well-formed but have a reaction of 5 or 2, outside the
    // range.
    const std::vector<std::string> bad{"not json",
                                       "{}",
                                       "{\"stat\":" + stat({good}) + "}",
                                       stat({good, "1"}),
                                       stat({good, "\"text\""}),
                                       nlohmann::json(stat({good})).dump(),  // the array as one JSON text
                                       stat({report(id, 5, 1, 5, 1)}),
                                       stat({report(id, 5, 2, 1, 1)})};
    for (const std::string& field : bad) {
        SCOPED_TRACE(field);
        const auto answer = client().Detail(viewer, id, field);
        EXPECT_EQ(answer.code(), "400") << answer.body;
        EXPECT_FALSE(answer.message().empty());
    }
    // Read once after all the bad texts, so a count left behind by any one of them shows here.
    const auto data = client().Detail(owner, id).json["data"];
    for (const char* key : {"download_count", "fav_count", "like_count", "dislike_count"})
        EXPECT_EQ(data.value(key, ""), "0") << key;
}

TEST_F(MarketRulesTest, DetailOfAMissingSkinCountsNoReport) {
    const std::string owner = client().NewIdentity(), viewer = client().NewIdentity();
    const std::string id = upload(owner, "Counted");
    // The skin asked for is missing but the reported one exists. If the 4 downloads were counted
    // here, sending them again would bring the total to 8.
    EXPECT_EQ(client().Detail(viewer, "999999", stat({report(id, 4, 1, 1, 1)})).code(), "404");
    // The client keeps its reports after a failed answer and sends them again: nothing was counted.
    EXPECT_EQ(client().Detail(owner, id).json["data"].value("download_count", ""), "0");
}

TEST_F(MarketRulesTest, DetailAnswerHasEveryFieldAsText) {
    const std::string owner = client().NewIdentity();
    const std::string id = upload(owner, "Fielded");
    const auto detail = client().Detail(owner, id);
    ASSERT_EQ(detail.code(), "200");
    const auto& data = detail.json["data"];
    for (const char* key : {"id", "name", "image_url", "description", "download_count", "image_is_s3",
                            "last_upload_time", "gender", "size", "gender_name", "is_public", "ident", "sex",
                            "views_count", "fav_count", "like_count", "dislike_count"}) {
        // Stops the test at a missing key, because the next line reads it from a constant JSON
        // object, where reading an absent key is not allowed.
        ASSERT_TRUE(data.contains(key)) << key;
        EXPECT_TRUE(data[key].is_string()) << key;
    }
    EXPECT_EQ(data.value("id", ""), id);
    EXPECT_EQ(data.value("size", ""), "64*64");
    EXPECT_EQ(data.value("sex", ""), "1");
    // A missing field falls back to 0 and fails the comparison below, and a text that does not
    // begin with a number makes stoll throw, which fails the test as well.
    const long long uploaded = std::stoll(data.value("last_upload_time", "0"));
    EXPECT_GT(uploaded, 1600000000);
}

}  // namespace
