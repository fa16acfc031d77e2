/*
 * Gives the shell tests a fresh folder tree, empty preferences and reset global state, then clears
 * the shared services afterwards. A derived fixture that overrides SetUp or TearDown has to call
 * the version here, first in SetUp and last in TearDown.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/Runtime.h"
#include "common/AndroidBridge.h"
#include "common/CommonUtils.h"
#include "common/Config.h"
#include "common/NativeCall.h"

// Each test gets its own data and cache folders, an empty preference store and Config at its start
// values, and leaves the shared services as it found them.
class ShellCommonFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        // Names of parameterized tests contain slashes, which would create nested folders:
        // "Table/MosaicRange" becomes "Table_MosaicRange".
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        root = std::filesystem::path(QUILLMAR_TEST_TMP) / "shell_common" / name;
        // Cleared at the start and not at the end, so leftovers of an aborted run are gone and the
        // files of a failed test stay for inspection.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        Application::SetFolders((root / "data").string(), (root / "cache").string());
        PlayerPrefs::Open((root / "prefs").string());
        PlayerPrefs::DeleteAll();
        Config::ResetForTests();
        Debug::SetStderrEnabled(false);
    }

    void TearDown() override {
        PlayerPrefs::DeleteAll();
        // These callbacks may capture the fixture or locals of the test body, so they must not
        // outlive the test.
        AndroidBridge::SetSide(nullptr);
        AndroidBridge::SetPhotoReceiver(nullptr);
        NativeCall::SetToastSink(nullptr);
        CommonUtils::SetSceneComposer(nullptr);
        CommonUtils::ResetFastClick();
        Runtime::Reset();
        Config::ResetForTests();
        Debug::SetStderrEnabled(true);
    }

    std::filesystem::path root;
};
