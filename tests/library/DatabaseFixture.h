/*
 * Gives a database test a folder of its own, a captured log and raw sqlite3 helpers, so that what
 * the service does to a file can be checked by a second route. SetUp points Application at the
 * folder before a service is opened, and the log callback fills the vector that count and logged
 * search. Tests usually prepare dbPath with rawExec or writeBytes, call openService, and then look
 * at the result with rawQuery, userVersion, readBytes and keptFiles.
 */
#pragma once

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "library/DataService.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Debug.h"
#include "platform/texture/PngCodec.h"
#include "platform/texture/Texture2D.h"

// A data folder of the test's own, the log captured, and helpers that build fixture files with the
// plain sqlite3 API (not the code under test).
class DatabaseFixture : public ::testing::Test {
protected:
    struct LogLine {
        std::string message;
        LogType type;
    };

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name) {
            // GoogleTest puts slashes in the names of parameterised tests. Read/0 becomes Read_0
            // here, which keeps the folder one level deep.
            if (c == '/') c = '_';
        }
        root = std::filesystem::path(QUILLMAR_TEST_TMP) / "library" / name;
        // Files kept aside by an earlier run would be counted by keptFiles, so the tree goes
        // first; a missing folder is no error here.
        std::filesystem::remove_all(root);
        dataDir = root / "data";
        Application::SetFolders(dataDir.string(), (root / "cache").string());
        dbPath = dataDir / DataService::DATABASE_NAME;
        Debug::SetStderrEnabled(false);
        // The callback holds this, so TearDown has to remove it before the fixture is destroyed.
        logHandle =
            Debug::AddLogCallback([this](const std::string& message, const std::string&, LogType type) {
                log.push_back({message, type});
            });
    }

    void TearDown() override {
        Debug::RemoveLogCallback(logHandle);
        Debug::SetStderrEnabled(true);
    }

    // Goes through the two opening steps in order, construction and then CreateDB. An exception
    // from either one reaches the test.
    DataService openService() {
        DataService service(DataService::DATABASE_NAME);
        service.CreateDB();
        return service;
    }

    // The log runs on through the whole test: two services opened in one test add up unless the
    // test clears it.
    int count(LogType type) const {
        int n = 0;
        for (const auto& line : log) n += line.type == type ? 1 : 0;
        return n;
    }
    bool logged(const std::string& text) const {
        for (const auto& line : log) {
            if (line.message.find(text) != std::string::npos) return true;
        }
        return false;
    }

    // Files in the data folder other than the database itself, by name.
    std::vector<std::string> keptFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dataDir)) {
            const std::string name = entry.path().filename().string();
            // The dot matters: a -journal or -wal file beside the live database starts with the
            // same name but is not counted.
            if (name.rfind(std::string(DataService::DATABASE_NAME) + ".", 0) == 0) names.push_back(name);
        }
        // Directory iteration has no fixed order.
        std::sort(names.begin(), names.end());
        return names;
    }

    // A real PNG file at path.
    static void writePng(const std::filesystem::path& path) {
        std::filesystem::create_directories(path.parent_path());
        Texture2D texture(64, 64);
        texture.SetPixel32(3, 4, {200, 10, 20, 255});
        ASSERT_EQ(PngCodec::Save(texture, path.string()), "");
    }

    // A file that cannot be opened gives an empty vector, not a failure.
    static std::vector<char> readBytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void writeBytes(const std::filesystem::path& path, const std::vector<char>& bytes) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    // Runs SQL on a file through sqlite3 directly; fails the test on an SQLite error.
    static void rawExec(const std::filesystem::path& path, const std::string& sql) {
        // sqlite3_open creates a missing file but not a missing folder.
        std::filesystem::create_directories(path.parent_path());
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.string().c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
        // The text belongs to SQLite, so it is copied before being freed. The assertion waits
        // until the connection is closed, so failing SQL does not leave it open.
        const std::string message = error ? error : "";
        sqlite3_free(error);
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK) << message;
    }
    // The first column of every row of a query, as text ("NULL" for a null).
    static std::vector<std::string> rawQuery(const std::filesystem::path& path, const std::string& sql) {
        std::vector<std::string> rows;
        sqlite3* db = nullptr;
        // Read-only mode makes a missing file a failure; a plain open would create an empty
        // database in its place.
        if (sqlite3_open_v2(path.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            ADD_FAILURE() << "cannot open " << path;
            return rows;
        }
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sqlite3_errmsg(db);
            sqlite3_close(db);
            return rows;
        }
        while (sqlite3_step(statement) == SQLITE_ROW) {
            // The pointer is valid only until the next step, so the text is copied at once.
            // Numbers arrive converted, for example a count of 1 as "1".
            const unsigned char* value = sqlite3_column_text(statement, 0);
            rows.emplace_back(value ? reinterpret_cast<const char*>(value) : "NULL");
        }
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return rows;
    }
    static int userVersion(const std::filesystem::path& path) {
        const auto rows = rawQuery(path, "PRAGMA user_version");
        return rows.empty() ? -999 : std::stoi(rows.front());
    }

    std::filesystem::path root;
    std::filesystem::path dataDir;
    std::filesystem::path dbPath;
    std::vector<LogLine> log;
    int logHandle = 0;
};
