/*
 * Checks how the flat drawing views turn one skin face into a grid of cells, a frame and a zoom
 * range. The tests load a skin, then read cells, meshes and transforms back from the base view and
 * the overlay view, whose layer flag decides which table of skin rectangles applies. Config is
 * shared state here: a load with reset writes the zoom range and the line width into it, so a test
 * that wants its own line width sets it after loading.
 */
#include <cmath>

#include "PlaneDrawFixture.h"
#include "engine/SkinLayout.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/MeshFilter.h"
#include "platform/scene/MeshRenderer.h"

namespace {

// One row of the grid test: a skin size in pixels, the classic or slim model, a face, and the grid
// expected for it in texels of that skin.
struct GridCase {
    int size;
    bool steve;
    SkinParts face;
    int width;
    int height;
    const char* frame;  // suffix of the frame shown, or "" for none
};

// Lets gtest print a failing row in words, such as "128 slim" and the face's index. It has to stay
// in the namespace of GridCase, where argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& os, const GridCase& c) {
    return os << c.size << (c.steve ? " classic " : " slim ") << ToIndex(c.face);
}

// The frame suffix counts 50 per texel on a 64-pixel skin and 25 on a 128-pixel one. Body front is
// 8 x 12 or 16 x 24, and both give 400_600; a slim arm front is 3 wide, which gives 150.
const GridCase kGridCases[] = {
    {64, true, SkinParts::BODY_FRONT, 8, 12, "400_600"},
    {64, true, SkinParts::FACE, 8, 8, "400_400"},
    {64, true, SkinParts::HEAD_BOTTOM, 8, 8, "400_400"},
    {64, true, SkinParts::LEFT_LEG_TOP, 4, 4, "200_200"},
    {64, true, SkinParts::RIGHT_ARM_LEFT, 4, 12, "200_600"},
    {64, true, SkinParts::BODY_LEFT, 4, 12, "200_600"},
    {64, true, SkinParts::BODY_TOP, 8, 4, "400_200"},
    {64, false, SkinParts::LEFT_ARM_FRONT, 3, 12, "150_600"},
    {64, false, SkinParts::RIGHT_ARM_BOTTOM, 3, 4, "150_200"},
    {64, false, SkinParts::LEFT_ARM_LEFT, 4, 12, "200_600"},
    {128, true, SkinParts::BODY_FRONT, 16, 24, "400_600"},
    {128, true, SkinParts::HEAD_REAR, 16, 16, "400_400"},
    {128, true, SkinParts::RIGHT_LEG_BOTTOM, 8, 8, "200_200"},
    {128, true, SkinParts::BODY_BOTTOM, 16, 8, "400_200"},
    {128, false, SkinParts::RIGHT_ARM_REAR, 6, 24, "150_600"},
    {128, false, SkinParts::LEFT_ARM_TOP, 6, 8, "150_200"},
};

// The first base brings the scene and the views, the second brings GetParam, so one test body runs
// once per table row.
class PlaneDrawGridTest : public PlaneDrawFixture, public ::testing::WithParamInterface<GridCase> {};

// The active frames of a view by name.
std::vector<std::string> ActiveFrames(const PlaneDrawView& view) {
    // The tests compare the result with a whole one-element list, so a second frame left active
    // fails as well as a missing one.
    std::vector<std::string> names;
    for (GameObject* frame : view.frames()) {
        if (frame && frame->activeSelf()) names.push_back(frame->name());
    }
    return names;
}

}  // namespace

