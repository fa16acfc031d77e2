#pragma once

#include <string>
#include <vector>

// The choices of the upload and edit-information windows, from Config::GenderList in the service's
// order: every category except the one named "Mine", for the skin size the category accepts, shown
// by name with the category id as value; and the visibility choice.
class MarketCategoryChoices {
public:
    MarketCategoryChoices() = delete;

    struct Choices {
        std::vector<std::string> names;
        std::vector<std::string> values;
    };

    // The categories that take skins `skinWidth` pixels wide (64 or 128; any other width: none).
    static Choices ForWidth(int skinWidth);
    // The width a detail's size text names: 128 for "128*128", else 64.
    static int WidthOfSize(const std::string& size);
    // "Public" "1", "Private" "0".
    static Choices Visibility();
    // The name of a category id, or the empty text.
    static std::string NameOf(const std::string& categoryId);
};
