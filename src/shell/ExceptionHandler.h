#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "platform/runtime/Application.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Debug.h"

// What the editor scene controller offers so that an error does not lose the user's work. The
// controller (a behaviour on the object named Config::MAIN_ACTIVITY) implements it; the error log
// handler finds it there with GetComponent<CurrentWorkSaver>() just before it quits.
class CurrentWorkSaver {
public:
    virtual ~CurrentWorkSaver() = default;
    // Writes the skin being edited to the editing file (CommonUtils::saveEditingSkin); false when
    // no skin is being edited. May throw: the handler catches it.
    virtual bool saveCurrentWork() = 0;
};

// The error log: every error or exception that reaches the application's log is written to a log
// file of its own in the "logs" folder inside the persistent data folder (a phone keeps them in the
// application's own folder, the data folder's parent there), passed to the device side,
// and then, with IsQuitWhenException, the skin being edited is written to the editing file and the
// application quits (once; later errors still get their files). Sits on a scene object (normally one kept
// across scene loads); registered with the log from Awake until OnDestroy.
class ExceptionHandler : public MonoBehaviour {
public:
    // The two switches are the scene's to set, so they come with the component.
    explicit ExceptionHandler(bool isHandler = true, bool isQuitWhenException = true)
        : IsHandler(isHandler), IsQuitWhenException(isQuitWhenException) {}

    // Folder of the log files: LogFolder of the persistent data folder, set in Awake when empty;
    // made when the first log file is written.
    std::string LogPath;
    bool IsHandler = true;
    bool IsQuitWhenException = true;

    // The wall clock that names the files and stamps the "[time]:" line (tests fix it).
    std::function<std::chrono::system_clock::time_point()> now = [] {
        return std::chrono::system_clock::now();
    };
    // How the application is ended (tests watch it; Application::Quit cannot be undone).
    std::function<void()> quit = [] { Application::Quit(); };

    // Acts on errors and exceptions only; plain lines and warnings pass.
    void Handler(const std::string& logString, const std::string& stackTrace, LogType type);

    // "yyyy_MM_dd HH_mm_ss.log" of a local time; with a count above 1 "yyyy_MM_dd HH_mm_ss_<n>.log".
    static std::string LogFileName(const std::tm& local, int count = 1);
    // "Log", "Warning", "Error", "Exception".
    static const char* TypeName(LogType type);
    // The "logs" folder inside a data folder.
    static std::string LogFolder(const std::string& dataPath);

    // The first message that ended the application (empty while none has); the app reports it.
    const std::string& quitReason() const { return quitReason_; }

    // The file written for the last handled message (empty until one was written).
    const std::string& lastLogFile() const { return lastLogFile_; }
    bool registered() const { return callbackHandle_ != 0; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // A path in LogPath that no earlier log file has, named after `local`.
    std::string freshLogFile(const std::tm& local) const;
    bool writeLogFile(const std::string& path, const std::tm& local, const std::string& logString,
                      const std::string& stackTrace, LogType type) const;
    // Writes the skin being edited to the editing file; never throws, never logs through the handler.
    void saveCurrentWork();

    int callbackHandle_ = 0;
    bool handling_ = false;
    bool quitDone_ = false;
    std::string lastLogFile_;
    std::string quitReason_;
};
