#include <functional>

#include "PlaneDrawFixture.h"
#include "engine/SkinLayout.h"

namespace {

using CellSet = std::set<std::pair<int, int>>;

class PlaneDrawHistoryTest : public PlaneDrawFixture {
protected:
    void SetUp() override {
        PlaneDrawFixture::SetUp();
        WarmUpTouch();
    }
};

}  // namespace

TEST_F(PlaneDrawHistoryTest, ShowingAFaceEmptiesBothHistories) {
    // Each way of showing a face again: another face, the same face, a layer switch, a new skin.
    struct Case {
        const char* name;
        std::function<void()> reshow;
    };
    const Case cases[] = {
        {"other face", [this] { Show(SkinParts::HEAD_LEFT); }},
        {"same face", [this] { Show(SkinParts::FACE); }},
        {"layer switch",
         [this] {
             PaintOverlay(true);
             PaintOverlay(false);
         }},
    };
    for (const Case& c : cases) {
        LoadSkin(64, SkinParts::FACE);
        TapCell(2, 2);
        TapCell(3, 3);
        base->lastStep();  // one undo and one redo step pending
        ASSERT_EQ(base->lastStepStack.size(), 1u);
        ASSERT_EQ(base->nextStepStack.size(), 1u);
        c.reshow();
        const auto shown = skin->GetPixels32();
        EXPECT_TRUE(base->lastStepStack.empty()) << c.name;
        EXPECT_TRUE(base->nextStepStack.empty()) << c.name;
        EXPECT_EQ(base->skinTools->undoCount() + base->skinTools->redoCount(), 0u) << c.name;
        base->lastStep();
        base->nextStep();
        EXPECT_TRUE(ChangedTexels(shown, *skin).empty()) << c.name;
    }
}

TEST_F(PlaneDrawHistoryTest, UndoAndRedoWalkStepsOnCellsAndTexels) {
    LoadSkin(64, SkinParts::BODY_FRONT);
    std::vector<std::vector<Color32>> states{skin->GetPixels32()};
    const std::pair<int, int> taps[] = {{1, 1}, {2, 2}, {1, 1}};
    for (const auto& [i, j] : taps) {
        base->setPaintColor(Color{0.1f * static_cast<float>(states.size()), 0.5f, 0.2f, 1.0f});
        TapCell(i, j);
        states.push_back(skin->GetPixels32());
    }
    for (std::size_t k = states.size() - 1; k-- > 0;) {
        base->lastStep();
        EXPECT_TRUE(ChangedTexels(states[k], *skin).empty()) << "undo to " << k;
        ExpectCellsMatchTexture(*base, *skin);
    }
    base->lastStep();  // nothing left
    EXPECT_TRUE(ChangedTexels(states[0], *skin).empty());
    for (std::size_t k = 1; k < states.size(); ++k) {
        base->nextStep();
        EXPECT_TRUE(ChangedTexels(states[k], *skin).empty()) << "redo to " << k;
        ExpectCellsMatchTexture(*base, *skin);
    }
    // A new stroke after an undo keeps the redo steps (only fill drops them).
    base->lastStep();
    TapCell(5, 5);
    EXPECT_EQ(base->nextStepStack.size(), 1u);
    EXPECT_EQ(base->skinTools->redoCount(), 1u);
}

TEST_F(PlaneDrawHistoryTest, MirrorOnACentreFaceColoursTheMirrorCells) {
    struct Case {
        SkinParts face;
        bool overlay;
        int i, j;
    };
    const Case cases[] = {{SkinParts::FACE, false, 3, 4},
                          {SkinParts::BODY_FRONT, false, 2, 6},
                          {SkinParts::HEAD_BOTTOM, false, 1, 1},
                          {SkinParts::HEAD_REAR, true, 4, 2}};
    Config::IS_MIRROR_DRAW = true;
    Config::PLANE_PAINT_SIZE = 9;
    for (const Case& c : cases) {
        LoadSkin(64, c.face);
        if (c.overlay) PaintOverlay(true);
        PlaneDrawView& view = Painted();
        const auto original = skin->GetPixels32();
        TapCell(c.i, c.j);
        CellSet expected;
        for (int di = -1; di <= 1; ++di) {
            for (int dj = -1; dj <= 1; ++dj) {
                expected.insert({c.i + di, c.j + dj});
                expected.insert({view.width - 1 - (c.i + di), c.j + dj});
            }
        }
        EXPECT_EQ(ChangedCells(view), expected) << ToIndex(c.face);
        // The cells and the texture agree; each cell is recorded once even where block and mirror
        // overlap.
        ExpectCellsMatchTexture(view, *skin);
        EXPECT_EQ(ChangedTexels(original, *skin), TexelsOf(view, expected));
        ASSERT_EQ(view.lastStepStack.size(), 1u);
        EXPECT_EQ(view.lastStepStack.back().pointList.size(), expected.size());
        view.lastStep();
        EXPECT_TRUE(ChangedCells(view).empty());
        EXPECT_TRUE(ChangedTexels(original, *skin).empty());
    }
}

