/*
 * Drives the skin size conversion window by clicking its buttons, then checks the preview, the
 * toasts, the model texture and the PNG files left in the gallery folder. A test first opens the
 * window, then queues a picture and clicks the select button, and finally clicks the change
 * button. The picked skin is shared state between the last two clicks: a successful conversion
 * clears it, so a further conversion needs a new pick.
 */
#include "LibraryWindowFixture.h"
#include "common/ConfigString.h"
#include "common/MediaGallery.h"
#include "library/ChangeSizeLogic.h"
#include "platform/ui/UILoader.h"
#include "platform/ui/UITextField.h"

namespace {

class SizeConversionWindowTest : public LibraryWindowFixture {
protected:
    // Activates the host's model object before the window opens, because the tests read the
    // model's texture as soon as this returns.
    ChangeSizeLogic* OpenConversion() {
        host->change->SetActive(true);
        auto* logic = Open<ChangeSizeLogic>(Config::CHANGE_SIZE);
        Settle();
        return logic;
    }
    // The picture has to be queued before the click, since the fake gallery hands over whatever
    // path nextPick holds at that moment.
    void Pick(const Texture2D& picture) {
        gallery->nextPick = WritePng("pick.png", picture);
        Click(Config::CHANGE_SIZE, "btnSelectSkin");
    }
    std::shared_ptr<Texture2D> OnModel() const {
        return host->change->GetComponent<ChangeSizeModuleLogic>()->mTexture2D;
    }
    std::vector<std::string> Saved() const { return FilesIn(MediaGallery::Folder()); }
};

TEST_F(SizeConversionWindowTest, OpensOnTheClassicTemplateWithTheModelInItsFrame) {
    ChangeSizeLogic* logic = OpenConversion();
    ASSERT_NE(logic, nullptr);
    ASSERT_NE(OnModel(), nullptr);
    EXPECT_EQ(OnModel()->GetPixels32(), TemplateSkinLoader::Load("steve_64")->GetPixels32());
    // Comparing the whole list also proves that the module was placed exactly once.
    EXPECT_EQ(host->placedAt, std::vector<std::string>{"ChangeSizeModule at modelAnchor"});
    EXPECT_FALSE(host->mainPanelShown);
    EXPECT_TRUE(logic->tvNoImage->visible());
}

TEST_F(SizeConversionWindowTest, APicked64SkinConvertsTo128InTheGalleryAndTheWindowEmptiesAgain) {
    ChangeSizeLogic* logic = OpenConversion();
    auto source = Skin(64, 64, 3);
    // One fully transparent corner pixel, so that the enlarged picture can be checked for lost
    // alpha.
    source->SetPixel32(0, 0, {0, 0, 0, 0});
    Pick(*source);
    EXPECT_FALSE(logic->tvNoImage->visible());
    ASSERT_NE(logic->IvLoader->texture(), nullptr);
    EXPECT_EQ(OnModel()->GetPixels32(), source->GetPixels32());

    Click(Config::CHANGE_SIZE, "btnChange");
    ASSERT_EQ(Saved().size(), 1u);
    const auto big = ReadPng(std::filesystem::path(MediaGallery::Folder()) / Saved()[0]);
    EXPECT_EQ(big->width(), 128);
    EXPECT_EQ(big->height(), 128);
    // Each source pixel becomes a 2x2 block, so halving the target position gives the source: 21 /
    // 2 = 10 and 97 / 2 = 48.
    EXPECT_EQ(big->GetPixel32(21, 97), source->GetPixel32(10, 48));
    for (auto [x, y] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}})
        EXPECT_EQ(big->GetPixel32(x, y).a, 0) << "a transparent pixel stays transparent in its block";
    EXPECT_EQ(LastToast(), ConfigString::SAVE_PHOTO_SUCCESS);
    EXPECT_TRUE(logic->tvNoImage->visible());
    EXPECT_EQ(logic->IvLoader->texture(), nullptr);
    EXPECT_EQ(OnModel()->GetPixels32(), TemplateSkinLoader::Load("steve_64")->GetPixels32());

    // The second click has no skin to work on, so it must toast NO_SKIN and leave the gallery at
    // one file.
    Click(Config::CHANGE_SIZE, "btnChange");
    EXPECT_EQ(LastToast(), ConfigString::NO_SKIN) << "a conversion forgets the picked skin";
    EXPECT_EQ(Saved().size(), 1u);
}

TEST_F(SizeConversionWindowTest, OnlyA64WideSkinIsTakenAnd64x32BecomesA128x64Picture) {
    ChangeSizeLogic* logic = OpenConversion();
    Pick(*Skin(128, 128));
    EXPECT_EQ(LastToast(), ConfigString::CONVERT_TIPS);
    EXPECT_EQ(logic->texture2D, nullptr);
    EXPECT_TRUE(logic->tvNoImage->visible());

    Pick(*Skin(64, 32));
    ASSERT_NE(logic->texture2D, nullptr);
    Click(Config::CHANGE_SIZE, "btnChange");
    ASSERT_EQ(Saved().size(), 1u);
    const auto big = ReadPng(std::filesystem::path(MediaGallery::Folder()) / Saved()[0]);
    // Both sides double, 64 to 128 and 32 to 64, so the picture keeps its 2:1 shape instead of
    // being padded to a square.
    EXPECT_EQ(big->width(), 128);
    EXPECT_EQ(big->height(), 64);
}

TEST_F(SizeConversionWindowTest, NothingPickedOrACancelledPickConvertsNothing) {
    OpenConversion();
    // An empty path stands for a pick that the user cancelled.
    gallery->nextPick.clear();
    Click(Config::CHANGE_SIZE, "btnSelectSkin");
    Click(Config::CHANGE_SIZE, "btnChange");
    // The full toast list has one entry, so the cancelled pick itself says nothing and the message
    // comes from the change button.
    EXPECT_EQ(toasts, std::vector<std::string>{ConfigString::NO_SKIN});
    EXPECT_TRUE(Saved().empty());
}

TEST_F(SizeConversionWindowTest, CloseHidesTheModelAndGoesBackWithoutAMenuScene) {
    OpenConversion();
    Click(Config::CHANGE_SIZE, "btnClose");
    EXPECT_FALSE(host->change->activeSelf());
    EXPECT_EQ(UIRoot::inst().numChildren(), 0);
}

}  // namespace
