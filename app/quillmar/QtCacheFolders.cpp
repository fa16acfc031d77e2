/*
 * Points the cache variables of Qt and Mesa into one folder through the process environment, and
 * can bring back the user's own values for the length of a call. Use saves those values on its
 * first run and then overwrites them. It affects only code that reads the variables afterwards, so
 * it has to run early.
 */
#include "app/quillmar/QtCacheFolders.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <optional>

namespace {

struct Variable {
    const char* name;
    const char* subfolder;  // inside the cache folder; empty: the cache folder itself
};

// XDG_CACHE_HOME moves Qt's shader cache (its "generic" cache location); the QML cache and Mesa's
// cache have variables of their own.
constexpr std::array<Variable, 3> kVariables = {{
    {"QML_DISK_CACHE_PATH", "qmlcache"},
    {"XDG_CACHE_HOME", ""},
    {"MESA_SHADER_CACHE_DIR", "mesa_shader_cache"},
}};

// No value means the variable was unset, which put restores with unsetenv; an empty string counts
// as set.
std::array<std::optional<std::string>, kVariables.size()>& userValues() {
    static std::array<std::optional<std::string>, kVariables.size()> values;
    return values;
}

bool& inUse() {
    static bool used = false;
    return used;
}

void put(const char* name, const std::optional<std::string>& value) {
    if (value)
        ::setenv(name, value->c_str(), 1);
    else
        ::unsetenv(name);
}

}  // namespace

void QtCacheFolders::Use(const std::string& cacheFolder) {
    // Absolute, so that a later change of the working directory does not move the caches.
    const std::filesystem::path folder = std::filesystem::absolute(cacheFolder);
    for (std::size_t i = 0; i < kVariables.size(); ++i) {
        const char* current = std::getenv(kVariables[i].name);
        // Saved only once: at a second Use the environment already holds our own values.
        if (!inUse()) userValues()[i] = current ? std::optional<std::string>(current) : std::nullopt;
        const std::filesystem::path path =
            *kVariables[i].subfolder ? folder / kVariables[i].subfolder : folder;
        ::setenv(kVariables[i].name, path.c_str(), 1);
    }
    inUse() = true;
}

void QtCacheFolders::WithUserEnvironment(const std::function<void()>& call) {
    if (!inUse()) return call();
    std::array<std::optional<std::string>, kVariables.size()> ours;
    for (std::size_t i = 0; i < kVariables.size(); ++i) {
        const char* current = std::getenv(kVariables[i].name);
        // Copied into a string, as the pointer from getenv may not outlive the change made by put.
        ours[i] = current ? std::optional<std::string>(current) : std::nullopt;
        put(kVariables[i].name, userValues()[i]);
    }
    call();
    for (std::size_t i = 0; i < kVariables.size(); ++i) put(kVariables[i].name, ours[i]);
}
