#include "platform/prefs/PlayerPrefs.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>
#include <variant>

#include "platform/files/AtomicFile.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Debug.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr int kFormatVersion = 1;

using Value = std::variant<std::string, int, float>;

struct PrefsState {
    std::string path;
    std::map<std::string, Value> values;
    bool dirty = false;
    bool hasWritten = false;
    double lastWriteTime = 0.0;
    double now = 0.0;
    bool lastWriteFailed = false;
};

PrefsState& state() {
    static PrefsState s;
    return s;
}

std::string timestamp() {
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Renames an unreadable store out of the way, keeping it for inspection, never overwriting.
void moveAside(const fs::path& file, const std::string& reason) {
    fs::path target = file;
    target += ".corrupt-" + timestamp();
    for (int n = 1; fs::exists(target); ++n) {
        target = file;
        target += ".corrupt-" + timestamp() + "-" + std::to_string(n);
    }
    std::error_code error;
    fs::rename(file, target, error);
    if (error) {
        Debug::LogWarning("PlayerPrefs: " + file.string() + " " + reason + "; could not move it aside (" +
                          error.message() + "); starting with defaults");
        return;
    }
    Debug::LogWarning("PlayerPrefs: " + file.string() + " " + reason + "; moved to " + target.string() +
                      ", starting with defaults");
}

bool readEntry(const json& entry, Value& value) {
    if (!entry.is_object() || !entry.contains("type") || !entry.contains("value")) return false;
    const json& type = entry["type"];
    const json& v = entry["value"];
    if (type == "string" && v.is_string()) {
        value = v.get<std::string>();
        return true;
    }
    if (type == "int" && v.is_number_integer()) {
        const auto n = v.get<long long>();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return false;
        value = static_cast<int>(n);
        return true;
    }
    if (type == "float" && v.is_number()) {
        value = static_cast<float>(v.get<double>());
        return true;
    }
    return false;
}

// Parses the store; returns an empty text on success, else why the file is unusable.
std::string parseStore(const std::string& text, std::map<std::string, Value>& values) {
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) return "is not valid JSON";
    if (!root.is_object() || !root.contains("version") || !root["version"].is_number_integer() ||
        !root.contains("entries") || !root["entries"].is_object()) {
        return "is not a preference store";
    }
    if (root["version"].get<long long>() > kFormatVersion) return "was written by a newer version";
    for (const auto& [key, entry] : root["entries"].items()) {
        Value value;
        if (readEntry(entry, value)) {
            values[key] = std::move(value);
        } else {
            Debug::LogWarning("PlayerPrefs: ignoring the unreadable entry \"" + key + "\"");
        }
    }
    return {};
}

void load(PrefsState& s) {
    s.values.clear();
    const fs::path file(s.path);
    std::error_code error;
    if (!fs::exists(file, error)) return;
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
        moveAside(file, "cannot be read");
        return;
    }
    std::map<std::string, Value> values;
    const std::string problem = parseStore(text.str(), values);
    if (!problem.empty()) {
        moveAside(file, problem);
        return;
    }
    s.values = std::move(values);
}

std::string serialise(const std::map<std::string, Value>& values) {
    json entries = json::object();
    for (const auto& [key, value] : values) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            entries[key] = {{"type", "string"}, {"value", *text}};
        } else if (const auto* number = std::get_if<int>(&value)) {
            entries[key] = {{"type", "int"}, {"value", *number}};
        } else {
            entries[key] = {{"type", "float"}, {"value", static_cast<double>(std::get<float>(value))}};
        }
    }
    const json root = {{"version", kFormatVersion}, {"entries", entries}};
    // Texts that are not valid UTF-8 are written with replacement characters rather than refused.
    return root.dump(1, '\t', false, json::error_handler_t::replace);
}

bool writeStore(const std::string& file, const std::string& text, std::string& problem) {
    try {
        AtomicFile::Write(file, text);
        return true;
    } catch (const FileWriteError& e) {
        problem = e.what();
        return false;
    }
}

template <typename T>
T get(const std::string& key, T defaultValue) {
    const auto& values = state().values;
    const auto found = values.find(key);
    if (found == values.end()) return defaultValue;
    if (const T* value = std::get_if<T>(&found->second)) return *value;
    return defaultValue;
}

void set(const std::string& key, Value value) {
    PrefsState& s = state();
    const auto found = s.values.find(key);
    if (found != s.values.end() && found->second == value) return;
    s.values[key] = std::move(value);
    s.dirty = true;
}

}  // namespace

void PlayerPrefs::Open(const std::string& folder) {
    PrefsState& s = state();
    if (s.dirty) Save();
    s.path = (fs::path(folder) / kFileName).string();
    s.dirty = false;
    s.hasWritten = false;
    s.lastWriteFailed = false;
    load(s);
}

void PlayerPrefs::Open() {
    Open(Application::persistentDataPath());
}

const std::string& PlayerPrefs::filePath() {
    return state().path;
}

std::string PlayerPrefs::GetString(const std::string& key) {
    return get<std::string>(key, {});
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return get<std::string>(key, defaultValue);
}
int PlayerPrefs::GetInt(const std::string& key) {
    return get<int>(key, 0);
}
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return get<int>(key, defaultValue);
}
float PlayerPrefs::GetFloat(const std::string& key) {
    return get<float>(key, 0.0f);
}
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return get<float>(key, defaultValue);
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    set(key, value);
}
void PlayerPrefs::SetInt(const std::string& key, int value) {
    set(key, value);
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    set(key, value);
}

bool PlayerPrefs::HasKey(const std::string& key) {
    return state().values.contains(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    if (state().values.erase(key) > 0) state().dirty = true;
}

void PlayerPrefs::DeleteAll() {
    PrefsState& s = state();
    if (s.values.empty()) return;
    s.values.clear();
    s.dirty = true;
}

bool PlayerPrefs::Save() {
    PrefsState& s = state();
    if (!s.dirty) return true;
    if (s.path.empty()) return false;  // not opened: nowhere to write yet
    std::string problem;
    s.hasWritten = true;
    s.lastWriteTime = s.now;
    if (!writeStore(s.path, serialise(s.values), problem)) {
        // Logged once per run of failures; the changes stay pending and are tried again.
        if (!s.lastWriteFailed) Debug::LogWarning("PlayerPrefs: " + problem);
        s.lastWriteFailed = true;
        return false;
    }
    s.lastWriteFailed = false;
    s.dirty = false;
    return true;
}

void PlayerPrefs::Update(double realTimeSeconds) {
    PrefsState& s = state();
    s.now = realTimeSeconds;
    if (!s.dirty) return;
    const double sinceWrite = realTimeSeconds - s.lastWriteTime;
    // A clock that went back (a new fake clock) counts as a long pause.
    if (s.hasWritten && sinceWrite >= 0.0 && sinceWrite < kWriteInterval) return;
    Save();
}
