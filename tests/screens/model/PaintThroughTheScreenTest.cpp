/*
 * Drives the 3D skin editor through its real input path and reads the result back from the skin
 * texture. A test sets the Config values and loads the scene, spends the first touch off the
 * model, and takes a copy of the pixels. It then taps at a point projected from the model through
 * the main camera and compares the texture with the copy. Because the point comes from the loaded
 * camera and model, the scene has to be up before HeadFront is called. The history count and the
 * window's undo and redo buttons show how the touches were grouped into steps.
 */
#include "../../shell/editor/EditorSceneFixture.h"
#include "platform/input/InputFeed.h"
#include "platform/runtime/Time.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Screen.h"
#include "views3d/CharacterModelLayout.h"

namespace {
// The whole chain of the editor scene: the controller names the shown model, the recogniser takes a
// tap on the screen where the head's front shows, the model paints one texel, and the 3D window's
// undo takes it back.
class PaintThroughTheScreenTest : public EditorSceneFixture {
protected:
    void SetUp() override {
        EditorSceneFixture::SetUp();
        InputFeed::Reset();
        Screen::SetSize(720, 1280);
        // Runs BeginFrame with the runtime's clock, so touches queued by a test are timed by the
        // same clock that Frame moves on.
        Runtime::SetInputHook([] { InputFeed::BeginFrame(Time::timeAsDouble()); });
    }
    void TearDown() override {
        // Taken off before the base class tears the scene down, in reverse order of SetUp.
        Runtime::SetInputHook(nullptr);
        InputFeed::Reset();
        EditorSceneFixture::TearDown();
    }

    // The screen point at the middle of the head's front face.
    static Vector2 HeadFront(bool isSteve) {
        const CharacterPartSpec* head = CharacterModelLayout::FindPart(isSteve, "Head");
        const Vector3 size = CharacterModelLayout::Size(*head, false);
        // The front face lies half the part's depth ahead of its centre on +z, still in the
        // model's own space; TransformPoint then adds the model's scale and turn.
        const Vector3 front = CharacterModelLayout::Centre(*head) + Vector3(0, 0, size.z / 2);
        GameObject* model = isSteve ? control()->MainModule : control()->MainAlexModule;
        const Vector3 screen = Camera::main()->WorldToScreenPoint(model->transform()->TransformPoint(front));
        return {screen.x, screen.y};
    }

    // The recogniser takes the first touch of the scene for a rotation; this one lands off the model.
    void FirstTouch() { Tap({20.0f, 20.0f}); }

    void Tap(Vector2 at) {
        InputFeed::BeginTouch(0, at);
        // The finger stays down for one frame of 0.02 s, so the press and the lift are seen in
        // different frames. The three frames after the lift give the scene time to finish the tap.
        Frame(0.02);
        InputFeed::EndTouch(0, at);
        Frames(3);
    }

    // The texels that differ between two pictures of the skin.
    static std::vector<glm::ivec2> Changed(const std::vector<Color32>& before, const Texture2D& after) {
        std::vector<glm::ivec2> changed;
        // The copy is one flat array, row after row: on a skin 64 wide, texel (10, 50) is entry 50
        // * 64 + 10 = 3210. Both pictures must have the same size.
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (after.GetPixel32(x, y) != before[static_cast<std::size_t>(y * after.width() + x)])
                    changed.push_back({x, y});
        return changed;
    }
};

class PaintModelTest : public PaintThroughTheScreenTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PaintModelTest, ATapOnTheFaceCanBeUndoneFromTheWindow) {
    const bool isSteve = GetParam();
    PlayerPrefs::SetInt(Config::IS_FIRST_TIME_OPEN_APP, 1);
    // Saved before the scene loads, as the test expects the brush to start with this colour
    // without a click on a slot.
    CommonUtils::saveColor(Config::QUICK_COLOR_1, Color{0, 0, 1, 1});
    Config::SCENES_SWITCH_MARK = Config::OPEN_MODULE_EDIT;
    Config::IS_STEVE_SKIN = isSteve;
    Config::CURRENT_3D_SKIN = SolidSkin(64, {200, 200, 200, 255});
    LoadEditor();
    ASSERT_NE(Camera::main(), nullptr);
    auto skin = view()->GetTexture2D();
    FirstTouch();
    // Copied after the first touch, so the comparison covers the tap on the face alone.
    const auto before = skin->GetPixels32();

