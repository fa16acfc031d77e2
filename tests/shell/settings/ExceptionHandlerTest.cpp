/*
 * Exercises the handler that reacts to logged errors: it writes a file named by the local time
 * into the logs folder, has the work in hand saved, and then quits. MakeHandler gives it a fixed
 * clock and a quit that only records itself, so names and contents can be compared exactly and the
 * test process lives on. Saves and quits go into one shared `events` list, which shows their order
 * as well as their number. A test sets up the scene and the handler, logs a message, and then
 * looks at the log files, the events and the editing file.
 */
#include <algorithm>
#include <ctime>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "SettingsFixture.h"
#include "common/CommonUtils.h"
#include "platform/texture/PngCodec.h"
#include "platform/texture/Texture2D.h"
#include "shell/ExceptionHandler.h"

namespace {

namespace fs = std::filesystem;

// 2026-03-04 05:06:07 local time.
std::tm FixedLocal() {
    std::tm local{};
    // std::tm counts years from 1900 and months from 0, so 126 and 2 mean March 2026.
    local.tm_year = 2026 - 1900;
    local.tm_mon = 2;
    local.tm_mday = 4;
    local.tm_hour = 5;
    local.tm_min = 6;
    local.tm_sec = 7;
    // A negative value lets mktime work out daylight saving itself, so the hour stays 5 in the
    // local zone.
    local.tm_isdst = -1;
    return local;
}

std::string ReadFile(const fs::path& path) {
    // Binary mode keeps the "\r\n" line ends as they were written, which the exact comparison
    // relies on.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::shared_ptr<Texture2D> SkinWithPixel(int size, Color32 colour) {
    auto skin = std::make_shared<Texture2D>(size, size);
    // One marked texel is enough to recognise this skin when the saved PNG is read back.
    skin->SetPixel32(3, 5, colour);
    skin->Apply();
    return skin;
}

// The editor controller's save of the work in hand, as the controller would do it, recording
// when it ran; it can fail or log an error on the way.
class SavingController : public MonoBehaviour, public CurrentWorkSaver {
public:
    std::shared_ptr<Texture2D> skin;
    // Points at the fixture's list and is not owned; when null, saves go unrecorded.
    std::vector<std::string>* events = nullptr;
    bool fail = false;
    bool logError = false;

    bool saveCurrentWork() override {
        // Recorded before anything can fail, so a failing save still shows in the list. With both
        // flags set, the error is logged first and the exception follows.
        if (events) events->push_back("save");
        if (logError) Debug::LogError("save went wrong");
        if (fail) throw std::runtime_error("disk full");
        if (!skin) return false;
        CommonUtils::saveEditingSkin(*skin);
        return true;
    }
};

class ExceptionHandlerTest : public SettingsFixture {
protected:
    // The handler on a scene object, on the fixed clock, its quits recorded.
    ExceptionHandler* MakeHandler(bool isHandler = true, bool isQuitWhenException = true) {
        GameObject* object = GameObject::Create("ExceptionHandler");
        ExceptionHandler* handler = object->AddComponent<ExceptionHandler>(isHandler, isQuitWhenException);
        std::tm local = FixedLocal();
        // Local time is turned into a time point here and back into local time by the handler, so
        // the expected names hold in whatever time zone the test runs.
        const std::time_t when = std::mktime(&local);
        // `when` is captured by value because the clock is called after this function has
        // returned.
        handler->now = [when] { return std::chrono::system_clock::from_time_t(when); };
        handler->quit = [this] { events.push_back("quit"); };
        return handler;
    }
    // The "logs" folder inside the data folder.
    fs::path Logs() const { return root / "data" / "logs"; }
    // The log files there.
    std::vector<fs::path> LogFiles() const {
        std::vector<fs::path> files;
        std::error_code error;
        // With the error code overload, a logs folder that does not exist gives an empty range
        // instead of an exception, so "no log files" can be checked before one is made.
        for (const auto& entry : fs::directory_iterator(Logs(), error))
            if (entry.path().extension() == ".log") files.push_back(entry.path());
        // Directory order is unspecified. Sorted, "…07.log" comes before "…07_2.log", because '.'
        // sorts before '_', so the files stand in the order they were written.
        std::sort(files.begin(), files.end());
        return files;
    }
    int Quits() const { return static_cast<int>(std::count(events.begin(), events.end(), "quit")); }
    fs::path EditingFile() const { return Config::EDIT_SKIN_PATH(); }

