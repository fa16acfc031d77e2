// Uploads, the stored pictures and their cache headers, the limits per hour, feedback and the lists,
// over HTTP as a client sends them.
#include <SQLiteCpp/Database.h>

#include "MarketHttpFixture.h"
#include "MarketTestPngs.h"
#include "platform/texture/PngCodec.h"
#include "service/MarketSecrets.h"

namespace {

using Picture = MarketTestClient::Picture;

// Exercises uploads, picture delivery, feedback and skin lists through HTTP calls to a service
// that the fixture runs. Most tests walk a table of cases and compare the code inside the JSON
// answer, since a refused upload still arrives with HTTP status 200. Each test makes the
// identities it needs first, because uploads are tied to them and limited per identity. The list
// test fills the store directly instead, and the feedback test stops the service and reads its
// database file to see what was kept.
class MarketUploadTest : public MarketHttpFixture {};

// The span points into the string and copies nothing, so the string must outlive its use. The
// callers pass response bodies and sent pictures that stay in local variables.
std::span<const std::uint8_t> bytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The first three cases are accepted and the other sixteen refused, most differing from a good
// upload in one field or in the picture. After each case the identity's own list must hold exactly
// the accepted ones, so it grows to 3 and then stays there. With 19 attempts the test remains
// below the limit of 30 uploads an hour.
TEST_F(MarketUploadTest, UploadChecksEachFieldAndThePicture) {
    const std::string ident = client().NewIdentity();
    struct Case {
        const char* what;
        std::string category, name, isPublic, sex;
        std::optional<Picture> picture;
        std::string code, message;  // the message holds this text
    };
    const std::string skin64 = MarketTestPngs::Skin(64), skin128 = MarketTestPngs::Skin(128);
    // Exactly the longest accepted name. The case with one more "n" has 65 characters and must be
    // refused.
    const std::string longest(64, 'n');
    const Case cases[] = {
        {"a good 64-pixel skin", "2", "Good", "1", "1", Picture{skin64}, "200", "success"},
        {"a good 128-pixel slim skin, private", "6", "Good HD", "0", "2",
         Picture{MarketTestPngs::Skin(128, false)}, "200", "success"},
        {"a name of 64 characters", "2", longest, "1", "1", Picture{skin64}, "200", "success"},
        {"a truncated PNG", "2", "Bad", "1", "1", Picture{MarketTestPngs::Truncated()}, "400",
         "cannot be read"},
        {"64 x 32 pixels", "2", "Bad", "1", "1", Picture{MarketTestPngs::Plain(64, 32)}, "400", "64 x 32"},
        {"256 x 256 pixels", "2", "Bad", "1", "1", Picture{MarketTestPngs::Plain(256, 256)}, "400",
         "256 x 256"},
        {"a text file", "2", "Bad", "1", "1",
         Picture{MarketTestPngs::TextFile(), "skinName.png", "image/png"}, "400", "not a PNG"},
        {"larger than 64 KiB", "6", "Bad", "1", "1", Picture{MarketTestPngs::Oversized()}, "400", "64 KiB"},
        {"no picture", "2", "Bad", "1", "1", std::nullopt, "400", "missing"},
        {"a 128-pixel skin for a 64-pixel category", "2", "Bad", "1", "1", Picture{skin128}, "400",
         "64 x 64"},
        {"a 64-pixel skin for a 128-pixel category", "6", "Bad", "1", "1", Picture{skin64}, "400",
         "128 x 128"},
        {"no name", "2", "", "1", "1", Picture{skin64}, "400", "name"},
        {"a name of blanks", "2", "   ", "1", "1", Picture{skin64}, "400", "name"},
        {"a name of 65 characters", "2", longest + "n", "1", "1", Picture{skin64}, "400", "64 characters"},
        {"a control character in the name", "2", "Bad\x01Name", "1", "1", Picture{skin64}, "400", "control"},
        {"is_public 2", "2", "Bad", "2", "1", Picture{skin64}, "400", "is_public"},
        {"sex 3", "2", "Bad", "1", "3", Picture{skin64}, "400", "sex"},
        {"into Mine", "1", "Bad", "1", "1", Picture{skin64}, "400", "Mine"},
        {"an unknown category", "99", "Bad", "1", "1", Picture{skin64}, "400", "category"},
    };
    int stored = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto answer = client().Post("uploadfilenew",
                                          {{"ident", ident},
                                           {"gender", c.category},
                                           {"name", c.name},
                                           {"description", "Description"},
                                           {"is_public", c.isPublic},
                                           {"sex", c.sex}},
                                          c.picture);
        // The HTTP status is 200 for refusals too; the verdict, such as 400, is in the answer's
        // error code, checked next.
        EXPECT_EQ(answer.status, 200);
        EXPECT_EQ(answer.code(), c.code) << answer.body;
        std::string message = answer.message();
        // Both texts are lowered before the search, so a case like "64 KiB" or "Mine" checks the
        // wording and not its capitals.
        std::transform(message.begin(), message.end(), message.begin(), ::tolower);
        std::string expected = c.message;
        std::transform(expected.begin(), expected.end(), expected.begin(), ::tolower);
        EXPECT_NE(message.find(expected), std::string::npos) << answer.message();
        // The comparison adds 1 for an accepted case and 0 for a refused one.
        stored += c.code == "200";
        // Category 1 lists the identity's own skins. The private skin of the second case counts
        // here as well, so the expected size is 2 after it.
        EXPECT_EQ(MarketTestClient::Ids(list(ident, "1")).size(), static_cast<std::size_t>(stored))
            << "a refused upload was stored";
    }
}

