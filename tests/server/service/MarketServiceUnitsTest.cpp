// The service's small parts: options, text rules, the stat field, the sample skins, and the defaults
// it shares with the client.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "common/Config.h"
#include "platform/texture/PngCodec.h"
#include "service/MarketCategories.h"
#include "service/MarketLimits.h"
#include "service/MarketOptions.h"
#include "service/MarketSecrets.h"
#include "service/MarketText.h"
#include "service/PostgresMarketStore.h"
#include "service/ReactionStat.h"
#include "service/SampleSkinPainter.h"
#include "service/SampleSkins.h"

namespace {

MarketOptions::Environment environment(std::map<std::string, std::string> values) {
    return [values](const char* name) -> std::optional<std::string> {
        const auto it = values.find(name);
        if (it == values.end()) return std::nullopt;
        return it->second;
    };
}

TEST(MarketDefaults, AreTheClientsDefaults) {
    EXPECT_EQ(std::string(MarketLimits::kDefaultSign), std::to_string(Config::DEFAULT_SIGN));
    EXPECT_EQ("http://" + std::string(MarketLimits::kDefaultListen), Config::DEFAULT_HOST_ORIGIN);
    EXPECT_EQ(std::string(MarketLimits::kApiPath), Config::HOST_PATH);
    const auto parsed = MarketOptions::Parse({}, environment({}));
    EXPECT_EQ(parsed.options.listenHost + ":" + std::to_string(parsed.options.listenPort),
              MarketLimits::kDefaultListen);
    EXPECT_EQ(parsed.options.sign, MarketLimits::kDefaultSign);
}

TEST(MarketOptionsTest, CommandLineAndConfigFile) {
    const std::string file = ::testing::TempDir() + "/market-options.conf";
    std::ofstream(file) << "# the market\nlisten = 0.0.0.0:9000\nsign = 42\nthreads = 3\nseed = true\n";
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::string error;  // a part of the error, empty for none
        std::function<void(const MarketOptions&)> check;
    };
    const Case cases[] = {
        {"defaults",
         {},
         "",
         [](const MarketOptions& o) {
             EXPECT_EQ(o.db, "sqlite:/data/quillmar-market/market.db");
             EXPECT_FALSE(o.seed);
             EXPECT_EQ(o.PictureBase(), "http://127.0.0.1:8765/");
             EXPECT_EQ(o.DbConnections(), 64u);
         }},
        {"every option",
         {"--listen", "[::1]:0", "--db", "postgresql://u@/m?host=/s", "--sign", "-7", "--public-url",
          "https://cdn.example.org/market", "--threads", "5", "--db-connections", "6", "--seed",
          "--read-timeout", "3"},
         "",
         [](const MarketOptions& o) {
             EXPECT_EQ(o.listenHost, "::1");
             EXPECT_EQ(o.listenPort, 0);
             EXPECT_EQ(o.db, "postgresql://u@/m?host=/s");
             EXPECT_EQ(o.sign, "-7");
             EXPECT_EQ(o.PictureBase(), "https://cdn.example.org/market/");
             EXPECT_EQ(o.threads, 5);
             EXPECT_EQ(o.DbConnections(), 6u);
             EXPECT_TRUE(o.seed);
             EXPECT_EQ(o.readTimeoutSeconds, 3);
         }},
        {"a config file, the command line winning",
         {"--config", file, "--sign", "43"},
         "",
         [](const MarketOptions& o) {
             EXPECT_EQ(o.listenHost, "0.0.0.0");
             EXPECT_EQ(o.listenPort, 9000);
             EXPECT_EQ(o.sign, "43");
             EXPECT_EQ(o.threads, 3);
             EXPECT_EQ(o.DbConnections(), 3u);
             EXPECT_TRUE(o.seed);
         }},
        {"a missing config file", {"--config", file + ".none"}, "cannot read", nullptr},
        {"an unknown option", {"--colour", "red"}, "unknown option", nullptr},
        {"a missing value", {"--db"}, "needs a value", nullptr},
        {"a port out of range", {"--listen", "127.0.0.1:70000"}, "port", nullptr},
        {"no port", {"--listen", "localhost"}, "ADDR:PORT", nullptr},
        {"another kind of address", {"--public-url", "ftp://x"}, "http", nullptr},
        {"no threads", {"--threads", "0"}, "threads", nullptr},
        {"a certificate without a key", {"--tls-cert", "c.pem"}, "go together", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto parsed =
            MarketOptions::Parse(c.args, environment({{"XDG_DATA_HOME", "/data"}, {"HOME", "/h"}}));
        if (c.error.empty()) {
            EXPECT_EQ(parsed.error, "");
        } else {
            EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
        }
        if (c.check) c.check(parsed.options);
    }
    EXPECT_EQ(MarketOptions::DefaultDb(environment({{"HOME", "/h"}})),
              "sqlite:/h/.local/share/quillmar-market/market.db");
    EXPECT_NE(MarketOptions::Usage().find("--public-url"), std::string::npos);
}

TEST(MarketTextTest, CountsFoldsAndChecks) {
    struct Case {
        std::string text;
        std::optional<int> chars;
        bool control;
        std::string folded;
    };
    const Case cases[] = {
        {"Steve", 5, false, "steve"},
        {"ÉCLAIR Ärger", 12, false, "éclair ärger"},
        {"ΑΘΗΝΑ Москва Ёж", 15, false, "αθηνα москва ёж"},
        {"50%_OFF", 7, false, "50%_off"},
        {"tab\there", 8, true, "tab\there"},
        {"bell\x07", 5, true, "bell\x07"},
        {"c1 \xC2\x85", 4, true, "c1 \xC2\x85"},
        {"bad \xC3", std::nullopt, true, "bad \xC3"},
        {"overlong \xC0\xAF", std::nullopt, true, "overlong \xC0\xAF"},
        {"😀 emoji", 7, false, "😀 emoji"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MarketText::CharCount(c.text), c.chars);
        EXPECT_EQ(MarketText::HasControl(c.text), c.control);
        EXPECT_EQ(MarketText::Fold(c.text), c.folded);
    }
    EXPECT_FALSE(MarketText::HasControl("line\nbreak\ttab", true));
    EXPECT_EQ(MarketText::Trim(" \t a b \n"), "a b");
    EXPECT_EQ(MarketText::Id("0042"), 42);
    EXPECT_FALSE(MarketText::Id("-1"));
    EXPECT_FALSE(MarketText::Id("1e3"));
    EXPECT_FALSE(MarketText::Id(std::string(19, '9')));
    EXPECT_FALSE(MarketText::SmallNumber("1234567890"));
}

TEST(ReactionStatTest, ReadsReportsAndRefusesAnythingElse) {
    struct Case {
        std::string stat;
        bool valid;
        std::vector<ReactionReport> reports;
    };
    const Case cases[] = {
        {"", true, {}},
        {"[]", true, {}},
        {R"([{"id":"7","download_count":2,"fav_count":1,"like_count":0,"dislike_count":-1}])",
         true,
         {{7, 2, 1, 0, -1}}},
        {R"([{"id":8,"download_count":"500","fav_count":"-1","like_count":"1","dislike_count":"0"}])",
         true,
         {{8, 100, -1, 1, 0}}},
        {R"([{"id":"9","download_count":-5}])", true, {{9, 0, -1, -1, -1}}},
        {R"([{"id":"x","like_count":1},{"like_count":1},{"id":"3","like_count":1}])",
         true,
         {{3, 0, -1, 1, -1}}},
        {"nonsense", false, {}},
        {R"({"id":"7"})", false, {}},
        {"[1]", false, {}},
        {R"([{"id":"7","like_count":2}])", false, {}},
        {R"([{"id":"7","like_count":"yes"}])", false, {}},
        {R"([{"id":"7","download_count":1.5}])", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stat);
        const auto parsed = ReactionStat::Parse(c.stat);
        EXPECT_EQ(parsed.error.empty(), c.valid) << parsed.error;
        ASSERT_EQ(parsed.reports.size(), c.reports.size());
        for (std::size_t i = 0; i < c.reports.size(); ++i) {
            EXPECT_EQ(parsed.reports[i].skinId, c.reports[i].skinId);
            EXPECT_EQ(parsed.reports[i].downloads, c.reports[i].downloads);
            EXPECT_EQ(parsed.reports[i].favourite, c.reports[i].favourite);
            EXPECT_EQ(parsed.reports[i].like, c.reports[i].like);
            EXPECT_EQ(parsed.reports[i].dislike, c.reports[i].dislike);
        }
    }
    std::string many = "[";
    for (int i = 0; i <= MarketLimits::kMaxReportsPerRequest; ++i)
        many += (i ? ",{\"id\":\"1\"}" : "{\"id\":\"1\"}");
    EXPECT_FALSE(ReactionStat::Parse(many + "]").error.empty());
}

TEST(MarketSecretsTest, TokensAreRandomAndHashesFixed) {
    std::set<std::string> tokens;
    for (int i = 0; i < 200; ++i) tokens.insert(MarketSecrets::NewToken());
    EXPECT_EQ(tokens.size(), 200u);
    for (const std::string& t : tokens) ASSERT_EQ(t.size(), 22u);
    EXPECT_EQ(MarketSecrets::Hash("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(PostgresMarketStore::WithoutPassword("postgresql://user:pw@host/db?password=x&sslmode=require"),
              "postgresql://user:***@host/db?password=***&sslmode=require");
}

TEST(SampleSkinsTest, SpreadOverEveryCategoryWithBothModelsAndSizes) {
    const auto samples = SampleSkins::Catalog();
    EXPECT_GE(samples.size(), 55u);
    EXPECT_LE(samples.size(), 70u);
    std::map<std::int64_t, int> perCategory;
    std::set<std::string> names;
    std::set<std::pair<bool, int>> models;
    std::set<std::tuple<int, int, int>> clothes;
    for (const auto& s : samples) {
        ++perCategory[s.categoryId];
        names.insert(s.name);
        models.insert({s.look.isSteve, s.look.size});
        clothes.insert({static_cast<int>(s.look.topStyle), static_cast<int>(s.look.headwearStyle),
                        static_cast<int>(s.look.hairStyle)});
        EXPECT_GT(s.ageSeconds, 0);
        EXPECT_GE(s.downloads, s.likes);
        EXPECT_GE(s.likes, s.favourites);
    }
    EXPECT_EQ(names.size(), samples.size()) << "names repeat";
    EXPECT_EQ(models.size(), 4u) << "both models at both sizes";
    EXPECT_GE(clothes.size(), 30u) << "too little variety";
    for (const MarketCategory& c : MarketCategories::Defaults()) {
        if (c.mine) continue;
        EXPECT_GE(perCategory[c.id], 5) << c.name;
        for (const auto& s : samples) {
            if (s.categoryId == c.id) {
                EXPECT_EQ(s.look.size, c.size) << s.name;
            }
        }
    }
}

TEST(SampleSkinsTest, PaintingsAreWholeSkinsThatDiffer) {
    const auto samples = SampleSkins::Catalog();
    std::set<std::vector<std::uint8_t>> pictures;
    for (const auto& s : samples) {
        SCOPED_TRACE(s.name);
        const auto texture = SampleSkinPainter::Paint(s.look);
        ASSERT_EQ(texture->width(), s.look.size);
        const auto png = PngCodec::Encode(*texture);
        ASSERT_TRUE(png.ok());
        const auto decoded = PngCodec::Decode(png.bytes);
        ASSERT_TRUE(decoded.ok());
        // The face (front of the head, 8..16 x 8..16 texels from the top-left) is opaque.
        const int r = s.look.size / 64;
        EXPECT_EQ(decoded.texture->GetPixel32(12 * r, s.look.size - 1 - 12 * r).a, 255);
        // Texels outside every face stay clear.
        EXPECT_EQ(decoded.texture->GetPixel32(0, s.look.size - 1).a, 0);
        pictures.insert(png.bytes);
        // Painting again gives the same picture.
        EXPECT_EQ(PngCodec::Encode(*SampleSkinPainter::Paint(s.look)).bytes, png.bytes);
    }
    EXPECT_EQ(pictures.size(), samples.size());
}

}  // namespace