    std::vector<std::string> events;
};

TEST_F(ExceptionHandlerTest, LogFolderIsTheLogsFolderInsideTheDataFolder) {
    ExceptionHandler* handler = MakeHandler();
    EXPECT_EQ(fs::path(handler->LogPath), Logs());
    struct Case {
        const char* data;
        const char* logs;
    };
    for (const Case& c : std::vector<Case>{
             {"/a/b", "/a/b/logs"}, {"/a/b/", "/a/b/logs"}, {"/", "/logs"}, {"b", "b/logs"}, {"", "logs"}})
        EXPECT_EQ(ExceptionHandler::LogFolder(c.data), c.logs) << c.data;
    // Nothing goes beside the data folder any more.
    Debug::LogError("boom");
    EXPECT_EQ(LogFiles().size(), 1u);
    // Looks only at the direct entries of the root, so the log inside data/logs is not met here.
    for (const auto& entry : fs::directory_iterator(root)) EXPECT_NE(entry.path().extension(), ".log");
}

TEST_F(ExceptionHandlerTest, FileNameIsTheLocalTime) {
    const std::tm local = FixedLocal();
    EXPECT_EQ(ExceptionHandler::LogFileName(local), "2026_03_04 05_06_07.log");
    // The first file of a second has no number; the number is added from 2 on.
    EXPECT_EQ(ExceptionHandler::LogFileName(local, 2), "2026_03_04 05_06_07_2.log");
}

TEST_F(ExceptionHandlerTest, ALoggedErrorOrExceptionWritesItsFileAndQuits) {
    struct Case {
        LogType type;
        const char* typeName;
    };
    for (const Case& c : std::vector<Case>{{LogType::Error, "Error"}, {LogType::Exception, "Exception"}}) {
        SCOPED_TRACE(c.typeName);
        // Both rounds run on the same fixed time. If the first round's file stayed, the second
        // would get a numbered name, and the checks below would read the old file.
        fs::remove_all(Logs() / "2026_03_04 05_06_07.log");
        events.clear();
        ExceptionHandler* handler = MakeHandler();
        ASSERT_TRUE(handler->registered());
        if (c.type == LogType::Error)
            Debug::LogError("the file / could not be written");
        else
            Debug::LogException(std::runtime_error("the file / could not be written"));

        const fs::path file = Logs() / "2026_03_04 05_06_07.log";
        ASSERT_TRUE(fs::exists(file));
        EXPECT_EQ(fs::path(handler->lastLogFile()), file);
        // The slash in the message comes through unchanged, and the stack trace is empty but keeps
        // its heading.
        EXPECT_EQ(ReadFile(file), std::string("[time]:2026-03-04 05:06:07\r\n[type]:") + c.typeName +
                                      "\r\n[exception message]:the file / could not be written\r\n"
                                      "[stack trace]:\r\n");
        EXPECT_EQ(Quits(), 1);
        // Two live handlers would both react to the next error, so this one is destroyed, with a
        // frame to finish it, before the next round makes its own.
        Object::Destroy(handler->gameObject());
        Frame(0.02);
    }
}

TEST_F(ExceptionHandlerTest, PlainLinesAndWarningsPass) {
    MakeHandler();
    Debug::Log("hello");
    Debug::LogWarning("careful");
    EXPECT_TRUE(LogFiles().empty());
    EXPECT_EQ(Quits(), 0);
}

TEST_F(ExceptionHandlerTest, EveryErrorGetsItsOwnFileAndTheAppQuitsOnce) {
    MakeHandler();
    Debug::LogError("first");
    Debug::LogError("second");
    Debug::LogError("third");
    const std::vector<fs::path> files = LogFiles();
    // The clock stands still, so all three errors want the same name; the second and third get _2
    // and _3 instead of overwriting the first. The quit is still asked for once.
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(files[0].filename(), "2026_03_04 05_06_07.log");
    EXPECT_EQ(files[1].filename(), "2026_03_04 05_06_07_2.log");
    EXPECT_EQ(files[2].filename(), "2026_03_04 05_06_07_3.log");
    EXPECT_NE(ReadFile(files[0]).find("[exception message]:first\r\n"), std::string::npos);
    EXPECT_NE(ReadFile(files[2]).find("[exception message]:third\r\n"), std::string::npos);
    EXPECT_EQ(Quits(), 1);
}

TEST_F(ExceptionHandlerTest, TheMessageNeverNamesTheFile) {
    MakeHandler();
    Debug::LogError("../../escape.log");
    const std::vector<fs::path> files = LogFiles();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].filename(), "2026_03_04 05_06_07.log");
    // Two levels up from data/logs is the test's root folder, where the message would lead if it
    // were used as a path.
    EXPECT_FALSE(fs::exists(Logs().parent_path().parent_path() / "escape.log"));
}

TEST_F(ExceptionHandlerTest, TheWorkInHandIsSavedBeforeQuitting) {
    // The saver sits on the object named MAIN_ACTIVITY; without an object of that name nothing is
    // saved, as OutsideTheEditorNothingIsWrittenOverTheEditingFile shows.
    SavingController* controller =
        GameObject::Create(Config::MAIN_ACTIVITY)->AddComponent<SavingController>();
    controller->skin = SkinWithPixel(64, Color32{10, 20, 30, 255});
    controller->events = &events;
    // The model type must be kept along with the pixels, so the stored preference is checked for
    // IS_ALEX below.
    Config::IS_STEVE_SKIN = false;
    MakeHandler();
    Debug::LogError("boom");
    EXPECT_EQ(events, (std::vector<std::string>{"save", "quit"}));
    const PngDecodeResult decoded = PngCodec::Load(EditingFile().string());
    ASSERT_TRUE(decoded.ok()) << decoded.error;
    const Texture2D* saved = decoded.texture.get();
    EXPECT_EQ(saved->GetPixel32(3, 5), (Color32{10, 20, 30, 255}));
    EXPECT_EQ(PlayerPrefs::GetString(Config::IS_STEVE_OR_ALEX), Config::IS_ALEX);
}

