/*
 * Forwards log messages unchanged to the object that AndroidBridge::Side() returns.
 */
#include "shell/common/AndroidLogBridge.h"

#include "shell/common/AndroidBridge.h"

void AndroidLogBridge::showLog(const std::string& message) {
    AndroidBridge::Side().showLog(message);
}
