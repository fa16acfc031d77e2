#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <random>

#include "common/CommonUtils.h"
#include "common/Config.h"
#include "common/SettingsPrefs.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Debug.h"

namespace {

struct Hsv {
    float h, s, v;
};

Hsv toHsv(const Color& c) {
    const float max = std::max({c.r, c.g, c.b});
    const float min = std::min({c.r, c.g, c.b});
    const float delta = max - min;
    Hsv hsv{0.0f, max > 0.0f ? delta / max : 0.0f, max};
    if (delta <= 0.0f) return hsv;
    float sector;
    if (max == c.r) {
        sector = (c.g - c.b) / delta;
    } else if (max == c.g) {
        sector = 2.0f + (c.b - c.r) / delta;
    } else {
        sector = 4.0f + (c.r - c.g) / delta;
    }
    hsv.h = sector / 6.0f;
    if (hsv.h < 0.0f) hsv.h += 1.0f;
    return hsv;
}

Color fromHsv(const Hsv& hsv) {
    const float h = (hsv.h >= 1.0f ? 0.0f : hsv.h) * 6.0f;
    const int sector = static_cast<int>(std::floor(h));
    const float f = h - static_cast<float>(sector);
    const float v = hsv.v;
    const float p = v * (1.0f - hsv.s);
    const float q = v * (1.0f - hsv.s * f);
    const float t = v * (1.0f - hsv.s * (1.0f - f));
    switch (sector) {
        case 0:
            return {v, t, p, 1.0f};
        case 1:
            return {q, v, p, 1.0f};
        case 2:
            return {p, v, t, 1.0f};
        case 3:
            return {p, q, v, 1.0f};
        case 4:
            return {t, p, v, 1.0f};
        default:
            return {v, p, q, 1.0f};
    }
}

std::mt19937& generator() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

// Uniform in [lo, hi], both ends included.
float uniformInclusive(float lo, float hi) {
    if (hi <= lo) return lo;
    std::uniform_real_distribution<float> distribution(lo, std::nextafter(hi, hi + 1.0f));
    return std::min(distribution(generator()), hi);
}

std::string channelText(float value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 7);
    return std::string(text, result.ptr);
}

std::optional<float> parseChannel(std::string_view text) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || text.empty() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

float CommonUtils::getMinValue(float range, float value) {
    return std::clamp(value * 100.0f - range, 0.0f, 100.0f);
}

float CommonUtils::getMaxValue(float range, float value) {
    return std::clamp(value * 100.0f + range, 0.0f, 100.0f);
}

Color CommonUtils::getMosaicColor(const Color& color) {
    if (!(color.a > 0.0f)) return Color::Clear();
    Hsv hsv = toHsv(color);
    const float range = SettingsPrefs::MosaicColorRange();
    hsv.v = uniformInclusive(getMinValue(range, hsv.v), getMaxValue(range, hsv.v)) / 100.0f;
    return fromHsv(hsv);
}

std::string CommonUtils::ColorToText(const Color& color) {
    return channelText(color.r) + "#" + channelText(color.g) + "#" + channelText(color.b) + "#" +
           channelText(color.a);
}

std::optional<Color> CommonUtils::TryParseColor(std::string_view text) {
    // The first four "#"-separated parts are r, g, b, a; later parts are ignored.
    std::array<float, 4> channels{};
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
    for (std::size_t i = 0; i < keys.size(); ++i) PlayerPrefs::SetString(keys[i], DEFAULT_QUICK_COLORS[i]);
}

Color CommonUtils::loadQuickColor(int slot) {
    const auto keys = Config::QUICK_COLOR_KEYS();
    const std::size_t index = static_cast<std::size_t>(std::clamp(slot, 1, 7) - 1);
    const std::string text = PlayerPrefs::GetString(keys[index], "");
    if (const std::optional<Color> color = TryParseColor(text)) return *color;
    return *TryParseColor(DEFAULT_QUICK_COLORS[index]);
}
