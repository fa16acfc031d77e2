/*
 * Parses a Markdown table of modules into levels and scans a source tree for includes those levels
 * forbid. FromTable hands each row to addRow and runs checkOrder once all rows are in, because a
 * row may name a module that is listed later. check then maps each file and each quoted include to
 * a module by folder prefix and compares the two. Table problems gather in errors_, tree problems
 * in the returned list.
 */
#include "IncludeGraph.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// For "| `a` | no | |" this gives three cells, the last a single space. The closing bar adds no
// empty cell, since getline fails when nothing follows it.
std::vector<std::string> splitCells(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream stream(line);
    std::string cell;
    std::getline(stream, cell, '|');  // before the first bar
    while (std::getline(stream, cell, '|')) cells.push_back(cell);
    return cells;
}

// A cell without backticks gives an empty list, which is how a module that may use nothing is
// read.
std::vector<std::string> backticked(const std::string& cell) {
    static const std::regex name("`([^`]+)`");
    std::vector<std::string> names;
    for (std::sregex_iterator it(cell.begin(), cell.end(), name), end; it != end; ++it)
        names.push_back((*it)[1]);
    return names;
}

bool isSource(const fs::path& path) {
    const std::string ext = path.extension().string();
    return ext == ".h" || ext == ".cpp";
}

}  // namespace

IncludeGraph IncludeGraph::FromTable(const std::string& markdown) {
    IncludeGraph graph;
    std::stringstream stream(markdown);
    std::string line;
    // A row must begin with a bar, one space and a backtick, so the heading and the dashed line
    // are passed over.
    while (std::getline(stream, line))
        if (line.rfind("| `", 0) == 0) graph.addRow(line);
    if (graph.modules_.empty()) graph.errors_.push_back("no module rows in the table");
    graph.checkOrder();
    return graph;
}

void IncludeGraph::addRow(const std::string& line) {
    const std::vector<std::string> cells = splitCells(line);
    const std::vector<std::string> names = cells.empty() ? std::vector<std::string>{} : backticked(cells[0]);
    // Columns after the third are ignored, so the table can carry notes there.
    if (cells.size() < 3 || names.size() != 1) {
        errors_.push_back("malformed row: " + line);
        return;
    }
    ModuleLevel level;
    level.name = names[0];
    level.qt = cells[1].find("yes") != std::string::npos;
    for (const std::string& used : backticked(cells[2])) level.mayUse.insert(used);
    level.row = static_cast<int>(modules_.size());
    // emplace leaves the first row in place when a name repeats, and the repeat takes up no
    // position because row is the size of the map.
    if (!modules_.emplace(level.name, level).second) errors_.push_back("module listed twice: " + level.name);
}

// Every module a row may use stands above it (is listed earlier), which keeps the levels acyclic.
void IncludeGraph::checkOrder() {
    for (const auto& [name, level] : modules_) {
        for (const std::string& used : level.mayUse) {
            // At most one error per used name, tested in the order unknown, not below, Qt. Equal
            // rows count as not below, so a module that lists itself is refused.
            const auto it = modules_.find(used);
            if (it == modules_.end()) errors_.push_back(name + " may use an unknown module " + used);
            else if (it->second.row >= level.row) errors_.push_back(name + " may use " + used + ", which is not below it");
            else if (it->second.qt && !level.qt) errors_.push_back("Qt-free " + name + " may use Qt module " + used);
        }
    }
}

// The added slash keeps "core" from claiming "corelib/X.h". The longest name wins, so with
// "platform" and "platform/ui" both listed, "platform/ui/UILoader.h" belongs to the latter.
std::string IncludeGraph::longestModulePrefix(const std::string& path) const {
    std::string best;
    for (const auto& [name, level] : modules_)
        if (path.rfind(name + "/", 0) == 0 && name.size() > best.size()) best = name;
    return best;
}

std::string IncludeGraph::moduleOfPath(const std::string& relativePath) const {
    if (relativePath.rfind("src/", 0) == 0) return longestModulePrefix(relativePath.substr(4));
    if (relativePath.rfind("app/", 0) == 0) return longestModulePrefix(relativePath);
    return "";
}

std::string IncludeGraph::moduleOfInclude(const std::string& include) const {
    return longestModulePrefix(include);
}

std::vector<std::string> IncludeGraph::check(const fs::path& root) const {
    // The pattern itself contains a parenthesis followed by a quote, so the raw string needs the
    // "re" delimiter to end in the right place.
    static const std::regex quoted(R"re(^\s*#\s*include\s*"([^"]+)")re");
    static const std::regex qtHeader(R"re(^\s*#\s*include\s*[<"](Q[A-Za-z]+|Qt[A-Za-z]*/|q[a-z]+\.h)[^>"]*[>"])re");
    std::vector<std::string> violations;
    std::set<std::string> unlisted;
    for (const char* top : {"src", "app"}) {
        // The directory iterator throws on a missing folder; a tree with only src/ is still
        // checked.
        if (!fs::exists(root / top)) continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / top)) {
            if (!entry.is_regular_file() || !isSource(entry.path())) continue;
            const std::string file = fs::relative(entry.path(), root).generic_string();
            const std::string module = moduleOfPath(file);
            if (module.empty()) {
                // A set, so a folder is reported once however many sources it holds.
                unlisted.insert(fs::path(file).parent_path().generic_string());
                continue;
            }
            // at() finds the entry, since a non-empty result of moduleOfPath is a key of modules_.
            const ModuleLevel& level = modules_.at(module);
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                std::smatch match;
                const std::string where = file + ":" + std::to_string(number) + ": ";
                if (!level.qt && std::regex_search(line, match, qtHeader))
                    violations.push_back(where + "Qt header in Qt-free " + module + ": " + line);
                if (!std::regex_search(line, match, quoted)) continue;
                const std::string target = moduleOfInclude(match[1]);
                // An include that names no listed module, such as a sibling header without a
                // folder, passes. mayUse is not followed further: a module needs its own entry for
                // whatever it includes directly.
                if (target.empty() || target == module || level.mayUse.count(target)) continue;
                violations.push_back(where + module + " may not use " + target + ": " + line);
            }
        }
    }
    for (const std::string& folder : unlisted) violations.push_back(folder + ": a source folder the table does not list");
    return violations;
}
