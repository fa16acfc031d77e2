#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/DOTween.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/FakeClock.h"
#include "platform/runtime/ObjectRef.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"

// A shared list of "who:what" entries in the order things happened.
using EventLog = std::vector<std::string>;

// Every runtime test starts from a clean world on a fake clock at 0 and collects the log.
class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock = std::make_shared<FakeClock>();
        Runtime::Reset(clock);
        Debug::SetStderrEnabled(false);
        logHandle =
            Debug::AddLogCallback([this](const std::string& message, const std::string&, LogType type) {
                if (type != LogType::Log) problems.push_back(message);
            });
    }
    void TearDown() override {
        Runtime::Reset(clock);
        Debug::RemoveLogCallback(logHandle);
        Debug::SetStderrEnabled(true);
    }

    // A clean world on a new fake clock at 0 (for tables of cases in one test).
    void Restart() {
        clock = std::make_shared<FakeClock>();
        Runtime::Reset(clock);
    }
    // Sets the clock to `seconds` and runs one frame.
    void FrameAt(double seconds) {
        clock->Set(seconds);
        Runtime::Frame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Runtime::Frame();
    }

    std::shared_ptr<FakeClock> clock;
    // Lives until TearDown has destroyed every object, so OnDestroy can still write to it.
    EventLog log;
    std::vector<std::string> problems;  // warnings, errors and exceptions logged during the test
    int logHandle = 0;
};

// A behaviour that writes each life-cycle call to a log and runs optional hooks.
class Recorder : public Behaviour {
public:
    Recorder(EventLog& log, std::string id) : log_(log), id_(std::move(id)) {}

    std::function<void(Recorder&)> onAwake, onStart, onUpdate, onLateUpdate, onDestroy;

    void Note(const std::string& what) { log_.push_back(id_ + ":" + what); }

protected:
    void Awake() override { Call("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Call("Start", onStart); }
    void Update() override { Call("Update", onUpdate); }
    void LateUpdate() override { Call("LateUpdate", onLateUpdate); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Call("OnDestroy", onDestroy); }

private:
    void Call(const char* what, const std::function<void(Recorder&)>& hook) {
        Note(what);
        if (hook) hook(*this);
    }
    EventLog& log_;
    std::string id_;
};

// The entries of `log` written since `from`, then `from` moves to the end.
inline EventLog TakeNew(const EventLog& log, std::size_t& from) {
    EventLog fresh(log.begin() + static_cast<std::ptrdiff_t>(from), log.end());
    from = log.size();
    return fresh;
}