// "-1" is enough to read lists elsewhere in these tests, but an upload needs an identity the
// service has given out. An empty and an invented one get the same 403.
TEST_F(MarketUploadTest, UploadWithoutAKnownIdentityIsRefused) {
    for (const std::string ident : {"-1", "", "made-up"}) {
        const auto answer = client().Upload(ident, "Nobody's");
        EXPECT_EQ(answer.code(), "403") << ident;
    }
}

// Follows one picture from upload to deletion: its address, its headers and pixels, the
// conditional request, and its disappearance.
TEST_F(MarketUploadTest, PictureIsReencodedUnderAnUnguessableKeyWithImmutableCaching) {
    const std::string ident = client().NewIdentity();
    // The added text chunk is the marker: it would still be in the served bytes if the service
    // passed the upload through unchanged.
    const std::string sent = MarketTestPngs::WithTextChunk("secret notes");
    const auto answer = client().Upload(ident, "Chunky", true, "2", sent);
    ASSERT_EQ(answer.code(), "200") << answer.body;
    const std::string id = answer.json["data"].value("id", "");
    const std::string url = answer.json["data"].value("image_url", "");
    const std::string prefix = "http://127.0.0.1:" + std::to_string(port_) + "/skins/";
    ASSERT_EQ(url.rfind(prefix, 0), 0u) << url;
    const std::string path = url.substr(url.find("/skins/"));
    // Cuts the key out of "/skins/KEY.png": the prefix has 7 characters and ".png" has 4, so the
    // key is 11 shorter than the path.
    const std::string key = path.substr(7, path.size() - 11);
    EXPECT_GE(key.size(), 22u);
    EXPECT_NE(key, id);

    const auto got = client().Get(path);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->status, 200);
    EXPECT_EQ(got->get_header_value("Content-Type"), "image/png");
    // The max-age is 365 days of 86400 seconds, 31536000. With "immutable" a client need not ask
    // again in that time, so the picture behind a key must not change.
    EXPECT_EQ(got->get_header_value("Cache-Control"), "public, max-age=31536000, immutable");
    const std::string etag = got->get_header_value("ETag");
    // The tag is computed over the bytes served. These differ from the bytes sent, because the
    // text chunk is gone.
    EXPECT_EQ(etag, MarketSecrets::EntityTag(bytesOf(got->body)));
    EXPECT_EQ(got->body.find("tEXt"), std::string::npos) << "a foreign chunk was kept";
    EXPECT_EQ(got->body.find("secret notes"), std::string::npos);
    // The files cannot be compared byte for byte after the re-encoding, so both are decoded and
    // their pixels compared.
    const auto storedPicture = PngCodec::Decode(bytesOf(got->body));
    const auto sentPicture = PngCodec::Decode(bytesOf(sent));
    ASSERT_TRUE(storedPicture.ok() && sentPicture.ok());
    EXPECT_EQ(storedPicture.texture->format(), TextureFormat::RGBA32);
    EXPECT_EQ(storedPicture.texture->GetPixels32(), sentPicture.texture->GetPixels32());

    // Sending the tag back must give 304 without a body, which spares the client a second
    // download.
    const auto again = client().Get(path, {{"If-None-Match", etag}});
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status, 304);
    EXPECT_TRUE(again->body.empty());
    // Counting ids finds no picture.
    for (const std::string& guess : {id, std::string("1"), std::string("2")}) {
        const auto byId = client().Get("/skins/" + guess + ".png");
        ASSERT_TRUE(byId);
        EXPECT_EQ(byId->status, 404) << guess;
    }
    // The list and the detail point at the same address.
    EXPECT_EQ(list(ident, "2").json["list"][0].value("image_url", ""), url);
    // The same address in upload, list and detail answers matters for caching: a second address
    // for the picture would be fetched and kept separately.
    EXPECT_EQ(client().Detail(ident, id).json["data"].value("image_url", ""), url);

    // Deleting the skin must also end its picture. The address that has just answered 200 now
    // gives 404, with a JSON body instead of an image.
    ASSERT_EQ(client().Post("deleteskinnew", {{"id", id}, {"ident", ident}}).code(), "200");
    const auto gone = client().Get(path);
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->status, 404);
    EXPECT_EQ(nlohmann::json::parse(gone->body).value("error_code", ""), "404");
}

