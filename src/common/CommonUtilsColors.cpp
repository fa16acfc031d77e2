/*
 * Turns colours into preference texts and back, and picks mosaic variants. ColorToText and
 * TryParseColor are the two halves of the stored format, built on channelText and parseChannel.
 * ParseColor and loadQuickColor differ only in their fallback for a text that does not parse:
 * opaque black with a warning, or the slot's default without one.
 */
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "common/CommonUtils.h"
#include "common/Config.h"
#include "common/SettingsPrefs.h"
#include "engine/MosaicColor.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Debug.h"

namespace {

std::string channelText(float value) {
    char text[32];
    // to_chars ignores the locale, so the decimal separator is a point that from_chars can read
    // back; 1.0f becomes "1", as in the default texts.
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 7);
    return std::string(text, result.ptr);
}

std::optional<float> parseChannel(std::string_view text) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars also accepts "inf" and "nan", and clamping would let a NaN through, so non-finite
    // values are refused here.
    if (error != std::errc() || stop != end || text.empty() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

Color CommonUtils::getMosaicColor(const Color& color) {
    // One random sequence for every caller.
    static MosaicColor mosaic;
    return mosaic.Variant(color, SettingsPrefs::MosaicColorRange());
}

std::string CommonUtils::ColorToText(const Color& color) {
    return channelText(color.r) + "#" + channelText(color.g) + "#" + channelText(color.b) + "#" +
           channelText(color.a);
}

std::optional<Color> CommonUtils::TryParseColor(std::string_view text) {
    // The first four "#"-separated parts are r, g, b, a; later parts are ignored.
    std::array<float, 4> channels{};
    // For "1#0.5#0#1" the first pass reads "1" without removing it; the second drops "1#" and
    // reads "0.5". On the last channel find may return npos, and substr then takes the rest of the
    // text.
    for (std::size_t i = 0; i < channels.size(); ++i) {
        if (i > 0) {
            const std::size_t hash = text.find('#');
            if (hash == std::string_view::npos) return std::nullopt;
            text.remove_prefix(hash + 1);
        }
        const std::optional<float> value = parseChannel(text.substr(0, text.find('#')));
        if (!value) return std::nullopt;
        // A stored text is outside input: a channel beyond 0..1 ("1e30", "-5") is clamped.
        channels[i] = std::clamp(*value, 0.0f, 1.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color CommonUtils::ParseColor(std::string_view ColorvValue) {
    if (const std::optional<Color> color = TryParseColor(ColorvValue)) return *color;
    Debug::LogWarning("Not a colour text: \"" + std::string(ColorvValue) + "\"");
    return Color::Black();
}

void CommonUtils::saveColor(const std::string& colorKey, const Color& colorValue) {
    PlayerPrefs::SetString(colorKey, ColorToText(colorValue));
}

void CommonUtils::setDefaultQuickColor() {
    const auto keys = Config::QUICK_COLOR_KEYS();
    // Keys and defaults are paired by index, so both lists must keep the same length and slot
    // order.
    for (std::size_t i = 0; i < keys.size(); ++i) PlayerPrefs::SetString(keys[i], DEFAULT_QUICK_COLORS[i]);
}

Color CommonUtils::loadQuickColor(int slot) {
    const auto keys = Config::QUICK_COLOR_KEYS();
    // Slots outside 1..7 use the nearest one: 0 gives index 0 and 9 gives index 6.
    const std::size_t index = static_cast<std::size_t>(std::clamp(slot, 1, 7) - 1);
    const std::string text = PlayerPrefs::GetString(keys[index], "");
    if (const std::optional<Color> color = TryParseColor(text)) return *color;
    // Dereferenced without a check because each default holds four valid numbers; an edited
    // default must keep to that.
    return *TryParseColor(DEFAULT_QUICK_COLORS[index]);
}