// For one face, compares both views with the skin table and the texture, then checks which frames
// show before and after painting moves to the overlay.
TEST_P(PlaneDrawGridTest, GridFollowsTheFaceAndShowsItsTexels) {
    const GridCase& c = GetParam();
    LoadSkin(c.size, c.face, c.steve);
    for (PlaneDrawView* view : {static_cast<PlaneDrawView*>(base), static_cast<PlaneDrawView*>(cloth)}) {
        // The tables are in texels of a 64-pixel skin. The integer division gives factor 1 for 64
        // and 2 for 128, so an 8 x 12 face becomes 16 x 24.
        const SkinElement rect = (view->layer().isDrawSkin ? SkinLayout::PartsTable(c.steve)
                                                           : SkinLayout::PartsClothTable(c.steve))
                                     .Scaled(c.size / 64)[c.face];
        EXPECT_EQ(view->width, c.width);
        EXPECT_EQ(view->height, c.height);
        // Fatal on a mismatch, because the loop below indexes this list up to width * height - 1.
        ASSERT_EQ(view->pixelList().size(), static_cast<std::size_t>(c.width * c.height));
        // Two triangles per cell: an 8 x 12 face needs 192.
        EXPECT_EQ(view->grid().mesh()->triangleCount(), c.width * c.height * 2);
        // Half the scale for twice the cells keeps the size on screen: 8 * 2.4 and 16 * 1.2 are
        // both 19.2 pitches.
        EXPECT_FLOAT_EQ(view->transform()->localScale().x, c.size == 64 ? 2.4f : 1.2f);
        // Creation order: column by column, each from the bottom row up; cell (i, j) shows texel
        // (x0 + i, y0 + j) in that texel's colour.
        std::size_t k = 0;
        // k runs on through both loops, so it equals i * height + j: with 12 rows, cell (2, 3) is
        // entry 27.
        for (int i = 0; i < c.width; ++i) {
            for (int j = 0; j < c.height; ++j, ++k) {
                const PlaneDrawCell& cell = view->pixelList()[k];
                // Compares addresses, so pixels(i, j) has to return the stored cell itself and not
                // a copy.
                ASSERT_EQ(&cell, view->pixels(i, j));
                EXPECT_EQ(cell.PixelPosition, glm::ivec2(rect.GetX() + i, rect.GetY() + j));
            }
        }
        ExpectCellsMatchTexture(*view, *skin);
        // Coordinates off the grid must give null. With the column-wise index, (width, 0) would
        // land one past the last cell and (0, -1) before the first.
        EXPECT_EQ(view->pixels(c.width, 0), nullptr);
        EXPECT_EQ(view->pixels(0, -1), nullptr);
    }
    // The base layer is painted: its dashed outline shows, the overlay's red box does not.
    EXPECT_EQ(ActiveFrames(*base), std::vector<std::string>{std::string("DashLine") + c.frame});
    EXPECT_TRUE(ActiveFrames(*cloth).empty());
    PaintOverlay(true);
    EXPECT_EQ(ActiveFrames(*cloth), std::vector<std::string>{std::string("RedBox") + c.frame});
    EXPECT_EQ(ActiveFrames(*base), std::vector<std::string>{std::string("DashLine") + c.frame});
}

INSTANTIATE_TEST_SUITE_P(Faces, PlaneDrawGridTest, ::testing::ValuesIn(kGridCases));

// The ratio of width to height picks the shape, and the head width matters for squares: 8 x 8 is
// 400_400 when the unit is 8 but 200_200 when it is 16.
TEST(PlaneDrawFramesTest, ShapeByRatioAndHeadWidth) {
    struct Case {
        int width, height;
        float unit;
        // Empty when no shape has the ratio, as for 5 x 7 or 12 x 4, and also for a zero width.
        std::optional<std::size_t> shape;
    };
    const Case cases[] = {
        {3, 12, 8, PlaneDrawFrames::k150_600},
        {6, 24, 16, PlaneDrawFrames::k150_600},
        {4, 12, 8, PlaneDrawFrames::k200_600},
        {8, 24, 16, PlaneDrawFrames::k200_600},
        {8, 12, 8, PlaneDrawFrames::k400_600},
        {16, 24, 16, PlaneDrawFrames::k400_600},
        {3, 4, 8, PlaneDrawFrames::k150_200},
        {8, 8, 8, PlaneDrawFrames::k400_400},
        {16, 16, 16, PlaneDrawFrames::k400_400},
        {4, 4, 8, PlaneDrawFrames::k200_200},
        {8, 8, 16, PlaneDrawFrames::k200_200},
        {16, 16, 8, PlaneDrawFrames::k200_200},
        {8, 4, 8, PlaneDrawFrames::k400_200},
        {5, 7, 8, std::nullopt},
        {12, 4, 8, std::nullopt},
        {0, 4, 8, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlaneDrawFrames::ShapeFor(c.width, c.height, c.unit), c.shape)
            << c.width << " x " << c.height;
    }
}

