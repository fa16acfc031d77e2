#include "platform/permission/Permission.h"

#include <sstream>

#include "platform/runtime/Debug.h"

namespace {

struct PermissionState {
    std::set<std::string> denied;
    int requests = 0;
};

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
    const auto& denied = state().denied;
    return !denied.count(All) && !denied.count(permission);
}

void Permission::RequestUserPermission(const std::string& permission, const Callbacks& callbacks) {
    ++state().requests;
    if (HasUserAuthorizedPermission(permission)) {
        if (callbacks.PermissionGranted) callbacks.PermissionGranted(permission);
        return;
    }
    Debug::Log("Permission denied by the settings: " + permission);
    if (callbacks.PermissionDenied) callbacks.PermissionDenied(permission);
}

void Permission::SetDenied(std::set<std::string> permissions) {
    state().denied = std::move(permissions);
}

const std::set<std::string>& Permission::Denied() {
    return state().denied;
}

void Permission::SetDeniedFromText(const std::string& commaSeparated) {
    std::set<std::string> denied;
    std::stringstream parts(commaSeparated);
    for (std::string part; std::getline(parts, part, ',');) {
        if (std::string name = Trimmed(part); !name.empty()) denied.insert(std::move(name));
    }
    SetDenied(std::move(denied));
}

void Permission::OpenSettingsPage() {
    Debug::Log("Device call: open the application's settings page (none on a desktop)");
}

int Permission::requestCount() {
    return state().requests;
}
