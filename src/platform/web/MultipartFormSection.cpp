/*
 * Builds the parts of a form body through two factories, which differ in whether the file fields
 * are filled.
 */
#include "platform/web/MultipartFormSection.h"

#include <utility>

MultipartFormSection MultipartFormSection::Text(std::string name, std::string_view value) {
    MultipartFormSection section;
    section.name_ = std::move(name);
    section.data_.assign(value.begin(), value.end());
    return section;
}

MultipartFormSection MultipartFormSection::File(std::string name, std::vector<std::uint8_t> bytes,
                                                std::string fileName, std::string contentType) {
    MultipartFormSection section;
    section.name_ = std::move(name);
    section.data_ = std::move(bytes);
    section.fileName_ = std::move(fileName);
    section.contentType_ = std::move(contentType);
    // An explicit flag, so a file part with an empty file name still counts as a file.
    section.isFile_ = true;
    return section;
}
