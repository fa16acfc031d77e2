/*
 * Checks how service answers are prepared for the log: the value of each ident key is replaced by
 * three asterisks, and lines that are too long are shortened. Hiding has to come before cutting,
 * otherwise a cut could break the JSON around the value and leave part of it readable. HideIdent
 * and Cut are tested alone, AnswerLine for the two combined, and Answer for what reaches the log.
 */
#include "market/MarketLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/Debug.h"

namespace {

struct HideCase {
    const char* what;
    std::string text;
    std::string expected;
};

TEST(MarketLog, EveryIdentValueIsHidden) {
    // Complete JSON comes back in compact form with its key order kept, whereas broken text keeps
    // its spacing, as in the case with spaces around the colon. In broken text the end of a value
    // must be found by hand: an escaped quote does not end a string, and a bracket inside a string
    // does not end an array. A value cut off halfway still gets the full replacement with its
    // closing quote.
    const HideCase cases[] = {
        {"the identity of the app information", R"({"error_code":"200","ident":"S3cr-t_1","genderList":[]})",
         R"({"error_code":"200","ident":"***","genderList":[]})"},
        {"nested in a record and in a list",
         R"({"data":{"id":"9","ident":"S3cr-t_1"},"list":[{"ident":"S3cr-t_2"},{"name":"ident"}]})",
         R"({"data":{"id":"9","ident":"***"},"list":[{"ident":"***"},{"name":"ident"}]})"},
        {"a number, null or an object as value",
         R"({"ident":123456,"a":{"ident":null},"b":{"ident":{"k":"S3cr"}}})",
         R"({"ident":"***","a":{"ident":"***"},"b":{"ident":"***"}})"},
        {"an escaped key spelling", R"({"\u0069dent":"S3cr-t_1"})", R"({"ident":"***"})"},
        {"formatting is made compact, key order kept", "{ \"z\" : 1,\n  \"ident\" : \"S3cr-t_1\" }",
         R"({"z":1,"ident":"***"})"},
        {"other keys that hold the word stay", R"({"identity":"S3cr","my_ident":"S3cr","msg":"ident"})",
         R"({"identity":"S3cr","my_ident":"S3cr","msg":"ident"})"},
        {"no JSON at all", "<html>502 Bad Gateway</html>", "<html>502 Bad Gateway</html>"},
        {"the empty text", "", ""},
        {"an answer cut inside the value", R"({"error_code":"200","ident":"S3cr-t_1)",
         R"({"error_code":"200","ident":"***")"},
        {"an answer cut after the value", R"({"ident" : "S3cr-t_1", "genderList":[{"id":)",
         R"({"ident" : "***", "genderList":[{"id":)"},
        {"broken JSON with several values",
         R"({"ident":"S3cr\"t_1","x":[{"ident":9917},{"ident":{"a":"S3cr","b":[1,"]"]},"y":1} junk)",
         R"({"ident":"***","x":[{"ident":"***"},{"ident":"***","y":1} junk)"},
        {"a cut text that ends at the key", R"({"ident")", R"({"ident")"},
        {"a cut text that ends at the colon", R"({"ident":)", R"({"ident":"***")"},
    };
    for (const HideCase& c : cases) {
        const std::string hidden = MarketLog::HideIdent(c.text);
        EXPECT_EQ(hidden, c.expected) << c.what;
        // Compares positions instead of demanding absence, because the case with similar keys
        // rightly keeps its text.
        EXPECT_EQ(hidden.find("S3cr"), c.expected.find("S3cr")) << c.what;
        EXPECT_EQ(hidden.find("9917"), std::string::npos) << c.what;
    }
}

TEST(MarketLog, LongLinesAreCutAt4KBAndSayHowLongTheyWere) {
    const std::string prefix = "getSkinListInfo ======";
    const std::string shortAnswer = R"({"error_code":"200"})";
    EXPECT_EQ(MarketLog::AnswerLine(prefix, shortAnswer), prefix + shortAnswer);

    // Fills the line up to the limit, prefix included, to pin down that the limit itself is still
    // allowed.
    const std::string exact(MarketLog::MAX_LINE_BYTES - prefix.size(), 'a');
    EXPECT_EQ(MarketLog::AnswerLine(prefix, exact), prefix + exact) << "a line of exactly 4 KB stays whole";

    const std::string longAnswer(20000, 'b');
    const std::string line = MarketLog::AnswerLine(prefix, longAnswer);
    // The note about the cut counts towards the limit. One-byte characters let the line fill it
    // exactly.
    EXPECT_EQ(line.size(), MarketLog::MAX_LINE_BYTES);
    // Searching backwards from position 0 can match only at the start, so this is a prefix check.
    EXPECT_EQ(line.rfind(prefix + "bbbb", 0), 0u);
    // The note gives the length before the cut, prefix included: 22 + 20000 = 20022 bytes.
    EXPECT_NE(line.find(std::to_string(prefix.size() + longAnswer.size()) + " bytes"), std::string::npos)
        << line.substr(line.size() - 60);
}

TEST(MarketLog, TheCutNeverSplitsACharacter) {
    // Two-byte and three-byte characters at every offset around the cut.
    for (const std::string character : {"\xC3\xA9", "\xE2\x9C\x93"}) {
        // Shifts of 0, 1 and 2 bytes move the character boundaries, so the cut meets a three-byte
        // character at each of its possible offsets.
        for (std::size_t shift = 0; shift < 3; ++shift) {
            std::string text(shift, 'x');
            while (text.size() < 6000) text += character;
            const std::string line = MarketLog::Cut(text);
            // At most, not equal: the line may end short of the limit when a whole character no
            // longer fits.
            ASSERT_LE(line.size(), MarketLog::MAX_LINE_BYTES);
            const std::size_t kept = line.find(" ... [cut");
            ASSERT_NE(kept, std::string::npos);
            // After the shift, the kept bytes must form whole characters. For three-byte
            // characters a remainder of 1 or 2 would mean that one was split.
            EXPECT_EQ((kept - shift) % character.size(), 0u) << "shift " << shift;
        }
    }
}

TEST(MarketLog, TheIdentityIsHiddenBeforeTheCut) {
    // The identity stands where the 4 KB cut falls: no piece of it may remain.
    const std::string secret(200, 'Q');
    // The value starts 26 bytes after the padding length, so with 3900 it would span bytes 3926 to
    // 4126, across the 4096 limit. The paddings move that limit through the value and finally in
    // front of it.
    for (std::size_t padding : {3900u, 4000u, 4050u, 4100u}) {
        const std::string answer =
            R"({"pad":")" + std::string(padding, 'p') + R"(","ident":")" + secret + R"(","end":1})";
        const std::string line = MarketLog::AnswerLine("detail ", answer);
        EXPECT_LE(line.size(), MarketLog::MAX_LINE_BYTES);
        EXPECT_EQ(line.find("QQ"), std::string::npos) << padding;
    }
}

TEST(MarketLog, AnswerWritesTheHiddenLineToTheLog) {
    std::vector<std::string> lines;
    const int handle = Debug::AddLogCallback(
        [&](const std::string& text, const std::string&, LogType) { lines.push_back(text); });
    Debug::SetStderrEnabled(false);
    MarketLog::Answer("========= getAppInfo == ", R"({"ident":"S3cr-t_1"})");
    Debug::SetStderrEnabled(true);
    // The callback refers to the local vector, so it must be removed before the test ends.
    Debug::RemoveLogCallback(handle);
    EXPECT_EQ(lines, std::vector<std::string>{R"(========= getAppInfo == {"ident":"***"})"});
}

}  // namespace
