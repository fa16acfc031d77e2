#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One part of a multipart/form-data body: a text field, or a file field that carries a file name
// and a content type. The bytes are held as they are; nothing is re-encoded.
class MultipartFormSection {
public:
    static MultipartFormSection Text(std::string name, std::string_view value);
    static MultipartFormSection File(std::string name, std::vector<std::uint8_t> bytes, std::string fileName,
                                     std::string contentType = "application/octet-stream");

    const std::string& sectionName() const { return name_; }
    const std::vector<std::uint8_t>& sectionData() const { return data_; }
    // Empty for a text field.
    const std::string& fileName() const { return fileName_; }
    // Empty for a text field.
    const std::string& contentType() const { return contentType_; }
    bool isFile() const { return isFile_; }

private:
    MultipartFormSection() = default;

    std::string name_;
    std::vector<std::uint8_t> data_;
    std::string fileName_;
    std::string contentType_;
    bool isFile_ = false;
};
