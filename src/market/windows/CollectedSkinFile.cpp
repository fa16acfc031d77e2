/*
 * Derives a file path for a collected skin in two stages: CleanName reduces the service's text to
 * a portable name, then PathFor tries numbered variants against the My Skins entries and the disk.
 * It only chooses a path and creates no file, so the choice holds just until entries or files
 * change.
 */
#include "market/windows/CollectedSkinFile.h"

#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "library/DataService.h"
#include "library/SkinNameRules.h"
#include "platform/runtime/Application.h"

namespace {
// Path separators, control characters and what no portable file name may hold.
bool dropped(unsigned char c) {
    // Bytes from 0x80 up are kept, so multi-byte UTF-8 characters stay whole.
    return c < 0x20 || c == 0x7F ||
           std::string_view("/\\:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos;
}

bool blank(char c) {
    return c == ' ' || c == '\t';
}

// Cuts at a character boundary of UTF-8 text.
std::string cutChars(const std::string& text, std::size_t maxChars) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Continuation bytes (10xxxxxx) are not counted: "é" is two bytes but one character, and a
        // cut falls only before a lead byte.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (chars == maxChars) return text.substr(0, i);
        ++chars;
    }
    return text;
}

bool fileExists(const std::string& path) {
    // With an error code, a failed check yields false instead of throwing.
    std::error_code error;
    return std::filesystem::exists(path, error);
}
}  // namespace

// For example " ..My/Cat. " loses the slash, then the leading blank and dots, then the trailing
// blank and dot, leaving "MyCat".
std::string CollectedSkinFile::CleanName(std::string_view serviceName) {
    std::string name;
    for (char c : serviceName)
        if (!dropped(static_cast<unsigned char>(c))) name += c;
    std::size_t start = 0;
    while (start < name.size() && (blank(name[start]) || name[start] == '.')) ++start;
    std::size_t end = name.size();
    while (end > start && blank(name[end - 1])) --end;
    // The cut can expose a blank or dot at the new end, so the end is trimmed once more
    // afterwards.
    name = cutChars(name.substr(start, end - start), kMaxNameChars);
    while (!name.empty() && (blank(name.back()) || name.back() == '.')) name.pop_back();
    // What the library's rules still refuse (a device name, broken UTF-8) gives no name at all.
    return SkinNameRules::IsPortable(name) ? name : std::string();
}

std::string CollectedSkinFile::PathFor(DataService& database, std::string_view serviceName,
                                       const std::string& skinId) {
    const std::string folder = Application::persistentDataPath();
    std::string base = CleanName(serviceName);
    if (base.empty()) base = kEmptyName;
    const std::vector<MySkinBean> entries = database.GetMySkinList();
    // Names that differ only in case are one file on some file systems.
    auto takenByOther = [&](const std::string& name, const std::string& path) {
        bool ownedHere = false;
        // The whole list is searched even after a match of this skin's own, since a later entry of
        // another skin still blocks the name.
        for (const MySkinBean& entry : entries) {
            const std::filesystem::path file(entry.SkinPath);
            if (file.parent_path() != folder || !SkinNameRules::SameName(file.stem().string(), name))
                continue;
            if (entry.SkinID != skinId) return true;
            ownedHere = true;
        }
        // A skin collected again gets its existing path back, while a file that no entry accounts
        // for counts as taken.
        return !ownedHere && fileExists(path);
    };
    for (int n = 1;; ++n) {
        // The suffix comes after the cut to 64 characters, so a full-length name with " (2)" has
        // 68.
        const std::string name = n == 1 ? base : base + " (" + std::to_string(n) + ")";
        const std::string path = folder + "/" + name + ".png";
        if (!takenByOther(name, path)) return path;
    }
}
