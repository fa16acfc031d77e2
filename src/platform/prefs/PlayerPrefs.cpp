/*
 * Keeps preferences in one process-wide map and writes them back as a whole file. Open fills the
 * map from the folder's store through BoundedFile and PrefsFileFormat; the getters and setters
 * then work on memory, and a real change sets the dirty flag. Update turns that flag into a Save
 * once kWriteInterval has passed since the last attempt, and Save clears it when AtomicFile has
 * written the text. Open has to come before the first write, because Save has no path until then.
 */
#include "platform/prefs/PlayerPrefs.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <map>
#include <system_error>

#include "platform/files/AtomicFile.h"
#include "platform/files/BoundedFile.h"
#include "platform/prefs/PrefsFileFormat.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Debug.h"

namespace fs = std::filesystem;

namespace {

using Value = PrefValue;

struct PrefsState {
    std::string path;
    std::map<std::string, Value> values;
    // True while the map holds changes that the file lacks; cleared by a successful Save or by
    // Open.
    bool dirty = false;
    // False until the first write attempt after Open, which lets Update write the first change
    // without waiting out the interval.
    bool hasWritten = false;
    double lastWriteTime = 0.0;
    // The time last passed to Update. Save takes no time of its own and stamps its attempt with
    // this.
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
    // A second damaged store within the same second finds its name taken and gets "-1", then "-2"
    // and so on.
    for (int n = 1; fs::exists(target); ++n) {
        target = file;
        target += ".corrupt-" + timestamp() + "-" + std::to_string(n);
    }
    // With an error_code a failed rename is reported here instead of thrown, so the start goes on
    // with an empty map either way.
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

// The map is emptied first, so each early return below leaves the defaults in force.
void load(PrefsState& s) {
    s.values.clear();
    const fs::path file(s.path);
    // Only a regular file, opened without blocking and read up to the limit: a FIFO, a device or a
    // huge file is set aside like a damaged store instead of stalling or flooding the start.
    const BoundedFile::Result read = BoundedFile::Read(s.path, PlayerPrefs::kMaxFileBytes);
    // A missing file is an ordinary first start: nothing to move aside and nothing to log.
    if (!read.found) return;
    if (!read.ok()) {
        moveAside(file, "cannot be read: " + read.reason);
        return;
    }
    PrefsFileFormat::Parsed parsed = PrefsFileFormat::Parse(read.bytes);
    if (!parsed.problem.empty()) {
        moveAside(file, parsed.problem);
        return;
    }
    for (const std::string& note : parsed.notes) Debug::LogWarning("PlayerPrefs: " + note);
    s.values = std::move(parsed.values);
}

// Turns a FileWriteError into false plus its text in `problem`; other exceptions pass through to
// the caller of Save.
bool writeStore(const std::string& file, const std::string& text, std::string& problem) {
    try {
        AtomicFile::Write(file, text);
        return true;
    } catch (const FileWriteError& e) {
        problem = e.what();
        return false;
    }
}

// The stored type must match T exactly: a key set with SetInt to 3 and read with GetFloat gives
// the default, not 3.0.
template <typename T>
T get(const std::string& key, T defaultValue) {
    const auto& values = state().values;
    const auto found = values.find(key);
    if (found == values.end()) return defaultValue;
    if (const T* value = std::get_if<T>(&found->second)) return *value;
    return defaultValue;
}

// Setting an equal value leaves the dirty flag alone, so repeating it every frame causes no
// writes. The comparison includes the type: int 1 over float 1.0 is a change.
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
    // Has to run before the path changes below, since Save writes to s.path and would otherwise
    // put the old values into the new folder.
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
    // StoredFloat would turn a NaN into 0, so it is stopped here and the earlier value survives.
    if (std::isnan(value)) {
        Debug::LogWarning("PlayerPrefs: not a number, \"" + key + "\" keeps its value");
        return;
    }
    set(key, PrefsFileFormat::StoredFloat(static_cast<double>(value)));
}

bool PlayerPrefs::HasKey(const std::string& key) {
    return state().values.contains(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    // Erasing a missing key changes nothing and so triggers no write.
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
    // With nothing pending this is a success, even before Open.
    if (!s.dirty) return true;
    if (s.path.empty()) return false;  // not opened: nowhere to write yet
    std::string problem;
    // The attempt is stamped before its outcome is known, so after a failure Update also waits out
    // the interval instead of retrying in every frame.
    s.hasWritten = true;
    s.lastWriteTime = s.now;
    if (!writeStore(s.path, PrefsFileFormat::Serialise(s.values), problem)) {
        // Logged once per run of failures; the changes stay pending and are tried again.
        if (!s.lastWriteFailed) Debug::LogWarning("PlayerPrefs: " + problem);
        s.lastWriteFailed = true;
        return false;
    }
    s.lastWriteFailed = false;
    // Cleared after the write has succeeded; the failure path above returns with the flag still
    // set.
    s.dirty = false;
    return true;
}

void PlayerPrefs::Update(double realTimeSeconds) {
    PrefsState& s = state();
    // Recorded even when nothing is pending, so that a direct Save later stamps its write with a
    // current time.
    s.now = realTimeSeconds;
    if (!s.dirty) return;
    // With a write at 10.0, a change seen at 10.9 waits (0.9 < 1.0) and is written by the first
    // Update from 11.0 on.
    const double sinceWrite = realTimeSeconds - s.lastWriteTime;
    // A clock that went back (a new fake clock) counts as a long pause.
    if (s.hasWritten && sinceWrite >= 0.0 && sinceWrite < kWriteInterval) return;
    Save();
}
