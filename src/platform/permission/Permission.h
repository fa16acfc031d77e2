#pragma once

#include <functional>
#include <set>
#include <string>

// Runtime permissions, engine-style. A desktop grants every permission, but the flow is the
// phone's (ask, then an answer through a callback: granted, denied, or denied for good, when the
// user also chose not to be asked again), and a setting can deny permissions so that the refusal
// paths run for real (tests use that). Main thread only.
class Permission {
public:
    Permission() = delete;

    static constexpr const char* ExternalStorageWrite = "android.permission.WRITE_EXTERNAL_STORAGE";
    static constexpr const char* ExternalStorageRead = "android.permission.READ_EXTERNAL_STORAGE";
    // Denies every permission when given to SetDenied.
    static constexpr const char* All = "*";

    struct Callbacks {
        std::function<void(const std::string& permission)> PermissionGranted;
        std::function<void(const std::string& permission)> PermissionDenied;
        // A refusal for good; without this callback it is reported as PermissionDenied.
        std::function<void(const std::string& permission)> PermissionDeniedAndDontAskAgain;
    };

    static bool HasUserAuthorizedPermission(const std::string& permission);
    // Answers through the callbacks, at once on a desktop.
    static void RequestUserPermission(const std::string& permission, const Callbacks& callbacks = {});

    // The denied permissions (a setting) and those denied for good; empty grants everything.
    static void SetDenied(std::set<std::string> permissions, std::set<std::string> forGood = {});
    static const std::set<std::string>& Denied();
    static const std::set<std::string>& DeniedForGood();
    // Reads a comma-separated list ("*" for all) as the denied sets; an entry ending in
    // ":forever" ("*:forever") is denied for good.
    static void SetDeniedFromText(const std::string& commaSeparated);
    static constexpr const char* kForGoodSuffix = ":forever";

    // Whether this device can open the application's settings page, and opening it (a desktop
    // has none: the call is logged).
    static bool CanOpenSettingsPage() { return false; }
    static void OpenSettingsPage();

    // Requests asked so far (for diagnostics and tests).
    static int requestCount();
};
