/*
 * Scans the text of the facade headers for Qt includes. The headers in the folder start a work
 * list, and each local include found in one is added to it, so a Qt include behind another facade
 * header is found too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The facade that Qt-free code includes: every header of src/platform/ui. Each of them, and
// everything they include from that folder, must stay free of Qt headers.
std::vector<std::string> facadeHeaders() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(QUILLMAR_SOURCE_DIR) + "/src/platform/ui"))
        if (entry.path().extension() == ".h") names.push_back(entry.path().filename().string());
    return names;
}

std::string readHeader(const std::string& name) {
    std::ifstream in(std::string(QUILLMAR_SOURCE_DIR) + "/src/platform/ui/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(UiFacadeHeadersTest, FacadeHeadersIncludeNoQtHeaderEvenIndirectly) {
    // Matches names such as QImage, folders such as QtGui/ and lower-case headers such as
    // qpoint.h, in quotes or angle brackets.
    const std::regex qtInclude(R"(#\s*include\s*[<"](Q[A-Za-z]+|Qt[A-Za-z]*/|q[a-z]+\.h))");
    const std::regex localInclude(R"(#\s*include\s*"platform/ui/([A-Za-z]+\.h)\")");
    std::set<std::string> seen;
    std::vector<std::string> pending = facadeHeaders();
    // A wrong folder or an empty listing would otherwise leave the loop nothing to check and pass.
    ASSERT_GE(pending.size(), 15u) << "the facade headers were not found";
    while (!pending.empty()) {
        const std::string name = pending.back();
        pending.pop_back();
        // Skips headers already read, which also ends the loop when headers include each other.
        if (!seen.insert(name).second) continue;
        const std::string text = readHeader(name);
        ASSERT_FALSE(text.empty()) << name;
        EXPECT_FALSE(std::regex_search(text, qtInclude)) << name << " includes Qt";
        for (std::sregex_iterator it(text.begin(), text.end(), localInclude), end; it != end; ++it)
            pending.push_back((*it)[1]);
    }
}

}  // namespace
