#include "market/MarketPictureUrl.h"

#include <cctype>

namespace {
// Only text is lowered, so prefix must be given in lower case.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}
}  // namespace

bool MarketPictureUrl::IsFetchable(std::string_view url) {
    for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
        // A host must follow the scheme.
        if (startsWithNoCase(url, scheme) && url.size() > scheme.size() && url[scheme.size()] != '/')
            return true;
    }
    return false;
}
