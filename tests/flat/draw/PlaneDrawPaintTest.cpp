/*
 * Drives the drawing tools by tapping or stroking cells and checks that the cells on screen, the
 * texels of the skin and the undo stacks agree afterwards. Config selects the tool: the brush is
 * on at the start, so a test for another tool clears PLANE_DRAW and sets that tool's own flag.
 * Texel changes are measured against a snapshot, which has to be taken after LoadSkin and before
 * the touch. The view and its skinTools each keep undo steps, and several tests check that the two
 * stay in step.
 */
#include "PlaneDrawFixture.h"
#include "engine/SkinLayout.h"

namespace {

using CellSet = std::set<std::pair<int, int>>;

// Adds nothing to the fixture but a suite name of its own.
class PlaneDrawPaintTest : public PlaneDrawFixture {
protected:
    void SetUp() override { PlaneDrawFixture::SetUp(); }
};

}  // namespace

// A size of 9 is a 3 x 3 block centred on the tapped cell; 4 is a 2 x 2 block with the tapped cell
// at its lowest column and row. Cells off the grid are dropped: size 9 at (0, 0) leaves 4 cells,
// and size 4 at (7, 3) loses column 8 and leaves 2.
TEST_F(PlaneDrawPaintTest, BrushBlocksAreClippedToTheGrid) {
    struct Case {
        SkinParts face;
        // The number of cells in the whole block, not the length of its side.
        int size;
        int i, j;
        CellSet cells;
    };
    // Body front: 8 x 12.
    const Case cases[] = {
        {SkinParts::BODY_FRONT, 1, 3, 4, {{3, 4}}},
        {SkinParts::BODY_FRONT, 9, 0, 0, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
        {SkinParts::BODY_FRONT, 9, 7, 11, {{6, 10}, {6, 11}, {7, 10}, {7, 11}}},
        {SkinParts::BODY_FRONT, 9, 0, 5, {{0, 4}, {0, 5}, {0, 6}, {1, 4}, {1, 5}, {1, 6}}},
        {SkinParts::BODY_FRONT,
         9,
         3,
         5,
         {{2, 4}, {2, 5}, {2, 6}, {3, 4}, {3, 5}, {3, 6}, {4, 4}, {4, 5}, {4, 6}}},
        {SkinParts::BODY_FRONT, 4, 7, 3, {{7, 3}, {7, 4}}},
        {SkinParts::BODY_FRONT, 4, 7, 11, {{7, 11}}},
        {SkinParts::BODY_FRONT, 4, 2, 11, {{2, 11}, {3, 11}}},
        {SkinParts::BODY_FRONT, 4, 2, 2, {{2, 2}, {2, 3}, {3, 2}, {3, 3}}},
        // Turned over: the block follows the cells, not the screen.
        {SkinParts::HEAD_BOTTOM, 9, 0, 7, {{0, 6}, {0, 7}, {1, 6}, {1, 7}}},
        {SkinParts::LEFT_LEG_TOP, 4, 3, 3, {{3, 3}}},
    };
    for (const Case& c : cases) {
        // Reloading gives each case a fresh start. The counts of one undo step below hold only
        // because the load also empties the stacks.
        LoadSkin(64, c.face);
        Config::PLANE_PAINT_SIZE = c.size;
        const auto before = skin->GetPixels32();
        TapCell(c.i, c.j);
        EXPECT_EQ(ChangedCells(*base), c.cells) << ToIndex(c.face) << " size " << c.size;
        // The same block, now seen in the texture: exactly the texels behind those cells may
        // differ.
        EXPECT_EQ(ChangedTexels(before, *skin), TexelsOf(*base, c.cells));
        ExpectCellsMatchTexture(*base, *skin);
        for (const auto& [i, j] : c.cells) EXPECT_EQ(base->pixels(i, j)->GetColor(), base->paintColor);
        // A tap is one undo step on the view and on the engine.
        EXPECT_EQ(base->lastStepStack.size(), 1u);
        EXPECT_EQ(base->skinTools->undoCount(), 1u);
    }
}

// Both erased colours are fully transparent and differ only in their hidden red, green and blue:
// white for the base layer, black for the overlay. The check therefore reads the bytes of the
// texture.
TEST_F(PlaneDrawPaintTest, EraserWritesTheLayersTransparentColour) {
    struct Case {
        bool overlay;
        Color32 erased;
    };
    const Case cases[] = {{false, {255, 255, 255, 0}}, {true, {0, 0, 0, 0}}};
    for (const Case& c : cases) {
        LoadSkin(64, SkinParts::FACE);
        PaintOverlay(c.overlay);
        Config::PLANE_DRAW = false;
        Config::PLANE_CLEAR_COLOR = true;
        // A 2 x 2 block placed like the brush's, so tapping (2, 2) reaches columns and rows 2 and
        // 3.
        Config::PLANE_CLEAR_SIZE = 4;
        TapCell(2, 2);
        const CellSet cells{{2, 2}, {2, 3}, {3, 2}, {3, 3}};
        EXPECT_EQ(ChangedCells(Painted()), cells);
        for (const auto& [x, y] : TexelsOf(Painted(), cells)) EXPECT_EQ(skin->GetPixel32(x, y), c.erased);
        Config::PLANE_CLEAR_COLOR = false;
        Config::PLANE_DRAW = true;
    }
}

TEST_F(PlaneDrawPaintTest, OnlyThePaintedLayerAndNoOpenPanelTakeTouches) {
    LoadSkin(64, SkinParts::FACE);
    struct Case {
        bool overlay;
        bool panel;
        bool paints;
    };
    const Case cases[] = {
        {false, false, true}, {false, true, false}, {true, false, true}, {true, true, false}};
    for (const Case& c : cases) {
        PaintOverlay(c.overlay);
        Config::COLOR_PANEL_IS_SHOW = c.panel;
        // Taken again for each case, since paint from earlier cases stays in the skin.
        const auto before = skin->GetPixels32();
        TapCell(1, 1);
        // The brush is left at its starting size of one cell, so a tap that gets through changes
        // one texel.
        EXPECT_EQ(ChangedTexels(before, *skin).size(), c.paints ? 1u : 0u) << c.overlay << c.panel;
        // Closed before the next turn, so that the layer switch at its start does not run with the
        // panel open.
        Config::COLOR_PANEL_IS_SHOW = false;
    }
}

// While the overlay's parent is inactive, a tap must reach the base cell below and leave the
// overlay's cells alone.
TEST_F(PlaneDrawPaintTest, BaseLayerIsPaintedThroughWhileTheOverlayIsInactive) {
    LoadSkin(64, SkinParts::FACE);
    ASSERT_FALSE(flat.PixelClothParent->activeInHierarchy());
    const auto before = skin->GetPixels32();
    TapCell(4, 4);
    const SkinElement face = SkinLayout::PartsTable(true)[SkinParts::FACE];
    // Cell (4, 4) maps to the face's origin in the texture plus (4, 4).
    EXPECT_EQ(ChangedTexels(before, *skin), (CellSet{{face.GetX() + 4, face.GetY() + 4}}));
    EXPECT_TRUE(ChangedCells(*cloth).empty());
}

TEST_F(PlaneDrawPaintTest, OverlayTapWritesTheOverlayTexel) {
    LoadSkin(64, SkinParts::BODY_FRONT);
    PaintOverlay(true);
    const auto before = skin->GetPixels32();
    TapCell(0, 0);
    const SkinElement jacket = SkinLayout::PartsClothTable(true)[SkinParts::BODY_FRONT];
    EXPECT_EQ(ChangedTexels(before, *skin), (CellSet{{jacket.GetX(), jacket.GetY()}}));
    EXPECT_TRUE(ChangedCells(*base).empty());
}

// Each cell of the block gets its own variation of the paint colour, with alpha left at 255. Undo
// therefore has to remember a colour per cell and not one per step.
TEST_F(PlaneDrawPaintTest, MosaicVariesEachCellAndKeepsOpacity) {
    LoadSkin(64, SkinParts::BODY_FRONT);
    Config::PLANE_DRAW = false;
    Config::PLANE_MOSAIC_DRAW = true;
    Config::PLANE_PAINT_MOSAIC_SIZE = 9;
    base->setPaintColor(Color{0.2f, 0.5f, 0.8f, 1.0f});
    // The 3 x 3 block covers columns 3 to 5 and rows 5 to 7, well inside the 8 x 12 face, so
    // nothing is clipped and nine cells change.
    TapCell(4, 6);
    const auto cells = ChangedCells(*base);
    ASSERT_EQ(cells.size(), 9u);
    std::set<std::uint32_t> distinct;
    for (const auto& [i, j] : cells) {
        const Color32 c = base->pixels(i, j)->GetColor().ToColor32();
        EXPECT_EQ(c.a, 255);
        // Packs red, green and blue into one number as the set's key; alpha is left out because it
        // was just checked.
        distinct.insert(std::uint32_t(c.r) | std::uint32_t(c.g) << 8 | std::uint32_t(c.b) << 16);
    }
    // Asks for some variation, not for nine different colours, as two cells may come out alike.
    EXPECT_GT(distinct.size(), 1u);
    ExpectCellsMatchTexture(*base, *skin);
    // Undo restores every varied cell.
    base->lastStep();
    EXPECT_TRUE(ChangedCells(*base).empty());
    ExpectCellsMatchTexture(*base, *skin);
}

TEST_F(PlaneDrawPaintTest, FillPaintsEveryCellAsOneStepAndDropsRedo) {
    LoadSkin(64, SkinParts::HEAD_TOP);
    const auto original = skin->GetPixels32();
    // A tap and its undo leave one redo entry and the original skin, so the later checks can show
    // that the fill drops that entry.
    TapCell(1, 1);
    base->lastStep();
    ASSERT_EQ(base->nextStepStack.size(), 1u);
    ASSERT_EQ(base->skinTools->redoCount(), 1u);

    Config::PLANE_DRAW = false;
    Config::PLANE_FILL_COLOR = true;
    base->setPaintColor(Color{0.0f, 1.0f, 0.0f, 1.0f});
    TapCell(5, 5);
    EXPECT_EQ(ChangedCells(*base).size(), 64u);
    const SkinElement top = SkinLayout::PartsTable(true)[SkinParts::HEAD_TOP];
    EXPECT_EQ(ChangedTexels(original, *skin).size(), 64u);
    for (int x = top.GetX(); x < top.GetX() + 8; ++x) {
        for (int y = top.GetY(); y < top.GetY() + 8; ++y)
            EXPECT_EQ(skin->GetPixel32(x, y), (Color32{0, 255, 0, 255}));
    }
    EXPECT_TRUE(base->nextStepStack.empty());
    EXPECT_EQ(base->skinTools->redoCount(), 0u);
    base->nextStep();  // nothing to redo
    EXPECT_EQ(ChangedCells(*base).size(), 64u);
    // A single undo must bring back the 64 cells of the 8 x 8 face together.
    base->lastStep();
    EXPECT_TRUE(ChangedTexels(original, *skin).empty());
    EXPECT_TRUE(ChangedCells(*base).empty());
}

// Picking only reads: both views and the quick colour list take the cell's colour, while the skin
// and the undo stack stay as they were.
TEST_F(PlaneDrawPaintTest, PickerTakesTheCellsColourIntoTheQuickColourSlot) {
    LoadSkin(64, SkinParts::FACE);
    const auto before = skin->GetPixels32();
    Config::PLANE_DRAW = false;
    Config::PLANE_GET_COLOR = true;
    TapCell(6, 2);
    const Color picked = base->pixels(6, 2)->GetColor();
    EXPECT_EQ(base->paintColor, picked);
    EXPECT_EQ(cloth->paintColor, picked);
    EXPECT_EQ(host->quickColors, std::vector<Color>{picked});
    EXPECT_TRUE(ChangedTexels(before, *skin).empty());
    EXPECT_TRUE(base->lastStepStack.empty());
}

// A stroke collects its cells until it is released and then becomes one step. Undo must restore
// the snapshot taken before it and redo the one taken after it.
TEST_F(PlaneDrawPaintTest, HeldStrokeIsOneUndoStepThatUndoAndRedoReplay) {
    LoadSkin(64, SkinParts::BODY_FRONT);
    const auto original = skin->GetPixels32();
    HeldStroke({{1, 1}, {2, 1}, {3, 1}, {3, 2}});
    const auto cells = ChangedCells(*base);
    EXPECT_TRUE(cells.count({1, 1}) && cells.count({3, 2}));
    EXPECT_EQ(base->lastStepStack.size(), 1u);
    // One point per changed cell, so a cell passed more than once during the stroke must not be
    // recorded again.
    EXPECT_EQ(base->lastStepStack.back().pointList.size(), cells.size());
    EXPECT_EQ(base->skinTools->undoCount(), 1u);
    const auto painted = skin->GetPixels32();

    base->lastStep();
    EXPECT_TRUE(ChangedTexels(original, *skin).empty());
    EXPECT_TRUE(ChangedCells(*base).empty());
    base->nextStep();
    EXPECT_TRUE(ChangedTexels(painted, *skin).empty());
    EXPECT_EQ(ChangedCells(*base), cells);
    // Each closed stroke, undo and redo hands the live preview of the current model the texture.
    EXPECT_EQ(stevePreview->texture, skin);
    // One for the stroke, one for the undo and one for the redo. The slim preview gets none
    // because the classic model is loaded.
    EXPECT_EQ(stevePreview->handed, 3);
    EXPECT_EQ(alexPreview->handed, 0);
}

// The three colours merge into one point that keeps the colour from before the stroke and the last
// one written, so undo skips back past red and green and redo gives blue.
TEST_F(PlaneDrawPaintTest, RepaintingACellInOneStrokeRedoesTheLastColour) {
    LoadSkin(64, SkinParts::BODY_FRONT);
    const auto original = skin->GetPixels32();
    // Held across undo and redo, which therefore have to recolour the cells in place and not
    // rebuild the list.
    PlaneDrawCell* cell = base->pixels(2, 2);
    for (Color c : {Color{1, 0, 0, 1}, Color{0, 1, 0, 1}, Color{0, 0, 1, 1}}) base->setColor(cell, c, false);
    // setColor only gathers points; this call closes the stroke and makes it a step.
    base->saveOperationToStack();
    ASSERT_EQ(base->lastStepStack.back().pointList.size(), 1u);
    base->lastStep();
    EXPECT_TRUE(ChangedTexels(original, *skin).empty());
    base->nextStep();
    // What the stroke left, in the cell and in the texel.
    EXPECT_EQ(cell->GetColor(), (Color{0, 0, 1, 1}));
    EXPECT_EQ(skin->GetPixel32(cell->PixelPosition.x, cell->PixelPosition.y), (Color32{0, 0, 255, 255}));
}
