/*
 * Drives the skin library end to end through the real editor scene, with touches, keys and button
 * clicks in place of a user. The fixture redirects the gallery and game folders below its own
 * root, stands a scripted picker in for the device side and collects toasts, so the tests check
 * files and messages as well as windows. One test follows a single painted skin through saving,
 * reopening, the game export and deletion; the others cover picture import and the size
 * conversion. Much of the state is global (Config, AndroidBridge, Permission, the input hook), so
 * SetUp and TearDown have to stay in step.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "../../shell/editor/EditorSceneFixture.h"
#include "common/ConfigString.h"
#include "common/LoggingAndroidSide.h"
#include "common/MediaGallery.h"
#include "common/NativeCall.h"
#include "flat/PlaneDrawView.h"
#include "library/MySkinsLogic.h"
#include "platform/input/InputFeed.h"
#include "platform/permission/Permission.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Screen.h"
#include "platform/ui/UIComboBox.h"
#include "platform/ui/UIList.h"
#include "platform/ui/UILoader.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UITextInput.h"
#include "screens/FlatEditorScreen.h"
#include "shell/EditorShortcuts.h"
#include "shell/Splash.h"
#include "shell/SplashScene.h"
#include "shell/TemplateSkinLoader.h"
#include "views3d/ChangeSizeModuleLogic.h"
#include "views3d/SelectModuleLogic.h"

namespace {

// The gallery as a script: its picker answers with the file given.
class ScriptedGallery : public LoggingAndroidSide {
public:
    // Empty means the picker closes without an answer. The value is not used up by a pick, so the
    // same file is delivered again until a test changes it.
    std::string nextPick;
    void openGallery() override {
        LoggingAndroidSide::openGallery();
        // The answer arrives inside the call, through the bridge's photo receiver, so a test can
        // check the outcome right after the click without waiting for a callback.
        if (!nextPick.empty()) AndroidBridge::DeliverPhoto(nextPick);
    }
    void pickPhoto(std::function<void(const std::string&)> picked) override {
        // The base is given no callback, which leaves the line below as the one place that
        // answers; passing the callback on could answer one request twice.
        LoggingAndroidSide::pickPhoto(nullptr);
        if (!nextPick.empty()) picked(nextPick);
    }
};

// The skin library as a user goes through it: the real editor scene with its windows on the real UI
// package offscreen, the fake clock, the real database file, a gallery folder and both game folders
// of the test's own, touches through the gesture recogniser and keys through the shortcuts.
class SkinLibraryFlowTest : public EditorSceneFixture {
protected:
    // The base runs first because the paths below hang off its root. Everything set after it is
    // process-wide state that TearDown has to put back.
    void SetUp() override {
        EditorSceneFixture::SetUp();
        Screen::SetSize(450, 800);
        InputFeed::Reset();
        // Gestures are timed by the runtime's clock rather than the wall clock, so the seconds
        // passed to Frame() decide what counts as a quick touch.
        Runtime::SetInputHook([] { InputFeed::BeginFrame(Time::timeAsDouble()); });
        Config::GALLERY_DIR = (root / "gallery").string();
        Config::PE_MC_SKIN_DIR = (root / "game").string();
        Config::PE_MC_SKIN_NEW_DIR = (root / "game_new").string();
        // Both folders have to exist before a save is started: the first test expects the export
        // window that offers the game, and the game export writes one file into each.
        std::filesystem::create_directories(Config::PE_MC_SKIN_DIR);
        std::filesystem::create_directories(Config::PE_MC_SKIN_NEW_DIR);
        std::filesystem::create_directories(root / "pictures");
        gallery = std::make_shared<ScriptedGallery>();
        AndroidBridge::SetSide(gallery);
        // The sink holds this fixture's pointer, so it must be cleared before the fixture is
        // destroyed.
        NativeCall::SetToastSink([this](const std::string& text) { toasts.push_back(text); });
    }
    // Undoes the global hooks first and lets the base tear down last, so nothing called during the
    // base's teardown reaches this fixture's toast list or gallery.
    void TearDown() override {
        NativeCall::SetToastSink(nullptr);
        AndroidBridge::SetSide(nullptr);
        AndroidBridge::SetPhotoReceiver(nullptr);
        Permission::SetDenied({});
        Runtime::SetInputHook(nullptr);
        InputFeed::Reset();
        EditorSceneFixture::TearDown();
    }

    // The first touch after the recogniser starts can only turn; this one lands off everything.
    void WarmUpTouch() {
        InputFeed::BeginTouch(0, Vector2(2.0f, 2.0f));
        Frame();
        InputFeed::EndTouch(0, Vector2(2.0f, 2.0f));
        Frame();
    }
    // Press and release fall in separate frames, so the recogniser gets a frame in which the
    // finger is down. The further 0.35 s keeps the next touch from following this one closely.
    void Tap(Vector2 point) {
        InputFeed::BeginTouch(0, point);
        Frame();
        InputFeed::EndTouch(0, point);
        Frame();
        Frame(0.35);
    }
    // Takes the cell's centre from the grid object's local space to world space and then to screen
    // pixels, dropping the depth. The result holds for the camera and grid as they stand now, so
    // work it out just before the tap.
    static Vector2 CellOnScreen(PlaneDrawView& view, int i, int j) {
        const Vector3 world =
            view.grid().gridObject()->transform()->TransformPoint(view.grid().cellCentre(i, j));
        return Vector2(Camera::main()->WorldToScreenPoint(world));
    }
    // A key as the window delivers it, then time enough that the next click is no fast one.
    bool Key(KeyCode code, bool ctrl = false) {
        KeyEvent key;
        key.key = code;
        key.ctrl = ctrl;
        // The result says whether a shortcut took the key. It is stored before the frame runs,
        // because the frame is there for the key's effects and not for the answer.
        const bool used = EditorShortcuts::HandleKey(key);
        Frame(0.35);
        return used;
    }
    void ClickIn(const char* window, const std::string& name) {
        // A failed ASSERT leaves this helper but not the test that called it, so callers check
        // TopName() afterwards to stop when the expected window did not come.
        UIButton* button = Button(window, name);
        ASSERT_NE(button, nullptr) << window << "/" << name;
        Click(button);
    }
    // The editors' menu button leads to the menu scene; there the menu window's entry loads the
    // editor scene again on its mark.
    void ThroughTheMenu(UIButton* menuButton, const char* entry) {
        // A test may come through here twice, as the first one does, so the scene is registered
        // only when it is not there yet.
        if (!SceneManager::HasScene(Config::SCENE_SPLASH)) SplashScene::Register();
        Click(menuButton);
        // The scene change needs frames to take place; looking for the menu object straight after
        // the click would search the scene being left.
        Frames(4);
        Frame(0.3);
        GameObject* go = GameObject::Find(Config::SPLASH);
        ASSERT_NE(go, nullptr) << "in the menu scene";
        Splash* menu = go->GetComponent<Splash>();
        Click(menu->btnMenu);
        ASSERT_EQ(TopName(), Config::MENU);
        // The entry sits in the menu scene's own window, so it is looked up through the Splash
        // component and not through the editor's Window() helper.
        Click(menu->getGComponentByName(Config::MENU)->GetButton(entry));
        Frames(4);
        Frame(0.3);
        Settle();
    }
    static std::string ActiveScene() { return SceneManager::GetActiveScene().name; }
    // Looks the behaviour up afresh each time, since going through the menu loads the editor scene
    // again. Gives null while there is no My Skins window.
    MySkinsLogic* mySkins() {
        auto w = Window(Config::MY_SKINS);
        return w ? w->gameObject()->GetComponent<MySkinsLogic>() : nullptr;
    }
    // Expects My Skins to be open, because mySkins() is used without a check. An index with no
    // item in view gives null.
    UIComponent* Card(int index) {
        UIObject* item = mySkins()->mySkinListView->GetItemInView(index);
        return item ? item->asCom() : nullptr;
    }
    std::string WritePicture(const std::string& name, const Texture2D& picture) const {
        const std::string path = (root / "pictures" / name).string();
        // Save answers with an error text, and an empty one means success, so a failure prints its
        // reason in the test output.
        EXPECT_EQ(PngCodec::Save(picture, path), "");
        return path;
    }
    static std::shared_ptr<Texture2D> ReadPng(const std::string& path) {
        PngDecodeResult r = PngCodec::Load(path);
        EXPECT_TRUE(r.ok()) << path << ": " << r.error;
        return std::shared_ptr<Texture2D>(std::move(r.texture));
    }
    static std::string Bytes(const std::string& path) {
        // Binary mode keeps line-end translation out of it, so two files compare byte for byte.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // With no toast yet this gives an empty text, so a comparison fails with a readable message
    // where back() on an empty vector would be undefined.
    std::string LastToast() const { return toasts.empty() ? "" : toasts.back(); }

    std::shared_ptr<ScriptedGallery> gallery;
    std::vector<std::string> toasts;
};

// One skin is followed all the way: the pixels in "painted" are the reference for the saved file,
// the reopened 3D texture and the game file. Each stage needs the one before it, which is why most
// window checks are ASSERTs.
TEST_F(SkinLibraryFlowTest, ATemplateIsPaintedSavedReopenedWrittenIntoTheGameAndDeleted) {
    ASSERT_NE(LoadScene(), nullptr);
    WarmUpTouch();

    // New -> Alex -> the flat editor at 128 pixels.
    Click(PanelButton("btnCreateSkin"));
    ASSERT_EQ(TopName(), Config::NEW_CHARACTER);
    ClickIn(Config::NEW_CHARACTER, "btnAlex");
    ASSERT_EQ(TopName(), Config::SIZE_SELECTION);
    Frame(0.7);
    // Entry 1 of boxDraw leads to the flat editor and entry 1 of boxSize to 128 pixels; the checks
    // after OK confirm both.
    Window(Config::SIZE_SELECTION)->GetComboBox("boxDraw")->SelectAsUser(1);
    Window(Config::SIZE_SELECTION)->GetComboBox("boxSize")->SelectAsUser(1);
    ClickIn(Config::SIZE_SELECTION, "btnOK");
    // An empty top name means no window is left over the editor.
    ASSERT_EQ(TopName(), "");
    auto skin = flat()->getPlaneEditTexture2D();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->width(), 128);
    EXPECT_FALSE(Config::IS_STEVE_SKIN);
    EXPECT_EQ(skin->GetPixels32(), TemplateSkinLoader::Load("alex_128")->GetPixels32());

    // Paint a cell, then Save -> To My Skins under a name.
    const std::vector<Color32> before = skin->GetPixels32();
    Tap(CellOnScreen(*flat()->planeLayers->paintedView(), 0, 0));
    ASSERT_NE(flat()->getPlaneEditTexture2D()->GetPixels32(), before) << "the tap painted";
    const std::vector<Color32> painted = flat()->getPlaneEditTexture2D()->GetPixels32();
    Click(PanelButton("btnSaveSkin"));
    ASSERT_EQ(TopName(), Config::EXPORT_CHARACTER) << "both game folders exist on a version 29 device";
    ClickIn(Config::EXPORT_CHARACTER, "btnToMySkin");
    ASSERT_EQ(TopName(), Config::SAVE_TO_MY_SKIN);
    Window(Config::SAVE_TO_MY_SKIN)->GetTextInput("editName")->SetText("Night archer");
    ClickIn(Config::SAVE_TO_MY_SKIN, "OK");
    EXPECT_EQ(LastToast(), ConfigString::SAVE_MYSKIN_SUCCESS);
    const std::string saved = (root / "data" / "Night archer.png").string();
    ASSERT_TRUE(std::filesystem::exists(saved));
    // Pixels are compared and not file bytes, because the saved PNG has no second file to match;
    // what counts is that decoding gives back the painted skin.
    EXPECT_EQ(ReadPng(saved)->GetPixels32(), painted);

    // Open My Skins: the card shows the name and "128".
    ThroughTheMenu(PanelButton("btnMenu"), "mySkin");
    ASSERT_EQ(TopName(), Config::MY_SKINS);
    ASSERT_NE(mySkins(), nullptr);
    ASSERT_EQ(mySkins()->mySkinListView->numItems(), 1);
    UIComponent* card = Card(0);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetTextField("tvName")->text(), "Night archer");
    EXPECT_EQ(card->GetTextField("tvSize")->text(), "128");
    EXPECT_EQ(card->GetTextField("tvPath")->text(), saved);
    EXPECT_NE(card->GetLoader("ivSkin")->texture(), nullptr);

    // Open it in the 3D editor with the keys: select, Enter, then the 3D editor.
    EXPECT_TRUE(Key(KeyCode::Right));
    EXPECT_TRUE(Key(KeyCode::Return));
    ASSERT_EQ(TopName(), Config::EDIT_MODE);
    ClickIn(Config::EDIT_MODE, "btnEdit3D");
    ASSERT_EQ(TopName(), Config::THREE_D_ACTIVITY);
    EXPECT_FALSE(Config::IS_STEVE_SKIN) << "the row's model";
    ASSERT_NE(threeD(), nullptr);
    EXPECT_EQ(threeD()->get3DEditTexture2D()->GetPixels32(), painted);

    // Ctrl+S -> into the game: both files, identical; the game help once.
    ASSERT_TRUE(Key(KeyCode::S, true));
    ASSERT_EQ(TopName(), Config::EXPORT_CHARACTER);
    ClickIn(Config::EXPORT_CHARACTER, "btnToMc");
    EXPECT_EQ(LastToast(), ConfigString::SAVE_TO_MC_SUCCESS);
    ASSERT_TRUE(std::filesystem::exists(Config::PE_MC_SKIN_PATH()));
    // The two files are compared as bytes and one of them is then decoded against the painted
    // pixels, which together proves the content of both.
    EXPECT_EQ(Bytes(Config::PE_MC_SKIN_PATH()), Bytes(Config::PE_MC_SKIN_NEW_PATH()));
    EXPECT_EQ(ReadPng(Config::PE_MC_SKIN_PATH())->GetPixels32(), painted);
    EXPECT_EQ(TopName(), Config::EXPORT_MC_TIPS);
    EXPECT_TRUE(Key(KeyCode::Escape)) << "Escape closes the help";
    EXPECT_EQ(TopName(), Config::THREE_D_ACTIVITY);
    // The same export again, to show that the help opened above does not come back. This time the
    // 3D editor is on top as soon as the export is done.
    Key(KeyCode::S, true);
    ClickIn(Config::EXPORT_CHARACTER, "btnToMc");
    EXPECT_EQ(TopName(), Config::THREE_D_ACTIVITY) << "the help shows after the first save only";

    // Delete the entry: the row and its file go.
    ThroughTheMenu(Button3D("btnMenu"), "mySkin");
    ASSERT_EQ(TopName(), Config::MY_SKINS);
    // Deleting asks first: the row and the file are checked only after the question window's OK.
    Click(Card(0)->GetButton("btnDelete"));
    ASSERT_EQ(TopName(), Config::TIPS_WINDOW);
    ClickIn(Config::TIPS_WINDOW, "btnOk");
    EXPECT_TRUE(control()->GetDataService()->GetMySkinList().empty());
    EXPECT_FALSE(std::filesystem::exists(saved));
    EXPECT_TRUE(mySkins()->empty->visible());
    EXPECT_TRUE(Key(KeyCode::Escape)) << "Escape closes My Skins";
    // The return to the menu scene takes effect over the following frames, not inside the key
    // call.
    Frames(2);
    EXPECT_EQ(ActiveScene(), Config::SCENE_SPLASH) << "closing My Skins goes back to the menu scene";
}

// A refused picture must leave the window open, since the second pick is made from the same one.
// The accepted picture carries one marked pixel at (9, 9), which is looked for on both models and
// then in the flat editor.
TEST_F(SkinLibraryFlowTest, ImportedPicturesAreRefusedAt64x32AndOpenOnTheChosenModelAt64) {
    ASSERT_NE(LoadScene(), nullptr);
    Click(PanelButton("btnCreateSkin"));
    gallery->nextPick = WritePicture("old.png", Texture2D(64, 32));
    ClickIn(Config::NEW_CHARACTER, "btnFromAlbum");
    EXPECT_EQ(LastToast(), ConfigString::ONLY_SUPPORT);
    EXPECT_EQ(TopName(), Config::NEW_CHARACTER);

    auto picture = std::make_shared<Texture2D>(64, 64);
    picture->SetPixel32(9, 9, {1, 200, 3, 255});
    gallery->nextPick = WritePicture("skin.png", *picture);
    ClickIn(Config::NEW_CHARACTER, "btnFromAlbum");
    ASSERT_EQ(TopName(), Config::SELECT_ALEX_OR_STEVE);
    Frame(0.7);
    for (GameObject* model : {control()->SelectSteveModule, control()->SelectAlexModule}) {
        ASSERT_NE(model, nullptr);
        EXPECT_TRUE(model->activeSelf()) << "both models show the picture";
        EXPECT_EQ(model->GetComponent<SelectModuleLogic>()->mTexture2D->GetPixel32(9, 9),
                  (Color32{1, 200, 3, 255}));
    }
    EXPECT_FALSE(flat()->mainActivity->visible()) << "the panel does not show through the frames";
    // Each model stands in its frame: its outer points project inside the frame.
    for (auto [model, anchor] : {std::pair{control()->SelectSteveModule, "anchorSteve"},
                                 std::pair{control()->SelectAlexModule, "anchorAlex"}}) {
        UIObject* frame = Window(Config::SELECT_ALEX_OR_STEVE)->GetChild(anchor);
        ASSERT_NE(frame, nullptr);
        // Screen pixels per interface unit: 450 / 720 = 0.625. The 800 pixel height is therefore
        // 1280 units, and screen x 225 lies at 360.
        const float toPixels = 450.0f / 720.0f;
        const float scale = model->transform()->lossyScale().y;
        // The box is centred on the parent's position, with half sizes of 0.25 by 0.5 times the
        // model's overall scale. Two opposite corners are enough, as the frame is an upright
        // rectangle.
        const Vector3 centre = model->transform()->parent()->position();
        for (Vector3 corner :
             {centre + Vector3(0.25f, 0.5f, 0) * scale, centre - Vector3(0.25f, 0.5f, 0) * scale}) {
            const Vector3 screen = Camera::main()->WorldToScreenPoint(corner);
            const float x = screen.x / toPixels;
            // Screen y grows upwards and interface y downwards, so it is flipped before scaling:
            // screen y 800 becomes 0 and screen y 0 becomes 1280.
            const float y = (800.0f - screen.y) / toPixels;
            EXPECT_GE(x, frame->rootX()) << anchor;
            EXPECT_LE(x, frame->rootX() + frame->width()) << anchor;
            EXPECT_GE(y, frame->rootY()) << anchor;
            EXPECT_LE(y, frame->rootY() + frame->height()) << anchor;
        }
    }
    ClickIn(Config::SELECT_ALEX_OR_STEVE, "btnSteve");
    ASSERT_EQ(TopName(), Config::EDIT_MODE);
    // The display models live in the scene and not in the window, so closing the choice has to
    // switch them off as well.
    EXPECT_FALSE(control()->SelectSteveModule->activeSelf());
    ClickIn(Config::EDIT_MODE, "btnEditPlane");
    EXPECT_EQ(TopName(), "");
    EXPECT_TRUE(Config::IS_STEVE_SKIN);
    EXPECT_EQ(flat()->getPlaneEditTexture2D()->GetPixel32(9, 9), (Color32{1, 200, 3, 255}));

    // A picture handed to the running scene (a dropped file) goes the same way.
    Config::IS_STEVE_SKIN = false;
    // nextPick still names the accepted picture. A true result means the running scene took the
    // photo; the window is checked only after 1.1 s have passed.
    EXPECT_TRUE(AndroidBridge::DeliverPhoto(gallery->nextPick));
    Frame(1.1);
    EXPECT_EQ(TopName(), Config::SELECT_ALEX_OR_STEVE);
}

// Starts from the menu entry, converts a picture with one marked pixel and reads the result back
// from the gallery folder.
TEST_F(SkinLibraryFlowTest, TheSizeConversionOpensOnItsMarkAndSavesA128SkinToTheGallery) {
    ASSERT_NE(LoadScene(), nullptr);
    ThroughTheMenu(PanelButton("btnMenu"), "btnChangeSize");
    ASSERT_EQ(TopName(), Config::CHANGE_SIZE);
    ASSERT_NE(control()->ChangeSizeModule, nullptr);
    EXPECT_TRUE(control()->ChangeSizeModule->activeSelf());
    auto* model = control()->ChangeSizeModule->GetComponent<ChangeSizeModuleLogic>();
    // Before a picture is picked, the model shows the 64 pixel Steve template.
    EXPECT_EQ(model->mTexture2D->GetPixels32(), TemplateSkinLoader::Load("steve_64")->GetPixels32());

    auto source = std::make_shared<Texture2D>(64, 64);
    source->SetPixel32(10, 48, {12, 34, 56, 255});
    gallery->nextPick = WritePicture("small.png", *source);
    ClickIn(Config::CHANGE_SIZE, "btnSelectSkin");
    // The same component is still in use after the pick; only its texture was replaced.
    EXPECT_EQ(model->mTexture2D->GetPixel32(10, 48), (Color32{12, 34, 56, 255}));
    ClickIn(Config::CHANGE_SIZE, "btnChange");
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(MediaGallery::Folder()))
        files.push_back(e.path());
    ASSERT_EQ(files.size(), 1u);
    const auto big = ReadPng(files[0].string());
    EXPECT_EQ(big->width(), 128);
    // Doubling turns pixel (10, 48) into the block from (20, 96) to (21, 97). The far corner is
    // checked: 10 * 2 + 1 = 21 and 48 * 2 + 1 = 97.
    EXPECT_EQ(big->GetPixel32(21, 97), (Color32{12, 34, 56, 255}));
    EXPECT_EQ(files[0].filename().string().size(), 22u) << "a 100-ns count of 18 digits and .png";

    ClickIn(Config::CHANGE_SIZE, "btnClose");
    Frames(2);
    EXPECT_EQ(ActiveScene(), Config::SCENE_SPLASH) << "closing goes back to the menu scene";
    EXPECT_EQ(Config::SCENES_SWITCH_MARK, Config::OPEN_TO_HD) << "the mark as it was";
}

}  // namespace
