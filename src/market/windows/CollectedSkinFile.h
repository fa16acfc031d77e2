#pragma once

#include <string>
#include <string_view>

class DataService;

// The file a market skin collected into My Skins is saved as, in the persistent data folder. The
// service's name is used with every path separator, control character and character no portable
// file name holds removed, blanks trimmed, leading dots (no hidden file) and trailing dots dropped,
// cut to 64 characters; a name the library's rules (SkinNameRules) still refuse counts as empty.
// When nothing is left, or the file belongs to a My Skins entry that did not come from this market
// skin (names equal but for case count as one), or a file of that name exists that no entry of this
// skin owns, the next free name is taken: "name (2).png", "name (3).png", ... ("Skin" stands for an
// empty name). No file of another entry is ever overwritten.
class CollectedSkinFile {
public:
    CollectedSkinFile() = delete;

    static constexpr std::size_t kMaxNameChars = 64;
    static constexpr const char* kEmptyName = "Skin";

    // The name as the file name uses it (may be empty).
    static std::string CleanName(std::string_view serviceName);
    // The full path for the skin `skinId` named `serviceName`.
    static std::string PathFor(DataService& database, std::string_view serviceName,
                               const std::string& skinId);
};
