// The market service's request handling: any form fields, headers and file part sent to any
// endpoint give a JSON answer with an "error_code" and never a fault, and the upload check never
// accepts a picture it cannot decode.
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "service/MarketService.h"
#include "service/MarketStoreFactory.h"
#include "service/SkinUpload.h"

namespace {

constexpr std::string_view kSign = "fuzz-sign";
constexpr std::string_view kEndpoints[] = {"getskininfonew", "getskinlistnew", "getsearchinfo",
                                           "detailnew",      "uploadfilenew",  "updateskinnew",
                                           "deleteskinnew",  "feedbacknew"};

// One store for the whole run, in a folder of this process that goes when the run ends.
std::filesystem::path& storeFolder() {
    static std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("market-fuzz-" + std::to_string(::getpid()));
    return folder;
}

MarketStore& store() {
    static std::unique_ptr<MarketStore> opened = [] {
        std::filesystem::create_directories(storeFolder());
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(storeFolder(), ignored);
        });
        return MarketStoreFactory::Open("sqlite:" + (storeFolder() / "market.db").string(), 1);
    }();
    return *opened;
}

// Splits the input at NUL bytes into "name=value" fields; a field named "file" becomes the file part.
MarketRequest requestOf(std::string_view text) {
    MarketRequest request;
    request.packageName = "fuzz";
    request.hashHeader = std::string(kSign);
    while (!text.empty()) {
        const std::size_t end = text.find('\0');
        const std::string_view part = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::size_t eq = part.find('=');
        const std::string name(part.substr(0, eq));
        const std::string value(eq == std::string_view::npos ? std::string_view() : part.substr(eq + 1));
        if (name == "file")
            request.files["file"] = {"skin.png", "image/png", value};
        else if (name == "-hash")
            request.hashHeader = value;
        else
            request.fields[name] = value;
    }
    return request;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const SkinUpload::Result upload = SkinUpload::Check(std::span<const std::uint8_t>(data + 1, size - 1));
    if (upload.error.empty() && upload.size != 64 && upload.size != 128) std::abort();

    static MarketService service(store(), std::string(kSign), "http://127.0.0.1:8765/skins/");
    const std::string_view endpoint = kEndpoints[data[0] % std::size(kEndpoints)];
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const MarketService::Json answer = service.Handle(endpoint, requestOf(rest));
    if (!answer.is_object() || !answer.contains("error_code")) std::abort();
    return 0;
}
