/*
 * Forwards each message to whichever side AndroidBridge holds at that moment.
 */
#include "common/AndroidLogBridge.h"

#include "common/AndroidBridge.h"

void AndroidLogBridge::showLog(const std::string& message) {
    AndroidBridge::Side().showLog(message);
}
