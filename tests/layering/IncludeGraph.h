#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

// The module levels as src/README.md writes them, and a check of a source tree against them.
struct ModuleLevel {
    std::string name;  // the folder below src/ ("platform/math") or below the root ("app/skintool")
    bool qt = false;
    std::set<std::string> mayUse;
    int row = 0;  // position in the table, bottom up
};

class IncludeGraph {
public:
    // Reads the rows "| `module` | yes/no | `a`, `b` | ... |" of the table; bad rows go to errors().
    static IncludeGraph FromTable(const std::string& markdown);

    const std::map<std::string, ModuleLevel>& modules() const { return modules_; }
    const std::vector<std::string>& errors() const { return errors_; }

    // The module a repository path belongs to ("src/engine/SkinTools.cpp" -> "engine"), or "".
    std::string moduleOfPath(const std::string& relativePath) const;
    // The module an include names ("engine/SkinTools.h" -> "engine"), or "" when none.
    std::string moduleOfInclude(const std::string& include) const;

    // Each violation as "file:line: text": an include the table does not allow, a Qt header in a
    // Qt-free module, a source folder the table does not list. Scans src/ and app/ under root.
    std::vector<std::string> check(const std::filesystem::path& root) const;

private:
    void addRow(const std::string& line);
    void checkOrder();
    std::string longestModulePrefix(const std::string& path) const;

    std::map<std::string, ModuleLevel> modules_;
    std::vector<std::string> errors_;
};
