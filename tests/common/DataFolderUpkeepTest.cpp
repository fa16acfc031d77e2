#include "common/DataFolderUpkeep.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>

#include "ShellCommonFixture.h"
#include "common/Config.h"

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

using DataFolderUpkeepTest = ShellCommonFixture;

// The old versions wrote "<data folder>Editing.png" beside the folder: it is moved inside once, so
// the skin in hand is the one the editor opens.
TEST_F(DataFolderUpkeepTest, AnEditingFileBesideTheDataFolderIsMovedInsideOnce) {
    const fs::path legacy = root / "dataEditing.png";
    const fs::path inside = root / "data" / "Editing.png";
    ASSERT_EQ(fs::path(Config::LEGACY_EDIT_SKIN_PATH()), legacy);
    writeFile(legacy, "the user's skin");

    EXPECT_TRUE(DataFolderUpkeep::MoveLegacyEditingFile());
    EXPECT_EQ(readFile(inside), "the user's skin");
    EXPECT_FALSE(fs::exists(legacy));
    EXPECT_FALSE(DataFolderUpkeep::MoveLegacyEditingFile());
    EXPECT_EQ(readFile(inside), "the user's skin");
}

TEST_F(DataFolderUpkeepTest, AnEditingFileInsideIsNeverReplacedByTheOldOne) {
    writeFile(root / "dataEditing.png", "old");
    writeFile(root / "data" / "Editing.png", "newer");
    EXPECT_FALSE(DataFolderUpkeep::MoveLegacyEditingFile());
    EXPECT_EQ(readFile(root / "data" / "Editing.png"), "newer");
    EXPECT_EQ(readFile(root / "dataEditing.png"), "old") << "nothing of the user's is deleted";
    // A link or a folder under the old name is no file of ours.
    fs::remove(root / "data" / "Editing.png");
    fs::remove(root / "dataEditing.png");
    fs::create_directories(root / "dataEditing.png");
    EXPECT_FALSE(DataFolderUpkeep::MoveLegacyEditingFile());
    EXPECT_FALSE(fs::exists(root / "data" / "Editing.png"));
}

// A kill during a save leaves "<file>.tmp-XXXXXXXX": removed from the data folder and its own
// folders at once, from the cache (which another installation may share) once it is old.
TEST_F(DataFolderUpkeepTest, TemporaryFilesOfAKilledSaveAreRemovedAndNothingElse) {
    const fs::path data = root / "data";
    const fs::path cache = fs::path(Config::CACHE_IMG_DIR());
    const std::vector<fs::path> leftovers = {
        data / "prefs.json.tmp-Ab3dE6gH", data / "Editing.png.tmp-12345678",
        data / "Skin" / "Male.png.tmp-abcdefgh", data / "logs" / "2026_01_01 00_00_00.log.tmp-ZZZZZZZZ",
        cache / "77.png.tmp-00000000"};
    const std::vector<fs::path> kept = {data / "prefs.json", data / "prefs.json.tmp", data / "notes.tmp-1234",
                                        data / "Editing.png", cache / "78.png.tmp-11111111"};
    for (const fs::path& file : leftovers) writeFile(file, "half");
    for (const fs::path& file : kept) writeFile(file, "kept");
    fs::last_write_time(cache / "77.png.tmp-00000000",
                        fs::file_time_type::clock::now() - std::chrono::hours(2));

    EXPECT_EQ(DataFolderUpkeep::RemoveLeftoverTemporaryFiles(), 5);
    for (const fs::path& file : leftovers) EXPECT_FALSE(fs::exists(file)) << file;
    for (const fs::path& file : kept) EXPECT_EQ(readFile(file), "kept") << file;
}

}  // namespace
