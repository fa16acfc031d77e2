/*
 * Plays one long editing session on the loaded scene: paint a texel of the face, paint one on its
 * overlay, undo, redo, go to the body-part editor, paint there, come back, then read the editing
 * file from disk. Tap points are worked out from the scene's transforms and the main camera, and
 * the touches reach the recogniser through the frame hook that SetUp installs. Each stage compares
 * the skin with a pixel snapshot taken before any painting, and the texels found changed become
 * what the next stage must still show.
 */
#include <filesystem>
#include <map>
#include <utility>
#include <vector>

#include "../editor/EditorSceneFixture.h"
#include "engine/SkinLayout.h"
#include "flat/PlaneDrawView.h"
#include "platform/input/InputFeed.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Screen.h"
#include "shell/SwitchEditModeLogic.h"
#include "shell/TemplateSkinLoader.h"
#include "views3d/CharacterModelLayout.h"
#include "views3d/PartModuleBuilder.h"
#include "views3d/PartModuleDrawLogic.h"

namespace {

using Texel = std::pair<int, int>;
using TexelColours = std::map<Texel, Color32>;

// A whole editing session through the real windows and the real gesture recogniser: touches go
// in through InputFeed at the screen points where the scene shows what is touched.
class EditingSessionTest : public EditorSceneFixture {
protected:
    void SetUp() override {
        EditorSceneFixture::SetUp();
        Screen::SetSize(450, 800);
        InputFeed::Reset();
        // Ties the feed to the runtime's frames, so a touch handed in before Frame() is dealt with
        // at that frame's clock time.
        Runtime::SetInputHook([] { InputFeed::BeginFrame(Time::timeAsDouble()); });
    }
    void TearDown() override {
        // The hook goes first, so a frame run by the base teardown no longer reaches the feed.
        // Hook and feed are both static and would otherwise carry over into the next test.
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
    void Tap(Vector2 point) {
        // Press and release get a frame each, so the recogniser sees the touch begin in one frame
        // and end in a later one.
        InputFeed::BeginTouch(0, point);
        Frame();
        InputFeed::EndTouch(0, point);
        Frame();
        Frame(0.35);  // so the next click is not a fast one
    }

    // Looked up on each call, because the layer switch changes which view takes the paint.
    PlaneDrawView& painted() { return *flat()->planeLayers->paintedView(); }
    static Vector2 CellOnScreen(PlaneDrawView& view, int i, int j) {
        // The cell centre is in the grid's local space. Going through the grid object's transform
        // and then the camera keeps the point right wherever the grid has been moved or scaled.
        const Vector3 world =
            view.grid().gridObject()->transform()->TransformPoint(view.grid().cellCentre(i, j));
        return Vector2(Camera::main()->WorldToScreenPoint(world));
    }
    // The middle of the front of the shown part on the body-part model.
    static Vector2 PartFrontOnScreen(MainControlLogic& c, std::string_view tag) {
        // The tag must name a part of the layout, since the result is dereferenced straight away.
        const CharacterPartInfo* part = CharacterModelLayout::FindPart(true, tag);
        // The layout and the body-part model use different scales. A size in layout units times
        // the layout's texels per unit gives texels, and dividing by the part model's texels per
        // unit gives that model's units.
        const float toPart = CharacterModelLayout::kTexelsPerUnit / PartModuleBuilder::kTexelsPerUnit;
        const Vector3 size = CharacterModelLayout::Size(*part, false) * toPart;
        // Half the depth along z moves the point from the middle of the part to its front surface.
        const Vector3 world = c.StevePartModule->transform()->TransformPoint(
            Vector3(0.0f, PartModuleBuilder::kPartLift, size.z * 0.5f));
        return Vector2(Camera::main()->WorldToScreenPoint(world));
    }

    // Pixels are matched by index, so `before` must come from a skin of the same size: on a
    // 64-wide skin, texel (3, 5) is index 5 * 64 + 3 = 323. A texel repainted in its old colour
    // does not count as changed.
    static TexelColours Changed(const std::vector<Color32>& before, const Texture2D& now) {
        TexelColours out;
        const auto pixels = now.GetPixels32();
        for (int y = 0; y < now.height(); ++y)
            for (int x = 0; x < now.width(); ++x) {
                const auto k = static_cast<std::size_t>(y * now.width() + x);
                if (!(pixels[k] == before[k])) out[{x, y}] = pixels[k];
            }
        return out;
    }
    static bool Inside(const SkinElement& rect, Texel p) {
        // The far edges are excluded: a rectangle at x 8 with width 8 takes x 8 to 15, not 16.
        return p.first >= rect.GetX() && p.first < rect.GetX() + rect.GetWidth() && p.second >= rect.GetY() &&
               p.second < rect.GetY() + rect.GetHeigth();
    }
    // The one texel in `now` that is not in `known`.
    static Texel NewTexel(const TexelColours& now, const TexelColours& known) {
        // Only positions are compared, so a known texel with a new colour is not new. With nothing
        // new the result is (-1, -1).
        for (const auto& [texel, colour] : now)
            if (!known.count(texel)) return texel;
        return {-1, -1};
    }
    UIButton* Panel(const char* name) {
        UIButton* button = PanelButton(name);
        // A missing button is reported by name without leaving the function, as gtest's fatal
        // assertions need a void return type.
        EXPECT_NE(button, nullptr) << name;
        return button;
    }
};

TEST_F(EditingSessionTest, PaintingAcrossLayersUndoRedoAndTheBodyPartEditorEndsInTheEditingFile) {
    // With no editing file at the start, the one read at the end must have been written during
    // this session.
    ASSERT_FALSE(std::filesystem::exists(Config::EDIT_SKIN_PATH()));
    MainControlLogic* c = LoadScene();
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(TopName(), "") << "the editor opens on the flat editor";
    auto skin = flat()->getPlaneEditTexture2D();
    ASSERT_NE(skin, nullptr);
    ASSERT_EQ(skin->width(), 64) << "the classic template";
    // A copy of the pixels, so painting on the texture later does not shift the baseline.
    const std::vector<Color32> start = skin->GetPixels32();
    WarmUpTouch();

    // A cell of the face on the base layer.
    Tap(CellOnScreen(painted(), 0, 0));
    TexelColours painting = Changed(start, *flat()->getPlaneEditTexture2D());
    ASSERT_EQ(painting.size(), 1u);
    const Texel baseTexel = painting.begin()->first;
    EXPECT_TRUE(Inside(SkinLayout::PartsTable(true)[SkinParts::FACE], baseTexel));
    EXPECT_EQ(painting.begin()->second, (Color32{255, 0, 0, 255})) << "quick colour 1";

    // The overlay layer: a cell of the face's overlay.
    Click(Panel("btnSkinOrCloth"));
    ASSERT_FALSE(Config::IS_DRAW_SKIN_PLANE);
    EXPECT_TRUE(flat()->pixelClothParent()->activeSelf());
    Tap(CellOnScreen(painted(), 2, 3));
    TexelColours two = Changed(start, *flat()->getPlaneEditTexture2D());
    ASSERT_EQ(two.size(), 2u) << "the base layer's texel is kept across the switch";
    const Texel clothTexel = NewTexel(two, painting);
    EXPECT_TRUE(Inside(SkinLayout::PartsClothTable(true)[SkinParts::FACE], clothTexel));

    Click(Panel("btnBack"));
    // Whole maps are compared, so undo must remove the overlay texel and also leave the base texel
    // with its colour.
    EXPECT_EQ(Changed(start, *flat()->getPlaneEditTexture2D()), painting)
        << "undo takes the overlay texel back";
    Click(Panel("btnNext"));
    EXPECT_EQ(Changed(start, *flat()->getPlaneEditTexture2D()), two) << "redo paints it again";
    painting = two;

    // To the body-part editor through the switch window.
    Click(Panel("btnSwitchEditModule"));
    ASSERT_EQ(TopName(), Config::SWITCH_EDIT_MODE);
    Click(Button(Config::SWITCH_EDIT_MODE, "btnEditPart"));
    ASSERT_EQ(TopName(), Config::THREE_D_PART_ACTIVITY);
    Frame(0.3);
    ASSERT_NE(c->StevePartModuleDrawLogic, nullptr);
    auto partSkin = c->StevePartModuleDrawLogic->GetTexture2D();
    ASSERT_NE(partSkin, nullptr);
    EXPECT_EQ(Changed(start, *partSkin), painting) << "the body-part editor gets the painted skin";
    // The body-part editor has just opened, so its first touch could only turn the model and would
    // paint nothing.
    WarmUpTouch();
    Tap(PartFrontOnScreen(*c, "Head"));
    // Read through the pointer taken before the tap: the stroke has to change that same texture,
    // adding one texel to the two carried over.
    TexelColours three = Changed(start, *partSkin);
    ASSERT_EQ(three.size(), 3u);
    const Texel partTexel = NewTexel(three, painting);
    EXPECT_TRUE(Inside(SkinLayout::PartsTable(true)[SkinParts::FACE], partTexel));
    painting = three;

    // Back to the flat editor.
    Click(Button(Config::THREE_D_PART_ACTIVITY, "btnSwitchEditModule"));
    ASSERT_EQ(TopName(), Config::SWITCH_EDIT_MODE);
    Click(Button(Config::SWITCH_EDIT_MODE, "btnEditPlane"));
    EXPECT_EQ(TopName(), "");
    EXPECT_TRUE(flat()->pixelParent()->activeSelf());
    EXPECT_EQ(Changed(start, *flat()->getPlaneEditTexture2D()), painting)
        << "the flat editor shows every texel";

    // Reading the file back covers saving and loading together. A texel that was lost, added or
    // recoloured on the way makes the maps differ.
    auto file = TemplateSkinLoader::LoadSkinFile(Config::EDIT_SKIN_PATH());
    ASSERT_NE(file, nullptr) << "the editing file was written";
    EXPECT_EQ(Changed(start, *file), painting) << "the editing file holds exactly the painted texels";
}

}  // namespace