// Builds the mesh of each shape in both kinds and checks that it stays clear of the grid inside
// and reaches the right distance outside.
TEST(PlaneDrawFramesTest, FramesSurroundTheOverlayGridOfTheirShape) {
    for (std::size_t shape = 0; shape < PlaneDrawFrames::kShapeCount; ++shape) {
        const auto& s = PlaneDrawFrames::kShapes[shape];
        // The overlay grid of a 64-pixel skin at its starting zoom: the layer's pitch, scale 2.4.
        const float pitch = PlaneDrawClothLogic::kLayer.pitch;
        // Half the grid's width in the view's zoomed units: 8 columns come to 8 * 2.4 / 2 = 9.6
        // pitches.
        const float gridHalfW = s.columns * pitch * 2.4f * 0.5f;
        const float gridHalfH = s.rows * pitch * 2.4f * 0.5f;
        for (auto kind : {PlaneDrawFrames::Kind::DashLine, PlaneDrawFrames::Kind::RedBox}) {
            const auto mesh = PlaneDrawFrames::MakeMesh(kind, shape);
            ASSERT_GT(mesh->triangleCount(), 0);
            // Being outside along one axis is enough: a vertex of a side bar may lie level with
            // the grid's rows while its x is beyond the edge.
            for (const Vector3& v : mesh->vertices()) {
                // No part of a frame lies over the grid.
                EXPECT_TRUE(std::abs(v.x) >= gridHalfW || std::abs(v.y) >= gridHalfH)
                    << PlaneDrawFrames::Name(kind, shape);
            }
            // The extents are half sizes, so the outer edge is the grid's half width plus the gap
            // plus the stroke, whose thickness depends on the kind.
            EXPECT_NEAR(mesh->bounds().extents.x,
                        gridHalfW + PlaneDrawFrames::Margin(kind) +
                            (kind == PlaneDrawFrames::Kind::RedBox ? PlaneDrawFrames::kRedBoxWidth
                                                                   : PlaneDrawFrames::kDashWidth),
                        1e-4f);
        }
    }
}

// Compares the screen positions of three corner cells. A half turn about z alone would reverse the
// columns too, so the first expectation shows that the view also has to bring x back.
TEST_F(PlaneDrawFixture, BottomFacesAreShownTurnedOver) {
    struct Case {
        SkinParts face;
        bool turned;
    };
    const Case cases[] = {{SkinParts::FACE, false},
                          {SkinParts::HEAD_BOTTOM, true},
                          {SkinParts::BODY_BOTTOM, true},
                          {SkinParts::LEFT_ARM_BOTTOM, true},
                          {SkinParts::RIGHT_LEG_BOTTOM, true},
                          {SkinParts::BODY_TOP, false},
                          {SkinParts::LEFT_LEG_FRONT, false}};
    LoadSkin(64);
    for (const Case& c : cases) {
        Show(c.face);
        for (PlaneDrawView* view : {static_cast<PlaneDrawView*>(base), static_cast<PlaneDrawView*>(cloth)}) {
            const int w = view->width, h = view->height;
            const Vector2 first = CellOnScreen(*view, 0, 0);
            const Vector2 right = CellOnScreen(*view, w - 1, 0);
            const Vector2 top = CellOnScreen(*view, 0, h - 1);
            // Columns keep their left-to-right order; rows run up, or down when turned over.
            EXPECT_LT(first.x, right.x) << ToIndex(c.face);
            // Compares two booleans, so a face turned over without need fails just like one that
            // should be turned and is not.
            EXPECT_EQ(top.y < first.y, c.turned) << ToIndex(c.face);
            EXPECT_NEAR(top.x, first.x, 0.01f);
            EXPECT_NEAR(view->transform()->localEulerAngles().z, c.turned ? 180.0f : 0.0f, 1e-3f);
        }
    }
}

