/*
 * Checks the application-wide settings through the static functions of Application: folder paths,
 * default paths from the environment, the quit flag, URL opening and the frame rate target.
 * Nothing here is an instance, so what one test sets is still there for the next. The tests
 * therefore take their handlers and the log callback out again and set the frame rate back, and
 * the environment is changed only through a scoped guard.
 */
#include "platform/runtime/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/runtime/Debug.h"

namespace fs = std::filesystem;

namespace {

// Sets environment variables for one scope and puts the old values back.
class EnvGuard {
public:
    // A null value unsets the variable. The old value is copied into a string before the change,
    // because setenv and unsetenv may invalidate the pointer getenv returned.
    void set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    // Undoes the changes newest first, so a name set twice ends with its oldest value. With HOME
    // at /a, set to /b and then /c, the saved values are /a and /b; the loop writes /b, then /a.
    ~EnvGuard() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) {
                setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                unsetenv(it->first.c_str());
            }
        }
    }

private:
    // An empty optional means the variable did not exist, which differs from one that held an
    // empty string.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(ApplicationTest, SetFoldersCreatesThemAndReportsThem) {
    const fs::path base = fs::path(QUILLMAR_TEST_TMP) / "application";
    // Folders left by an earlier run would make the directory checks pass without SetFolders
    // creating anything.
    fs::remove_all(base);
    const std::string data = (base / "deep" / "data").string();
    const std::string cache = (base / "cache").string();
    Application::SetFolders(data, cache);
    EXPECT_EQ(Application::persistentDataPath(), data);
    EXPECT_EQ(Application::temporaryCachePath(), cache);
    EXPECT_TRUE(fs::is_directory(data));
    EXPECT_TRUE(fs::is_directory(cache));
}

TEST(ApplicationTest, DefaultFoldersFollowXdgThenHome) {
    // A null entry unsets the variable and "" sets it to nothing; both must fall back to the
    // folders under home.
    const struct {
        const char* xdgData;
        const char* xdgCache;
        const char* home;
        const char* data;
        const char* cache;
    } cases[] = {
        {"/x/data", "/x/cache", "/home/u", "/x/data/Quillmar", "/x/cache/Quillmar"},
        {nullptr, nullptr, "/home/u", "/home/u/.local/share/Quillmar", "/home/u/.cache/Quillmar"},
        {"", "", "/home/u", "/home/u/.local/share/Quillmar", "/home/u/.cache/Quillmar"},
        // Relative XDG values are invalid by the XDG rules and ignored.
        {"rel/data", "rel/cache", "/home/u", "/home/u/.local/share/Quillmar", "/home/u/.cache/Quillmar"},
    };
    for (const auto& c : cases) {
        // Made anew for each row, so the environment is back to its old state before the next row
        // saves it.
        EnvGuard env;
        env.set("XDG_DATA_HOME", c.xdgData);
        env.set("XDG_CACHE_HOME", c.xdgCache);
        env.set("HOME", c.home);
        EXPECT_EQ(Application::DefaultDataPath("Quillmar"), c.data);
        EXPECT_EQ(Application::DefaultCachePath("Quillmar"), c.cache);
    }
}

TEST(ApplicationTest, QuitCallsTheHandlerOnceAndSetsTheFlag) {
    int calls = 0;
    Application::SetQuitHandler([&] { ++calls; });
    EXPECT_FALSE(Application::quitRequested());
    Application::Quit();
    Application::Quit();
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_EQ(calls, 1);
    // The handler refers to the local counter, so it must be gone before the test returns.
    Application::SetQuitHandler(nullptr);
}

TEST(ApplicationTest, OpenUrlGoesToTheHandlerElseToTheLog) {
    std::vector<std::string> logged;
    const int handle = Debug::AddLogCallback(
        [&](const std::string& message, const std::string&, LogType) { logged.push_back(message); });
    Application::OpenURL("https://example.org/a");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("https://example.org/a"), std::string::npos);

    std::vector<std::string> opened;
    Application::SetOpenUrlHandler([&](const std::string& url) { opened.push_back(url); });
    Application::OpenURL("https://example.org/b");
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/b"});
    // Still one line: the second URL went to the handler and not to the log as well.
    EXPECT_EQ(logged.size(), 1u);
    Application::SetOpenUrlHandler(nullptr);
    Debug::RemoveLogCallback(handle);
}

TEST(ApplicationTest, TargetFrameRateDefaultsTo60) {
    EXPECT_EQ(Application::targetFrameRate(), 60);
    Application::SetTargetFrameRate(30);
    EXPECT_EQ(Application::targetFrameRate(), 30);
    Application::SetTargetFrameRate(60);
}

}  // namespace
