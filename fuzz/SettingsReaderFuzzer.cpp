// The settings file's reader: any text gives settings and error lines, never a fault, and every
// address it keeps is one the checks accept.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/AppSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    AppSettings settings;
    settings.LoadText(text);
    if (AppSettings::MarketBaseAddress(settings.host) != settings.host) std::abort();
    const std::string base = AppSettings::MarketBaseAddress(text);
    if (!base.empty() && AppSettings::MarketBaseAddress(base) != base) std::abort();
    return 0;
}
