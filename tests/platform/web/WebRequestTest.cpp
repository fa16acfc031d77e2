/*
 * Checks the parts of WebRequest that need no network: which headers it takes, what a repeated
 * header does and how a path is escaped. Nothing is sent; the tests read back return values and
 * the stored header list.
 */
#include "platform/web/WebRequest.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

TEST(WebRequestHeaderTest, HeadersThatCouldBreakTheRequestAreRefused) {
    struct Case {
        std::string name, value;
        bool accepted;
    };
    // A line break would end the header early: "value\r\nInjected: yes" would reach the server as
    // two headers.
    const Case cases[] = {
        {"hash", "0123abcd", true},
        {"package-name", "org.quillmar.app", true},
        {"x-empty", "", true},
        {"X-Token_1.2~!#$%&'*+^`|", "value with spaces and \"quotes\"", true},
        {"", "value", false},
        {"bad name", "value", false},
        {"bad:name", "value", false},
        {"hash", "value\r\nInjected: yes", false},
        {"hash", "value\nInjected: yes", false},
        {"hash", std::string("val\0ue", 6), false},
        {"na\r\nme", "value", false},
    };
    for (const Case& c : cases) {
        auto request = WebRequest::Get("http://127.0.0.1/");
        EXPECT_EQ(request->SetRequestHeader(c.name, c.value), c.accepted) << c.name << ": " << c.value;
        // A refused header must not be stored either.
        EXPECT_EQ(request->requestHeaders().size(), c.accepted ? 1u : 0u) << c.name;
    }
}

TEST(WebRequestHeaderTest, SettingAHeaderAgainReplacesItWhateverTheCase) {
    auto request = WebRequest::Get("http://127.0.0.1/");
    request->SetRequestHeader("hash", "one");
    request->SetRequestHeader("package-name", "pkg");
    request->SetRequestHeader("Hash", "two");
    // The new value takes over the first entry's place and spelling, so "hash" stays, not "Hash".
    const std::vector<std::pair<std::string, std::string>> expected = {{"hash", "two"},
                                                                       {"package-name", "pkg"}};
    EXPECT_EQ(request->requestHeaders(), expected);
}

TEST(WebRequestPathTest, EscapePathKeepsPlainPathsAndEncodesTheRest) {
    // Escaping works byte by byte: the two bytes c3 bc become %C3%BC, while slashes stay as
    // separators.
    const std::pair<std::string, std::string> cases[] = {
        {"/var/mobile/skin_1.png", "/var/mobile/skin_1.png"},
        {"data/data/app/a-b~c.png", "data/data/app/a-b~c.png"},
        {"/Users/me/My Skins/a b.png", "/Users/me/My%20Skins/a%20b.png"},
        {"/x/#1?.png", "/x/%231%3F.png"},
        {"/x/100%.png", "/x/100%25.png"},
        {"/x/\xc3\xbc.png", "/x/%C3%BC.png"},
        {"", ""},
    };
    for (const auto& [path, escaped] : cases) EXPECT_EQ(WebRequest::EscapePath(path), escaped) << path;
}

}  // namespace
