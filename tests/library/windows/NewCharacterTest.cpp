/*
 * Follows a new skin from its source to an editor. A template goes through the size window, while
 * a picture from the gallery or the game is checked and then shown on both models until the user
 * picks one. Refusals are tested next to each route: wrong sizes, unreadable files, a missing game
 * file, newer devices and denied permissions. Several steps unlock only after a delay, so the
 * tests count seconds on the fake clock, where each Click already takes 0.37 s.
 */
#include "LibraryWindowFixture.h"
#include "common/ConfigString.h"
#include "library/EditModeLogic.h"
#include "library/FailWindowLogic.h"
#include "library/NewCharacterLogic.h"
#include "library/SelectAlexOrSteveLogic.h"
#include "library/SizeSelectionLogic.h"
#include "platform/ui/UIComboBox.h"
#include "platform/ui/UITextField.h"
#include "views3d/SelectModuleLogic.h"

namespace {

class NewCharacterTest : public LibraryWindowFixture {
protected:
    // The base SetUp has to run first, because it creates the host that the receiver uses. The
    // receiver captures this test object, and the fixture's TearDown clears it before the object
    // goes away.
    void SetUp() override {
        LibraryWindowFixture::SetUp();
        AndroidBridge::SetPhotoReceiver(
            [this](const std::string& url) { NewCharacterLogic::ImportPhoto(*host, url); });
    }
    NewCharacterLogic* OpenNew() { return Open<NewCharacterLogic>(Config::NEW_CHARACTER); }
    // Pass -1 to clear a box: the window object is reused, so an earlier choice could otherwise
    // carry over. A failed ASSERT leaves only this helper, not the test that called it.
    void Choose(const char* box, int index) {
        UIComboBox* combo = host->getGComponentByName(Config::SIZE_SELECTION)->GetComboBox(box);
        ASSERT_NE(combo, nullptr);
        // Nothing chosen is the drop-down's own state; the user can only choose an entry.
        if (index < 0)
            combo->SetSelectedIndex(-1);
        else
            combo->SelectAsUser(index);
    }
    // The game's skin file in the old folder.
    void PutGameSkin(const Texture2D& skin) {
        // The fixture only names the game folders, so this one has to be made before the file can
        // be saved. The new folder stays absent.
        std::filesystem::create_directories(Config::PE_MC_SKIN_DIR);
        ASSERT_EQ(PngCodec::Save(skin, Config::PE_MC_SKIN_PATH()), "");
    }
    // Returns the texture the model holds at this moment, whether or not the model is active yet.
    static std::shared_ptr<Texture2D> ShownOn(GameObject* model) {
        return model->GetComponent<SelectModuleLogic>()->mTexture2D;
    }
};

TEST_F(NewCharacterTest, ATemplateModelOpensTheTemplateWindowWhoseChoicesWaitASecond) {
    // The second pass meets a window that was already used and closed, so it also proves that the
    // wait starts afresh on each opening.
    for (bool steve : {true, false}) {
        OpenNew();
        Click(Config::NEW_CHARACTER, steve ? "btnSteve" : "btnAlex");
        EXPECT_EQ(TopName(), Config::SIZE_SELECTION);
        EXPECT_FALSE(Shown(Config::NEW_CHARACTER));
        auto* sizes = LogicOf<SizeSelectionLogic>(Config::SIZE_SELECTION);
        ASSERT_NE(sizes, nullptr);
        EXPECT_EQ(sizes->isSteveSkin, steve);
        // The click opened the window 0.37 s ago: the drop-downs still wait.
        EXPECT_FALSE(sizes->boxDraw->enabled());
        // 0.37 s from the click plus 0.7 s makes 1.07 s, just past the one-second wait.
        Frame(0.7);
        EXPECT_TRUE(sizes->boxDraw->enabled());
        EXPECT_TRUE(sizes->boxSize->enabled());
        Click(Config::SIZE_SELECTION, "btnClose");
        EXPECT_FALSE(Shown(Config::SIZE_SELECTION));
        EXPECT_FALSE(sizes->boxDraw->enabled()) << "closing disables the choices until the next model";
    }
}

// The template window: editor index x size index x model.
struct TemplateCase {
    // -1 leaves the box without a choice; 0, 1 and 2 stand for the 3d, flat and part editors.
    int draw;
    // -1 leaves the box without a choice; 0 gives the 64 template and 1 the 128 template.
    int size;
    bool steve;
    const char* editor;  // empty: refused
    const char* templ;
    const char* toast;
};

TEST_F(NewCharacterTest, TheTemplateWindowOpensTheChosenEditorOnTheChosenTemplate) {
    // With both choices missing the toast asks for the drawing mode, so that check comes before
    // the one for the size. The third case then has a mode and lacks only the size.
    const TemplateCase cases[] = {
        {-1, -1, true, "", "", ConfigString::SELECTED_DRAW_MODE},
        {-1, 1, true, "", "", ConfigString::SELECTED_DRAW_MODE},
        {1, -1, false, "", "", ConfigString::SELECTED_SKIN_SIZE},
        {0, 0, true, "3d", "steve_64", ""},
        {1, 1, false, "flat", "alex_128", ""},
        {2, 1, true, "part", "steve_128", ""},
        {2, 1, false, "part", "alex_128", ""},
        {1, 0, false, "flat", "alex_64", ""},
    };
    for (const TemplateCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.draw) + " x " + std::to_string(c.size) +
                     (c.steve ? " steve" : " alex"));
        // A refused case leaves the template window open, so each case starts by hiding
        // everything.
        host->HideAll();
        OpenNew();
        Click(Config::NEW_CHARACTER, c.steve ? "btnSteve" : "btnAlex");
        // Waits out the one-second lock, as the user would have to, before the boxes are used.
        Frame(0.7);
        Choose("boxDraw", c.draw);
        Choose("boxSize", c.size);
        // Cleared after the choices, so that the toast checked below can only come from the OK
        // button.
        toasts.clear();
        // The list of opened editors grows over all cases, so each case compares with its own
        // starting count.
        const std::size_t before = host->opened.size();
        Click(Config::SIZE_SELECTION, "btnOK");
        if (std::string(c.editor).empty()) {
            EXPECT_EQ(LastToast(), c.toast);
            EXPECT_TRUE(Shown(Config::SIZE_SELECTION));
            EXPECT_EQ(host->opened.size(), before);
            continue;
        }
        ASSERT_EQ(host->opened.size(), before + 1);
        const auto& opened = host->opened.back();
        EXPECT_EQ(opened.editor, c.editor);
        EXPECT_EQ(opened.isSteve, c.steve);
        EXPECT_EQ(Config::IS_STEVE_SKIN, c.steve);
        // Pixels are compared with a freshly loaded template: {2, 1, false} must show alex_128 in
        // the part editor, not Steve's template or the 64 one.
        EXPECT_EQ(opened.texture->GetPixels32(), TemplateSkinLoader::Load(c.templ)->GetPixels32());
        EXPECT_FALSE(Shown(Config::SIZE_SELECTION));
    }
}