TEST_F(PlaneDrawHistoryTest, MirrorOnASideFaceChangesOnlyTheTextureElsewhere) {
    struct Case {
        SkinParts face;
        SkinParts opposite;
        bool overlay;
    };
    const Case cases[] = {{SkinParts::LEFT_ARM_FRONT, SkinParts::RIGHT_ARM_FRONT, false},
                          {SkinParts::HEAD_LEFT, SkinParts::HEAD_RIGHT, false},
                          {SkinParts::LEFT_LEG_FRONT, SkinParts::RIGHT_LEG_FRONT, true}};
    Config::IS_MIRROR_DRAW = true;
    for (const Case& c : cases) {
        LoadSkin(64, c.face);
        if (c.overlay) PaintOverlay(true);
        PlaneDrawView& view = Painted();
        const auto original = skin->GetPixels32();
        TapCell(1, 2);
        EXPECT_EQ(ChangedCells(view), (CellSet{{1, 2}})) << ToIndex(c.face);
        const auto changed = ChangedTexels(original, *skin);
        ASSERT_EQ(changed.size(), 2u);
        const SkinElement mirror =
            (c.overlay ? SkinLayout::PartsClothTable(true) : SkinLayout::PartsTable(true))[c.opposite];
        int onMirror = 0;
        for (const auto& [x, y] : changed) {
            onMirror += x >= mirror.GetX() && x < mirror.GetX() + mirror.GetWidth() && y >= mirror.GetY() &&
                        y < mirror.GetY() + mirror.GetHeigth();
        }
        EXPECT_EQ(onMirror, 1);
        // Undo also restores the texel mirrored onto the face not shown.
        view.lastStep();
        EXPECT_TRUE(ChangedTexels(original, *skin).empty());
    }
}

// The flat editor's screen hands the moves and the end of a swipe over its main panel to the
// overlay view (that screen's test drives the real swipe recogniser).
TEST_F(PlaneDrawHistoryTest, OverlaySwipeMovesPaintAndItsEndClosesTheStroke) {
    LoadSkin(64, SkinParts::BODY_FRONT);
    PaintOverlay(true);
    const auto original = skin->GetPixels32();
    // A finger down on the grid; the main panel's swipe reports its moves.
    const Vector2 a = CellOnScreen(*cloth, 1, 1);
    const Vector2 b = CellOnScreen(*cloth, 2, 1);
    InputFeed::BeginTouch(0, a);
    Frame();
    cloth->onPanelSwipeMove();
    InputFeed::MoveTouch(0, b);
    Frame();
    cloth->onPanelSwipeMove();
    EXPECT_EQ(ChangedCells(*cloth), (CellSet{{1, 1}, {2, 1}}));
    EXPECT_TRUE(cloth->lastStepStack.empty());
    cloth->onPanelSwipeEnd();
    ASSERT_EQ(cloth->lastStepStack.size(), 1u);
    EXPECT_EQ(cloth->lastStepStack.back().pointList.size(), 2u);
    EXPECT_EQ(cloth->skinTools->undoCount(), 1u);
    InputFeed::EndTouch(0, b);
    Frames(2);
    cloth->lastStep();
    EXPECT_TRUE(ChangedTexels(original, *skin).empty());

    // While the base layer is painted the overlay's swipe paints nothing.
    PaintOverlay(false);
    InputFeed::BeginTouch(0, a);
    Frame();
    cloth->onPanelSwipeMove();
    cloth->onPanelSwipeEnd();
    EXPECT_TRUE(ChangedTexels(original, *skin).empty());
    InputFeed::EndTouch(0, a);
    Frames(2);
}

