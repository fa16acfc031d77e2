#include <set>
#include <utility>
#include <vector>

#include "../../shell/editor/EditorSceneFixture.h"
#include "flat/PlaneDrawCell.h"
#include "flat/PlaneDrawClothLogic.h"
#include "flat/PlaneDrawLogic.h"
#include "platform/input/InputFeed.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Screen.h"
#include "platform/ui/SwipeGesture.h"

namespace {

using CellSet = std::set<std::pair<int, int>>;

// The flat editor's screen with the real swipe recogniser on its main panel: the mouse goes to
// the offscreen window, the touches of the views in through InputFeed at the same points.
class PanelSwipeTest : public EditorSceneFixture {
protected:
    void SetUp() override {
        EditorSceneFixture::SetUp();
        Screen::SetSize(450, 800);
        InputFeed::Reset();
        Runtime::SetInputHook([] { InputFeed::BeginFrame(Time::timeAsDouble()); });
        Config::IS_DRAW_SKIN_PLANE = true;
        Config::IS_MIRROR_DRAW = false;
        Config::CURRENT_SHOW_PLANE_PART = 2;
        Config::PLANE_PAINT_SIZE = 1;
        Config::TARGET_SCALE = Vector3(1.0f);
        Config::PLANE_MOVE_VECTOR3 = Vector3(0.0f);
    }
    void TearDown() override {
        Runtime::SetInputHook(nullptr);
        InputFeed::Reset();
        Config::IS_DRAW_SKIN_PLANE = true;
        Config::CURRENT_SHOW_PLANE_PART = 1;
        EditorSceneFixture::TearDown();
    }

    // The first touch after the recogniser starts can only turn; this one lands off everything.
    void WarmUpTouch() {
        InputFeed::BeginTouch(0, Vector2(2.0f, 2.0f));
        Frame();
        InputFeed::EndTouch(0, Vector2(2.0f, 2.0f));
        Frame();
    }
    static Vector2 CellOnScreen(PlaneDrawView& view, int i, int j) {
        const Vector3 world =
            view.grid().gridObject()->transform()->TransformPoint(view.grid().cellCentre(i, j));
        return Vector2(Camera::main()->WorldToScreenPoint(world));
    }
    // The window point of a screen point (the screen's y runs up, the window's down).
    static QPoint WindowPoint(Vector2 screen) {
        return QPoint(static_cast<int>(screen.x), 800 - static_cast<int>(screen.y));
    }
    static CellSet ChangedCells(PlaneDrawView& view) {
        CellSet out;
        for (const PlaneDrawCell& cell : view.pixelList())
            if (!(cell.GetColor() == cell.GetDefaultColor())) out.insert({cell.i, cell.j});
        return out;
    }
    // Drags the mouse from `from` over `to` on the window while a finger is held on the same
    // points, as the app's window feeds both; the button stays down.
    void DragWithTouch(Vector2 from, Vector2 to) {
        InputFeed::BeginTouch(0, from);
        Frame();
        QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, WindowPoint(from));
        QTest::mouseMove(window.get(), WindowPoint(from) + QPoint(1, 0));
        InputFeed::MoveTouch(0, to);
        Frame();
        QTest::mouseMove(window.get(), WindowPoint(to));
    }
    void Lift(Vector2 at) {
        InputFeed::EndTouch(0, at);
        Frames(2);
    }
};

TEST_F(PanelSwipeTest, ASwipeOverThePanelPaintsTheOverlayAsADragAndItsEndClosesTheStroke) {
    LoadScene();
    FlatEditorScreen* f = flat();
    ASSERT_NE(f->panelSwipe, nullptr);
    WarmUpTouch();
    Click(PanelButton("btnSkinOrCloth"));
    ASSERT_FALSE(Config::IS_DRAW_SKIN_PLANE);
    PlaneDrawClothLogic* cloth = f->clothView();
    ASSERT_NE(cloth, nullptr);
    ASSERT_TRUE(cloth->gameObject()->activeInHierarchy());
    auto skin = f->getPlaneEditTexture2D();
    const auto original = skin->GetPixels32();

    const Vector2 a = CellOnScreen(*cloth, 1, 1);
    const Vector2 b = CellOnScreen(*cloth, 2, 1);
    DragWithTouch(a, b);
    EXPECT_TRUE(f->panelSwipe->active());
    EXPECT_EQ(ChangedCells(*cloth), (CellSet{{1, 1}, {2, 1}})) << "each move paints as a drag";
    EXPECT_TRUE(cloth->lastStepStack.empty()) << "the stroke is open while the swipe goes on";
    // The finger is still held, so only the swipe's end closes the stroke.
    QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, WindowPoint(b));
    EXPECT_FALSE(f->panelSwipe->active());
    ASSERT_EQ(cloth->lastStepStack.size(), 1u) << "the swipe's end closed the stroke";
    EXPECT_EQ(cloth->lastStepStack.back().pointList.size(), 2u);
    Lift(b);
    cloth->lastStep();
    EXPECT_EQ(skin->GetPixels32(), original);

    // While the base layer is painted a swipe over the panel paints nothing.
    Click(PanelButton("btnSkinOrCloth"));
    ASSERT_TRUE(Config::IS_DRAW_SKIN_PLANE);
    const auto base = f->getPlaneEditTexture2D()->GetPixels32();
    const std::size_t baseSteps = f->planeLayers->objects().planeDrawLogic->lastStepStack.size();
    DragWithTouch(a, b);
    EXPECT_TRUE(f->panelSwipe->active());
    QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, WindowPoint(b));
    Lift(b);
    EXPECT_TRUE(ChangedCells(*cloth).empty());
    EXPECT_EQ(cloth->lastStepStack.size(), 0u);
    EXPECT_EQ(f->planeLayers->objects().planeDrawLogic->lastStepStack.size(), baseSteps);
    EXPECT_EQ(f->getPlaneEditTexture2D()->GetPixels32(), base);
}

}  // namespace