TEST_F(NewCharacterTest, AGalleryPictureGoesToTheModelChoiceOnBothModels) {
    auto* newCharacter = OpenNew();
    ASSERT_NE(newCharacter, nullptr);
    const auto skin = Skin(128, 128, 5);
    // The fake gallery answers during the click itself, so the time since the picture is the same
    // as the time since the click.
    gallery->nextPick = WritePng("archer.png", *skin);
    Click(Config::NEW_CHARACTER, "btnFromAlbum");
    EXPECT_EQ(TopName(), Config::SELECT_ALEX_OR_STEVE);
    EXPECT_FALSE(Shown(Config::NEW_CHARACTER));
    auto* choice = LogicOf<SelectAlexOrSteveLogic>(Config::SELECT_ALEX_OR_STEVE);
    ASSERT_NE(choice, nullptr);
    // Both models must carry the picture before either is shown, since the user compares them side
    // by side.
    for (GameObject* model : {host->steve, host->alex}) {
        ASSERT_NE(ShownOn(model), nullptr);
        EXPECT_EQ(ShownOn(model)->GetPixels32(), skin->GetPixels32());
        EXPECT_EQ(model->GetComponent<SelectModuleLogic>()->pngIs128, true);
    }
    // 0.37 s after the picture: the models are not up yet, the buttons still wait.
    EXPECT_FALSE(host->steve->activeSelf());
    EXPECT_FALSE(choice->clickable);
    // This early tap also moves the clock, to 0.74 s after the picture. The next frame makes it
    // 0.84 s, when the models must be up, and the one after that 1.14 s, when the buttons must
    // work.
    Click(Config::SELECT_ALEX_OR_STEVE, "btnAlex");
    EXPECT_EQ(TopName(), Config::SELECT_ALEX_OR_STEVE) << "a tap within 1 s of the picture does nothing";
    Frame(0.1);
    EXPECT_TRUE(host->steve->activeSelf());
    EXPECT_TRUE(host->alex->activeSelf());
    EXPECT_EQ(host->placedAt, (std::vector<std::string>{"SelectSteveModule at anchorSteve",
                                                        "SelectAlexModule at anchorAlex"}));
    EXPECT_FALSE(host->mainPanelShown) << "the frames show the models, not the editor's panel";
    Frame(0.3);
    EXPECT_TRUE(choice->clickable);

    // The same button as before, now past the wait. Choosing has to hide both models, or they
    // would remain in the scene behind the editor.
    Click(Config::SELECT_ALEX_OR_STEVE, "btnAlex");
    EXPECT_EQ(TopName(), Config::EDIT_MODE);
    EXPECT_FALSE(Shown(Config::SELECT_ALEX_OR_STEVE));
    EXPECT_FALSE(host->steve->activeSelf());
    EXPECT_FALSE(host->alex->activeSelf());
    auto* mode = LogicOf<EditModeLogic>(Config::EDIT_MODE);
    EXPECT_FALSE(mode->isSteveSkin);
    Click(Config::EDIT_MODE, "btnEditPlane");
    ASSERT_EQ(host->opened.size(), 1u);
    EXPECT_EQ(host->opened[0].editor, "flat");
    EXPECT_FALSE(host->opened[0].isSteve) << "a 128 picture opened as Alex";
    EXPECT_EQ(host->opened[0].texture->GetPixels32(), skin->GetPixels32());
}

