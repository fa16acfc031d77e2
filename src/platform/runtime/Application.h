#pragma once

#include <functional>
#include <string>

// Application services: the persistent data and cache folders, quitting, opening a URL and the
// target frame rate. The app sets the folders at start-up (platform defaults or --data-dir /
// --cache-dir); tests always point them at their own temporary folders.
class Application {
public:
    static const std::string& persistentDataPath();
    static const std::string& temporaryCachePath();
    // Creates the folders when missing.
    static void SetFolders(const std::string& dataPath, const std::string& cachePath);
    // The per-user platform folders for an application name (XDG on Linux).
    static std::string DefaultDataPath(const std::string& appName);
    static std::string DefaultCachePath(const std::string& appName);

    static void Quit();
    static bool quitRequested();
    static void SetQuitHandler(std::function<void()> handler);

    static void OpenURL(const std::string& url);
    static void SetOpenUrlHandler(std::function<void(const std::string&)> handler);

    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
};
