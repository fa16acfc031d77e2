#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/quillmar/AppOptions.h"
#include "common/Config.h"
#include "platform/prefs/PlayerPrefs.h"

// What the tests that run the whole app in their own process share: steps run on the app's event
// loop, and the options of an editor run.

// Steps that each wait for a condition, checked on the running event loop of the app. A step not
// ready within kStepLimitMs ends the run (the app's event loop quits) and is named in `failed`.
class AppScript : public QObject {
public:
    // Each step has the whole time: a loaded machine draws its frames slowly.
    static constexpr int kStepLimitMs = 30000;
    struct Step {
        const char* name;
        std::function<bool()> ready;
        std::function<void()> act;
    };
    explicit AppScript(std::vector<Step> steps) : steps_(std::move(steps)) {
        timer_.setInterval(20);
        connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
        timer_.start();
        clock_.start();
    }
    std::string failed;

private:
    void Poll() {
        if (next_ >= steps_.size()) return timer_.stop();
        if (clock_.elapsed() > kStepLimitMs) {
            failed = steps_[next_].name;
            timer_.stop();
            QCoreApplication::quit();
            return;
        }
        if (!steps_[next_].ready()) return;
        steps_[next_].act();
        ++next_;
        clock_.restart();
    }
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    QTimer timer_;
    QElapsedTimer clock_;
};

// The options of an editor run on fresh folders below `root`: the editor scene straight away, its
// tutorial already seen (a first start would show it over the editor), and `more` after them. The
// preferences start empty, so no count of openings carries over from an earlier run of this process
// (its fifth start would show the rating window over the editor).
inline AppOptions EditorRunOptions(const QString& root, std::vector<std::string> more = {}) {
    const std::string data = (root + "/data").toStdString();
    QDir().mkpath(QString::fromStdString(data));
    PlayerPrefs::Open(data);
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt(Config::IS_FIRST_TIME_OPEN_APP, 1);
    EXPECT_TRUE(PlayerPrefs::Save());
    std::vector<std::string> args = {"--data-dir",  data,
                                     "--cache-dir", (root + "/cache").toStdString(),
                                     "--scene",     Config::SCENE_SKIN_EDIT};
    args.insert(args.end(), more.begin(), more.end());
    return AppOptions::Parse(args);
}
