#pragma once

#include <QGuiApplication>

// The process's Qt application for the device tests (offscreen platform).
inline QGuiApplication& DeviceTestApp() {
    static int argc = 1;
    static char name[] = "device_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    return *app;
}
