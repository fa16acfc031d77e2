/*
 * Runs skin names through the trimming and checking rules and compares the verdicts with a table.
 * A name is trimmed first, then checked against the list of existing names, and the verdict
 * selects the message for the user. Where several rules apply to one name, their order decides,
 * and the last test pins that order down.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ConfigString.h"
#include "library/SkinNameRules.h"

namespace {

using Verdict = SkinNameRules::Verdict;

struct NameCase {
    std::string name;  // before trimming
    Verdict verdict;
};

TEST(SkinNameRulesTest, EachRuleRefusesWhatCannotBeAPortableFileName) {
    // Accented Latin and Cyrillic names are included so that ignoring case is tested beyond ASCII.
    const std::vector<std::string> existing = {"Knight", "Élan", "Кот"};
    // The name with a zero byte passes its length of 8, since a string built from the bare literal
    // would end after "nul". COM10 is allowed because the reserved device names end in a single
    // digit.
    const std::vector<NameCase> cases = {
        {"Archer", Verdict::Ok},
        {"  Archer 2  ", Verdict::Ok},
        {"dragon.v2", Verdict::Ok},
        {"Ünïcödé ok", Verdict::Ok},
        {"日本のスキン", Verdict::Ok},
        {std::string(64, 'a'), Verdict::Ok},
        // empty
        {"", Verdict::Empty},
        {" \t\r\n ", Verdict::Empty},
        // path separators
        {"a/b", Verdict::Illegal},
        {"a\\b", Verdict::Illegal},
        // characters no desktop file system takes
        {"a:b", Verdict::Illegal},
        {"star*", Verdict::Illegal},
        {"why?", Verdict::Illegal},
        {"say \"hi\"", Verdict::Illegal},
        {"<tag>", Verdict::Illegal},
        {"a|b", Verdict::Illegal},
        {"tab\there", Verdict::Illegal},
        {std::string("nul\0byte", 8), Verdict::Illegal},
        {"bell\x07", Verdict::Illegal},
        {"del\x7F", Verdict::Illegal},
        {"c1\xC2\x85", Verdict::Illegal},
        // only dots, a dot at the end (a space at the end is trimmed away)
        {".", Verdict::Illegal},
        {"...", Verdict::Illegal},
        {"name.", Verdict::Illegal},
        {"name. ", Verdict::Illegal},
        // device names of Windows, in any case and with an extension
        {"CON", Verdict::Illegal},
        {"con.skin", Verdict::Illegal},
        {"Lpt9", Verdict::Illegal},
        {"COM10", Verdict::Ok},
        {"console", Verdict::Ok},
        // length: 64 characters, not bytes
        {std::string(65, 'a'), Verdict::Illegal},
        // broken UTF-8
        {"bad\xC3", Verdict::Illegal},
        {"\xED\xA0\x80", Verdict::Illegal},
        // repeats, also in another case
        {"Knight", Verdict::Repeated},
        {"kNIGHT", Verdict::Repeated},
        {"élan", Verdict::Repeated},
        {"кОТ", Verdict::Repeated},
        {"Knight2", Verdict::Ok},
    };
    for (const NameCase& c : cases) {
        // Check is given the trimmed name: "name. " becomes "name." and is refused for its dot,
        // while a name of blanks becomes empty.
        const std::string trimmed = SkinNameRules::Trimmed(c.name);
        EXPECT_EQ(SkinNameRules::Check(trimmed, existing), c.verdict) << "'" << c.name << "'";
    }
}

TEST(SkinNameRulesTest, SixtyFourCharactersAreCountedNotBytes) {
    std::string wide;
    // This letter takes two bytes in UTF-8, so 64 of them make 128 bytes. A limit in bytes would
    // refuse the name; one more letter makes 65 characters and must be refused.
    for (int i = 0; i < 64; ++i) wide += "é";
    EXPECT_EQ(wide.size(), 128u);
    EXPECT_EQ(SkinNameRules::Check(wide, {}), Verdict::Ok);
    EXPECT_EQ(SkinNameRules::Check(wide + "é", {}), Verdict::Illegal);
}

TEST(SkinNameRulesTest, EmptyComesBeforeCharactersAndCharactersBeforeRepeats) {
    // The name is both illegal and already present, so the verdict shows which rule is asked
    // first.
    EXPECT_EQ(SkinNameRules::Check("a/b", {"a/b"}), Verdict::Illegal);
    const std::pair<Verdict, const char*> messages[] = {{Verdict::Empty, ConfigString::ENTER_SKIN_NAME},
                                                        {Verdict::Illegal, ConfigString::ILLEGAL_STRING},
                                                        {Verdict::Repeated, ConfigString::REPEATED_NAME},
                                                        {Verdict::Ok, ""}};
    // The texts are C strings, so their characters are compared and not their addresses.
    for (const auto& [verdict, text] : messages) EXPECT_STREQ(SkinNameRules::Message(verdict), text);
}

}  // namespace
