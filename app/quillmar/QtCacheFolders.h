#pragma once

#include <functional>
#include <string>

// Qt's QML cache, Qt's shader cache and Mesa's shader cache go into the application's cache folder
// (--cache-dir) instead of the user's ~/.cache. They are chosen by environment variables read when
// Qt and OpenGL start, so Use() runs before the application object is made. Programs the app
// starts (the web browser for an address) must not inherit them: WithUserEnvironment runs a call
// with the user's own values back in place.
class QtCacheFolders {
public:
    QtCacheFolders() = delete;

    static void Use(const std::string& cacheFolder);
    static void WithUserEnvironment(const std::function<void()>& call);
};