// The close button is pressed 0.37 s after the picture, while the models are still waiting to
// appear. The checks come 1.37 s later, so a delayed start that closing failed to cancel would
// show up here.
TEST_F(NewCharacterTest, ClosingTheModelChoiceHidesTheModelsEvenBeforeTheyCameUp) {
    OpenNew();
    gallery->nextPick = WritePng("skin.png", *Skin(64, 64));
    Click(Config::NEW_CHARACTER, "btnFromAlbum");
    Click(Config::SELECT_ALEX_OR_STEVE, "btnClose");
    Frame(1.0);
    EXPECT_FALSE(Shown(Config::SELECT_ALEX_OR_STEVE));
    EXPECT_FALSE(host->steve->activeSelf());
    EXPECT_FALSE(host->alex->activeSelf());
}

// Pictures that are no skin: refused by their header, the new-character window stays.
struct ImportCase {
    // Names the case in a failure message; it plays no part in the check.
    const char* what;
    int width;
    int height;
};

TEST_F(NewCharacterTest, PicturesOfOtherSizesAreRefusedAndOpenNothing) {
    const ImportCase cases[] = {{"an old 64 x 32 skin", 64, 32},
                                {"too large", 256, 256},
                                {"not square", 128, 64},
                                {"too small", 32, 32}};
    for (const ImportCase& c : cases) {
        OpenNew();
        // Every case expects the same toast, so an old one left in the list would hide a missing
        // answer.
        toasts.clear();
        gallery->nextPick = WritePng("picture.png", Texture2D(c.width, c.height));
        Click(Config::NEW_CHARACTER, "btnFromAlbum");
        EXPECT_EQ(LastToast(), ConfigString::ONLY_SUPPORT) << c.what;
        EXPECT_TRUE(Shown(Config::NEW_CHARACTER)) << c.what;
        EXPECT_FALSE(Shown(Config::SELECT_ALEX_OR_STEVE)) << c.what;
    }
    toasts.clear();
    // The last case left the new-character window open, so no OpenNew is needed. A file that is no
    // picture gets another toast than one of the wrong size, and it names the file without its
    // folder.
    std::ofstream(root / "pictures" / "notes.png") << "not a picture";
    gallery->nextPick = (root / "pictures" / "notes.png").string();
    Click(Config::NEW_CHARACTER, "btnFromAlbum");
    EXPECT_EQ(LastToast(), std::string(ConfigString::CANNOT_READ_PICTURE) + ": notes.png");
}

TEST_F(NewCharacterTest, TheGameSkinIsImportedWhenItIsThereAndTheDeviceOlderThan30) {
    const auto skin = Skin(64, 64, 4);
    PutGameSkin(*skin);
    // No gallery picture is set and the device version is the fixture's default, so the skin can
    // only come from the game folder.
    OpenNew();
    Click(Config::NEW_CHARACTER, "btnFromMc");
    EXPECT_EQ(TopName(), Config::SELECT_ALEX_OR_STEVE);
    EXPECT_EQ(ShownOn(host->steve)->GetPixels32(), skin->GetPixels32());
}