    Tap(HeadFront(isSteve));
    const auto changed = Changed(before, *skin);
    ASSERT_EQ(changed.size(), 1u) << "one texel for one tap with the 1x1 brush";
    // The head's front is x 8..15 and PNG rows 8..15, texture rows 48..55.
    EXPECT_GE(changed[0].x, 8);
    EXPECT_LE(changed[0].x, 15);
    // Texture rows count from the bottom of the 64 rows: PNG row 8 is 63 - 8 = 55 and PNG row 15
    // is 63 - 15 = 48.
    EXPECT_GE(changed[0].y, 48);
    EXPECT_LE(changed[0].y, 55);
    EXPECT_EQ(skin->GetPixel32(changed[0].x, changed[0].y), (Color32{0, 0, 255, 255})) << "quick colour 1";
    EXPECT_EQ(view()->skinTools->history().undoCount(), 1u);

    Click(Button3D("btnBack"));
    EXPECT_TRUE(Changed(before, *skin).empty());
    Click(Button3D("btnNext"));
    EXPECT_EQ(Changed(before, *skin).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Models, PaintModelTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Classic" : "Slim"); });

TEST_F(PaintThroughTheScreenTest, AHeldFingerPaintsAStrokeThatLiftsIntoOneUndoStep) {
    Config::SCENES_SWITCH_MARK = Config::OPEN_MODULE_EDIT;
    Config::CURRENT_3D_SKIN = SolidSkin(64, {200, 200, 200, 255});
    LoadEditor();
    FirstTouch();
    auto skin = view()->GetTexture2D();
    const auto before = skin->GetPixels32();
    const Vector2 at = HeadFront(true);
    InputFeed::BeginTouch(0, at);
    // Five frames of 0.05 s hold the finger still for 0.25 s before it moves by just 2 pixels,
    // which keeps the touch a stroke and not a turn of the model.
    Frames(5, 0.05);
    EXPECT_EQ(view()->skinTools->history().undoCount(), 0u) << "still open while the finger is down";
    InputFeed::MoveTouch(0, at + Vector2(2.0f, 0.0f));
    Frames(5, 0.05);
    InputFeed::EndTouch(0, at);
    Frames(2);
    EXPECT_FALSE(Changed(before, *skin).empty());
    EXPECT_EQ(view()->skinTools->history().undoCount(), 1u);
    Click(Button3D("btnBack"));
    EXPECT_TRUE(Changed(before, *skin).empty()) << "the whole stroke is one step";
}

TEST_F(PaintThroughTheScreenTest, ThePickerTakesTheTouchedColourIntoTheSelectedSlot) {
    Config::SCENES_SWITCH_MARK = Config::OPEN_MODULE_EDIT;
    Config::CURRENT_3D_SKIN = SolidSkin(64, {200, 100, 50, 255});
    LoadEditor();
    FirstTouch();
    Click(Button3D("btnGetColor"));
    // The slot is chosen while the picker is active, so the tap that follows has to write to slot
    // 2 and leave the picker selected.
    Click(Button3D("BtnColor2"));
    Tap(HeadFront(true));
    const Color picked = Color::FromColor32({200, 100, 50, 255});
    EXPECT_EQ(PlayerPrefs::GetString(Config::QUICK_COLOR_2), CommonUtils::ColorToText(picked));
    EXPECT_EQ(Window(Config::THREE_D_ACTIVITY)->GetGraph("QuickColor2")->color().ToColor32(),
              picked.ToColor32());
    EXPECT_EQ(view()->paintColor.ToColor32(), picked.ToColor32());
    EXPECT_TRUE(Button3D("btnGetColor")->selected()) << "the picker stays the tool";
}

TEST_F(PaintThroughTheScreenTest, ATapWhileAnotherWindowIsOnTopPaintsNothing) {
    LoadEditor();
    FirstTouch();
    auto skin = view()->GetTexture2D();
    const auto before = skin->GetPixels32();
    // Worked out before the other window opens, so the tap lands where the head's front showed
    // while the editor was on top.
    const Vector2 at = HeadFront(true);
    control()->openWindowByName(Config::MODULE_PARTS);
    Frames(2);
    Tap(at);
    EXPECT_TRUE(Changed(before, *skin).empty());
}
}  // namespace