TEST_F(PlaneDrawFixture, TappingTheTopLeftOfATurnedOverFacePaintsItsTopRow) {
    LoadSkin(64, SkinParts::HEAD_BOTTOM);
    const SkinElement rect = SkinLayout::PartsTable(true)[SkinParts::HEAD_BOTTOM];
    const auto before = skin->GetPixels32();
    // The cell drawn at the top-left corner of the grid on screen.
    const Vector2 centre = CellOnScreen(*base, 0, 0);
    // The opposite corner of the grid. Taking the smaller x and the larger y of the two centres
    // gives the top-left cell whichever way the face is turned, since screen y grows upwards.
    const Vector2 farCorner = CellOnScreen(*base, base->width - 1, base->height - 1);
    Tap(Vector2(std::min(centre.x, farCorner.x), std::max(centre.y, farCorner.y)));
    // On screen the top-left cell shows the bottom row's first texel: the face is turned over.
    EXPECT_EQ(ChangedTexels(before, *skin), (std::set<std::pair<int, int>>{{rect.GetX(), rect.GetY()}}));
}

// Doubling the skin size halves both zoom limits and doubles the unit, which is the size divided
// by 8. The current zoom starts at the lower limit.
TEST_F(PlaneDrawFixture, LoadingASkinSetsTheZoomRangeAndCopiesOtherFormats) {
    struct Case {
        int size;
        TextureFormat format;
        float maxScale, minScale, unit;
    };
    const Case cases[] = {{64, TextureFormat::RGBA32, 7.2f, 2.4f, 8.0f},
                          {128, TextureFormat::RGBA32, 3.6f, 1.2f, 16.0f},
                          {64, TextureFormat::RGB24, 7.2f, 2.4f, 8.0f}};
    for (const Case& c : cases) {
        // Starts at the minimum so that the maximum found after the load must have been set by the
        // load.
        Config::MeshLineWidth64 = Config::MinMeshLineWidth64;
        auto texture = std::make_shared<Texture2D>(c.size, c.size, c.format);
        // Set to something other than Point, so the filter check below shows that loading changes
        // it.
        texture->setFilterMode(FilterMode::Bilinear);
        base->setTextutreSkin(texture, true);
        EXPECT_FLOAT_EQ(Config::MAX_PLANE_SCALE, c.maxScale);
        EXPECT_FLOAT_EQ(Config::MIN_PLANE_SCALE, c.minScale);
        EXPECT_FLOAT_EQ(Config::PLANE_CURRENT_SCALE, c.minScale);
        EXPECT_FLOAT_EQ(base->CurrentUnitSize, c.unit);
        EXPECT_FLOAT_EQ(Config::MeshLineWidth64, Config::MaxMeshLineWidth64);
        EXPECT_EQ(base->mTexture2DWidth, c.size);
        EXPECT_EQ(base->getPlaneTexture2D()->format(), TextureFormat::RGBA32);
        // An RGBA32 texture is used as it is, so painting reaches the caller's object; an RGB24
        // one is replaced by a new RGBA32 texture.
        EXPECT_EQ(base->getPlaneTexture2D() == texture, c.format == TextureFormat::RGBA32);
        EXPECT_EQ(base->getPlaneTexture2D()->filterMode(), FilterMode::Point);
    }
    // A layer switch reloads without a reset: the zoom range stays.
    Config::MIN_PLANE_SCALE = 5.0f;
    base->setTextutreSkin(std::make_shared<Texture2D>(64, 64), false);
    EXPECT_FLOAT_EQ(Config::MIN_PLANE_SCALE, 5.0f);
}