TEST_F(NewCharacterTest, WithoutTheGameSkinOrOnAVersion30DeviceTheFailureWindowSaysSo) {
    struct Case {
        bool file;
        int sdk;
    };
    // The case without the file has to stay first: PutGameSkin writes into the test's folder and
    // nothing removes the file between cases. Version 29 leaves the missing file as the only
    // reason to fail, and 30 is the first version refused despite the file.
    for (const Case& c : {Case{false, 29}, Case{true, 30}, Case{true, 33}}) {
        SCOPED_TRACE(std::string(c.file ? "with" : "without") + " the file, version " +
                     std::to_string(c.sdk));
        host->HideAll();
        if (c.file) PutGameSkin(*Skin(64, 64));
        AndroidBridge::SetSdkVersion(c.sdk);
        OpenNew();
        Click(Config::NEW_CHARACTER, "btnFromMc");
        EXPECT_FALSE(Shown(Config::NEW_CHARACTER));
        EXPECT_EQ(TopName(), Config::FAIL_WINDOW);
        EXPECT_EQ(host->getGComponentByName(Config::FAIL_WINDOW)->GetTextField("tipValue")->text(),
                  ConfigString::FIAL_GET_SKIN_FROM_MC);
        Click(Config::FAIL_WINDOW, "btnClose2");
        EXPECT_FALSE(Shown(Config::FAIL_WINDOW));
    }
}

// The storage permission's three answers, for the gallery and for the game's skin.
struct PermissionCase {
    // Text for SetDeniedFromText: empty denies nothing, "*" denies every permission, and the
    // ending ":forever" is the lasting form of a refusal.
    const char* setting;
    const char* button;
    bool imports;
};

TEST_F(NewCharacterTest, TheStoragePermissionIsAskedForAndARefusalSaysNoPermission) {
    // Both sources are ready before the loop, so a case that imports nothing can only have failed
    // on the permission.
    PutGameSkin(*Skin(64, 64));
    const std::string picture = WritePng("skin.png", *Skin(64, 64));
    const PermissionCase cases[] = {
        {"", "btnFromAlbum", true},
        {"android.permission.WRITE_EXTERNAL_STORAGE", "btnFromAlbum", false},
        {"android.permission.WRITE_EXTERNAL_STORAGE:forever", "btnFromAlbum", false},
        {"", "btnFromMc", true},
        {"*", "btnFromMc", false},
        {"*:forever", "btnFromMc", false},
    };
    for (const PermissionCase& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " with '" + c.setting + "'");
        host->HideAll();
        Permission::SetDeniedFromText(c.setting);
        gallery->nextPick = picture;
        toasts.clear();
        // The request count runs on over the cases, so only its growth by one says that this click
        // asked.
        const int requests = Permission::requestCount();
        OpenNew();
        Click(Config::NEW_CHARACTER, c.button);
        EXPECT_EQ(Shown(Config::SELECT_ALEX_OR_STEVE), c.imports);
        EXPECT_EQ(LastToast(), c.imports ? "" : ConfigString::NO_PERMISSION);
        if (!c.imports) {
            EXPECT_EQ(Permission::requestCount(), requests + 1) << "the permission was asked for";
            // The source is remembered even after a refusal, and it must match the button that was
            // pressed.
            EXPECT_EQ(LogicOf<NewCharacterLogic>(Config::NEW_CHARACTER)->GetSkinFrom,
                      std::string(c.button) == "btnFromMc" ? NewCharacterLogic::GET_SKIN_FROM_MC
                                                           : NewCharacterLogic::GET_SKIN_FROM_GALLERY);
        }
    }
}

// The new-character window is never opened here: the receiver calls ImportPhoto with the host
// alone, so the import may not depend on that window's state.
TEST_F(NewCharacterTest, AFileHandedToTheSceneGoesTheGalleryWayEvenWithTheWindowClosed) {
    const auto skin = Skin(64, 64, 8);
    EXPECT_TRUE(AndroidBridge::DeliverPhoto(WritePng("dropped.png", *skin)));
    // No Click is involved, so the frames that let the window open have to be run by hand.
    Settle();
    EXPECT_EQ(TopName(), Config::SELECT_ALEX_OR_STEVE);
    EXPECT_EQ(ShownOn(host->alex)->GetPixels32(), skin->GetPixels32());
    EXPECT_FALSE(Shown(Config::NEW_CHARACTER));
}

}  // namespace
