#pragma once

#include <map>
#include <optional>
#include <string>

// One protocol request as the handlers see it: the form's text fields, its file parts and the two
// identifying headers.
struct MarketRequest {
    struct File {
        std::string fileName;
        std::string contentType;
        std::string content;
    };

    std::map<std::string, std::string> fields;
    std::map<std::string, File> files;
    std::optional<std::string> hashHeader;
    std::optional<std::string> packageName;

    // The field's text, empty when it is missing.
    std::string Field(const std::string& name) const {
        const auto it = fields.find(name);
        return it == fields.end() ? std::string() : it->second;
    }
    bool HasField(const std::string& name) const { return fields.count(name) != 0; }
};
