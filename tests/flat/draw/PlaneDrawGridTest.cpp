#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "flat/PlaneDrawGrid.h"

TEST(PlaneDrawGridCellsTest, TextureCoordinateOfTheColliderNamesTheCell) {
    struct Case {
        bool turnedOver;
        Vector2 uv;
        std::optional<std::pair<int, int>> cell;
    };
    // A 4 x 3 grid: u runs across the grid object from its left edge, v from its bottom edge.
    const Case cases[] = {
        {false, Vector2(0.0f, 0.0f), std::pair{0, 0}},   {false, Vector2(0.99f, 0.01f), std::pair{3, 0}},
        {false, Vector2(1.0f, 1.0f), std::pair{3, 2}},   {false, Vector2(0.26f, 0.5f), std::pair{1, 1}},
        {false, Vector2(0.24f, 0.34f), std::pair{0, 1}}, {false, Vector2(-0.01f, 0.5f), std::nullopt},
        {false, Vector2(0.5f, 1.01f), std::nullopt},     {true, Vector2(0.0f, 0.0f), std::pair{3, 0}},
        {true, Vector2(0.99f, 0.99f), std::pair{0, 2}},  {true, Vector2(0.3f, 0.5f), std::pair{2, 1}},
    };
    for (const Case& c : cases) {
        PlaneDrawGrid grid;
        grid.Build(4, 3, 0.2f, c.turnedOver);
        const PlaneDrawCell* cell = grid.cellAt(c.uv);
        ASSERT_EQ(cell != nullptr, c.cell.has_value()) << c.uv.x << ", " << c.uv.y;
        if (!cell) continue;
        EXPECT_EQ(std::pair(cell->i, cell->j), *c.cell) << c.uv.x << ", " << c.uv.y;
        // The cell's quad lies where the coordinate points: u across the grid from -width/2.
        const Vector3 centre = grid.cellCentre(cell->i, cell->j);
        EXPECT_NEAR((centre.x + 0.4f) / 0.8f, std::min(c.uv.x, 0.999f), 0.125f + 1e-4f);
        EXPECT_NEAR((centre.y + 0.3f) / 0.6f, std::min(c.uv.y, 0.999f), 1.0f / 6.0f + 1e-4f);
    }
}