TEST_F(ExceptionHandlerTest, AFailingSaveNeitherRecursesNorStopsTheQuit) {
    struct Case {
        bool fail;
        bool logError;
    };
    // The save throws, logs an error, or does both. An error logged during the save comes back to
    // the handler while it is still at work; reacting to it afresh would add a second "save" and a
    // second log file.
    for (const Case& c : std::vector<Case>{{true, false}, {false, true}, {true, true}}) {
        SCOPED_TRACE(std::to_string(c.fail) + std::to_string(c.logError));
        for (const auto& file : LogFiles()) fs::remove(file);
        events.clear();
        GameObject* object = GameObject::Create(Config::MAIN_ACTIVITY);
        SavingController* controller = object->AddComponent<SavingController>();
        controller->events = &events;
        controller->fail = c.fail;
        controller->logError = c.logError;
        ExceptionHandler* handler = MakeHandler();
        // Called directly too, as the log is not the only way in.
        handler->Handler("boom", "at frame 3", LogType::Error);
        EXPECT_EQ(events, (std::vector<std::string>{"save", "quit"}));
        EXPECT_EQ(LogFiles().size(), 1u);
        Object::Destroy(handler->gameObject());
        Object::Destroy(object);
        Frame(0.02);
    }
}

TEST_F(ExceptionHandlerTest, WithoutASaverTheEditorTextureOfConfigIsSaved) {
    // The object has no saver component, so the handler falls back to the texture in Config. The
    // size of 128 shows that the skin is stored at its own size.
    GameObject::Create(Config::MAIN_ACTIVITY);
    Config::CURRENT_PLANE_SKIN = SkinWithPixel(128, Color32{200, 100, 50, 255});
    MakeHandler();
    Debug::LogError("boom");
    const PngDecodeResult decoded = PngCodec::Load(EditingFile().string());
    ASSERT_TRUE(decoded.ok()) << decoded.error;
    const Texture2D* saved = decoded.texture.get();
    EXPECT_EQ(saved->width(), 128);
    EXPECT_EQ(saved->GetPixel32(3, 5), (Color32{200, 100, 50, 255}));
    EXPECT_EQ(Quits(), 1);
}

TEST_F(ExceptionHandlerTest, OutsideTheEditorNothingIsWrittenOverTheEditingFile) {
    // A skin is set in Config, but there is no MAIN_ACTIVITY object, so the editing file is left
    // alone.
    Config::CURRENT_PLANE_SKIN = SkinWithPixel(64, Color32{1, 2, 3, 255});
    MakeHandler();
    Debug::LogError("boom");
    EXPECT_FALSE(fs::exists(EditingFile()));
    EXPECT_EQ(Quits(), 1);
}

TEST_F(ExceptionHandlerTest, SwitchesOff) {
    MakeHandler(/*isHandler=*/false);
    Debug::LogError("not seen");
    EXPECT_TRUE(LogFiles().empty());

    SavingController* controller =
        GameObject::Create(Config::MAIN_ACTIVITY)->AddComponent<SavingController>();
    controller->events = &events;
    // The switched-off handler is still in the scene, so the single log file below also shows that
    // it stays silent.
    ExceptionHandler* logging = MakeHandler(true, /*isQuitWhenException=*/false);
    Debug::LogError("seen");
    EXPECT_EQ(LogFiles().size(), 1u);
    EXPECT_TRUE(events.empty()) << "neither saved nor quit";
    EXPECT_FALSE(logging->lastLogFile().empty());
}

TEST_F(ExceptionHandlerTest, AnUnwritableLogFolderEndsTheRunWithoutQuitting) {
    ExceptionHandler* handler = MakeHandler();
    // A folder that cannot be made: a file stands where it would go.
    std::ofstream(root / "file") << "x";
    // A regular file as parent makes creating the folder fail whatever the user's permissions are.
    handler->LogPath = (root / "file" / "logs").string();
    Debug::LogError("boom");
    // When the log cannot be written, the handler stops there: it keeps no file name and does not
    // go on to quit.
    EXPECT_TRUE(handler->lastLogFile().empty());
    EXPECT_EQ(Quits(), 0);
}

TEST_F(ExceptionHandlerTest, DestroyedHandlerNoLongerListens) {
    ExceptionHandler* handler = MakeHandler();
    Object::Destroy(handler->gameObject());
    Frame(0.02);
    Debug::LogError("after");
    EXPECT_TRUE(LogFiles().empty());
    EXPECT_EQ(Quits(), 0);
}

}  // namespace
