#pragma once

#include <cstddef>
#include <string>

// The preference store: typed string, int and float values by key, kept in one JSON file
// ("prefs.json") in a folder, normally Application::persistentDataPath().
//
// The file is read once by Open(). Changes live in memory and are written by Update(), which the
// frame loop calls with the real time: when something changed, at most once a second, so every change
// is on disk within about a second. Save() writes at once (at exit). Writes go through AtomicFile (a
// temporary file in the same folder, synced and renamed over the store), so a crash never leaves a
// half-written store.
// The store is read only when it is a regular file of at most kMaxFileBytes, opened without
// blocking. Its values are checked one by one (PrefsFileFormat): a bad value is dropped with a log
// line and the rest kept. A store that cannot be read at all (not a regular file, too large, not
// JSON, cut off) is moved aside as "prefs.json.corrupt-<time>" and the app starts with defaults.
// Floats stay finite: an infinity is kept as the largest float of its sign, a NaN is not stored.
// Main thread only.
//
// A read of a missing key, or of a key that holds another type, gives the default: the one passed,
// else "" for strings and 0 for numbers.
class PlayerPrefs {
public:
    static constexpr const char* kFileName = "prefs.json";
    static constexpr double kWriteInterval = 1.0;
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;

    // Loads the store of a folder, replacing what is in memory (pending changes of a store opened
    // before are written to it first).
    static void Open(const std::string& folder);
    static void Open();  // Application::persistentDataPath()
    static const std::string& filePath();

    static std::string GetString(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static int GetInt(const std::string& key);
    static int GetInt(const std::string& key, int defaultValue);
    static float GetFloat(const std::string& key);
    static float GetFloat(const std::string& key, float defaultValue);

    static void SetString(const std::string& key, const std::string& value);
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes pending changes now. Returns false when the write failed (the changes stay pending).
    static bool Save();
    // Writes pending changes when the last write is at least kWriteInterval seconds ago.
    static void Update(double realTimeSeconds);
};
