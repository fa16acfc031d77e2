// The preference store's reader: any bytes give a usable store or a reason, never a fault; what it
// reads is written back and read again to the same values (a float stays a finite 32-bit number,
// no value is lost as null).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/prefs/PrefsFileFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const PrefsFileFormat::Parsed parsed = PrefsFileFormat::Parse(text);
    if (!parsed.problem.empty()) {
        if (!parsed.values.empty()) std::abort();
        return 0;
    }
    for (const auto& [key, value] : parsed.values) {
        if (const float* f = std::get_if<float>(&value); f && !std::isfinite(*f)) std::abort();
    }
    const PrefsFileFormat::Parsed again = PrefsFileFormat::Parse(PrefsFileFormat::Serialise(parsed.values));
    if (!again.problem.empty() || !again.notes.empty() || again.values != parsed.values) std::abort();
    return 0;
}
