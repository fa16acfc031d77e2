/*
 * Checks the flat layout as the fixture builds and places it, then paints through it after a real
 * two-finger zoom and pan. The first test covers parents, positions and the frames shared between
 * layout and views. The second feeds touches frame by frame and expects a tap to change just the
 * cell under it and that cell's texel.
 */
#include "PlaneDrawFixture.h"

namespace {

using CellSet = std::set<std::pair<int, int>>;

}  // namespace

TEST_F(PlaneDrawFixture, BuilderMakesTheLayoutTheControllerPlaces) {
    EXPECT_EQ(flat.PixelParent->name(), "PixelParent");
    EXPECT_EQ(flat.PixelClothParent->name(), "PixelClothParent");
    EXPECT_EQ(flat.PixelParent->transform()->parent(), flat.root->transform());
    EXPECT_EQ(flat.PixelClothParent->transform()->parent(), flat.root->transform());
    EXPECT_EQ(flat.root->transform()->parent(), flat.anchor->transform());
    EXPECT_EQ(flat.PixelParent->transform()->position(), Vector3(0, 0, 10));
    EXPECT_EQ(flat.PixelClothParent->transform()->position(), Vector3(0, 0, 9));
    // The root rests at its anchor: the recogniser's pan and the reset work on its local position.
    EXPECT_EQ(flat.root->transform()->localPosition(), Vector3(0.0f));
    const auto dashes = base->frames();
    const auto boxes = cloth->frames();
    for (std::size_t k = 0; k < PlaneDrawFrames::kShapeCount; ++k) {
        const std::string suffix = PlaneDrawFrames::kShapes[k].suffix;
        // The views must hold the very objects of the layout, in the same shape order, since the
        // names are checked by index.
        ASSERT_EQ(dashes[k], flat.DashLines[k]);
        ASSERT_EQ(boxes[k], flat.RedBoxes[k]);
        EXPECT_EQ(dashes[k]->name(), "DashLine" + suffix);
        EXPECT_EQ(boxes[k]->name(), "RedBox" + suffix);
        for (GameObject* frame : {dashes[k], boxes[k]}) {
            EXPECT_EQ(frame->transform()->parent(), flat.root->transform());
            EXPECT_EQ(frame->transform()->position(), Vector3(0, 0, 9));
        }
    }
}

TEST_F(PlaneDrawFixture, PaintingHitsTheRightCellAfterPanAndZoom) {
    LoadSkin(64, SkinParts::BODY_FRONT);
    // Two fingers apart: the recogniser zooms the layout's root.
    Vector2 a(300.0f, 640.0f), b(420.0f, 640.0f);
    InputFeed::BeginTouch(0, a);
    InputFeed::BeginTouch(1, b);
    Frame();
    // The gap grows from 120 to 420 pixels while the midpoint stays at x = 360, so this gesture
    // zooms without a sideways move.
    for (int k = 0; k < 10; ++k) {
        a.x -= 15.0f;
        b.x += 15.0f;
        InputFeed::MoveTouch(0, a);
        InputFeed::MoveTouch(1, b);
        Frame();
    }
    InputFeed::EndTouch(0, a);
    InputFeed::EndTouch(1, b);
    Frames(40);
    // And together the same way: it pans.
    a = Vector2(300.0f, 600.0f);
    b = Vector2(420.0f, 600.0f);
    InputFeed::BeginTouch(0, a);
    InputFeed::BeginTouch(1, b);
    Frame();
    // The gap stays at 120 pixels and both fingers rise by 50, so only the pan is exercised.
    for (int k = 0; k < 5; ++k) {
        a.y += 10.0f;
        b.y += 10.0f;
        InputFeed::MoveTouch(0, a);
        InputFeed::MoveTouch(1, b);
        Frame();
    }
    InputFeed::EndTouch(0, a);
    InputFeed::EndTouch(1, b);
    Frames(40);
    // Without these two checks the tap below could pass on a layout that never moved.
    ASSERT_GT(flat.root->transform()->localScale().x, 1.1f);
    ASSERT_GT(flat.root->transform()->localPosition().y, 0.05f);

    const auto before = skin->GetPixels32();
    // TapCell works out the screen point from the grid's present transform, so it follows the zoom
    // and the pan.
    TapCell(6, 9);
    EXPECT_EQ(ChangedCells(*base), (CellSet{{6, 9}}));
    EXPECT_EQ(ChangedTexels(before, *skin), TexelsOf(*base, CellSet{{6, 9}}));
}
