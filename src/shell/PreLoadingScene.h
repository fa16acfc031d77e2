#pragma once

class PreLoading;

// The first scene of the app: one object with the PreLoading behaviour. It is registered under
// kName so the app can start it; nothing loads it by name later, since the menu scene follows it
// exactly once.
class PreLoadingScene {
public:
    PreLoadingScene() = delete;

    static constexpr const char* kName = "PreLoading";

    static void Register();
    static PreLoading* Build();
};
