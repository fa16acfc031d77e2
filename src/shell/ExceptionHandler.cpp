#include "shell/ExceptionHandler.h"

#include <cstdio>
#include <ctime>
#include <exception>
#include <filesystem>
#include <memory>

#include "common/AndroidLogBridge.h"
#include "common/CommonUtils.h"
#include "common/Config.h"
#include "platform/files/AtomicFile.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/GameObject.h"
#include "platform/texture/Texture2D.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIRoot.h"

namespace {

std::tm localTime(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

std::string format(const std::tm& local, const char* pattern) {
    char text[64];
    const std::size_t length = std::strftime(text, sizeof text, pattern, &local);
    return std::string(text, length);
}

// Lines written while the handler runs cannot go through the log (that would reach the handler
// again), so they go to stderr.
void note(const std::string& line) {
    std::fprintf(stderr, "[ExceptionHandler] %s\n", line.c_str());
}

bool isEditableSkin(const std::shared_ptr<Texture2D>& texture) {
    if (!texture) return false;
    const int size = texture->width();
    return texture->height() == size && (size == 64 || size == 128);
}

// The editor texture Config holds for the screen on top, for a controller that cannot save itself.
std::shared_ptr<Texture2D> configSkinForTopWindow() {
    const UIComponent* top = UIRoot::inst().topWindow();
    const std::string name = top ? top->name() : std::string();
    if (name == Config::THREE_D_ACTIVITY) return Config::CURRENT_3D_SKIN;
    if (name == Config::THREE_D_PART_ACTIVITY) return Config::CURRENT_3D_PART_SKIN;
    return Config::CURRENT_PLANE_SKIN;
}

}  // namespace

std::string ExceptionHandler::LogFileName(const std::tm& local, int count) {
    std::string name = format(local, "%Y_%m_%d %H_%M_%S");
    if (count > 1) name += "_" + std::to_string(count);
    return name + ".log";
}

const char* ExceptionHandler::TypeName(LogType type) {
    switch (type) {
        case LogType::Log:
            return "Log";
        case LogType::Warning:
            return "Warning";
        case LogType::Error:
            return "Error";
        case LogType::Exception:
            return "Exception";
    }
    return "";
}

std::string ExceptionHandler::LogFolder(const std::string& dataPath) {
    std::string folder = dataPath;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    if (folder.empty()) return Config::LOG_FOLDER_NAME;
    return folder + (folder.back() == '/' ? "" : "/") + Config::LOG_FOLDER_NAME;
}

void ExceptionHandler::Awake() {
    if (LogPath.empty()) LogPath = LogFolder(Application::persistentDataPath());
    if (!IsHandler || callbackHandle_ != 0) return;
    callbackHandle_ = Debug::AddLogCallback([this](const std::string& message, const std::string& stackTrace,
                                                   LogType type) { Handler(message, stackTrace, type); });
}

void ExceptionHandler::OnDestroy() {
    if (callbackHandle_ == 0) return;
    Debug::RemoveLogCallback(callbackHandle_);
    callbackHandle_ = 0;
}

void ExceptionHandler::Handler(const std::string& logString, const std::string& stackTrace, LogType type) {
    if (type != LogType::Error && type != LogType::Exception) return;
    // An error raised while an error is being handled (by the save, say) is not handled again.
    if (handling_) return;
    handling_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{handling_};

    const std::tm local = localTime(now());
    // The file name comes from the time alone, never from the message.
    const std::string path = freshLogFile(local);
    AndroidLogBridge().showLog(logString);
    if (!writeLogFile(path, local, logString, stackTrace, type)) return;
    lastLogFile_ = path;
    if (!IsQuitWhenException || quitDone_) return;
    quitDone_ = true;
    quitReason_ = logString;
    saveCurrentWork();
    if (quit) quit();
}

std::string ExceptionHandler::freshLogFile(const std::tm& local) const {
    // Two errors within one second get two files instead of the second emptying the first.
    std::error_code error;
    for (int count = 1;; ++count) {
        std::string path = LogPath + "/" + LogFileName(local, count);
        if (!std::filesystem::exists(path, error)) return path;
    }
}

bool ExceptionHandler::writeLogFile(const std::string& path, const std::tm& local,
                                    const std::string& logString, const std::string& stackTrace,
                                    LogType type) const {
    const std::string text = "[time]:" + format(local, "%Y-%m-%d %H:%M:%S") + "\r\n" +
                             "[type]:" + TypeName(type) + "\r\n" + "[exception message]:" + logString +
                             "\r\n" + "[stack trace]:" + stackTrace + "\r\n";
    // Whole or not at all (a full disk leaves no empty file), and on disk before the app quits.
    std::error_code error;
    std::filesystem::create_directories(LogPath, error);
    if (error) {
        note("cannot make the log folder " + LogPath + ": " + error.message());
        return false;
    }
    try {
        AtomicFile::Write(path, text);
        return true;
    } catch (const FileWriteError& e) {
        note(e.what());
        return false;
    }
}

void ExceptionHandler::saveCurrentWork() {
    try {
        GameObject* controller = GameObject::Find(Config::MAIN_ACTIVITY);
        // Outside the editor scene no skin is being edited.
        if (!controller) return;
        if (auto* saver = controller->GetComponent<CurrentWorkSaver>()) {
            saver->saveCurrentWork();
            return;
        }
        const std::shared_ptr<Texture2D> skin = configSkinForTopWindow();
        if (isEditableSkin(skin)) CommonUtils::saveEditingSkin(*skin);
    } catch (const std::exception& e) {
        note(std::string("the skin being edited was not saved: ") + e.what());
    } catch (...) {
        note("the skin being edited was not saved");
    }
}
