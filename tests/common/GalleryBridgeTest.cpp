#include <gtest/gtest.h>

#include <fstream>

#include "ShellCommonFixture.h"
#include "common/ConfigString.h"
#include "common/LoggingAndroidSide.h"
#include "common/MediaGallery.h"
#include "platform/permission/Permission.h"
#include "platform/texture/PngCodec.h"

namespace {

// The gallery's picker, scripted: it answers with the file given, or not at all (cancelled).
class ScriptedPicker : public LoggingAndroidSide {
public:
    std::string answer;
    void pickPhoto(std::function<void(const std::string&)> picked) override {
        LoggingAndroidSide::pickPhoto(nullptr);
        if (!answer.empty()) picked(answer);
    }
};

class GalleryBridgeTest : public ShellCommonFixture {
protected:
    void SetUp() override {
        ShellCommonFixture::SetUp();
        Config::GALLERY_DIR = (root / "album").string();
        NativeCall::SetToastSink([this](const std::string& text) { toasts.push_back(text); });
        picker = std::make_shared<ScriptedPicker>();
        AndroidBridge::SetSide(picker);
    }
    void TearDown() override {
        Permission::SetDenied({});
        ShellCommonFixture::TearDown();
    }
    std::vector<std::string> album() const {
        std::vector<std::string> names;
        std::error_code error;
        for (const auto& e : std::filesystem::directory_iterator(root / "album", error))
            names.push_back(e.path().filename().string());
        return names;
    }
    std::vector<std::string> toasts;
    std::shared_ptr<ScriptedPicker> picker;
};

TEST_F(GalleryBridgeTest, ASaveSaysSuccessAndReportsIt) {
    Texture2D rgb(64, 64, TextureFormat::RGB24);
    rgb.SetPixel32(2, 3, {40, 50, 60, 255});
    std::vector<bool> results;
    NativeCall::SavePhoto(
        rgb, [&](bool ok) { results.push_back(ok); }, true);
    NativeCall::SavePhoto(
        rgb, [&](bool ok) { results.push_back(ok); }, false);
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
    EXPECT_EQ(toasts, std::vector<std::string>{ConfigString::SAVE_PHOTO_SUCCESS}) << "the second one quietly";
    const auto names = album();
    ASSERT_EQ(names.size(), 2u) << "two quick saves, two files";
    const PngDecodeResult saved = PngCodec::Load((root / "album" / names[0]).string());
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(saved.texture->format(), TextureFormat::RGBA32);
    EXPECT_EQ(saved.texture->GetPixel32(2, 3), (Color32{40, 50, 60, 255}));
}

TEST_F(GalleryBridgeTest, ARefusedPermissionAlwaysSaysSoAndReportsFalse) {
    for (const char* setting : {"*", "*:forever"}) {
        Permission::SetDeniedFromText(setting);
        toasts.clear();
        std::vector<bool> results;
        const std::vector<std::uint8_t> png = PngCodec::Encode(Texture2D(64, 64)).bytes;
        NativeCall::SavePhoto(
            png, [&](bool ok) { results.push_back(ok); }, false);
        EXPECT_EQ(results, std::vector<bool>{false}) << setting;
        EXPECT_EQ(toasts, std::vector<std::string>{ConfigString::NO_GALLERY_PERMISSION}) << setting;
        EXPECT_TRUE(album().empty());
    }
}

TEST_F(GalleryBridgeTest, AFailedSaveSaysFailWithTheReasonAndReportsFalse) {
    std::ofstream(root / "album") << "a file where the album would be";
    std::vector<bool> results;
    const std::vector<std::uint8_t> png = PngCodec::Encode(Texture2D(64, 64)).bytes;
    NativeCall::SavePhoto(
        png, [&](bool ok) { results.push_back(ok); }, true);
    EXPECT_EQ(results, std::vector<bool>{false});
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].rfind(std::string(ConfigString::SAVE_PHOTO_FAIL) + " ", 0), 0u) << toasts[0];
    EXPECT_NE(toasts[0].find("album"), std::string::npos) << toasts[0];
}

TEST_F(GalleryBridgeTest, APickedPictureArrivesAsATextureAndACancelCallsNothing) {
    Texture2D picture(64, 32);
    picture.SetPixel32(7, 8, {1, 2, 3, 4});
    const std::string file = (root / "picked.png").string();
    ASSERT_EQ(PngCodec::Save(picture, file), "");
    std::vector<std::shared_ptr<Texture2D>> got;
    const auto keep = [&](std::shared_ptr<Texture2D> t) { got.push_back(std::move(t)); };

    NativeCall::OpenPhoto(keep, true);
    EXPECT_TRUE(got.empty()) << "cancelled";
    picker->answer = file;
    NativeCall::OpenPhoto(keep, true);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]->width(), 64);
    EXPECT_EQ(got[0]->GetPixel32(7, 8), (Color32{1, 2, 3, 4}));

    std::ofstream(root / "notes.png") << "text";
    picker->answer = (root / "notes.png").string();
    NativeCall::OpenPhoto(keep, true);
    EXPECT_EQ(got.size(), 1u);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].rfind(ConfigString::CANNOT_READ_PICTURE, 0), 0u);

    Permission::SetDeniedFromText("*");
    picker->answer = file;
    NativeCall::OpenPhoto(keep, false);
    EXPECT_EQ(got.size(), 1u) << "no picker without the permission";
    EXPECT_EQ(picker->calls().size(), 3u);
}

TEST_F(GalleryBridgeTest, ThePermissionCheckLogsItsWordsAndToastsOnlyWhenAsked) {
    std::vector<std::string> logged;
    const int handle = Debug::AddLogCallback(
        [&](const std::string& m, const std::string&, LogType) { logged.push_back(m); });
    EXPECT_TRUE(NativeCall::CheckPermission(true, true));
    EXPECT_FALSE(NativeCall::CheckPermission(false, false));
    EXPECT_TRUE(toasts.empty());
    EXPECT_FALSE(NativeCall::CheckPermission(false, true));
    Debug::RemoveLogCallback(handle);
    EXPECT_EQ(toasts, std::vector<std::string>{ConfigString::NO_GALLERY_PERMISSION});
    EXPECT_EQ(logged.front(), NativeCall::kPermissionGranted);
    EXPECT_NE(std::find(logged.begin(), logged.end(), NativeCall::kPermissionRefused), logged.end());
}

}  // namespace
