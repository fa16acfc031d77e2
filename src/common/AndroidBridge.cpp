/*
 * Keeps one device side, photo receiver and SDK version for the whole process in a function-local
 * static, which the static methods read or replace.
 */
#include "common/AndroidBridge.h"

#include "common/LoggingAndroidSide.h"

namespace {

struct BridgeState {
    // Never null, so Side can dereference it unchecked.
    std::shared_ptr<AndroidSide> side = std::make_shared<LoggingAndroidSide>();
    AndroidBridge::PhotoReceiver photoReceiver;
    int sdkVersion = AndroidBridge::DEFAULT_SDK_VERSION;
};

// Built at the first call, so it is ready even during static initialisation.
BridgeState& state() {
    static BridgeState bridge;
    return bridge;
}

}  // namespace

void AndroidBridge::SetSide(std::shared_ptr<AndroidSide> side) {
    state().side = side ? std::move(side) : std::make_shared<LoggingAndroidSide>();
}

// A later SetSide can destroy the referenced object; a holder of SharedSide keeps it alive.
AndroidSide& AndroidBridge::Side() {
    return *state().side;
}

std::shared_ptr<AndroidSide> AndroidBridge::SharedSide() {
    return state().side;
}

void AndroidBridge::SetPhotoReceiver(PhotoReceiver receiver) {
    state().photoReceiver = std::move(receiver);
}

bool AndroidBridge::DeliverPhoto(const std::string& url) {
    // A copy, so a receiver that replaces itself does not destroy the function it runs in.
    const PhotoReceiver receiver = state().photoReceiver;
    if (!receiver) return false;
    receiver(url);
    return true;
}

void AndroidBridge::SetSdkVersion(int version) {
    state().sdkVersion = version;
}

int AndroidBridge::SdkVersion() {
    return state().sdkVersion;
}
