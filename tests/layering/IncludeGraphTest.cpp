/*
 * Checks the include rules on three inputs: the project's own tree against the table in
 * src/README.md, a small tree written afresh for each probe test, and short tables that break the
 * level rules. The probe tree passes as it stands. A failing probe adds one file to it and expects
 * exactly the violations that file causes, so a change to the base tree or to kTable can shift the
 * counts of several tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "IncludeGraph.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty text, which FromTable then reports as a table
// without module rows.
std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

const fs::path kRoot = QUILLMAR_SOURCE_DIR;

// A small tree with three modules: a Qt-free core, a Qt-free user of it and a Qt module.
class IncludeGraphProbe : public ::testing::Test {
protected:
    // The folder is named after the running test, so tests do not share a tree, and it is emptied
    // first so that files left by an earlier run are not scanned.
    void SetUp() override {
        root_ = fs::path(QUILLMAR_TEST_TMP) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(root_);
        write("src/core/Core.h", "#pragma once\n#include <vector>\n");
        write("src/user/User.cpp", "#include \"user/User.h\"\n#include \"core/Core.h\"\n");
        write("src/user/User.h", "#pragma once\n");
        write("src/gui/Gui.h", "#pragma once\n#include <QObject>\n#include \"core/Core.h\"\n");
    }
    void write(const std::string& relative, const std::string& text) {
        fs::create_directories((root_ / relative).parent_path());
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before a check reads it. It does not create folders, hence the line above.
        std::ofstream(root_ / relative) << text;
    }
    std::vector<std::string> check() const { return IncludeGraph::FromTable(kTable).check(root_); }

    // core stands first because the other two may use it. user does not list gui, which the
    // Qt-side test relies on.
    static constexpr const char* kTable =
        "| module | Qt | may use |\n|---|---|---|\n"
        "| `core` | no | |\n| `user` | no | `core` |\n| `gui` | yes | `core` |\n";
    fs::path root_;
};

}  // namespace

TEST(IncludeGraphTest, SourceTreeKeepsTheLevelsOfSrcReadme) {
    const IncludeGraph graph = IncludeGraph::FromTable(readFile(kRoot / "src/README.md"));
    ASSERT_TRUE(graph.errors().empty()) << joined(graph.errors());
    ASSERT_GT(graph.modules().size(), 10u) << "the table of src/README.md was not found";
    const std::vector<std::string> violations = graph.check(kRoot);
    EXPECT_TRUE(violations.empty()) << joined(violations);
}

TEST(IncludeGraphTest, EveryCMakeFolderOfSrcIsAModule) {
    const IncludeGraph graph = IncludeGraph::FromTable(readFile(kRoot / "src/README.md"));
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kRoot / "src")) {
        if (entry.path().filename() != "CMakeLists.txt") continue;
        // The path below src/ must equal a module name in full. A CMakeLists.txt directly in src/
        // would be looked up as ".".
        const std::string folder = fs::relative(entry.path().parent_path(), kRoot / "src").generic_string();
        EXPECT_EQ(graph.modules().count(folder), 1u) << "src/" << folder << " is not in the table of src/README.md";
    }
}

TEST_F(IncludeGraphProbe, AllowedTreePasses) {
    EXPECT_TRUE(check().empty()) << joined(check());
}

TEST_F(IncludeGraphProbe, IncludeAgainstTheTableFails) {
    write("src/core/Core.cpp", "#include \"core/Core.h\"\n#include \"user/User.h\"\n");
    const std::vector<std::string> violations = check();
    ASSERT_EQ(violations.size(), 1u) << joined(violations);
    EXPECT_NE(violations[0].find("src/core/Core.cpp:2: core may not use user"), std::string::npos) << violations[0];
}

TEST_F(IncludeGraphProbe, QtSideHeaderFromAQtFreeModuleFails) {
    // No Qt header is named here, so it is the may-use list that refuses the include, not the Qt
    // header rule.
    write("src/user/Window.cpp", "#include \"gui/Gui.h\"\n");
    const std::vector<std::string> violations = check();
    ASSERT_EQ(violations.size(), 1u) << joined(violations);
    EXPECT_NE(violations[0].find("user may not use gui"), std::string::npos) << violations[0];
}

TEST_F(IncludeGraphProbe, QtHeaderInAQtFreeModuleFails) {
    write("src/user/Widget.cpp", "#include <QQuickItem>\n#include <QtCore/QString>\n");
    const std::vector<std::string> violations = check();
    // One for each header: angle-bracket includes meet the Qt rule but are not matched against the
    // modules.
    ASSERT_EQ(violations.size(), 2u) << joined(violations);
    EXPECT_NE(violations[0].find("Qt header in Qt-free user"), std::string::npos) << violations[0];
}

TEST_F(IncludeGraphProbe, UnlistedSourceFolderFails) {
    // Holds no include at all; the folder alone is the violation.
    write("src/stray/Stray.cpp", "\n");
    const std::vector<std::string> violations = check();
    ASSERT_EQ(violations.size(), 1u) << joined(violations);
    EXPECT_NE(violations[0].find("src/stray"), std::string::npos) << violations[0];
}

TEST(IncludeGraphTableTest, RowsThatBreakTheLevelsAreErrors) {
    struct Case {
        const char* table;
        const char* error;
    };
    // Each table reaches one rule. In the Qt case q stands above a, because otherwise the position
    // error would be reported in place of the Qt one.
    const Case cases[] = {
        {"| `a` | no | `b` |\n| `b` | no | |\n", "a may use b, which is not below it"},
        {"| `a` | no | `a` |\n", "a may use a, which is not below it"},
        {"| `a` | no | `z` |\n", "a may use an unknown module z"},
        {"| `q` | yes | |\n| `a` | no | `q` |\n", "Qt-free a may use Qt module q"},
        {"| `a` | no | |\n| `a` | no | |\n", "module listed twice: a"},
        {"no table here\n", "no module rows in the table"},
    };
    for (const Case& c : cases) {
        const IncludeGraph graph = IncludeGraph::FromTable(c.table);
        EXPECT_NE(joined(graph.errors()).find(c.error), std::string::npos) << c.table << "\n" << joined(graph.errors());
    }
}