TEST_F(PlaneDrawHistoryTest, OverlayClosesAStrokeInTheFirstFrameNothingIsHeld) {
    struct Case {
        bool overlay;
        bool panel;
        bool closes;
    };
    const Case cases[] = {{true, false, true}, {true, true, false}, {false, false, false}};
    for (const Case& c : cases) {
        LoadSkin(64, SkinParts::BODY_FRONT);
        PaintOverlay(true);
        // A stroke left open: a swipe move without its end.
        // The finger lands beside the cell and moves onto it at once: a rotation for the gesture
        // recogniser, which then neither taps nor strokes.
        const Vector2 at = CellOnScreen(*cloth, 3, 3);
        InputFeed::BeginTouch(0, at + Vector2(30.0f, 0.0f));
        Frame();
        InputFeed::MoveTouch(0, at);
        Frame();
        cloth->onPanelSwipeMove();
        ASSERT_EQ(cloth->mStackPointList.size(), 1u);
        Frames(3);  // one finger held: the stroke stays open
        EXPECT_TRUE(cloth->lastStepStack.empty());
        InputFeed::SetMouseButton(0, true);
        InputFeed::EndTouch(0, at);
        Frames(3);  // the button is still held
        EXPECT_TRUE(cloth->lastStepStack.empty());

        Config::IS_DRAW_SKIN_PLANE = !c.overlay;
        Config::COLOR_PANEL_IS_SHOW = c.panel;
        InputFeed::SetMouseButton(0, false);
        Frame();
        EXPECT_EQ(cloth->lastStepStack.size(), c.closes ? 1u : 0u) << c.overlay << c.panel;
        Config::IS_DRAW_SKIN_PLANE = true;
        Config::COLOR_PANEL_IS_SHOW = false;
        cloth->onPanelSwipeEnd();
    }
}

TEST_F(PlaneDrawHistoryTest, EndOfAHeldStrokeClosesBothLayersButOnlyThePaintedOneRecords) {
    LoadSkin(64, SkinParts::FACE);
    PaintOverlay(true);
    HeldStroke({{2, 2}, {3, 2}});
    EXPECT_EQ(cloth->lastStepStack.size(), 1u);
    EXPECT_TRUE(base->lastStepStack.empty());
    // A base view with pending cells does not close them while the overlay is painted.
    base->setColor(base->pixels(0, 0), Color{0, 0, 1, 1}, false);
    host->onEndPlaneLongPressed();
    EXPECT_TRUE(base->lastStepStack.empty());
    EXPECT_EQ(base->mStackPointList.size(), 1u);
}

TEST_F(PlaneDrawHistoryTest, OverlayUndoWithAnEmptyViewHistoryStillUndoesTheEngine) {
    LoadSkin(64, SkinParts::FACE);
    PaintOverlay(true);
    const auto original = skin->GetPixels32();
    // A step closed on the engine alone (written straight through it).
    cloth->skinTools->setClothPartToTexture2D(SkinParts::FACE, cloth->pixels(0, 0)->PixelPosition,
                                              Color{1, 1, 0, 1}, false);
    cloth->skinTools->saveOperationToStack();
    ASSERT_FALSE(ChangedTexels(original, *skin).empty());
    cloth->lastStep();
    EXPECT_TRUE(ChangedTexels(original, *skin).empty());

    PaintOverlay(false);
    base->skinTools->setPartToTexture2D(SkinParts::FACE, base->pixels(0, 0)->PixelPosition, Color{1, 1, 0, 1},
                                        false);
    base->skinTools->saveOperationToStack();
    const auto written = skin->GetPixels32();
    base->lastStep();
    EXPECT_TRUE(ChangedTexels(written, *skin).empty());
}

TEST_F(PlaneDrawHistoryTest, ANewTextureDropsTheViewHistory) {
    LoadSkin(64, SkinParts::FACE);
    TapCell(2, 2);
    ASSERT_EQ(base->lastStepStack.size(), 1u);
    auto other = Patterned(64);
    const auto before = other->GetPixels32();
    base->setTextutreSkin(other, false);
    base->lastStep();
    EXPECT_TRUE(ChangedTexels(before, *other).empty());
}
