#include "FaultFixture.h"

namespace {

using FilePlacesTest = FaultFixture;

// Files go where they belong: Qt's QML and shader caches and Mesa's into --cache-dir (nothing into
// the user's ~/.cache), the editing file left beside the data folder by earlier versions moves
// inside it.
TEST_F(FilePlacesTest, CachesGoToTheCacheFolderAndTheOldEditingFileMovesIn) {
    fs::create_directories(root);
    ASSERT_EQ(PngCodec::Save(Texture2D(64, 64), root / "dataEditing.png"), "");
    const std::string skin = ReadText(root / "dataEditing.png");

    EXPECT_EQ(screenshotRun("run"), 0) << errOf("run");

    EXPECT_FALSE(fs::exists(root / "home" / ".cache")) << "written into the user's cache";
    EXPECT_TRUE(fs::exists(cache / "qmlcache"));
    EXPECT_EQ(ReadText(data / "Editing.png"), skin);
    EXPECT_FALSE(fs::exists(root / "dataEditing.png"));
}

}  // namespace
