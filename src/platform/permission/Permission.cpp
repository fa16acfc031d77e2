/*
 * Answers permission queries and requests from two process-wide sets of denied names. A request
 * makes the same check as the query and then calls at most one callback before it returns, so a
 * caller must be ready for the answer inside its own call. SetDenied replaces both sets together,
 * and SetDeniedFromText builds them from a settings text first. Both start empty, which grants
 * everything.
 */
#include "platform/permission/Permission.h"

#include <sstream>
#include <string_view>

#include "platform/runtime/Debug.h"

namespace {

struct PermissionState {
    std::set<std::string> denied;
    std::set<std::string> deniedForGood;
    int requests = 0;
};

// An entry of "*" matches whatever name is asked for, so either set can deny everything by itself.
bool listed(const std::set<std::string>& set, const std::string& permission) {
    return set.count(Permission::All) != 0 || set.count(permission) != 0;
}

bool endsWith(const std::string& text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

PermissionState& state() {
    static PermissionState permissions;
    return permissions;
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

}  // namespace

bool Permission::HasUserAuthorizedPermission(const std::string& permission) {
    return !listed(state().denied, permission) && !listed(state().deniedForGood, permission);
}

void Permission::RequestUserPermission(const std::string& permission, const Callbacks& callbacks) {
    // Counted before the check, so granted requests are included.
    ++state().requests;
    if (HasUserAuthorizedPermission(permission)) {
        if (callbacks.PermissionGranted) callbacks.PermissionGranted(permission);
        return;
    }
    // A name listed in both sets is treated as denied for good.
    const bool forGood = listed(state().deniedForGood, permission);
    Debug::Log(std::string("Permission denied") + (forGood ? " for good" : "") +
               " by the settings: " + permission);
    if (forGood && callbacks.PermissionDeniedAndDontAskAgain) {
        callbacks.PermissionDeniedAndDontAskAgain(permission);
        return;
    }
    if (callbacks.PermissionDenied) callbacks.PermissionDenied(permission);
}

void Permission::SetDenied(std::set<std::string> permissions, std::set<std::string> forGood) {
    state().denied = std::move(permissions);
    state().deniedForGood = std::move(forGood);
}

const std::set<std::string>& Permission::Denied() {
    return state().denied;
}

const std::set<std::string>& Permission::DeniedForGood() {
    return state().deniedForGood;
}

void Permission::SetDeniedFromText(const std::string& commaSeparated) {
    std::set<std::string> denied;
    std::set<std::string> forGood;
    std::stringstream parts(commaSeparated);
    for (std::string part; std::getline(parts, part, ',');) {
        std::string name = Trimmed(part);
        // Trimmed before the suffix test and again after the cut, so " a , b :forever" gives "a"
        // as denied and "b" as denied for good.
        const bool never = endsWith(name, kForGoodSuffix);
        if (never) name = Trimmed(name.substr(0, name.size() - std::string_view(kForGoodSuffix).size()));
        // Drops what is left of ",," or of a lone ":forever"; an empty text therefore clears both
        // sets.
        if (!name.empty()) (never ? forGood : denied).insert(std::move(name));
    }
    SetDenied(std::move(denied), std::move(forGood));
}

void Permission::OpenSettingsPage() {
    Debug::Log("Device call: open the application's settings page (none on a desktop)");
}

int Permission::requestCount() {
    return state().requests;
}
