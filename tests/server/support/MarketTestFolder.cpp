/*
 * Makes a uniquely named folder under the system's temporary path and deletes it with its contents
 * on destruction.
 */
#include "MarketTestFolder.h"

#include <stdlib.h>

#include <stdexcept>

MarketTestFolder::MarketTestFolder(const std::string& name) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / ("quillmar-" + name + "-XXXXXX")).string();
    // mkdtemp replaces the X's in place, so the pattern becomes the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

MarketTestFolder::~MarketTestFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