TEST_F(PlaneDrawFixture, GridLinesFollowTheSetting) {
    LoadSkin(64);
    Config::MeshLineWidth64 = 0.03f;
    for (bool show : {true, false}) {
        Config::IS_SHOW_MESH = show;
        host->RefreshPlaneMesh();
        for (PlaneDrawView* view : {static_cast<PlaneDrawView*>(base), static_cast<PlaneDrawView*>(cloth)}) {
            // Hiding the lines sends a negative width rather than switching the renderer off; the
            // second width stays negative in both states.
            EXPECT_FLOAT_EQ(view->grid().renderer()->GetFloat("_Width1"), show ? 0.03f : -0.01f);
            EXPECT_FLOAT_EQ(view->grid().renderer()->GetFloat("_Width2"), -0.01f);
        }
        // The overlay's mostly transparent cells get their lines as bars: one per column and row edge.
        GameObject* bars = cloth->grid().linesObject();
        ASSERT_NE(bars, nullptr);
        EXPECT_EQ(bars->activeSelf(), show);
        if (show) {
            const Mesh& mesh = *bars->GetComponent<MeshFilter>()->sharedMesh();
            // A grid of w columns has w + 1 column edges, and likewise for rows, with two
            // triangles per bar: 8 x 12 would give 2 * (9 + 13) = 44.
            EXPECT_EQ(mesh.triangleCount(), 2 * ((cloth->width + 1) + (cloth->height + 1)));
            // 0.03 of a cell wide, the cell being the layer's pitch in the view's units.
            EXPECT_NEAR(mesh.vertices()[2].x - mesh.vertices()[0].x,
                        0.03f * PlaneDrawClothLogic::kLayer.pitch, 1e-5f);
        }
    }
    EXPECT_EQ(base->grid().linesObject(), nullptr);
}

// Pins the mesh layout that recolouring a cell relies on: cell k owns vertices 4k to 4k + 3, in
// the order of the cell list.
TEST_F(PlaneDrawFixture, CellsAreOneTaggedGridWithACheckerboardUnderTheBaseLayer) {
    LoadSkin(64, SkinParts::BODY_FRONT);
    GameObject* grid = base->grid().gridObject();
    EXPECT_TRUE(grid->CompareTag("Pixel"));
    EXPECT_EQ(grid->transform()->parent(), flat.PixelParent->transform());
    // Four vertices of one colour per cell, the cell's colour.
    const auto& colors = base->grid().mesh()->colors();
    ASSERT_EQ(colors.size(), base->pixelList().size() * 4);
    for (std::size_t k = 0; k < base->pixelList().size(); ++k) {
        for (std::size_t c = 0; c < 4; ++c) EXPECT_EQ(colors[k * 4 + c], base->pixelList()[k].GetColor());
    }
    // The checkerboard: four squares per cell, light and dark alternating, behind the cells.
    GameObject* checker = base->grid().checkerObject();
    ASSERT_NE(checker, nullptr);
    const auto& mesh = *checker->GetComponent<MeshFilter>()->sharedMesh();
    // 8 x 12 cells with four squares each and four vertices per square, 1536 in all.
    ASSERT_EQ(mesh.vertexCount(), 8 * 12 * 4 * 4);
    EXPECT_EQ(mesh.colors()[0], PlaneDrawGrid::kCheckerDark);
    // Index 4 is the first vertex of the second square, which must have the other shade.
    EXPECT_EQ(mesh.colors()[4], PlaneDrawGrid::kCheckerLight);
    // A larger z is farther from the camera. The sorting order below has to agree with it, so that
    // the squares show through erased cells without covering painted ones.
    EXPECT_GT(checker->transform()->position().z, grid->transform()->position().z);
    EXPECT_LT(checker->GetComponent<MeshRenderer>()->sortingOrder(), base->grid().renderer()->sortingOrder());
    EXPECT_EQ(cloth->grid().checkerObject(), nullptr);
    // The overlay draws after the base layer, so its transparency blends over it.
    EXPECT_GT(cloth->grid().renderer()->sortingOrder(), base->grid().renderer()->sortingOrder());
}
