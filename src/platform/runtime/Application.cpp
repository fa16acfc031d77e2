/*
 * Keeps the application's folders, quit flag, frame rate and handlers in one process-wide state
 * object that the static methods read and write. SetFolders stores exactly the paths it gets,
 * while DefaultDataPath and DefaultCachePath only compute a path from the environment and create
 * nothing. Handlers run synchronously inside the call that triggers them, and no lock guards the
 * state.
 */
#include "platform/runtime/Application.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/runtime/Debug.h"

namespace {

struct ApplicationState {
    std::string dataPath;
    std::string cachePath;
    bool quitRequested = false;
    std::function<void()> quitHandler;
    std::function<void(const std::string&)> openUrlHandler;
    int targetFrameRate = 60;
};

// The function-local static is built at first use, so a call made during another file's static
// initialization still finds a constructed object.
ApplicationState& state() {
    static ApplicationState s;
    return s;
}

// An empty path is skipped, and a folder that already exists is not an error. The error_code
// overload turns a failure into a warning instead of an exception.
void createFolder(const std::string& path) {
    if (path.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) Debug::LogWarning("Cannot create the folder " + path + ": " + error.message());
}

// getenv returns null for an unset variable, which must not reach the std::string constructor;
// unset and empty look the same to callers.
std::string envOrEmpty(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// An XDG base folder when set to an absolute path, else HOME + fallback, else the working folder.
std::string userFolder(const char* xdgVariable, const char* homeFallback, const std::string& appName) {
    // A relative XDG value is treated as unset. For the name "demo", XDG_DATA_HOME=/data gives
    // /data/demo; without it, HOME=/home/u gives /home/u/.local/share/demo.
    const std::string xdg = envOrEmpty(xdgVariable);
    if (!xdg.empty() && std::filesystem::path(xdg).is_absolute()) {
        return (std::filesystem::path(xdg) / appName).string();
    }
    const std::string home = envOrEmpty("HOME");
    const std::filesystem::path base =
        home.empty() ? std::filesystem::current_path() : std::filesystem::path(home);
    return (base / homeFallback / appName).string();
}

}  // namespace

const std::string& Application::persistentDataPath() {
    return state().dataPath;
}
const std::string& Application::temporaryCachePath() {
    return state().cachePath;
}

void Application::SetFolders(const std::string& dataPath, const std::string& cachePath) {
    ApplicationState& s = state();
    // Stored before the folders are created, so the getters return these paths even when creation
    // fails.
    s.dataPath = dataPath;
    s.cachePath = cachePath;
    createFolder(dataPath);
    createFolder(cachePath);
}

std::string Application::DefaultDataPath(const std::string& appName) {
    return userFolder("XDG_DATA_HOME", ".local/share", appName);
}

std::string Application::DefaultCachePath(const std::string& appName) {
    return userFolder("XDG_CACHE_HOME", ".cache", appName);
}

void Application::Quit() {
    ApplicationState& s = state();
    if (s.quitRequested) return;
    // Set before the handler runs, so a handler that calls Quit again returns at once instead of
    // recursing.
    s.quitRequested = true;
    if (s.quitHandler) s.quitHandler();
}

bool Application::quitRequested() {
    return state().quitRequested;
}

void Application::SetQuitHandler(std::function<void()> handler) {
    state().quitHandler = std::move(handler);
}

void Application::OpenURL(const std::string& url) {
    const auto& handler = state().openUrlHandler;
    if (handler) {
        handler(url);
        return;
    }
    Debug::Log("OpenURL: " + url);
}

void Application::SetOpenUrlHandler(std::function<void(const std::string&)> handler) {
    state().openUrlHandler = std::move(handler);
}

int Application::targetFrameRate() {
    return state().targetFrameRate;
}

void Application::SetTargetFrameRate(int fps) {
    state().targetFrameRate = fps;
}