// The limit belongs to the identity and not to the connection or machine: after the refusal, a
// second identity still uploads from the same client.
TEST_F(MarketUploadTest, AtMostThirtyUploadsAnHourPerIdentity) {
    const std::string ident = client().NewIdentity(), other = client().NewIdentity();
    // Uses up the allowance exactly. The assertion ends the test at the first failure, since a
    // missing upload would make the next check meaningless.
    for (int i = 0; i < 30; ++i)
        ASSERT_EQ(client().Upload(ident, "Skin " + std::to_string(i)).code(), "200") << i;
    const auto refused = client().Upload(ident, "One too many");
    EXPECT_EQ(refused.code(), "429");
    EXPECT_FALSE(refused.message().empty());
    EXPECT_EQ(client().Upload(other, "Someone else").code(), "200");
}

// Checks the field limits first, then uses up the allowance of one email address, and finally
// counts the stored rows. The accepted cases of the table count towards the later numbers, so
// adding one changes them.
TEST_F(MarketUploadTest, FeedbackIsCheckedStoredAndLimited) {
    struct Case {
        const char* what;
        std::string email, title, content, code;
    };
    // "@example.org" has 12 characters, so 243 letters before it make 255, which is refused, and
    // 242 make 254, which is accepted. The longest accepted content is 4999 letters and a line
    // break, 5000 in total.
    const Case cases[] = {
        {"no email", "", "Title", "Text", "400"},
        {"an email of blanks", "  ", "Title", "Text", "400"},
        {"no title", "a@example.org", "", "Text", "400"},
        {"no content", "a@example.org", "Title", "", "400"},
        {"an email of 255 characters", std::string(243, 'a') + "@example.org", "Title", "Text", "400"},
        {"a title of 201 characters", "a@example.org", std::string(201, 't'), "Text", "400"},
        {"content of 5001 characters", "a@example.org", "Title", std::string(5001, 'c'), "400"},
        {"longest fields", std::string(242, 'a') + "@example.org", std::string(200, 't'),
         std::string(4999, 'c') + "\n", "200"},
        {"lines in the content", "b@example.org", "Title", "line one\nline two", "200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto answer =
            call("feedbacknew", {{"email", c.email}, {"name", c.title}, {"content", c.content}});
        EXPECT_EQ(answer.code(), c.code) << answer.body;
    }
    for (int i = 1; i < 10; ++i)
        ASSERT_EQ(call("feedbacknew", {{"email", "B@Example.org"}, {"name", "t"}, {"content", "c"}}).code(),
                  "200");
    EXPECT_EQ(call("feedbacknew", {{"email", "b@example.org"}, {"name", "t"}, {"content", "c"}}).code(),
              "429");
    // Another address still has its own allowance.
    EXPECT_EQ(call("feedbacknew", {{"email", "c@example.org"}, {"name", "t"}, {"content", "c"}}).code(),
              "200");
    // The service is stopped before the test opens its database file.
    Stop();
    SQLite::Database db(dbPath_.string(), SQLite::OPEN_READONLY);
    EXPECT_EQ(db.execAndGet("SELECT count(*) FROM feedback").getInt(), 12);
    EXPECT_EQ(db.execAndGet("SELECT content FROM feedback WHERE email = 'b@example.org'").getString(),
              "line one\nline two");
}

// Puts 45 skins with chosen times and download counts into one category, then checks pages, both
// orders, the size filter, bad fields and the search. Writing to the store directly avoids the
// hourly upload limit and makes the order predictable.
TEST_F(MarketUploadTest, ListsPageOrderFilterAndSearch) {
    std::vector<NewSkin> skins;
    for (int i = 0; i < 45; ++i) {
        NewSkin s;
        s.ownerHash = MarketSecrets::Hash("seeder");
        s.categoryId = 3;
        // The two special names test that search takes "%" and "_" literally. As a wildcard, "%"
        // in "50%" would match "50 Off" too.
        s.name = i == 7 ? "50%_Off" : i == 8 ? "50 Off" : "Skin " + std::to_string(i);
        s.isPublic = true;
        s.size = 64;
        // The time grows with i, so i = 44 is the newest skin and i = 0 the oldest.
        s.uploadedAt = 1000 + i;
        // Gives the download counts 0 to 4 to nine skins each, so the order by views has ties that
        // the time must settle.
        s.downloads = i % 5;
        s.pictureKey = MarketSecrets::NewToken();
        s.png = {1, 2, 3};
        s.etag = MarketSecrets::EntityTag(s.png);
        skins.push_back(s);
    }
    // The ids come back in the order of the skins, so ids[i] belongs to the skin made with i.
    const auto ids = store_->AddSkins(skins);
    struct Case {
        const char* what;
        int page;
        std::string size, order;
        std::size_t count;
        std::string first;  // the id of the first item, when there is one
    };
    // 45 skins at 20 a page give 20, 20 and 5. Newest first, the third page holds i = 4 down to 0
    // and so begins with ids[4]. A page past the end is no error: the answer is 200 with an empty
    // list.
    const Case cases[] = {
        {"newest first", 1, "all", "time", 20, std::to_string(ids[44])},
        {"most downloads, then newest", 1, "all", "view", 20, std::to_string(ids[44])},
        {"the last page", 3, "all", "time", 5, std::to_string(ids[4])},
        {"past the last page", 4, "all", "time", 0, ""},
        {"the highest page number", 10000, "all", "time", 0, ""},
        {"beyond it", 10001, "all", "time", 0, ""},
        {"another size", 1, "128", "time", 0, ""},
        {"the same size", 1, "64", "time", 20, std::to_string(ids[44])},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto answer = list("-1", "3", c.page, c.size, c.order);
        ASSERT_EQ(answer.code(), "200") << answer.body;
        const auto got = MarketTestClient::Ids(answer);
        EXPECT_EQ(got.size(), c.count);
        // The check for an empty result keeps front() from being called on an empty vector when
        // the count was already wrong.
        if (!c.first.empty() && !got.empty()) {
            EXPECT_EQ(got.front(), c.first);
        }
    }
    // Views: downloads 4 first (i = 44, 39, ...), newest among equals.
    const auto byViews = MarketTestClient::Ids(list("-1", "3", 1, "all", "view"));
    ASSERT_GE(byViews.size(), 2u);
    EXPECT_EQ(byViews[1], std::to_string(ids[39]));

    struct Bad {
        const char* what;
        MarketTestClient::Fields fields;
        std::string code;
    };
    // Each entry spoils one field of an otherwise good request. Malformed values give 400, while a
    // well-formed but unknown category gives 404.
    const Bad bad[] = {
        {"page 0", {{"id", "3"}, {"page", "0"}, {"ident", "-1"}, {"size", "all"}, {"order", "time"}}, "400"},
        {"page x", {{"id", "3"}, {"page", "x"}, {"ident", "-1"}, {"size", "all"}, {"order", "time"}}, "400"},
        {"size 32", {{"id", "3"}, {"page", "1"}, {"ident", "-1"}, {"size", "32"}, {"order", "time"}}, "400"},
        {"order random",
         {{"id", "3"}, {"page", "1"}, {"ident", "-1"}, {"size", "all"}, {"order", "rnd"}},
         "400"},
        {"unknown category",
         {{"id", "77"}, {"page", "1"}, {"ident", "-1"}, {"size", "all"}, {"order", "time"}},
         "404"},
    };
    for (const Bad& b : bad) EXPECT_EQ(call("getskinlistnew", b.fields).code(), b.code) << b.what;

    struct Search {
        std::string text;
        int page;
        std::size_t count;
    };
    // 43 names contain "Skin", so page 3 of that search holds 43 - 40 = 3, whatever the capitals.
    // An empty text finds nothing instead of listing everything.
    for (const Search& s :
         {Search{"skin", 1, 20}, Search{"SKIN", 3, 3}, Search{"50%", 1, 1}, Search{"%_", 1, 1},
          Search{"_", 1, 1}, Search{"", 1, 0}, Search{"nothing like it", 1, 0}}) {
        const auto answer = searchFor("-1", s.text, s.page);
        EXPECT_EQ(answer.code(), "200");
        EXPECT_EQ(MarketTestClient::Ids(answer).size(), s.count) << "search " << s.text << " page " << s.page;
    }
    EXPECT_EQ(searchFor("-1", "50%").json["list"][0].value("name", ""), "50%_Off");
}

}  // namespace
