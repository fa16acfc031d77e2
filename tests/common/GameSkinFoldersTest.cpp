#include "common/GameSkinFolders.h"

#include <gtest/gtest.h>

#include "ShellCommonFixture.h"
#include "common/ConfigString.h"
#include "platform/files/FileWriteError.h"
#include "platform/texture/PngCodec.h"

namespace {

using GameSkinFoldersTest = ShellCommonFixture;

TEST_F(GameSkinFoldersTest, TheExportOffersTheGameOnlyWithAFolderOnADeviceOlderThan30) {
    struct Case {
        bool old, fresh;
        int sdk;
        bool offers;
    };
    const Case cases[] = {
        {false, false, 29, false}, {true, false, 29, true},   {false, true, 29, true},
        {true, true, 29, true},    {false, false, 30, false}, {true, false, 30, false},
        {false, true, 30, false},  {true, true, 30, false},   {true, true, 28, true},
        {true, true, 33, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameSkinFolders::OffersGame(c.old, c.fresh, c.sdk), c.offers)
            << c.old << c.fresh << " sdk " << c.sdk;
        Config::PE_MC_SKIN_DIR = (root / "old").string();
        Config::PE_MC_SKIN_NEW_DIR = (root / "new").string();
        std::filesystem::remove_all(root / "old");
        std::filesystem::remove_all(root / "new");
        if (c.old) std::filesystem::create_directories(root / "old");
        if (c.fresh) std::filesystem::create_directories(root / "new");
        AndroidBridge::SetSdkVersion(c.sdk);
        EXPECT_EQ(GameSkinFolders::OffersGame(), c.offers) << "from the folders and the device";
    }
    AndroidBridge::SetSdkVersion(AndroidBridge::DEFAULT_SDK_VERSION);
}

TEST_F(GameSkinFoldersTest, WritesCustomPngIntoEachFolderThereIs) {
    Config::PE_MC_SKIN_DIR = (root / "old").string();
    Config::PE_MC_SKIN_NEW_DIR = (root / "new").string();
    Texture2D skin(64, 64);
    skin.SetPixel32(1, 1, {9, 9, 9, 255});
    EXPECT_THROW(GameSkinFolders::Write(skin), FileWriteError);
    std::filesystem::create_directories(root / "new");
    EXPECT_EQ(GameSkinFolders::Write(skin), std::vector<std::string>{(root / "new" / "custom.png").string()});
    std::filesystem::create_directories(root / "old");
    EXPECT_EQ(GameSkinFolders::Write(skin).size(), 2u);
    const PngDecodeResult written = PngCodec::Load((root / "old" / "custom.png").string());
    ASSERT_TRUE(written.ok());
    EXPECT_EQ(written.texture->GetPixel32(1, 1), (Color32{9, 9, 9, 255}));
}

}  // namespace
