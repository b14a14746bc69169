/*
 * Checks how a grid layout picks its row and column counts, sizes its cells and places its
 * children. Each test builds a small engine scene with one container and some image children, sets
 * the fit rule and the sizes by hand, and then calls layout() itself, so the settings have to be
 * in place before that call. Results are read back from the children's positions and image sizes,
 * turned into edges measured from the container's corner.
 */
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "game/ui/flexibleGrid.hpp"

using namespace dawn;
using game::flexibleGrid;
using Fit = flexibleGrid::FitType;

namespace {

struct Grid {
    Engine e;
    flexibleGrid* grid = nullptr;
    std::vector<GameObject*> cells;
    // A container of `size` at the origin with `n` children carrying an Image.
    Grid(Fit fit, int n, Vec2 size = {300, 300}) {
        GameObject& holder = e.create("grid");
        grid = &holder.add<flexibleGrid>();
        grid->fitType = fit;
        grid->size = size;
        for (int i = 0; i < n; ++i) {
            GameObject& c = e.create("cell" + std::to_string(i), &holder);
            c.add<Image>();
            cells.push_back(&c);
        }
    }
    // The cell's left edge and top edge from the container's, and its size.
    Rect placed(int i) const {
        // Positions run from centre to centre, so half the container is added and half the cell
        // taken off: a cell 100 wide at x = -100 in a container 300 wide has its left edge at -100
        // + 150 - 50 = 0.
        Vec2 p = cells[i]->local_position();
        Vec2 s = cells[i]->get<Image>()->size;
        return {p.x + grid->size.x / 2 - s.x / 2, p.y + grid->size.y / 2 - s.y / 2, s.x, s.y};
    }
    std::pair<int, int> cell_of(int i) const {  // (column, row)
        Rect r = placed(i);
        // Spacing is left out of the division, so this suits grids without it; rounding absorbs
        // small float errors.
        return {static_cast<int>(std::lround(r.x / grid->cellSize.x)),
                static_cast<int>(std::lround(r.y / grid->cellSize.y))};
    }
};

TEST(FlexibleGrid, RowsAndColumnsFollowTheFitRule) {
    // For five children the square root, 2.24, rounds up to 3. Width keeps 3 columns and needs 5 /
    // 3, rounded up to 2, rows; Height does the reverse.
    struct Case {
        Fit fit;
        int n, rows_set, columns_set, rows, columns;
        std::vector<std::pair<int, int>> cells;
    } cases[] = {
        {Fit::Uniform, 5, 0, 0, 3, 3, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}},
        {Fit::Width, 5, 0, 0, 2, 3, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}},
        {Fit::Height, 5, 0, 0, 3, 2, {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}}},
        {Fit::FixedColumns, 10, 0, 4, 3, 4, {}},
        {Fit::FixedRows, 10, 4, 0, 4, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.fit));
        Grid g(c.fit, c.n);
        g.grid->rows = c.rows_set;
        g.grid->columns = c.columns_set;
        g.grid->fitX = g.grid->fitY = true;
        g.grid->layout();
        EXPECT_EQ(g.grid->rows, c.rows);
        EXPECT_EQ(g.grid->columns, c.columns);
        for (size_t i = 0; i < c.cells.size(); ++i)
            EXPECT_EQ(g.cell_of(static_cast<int>(i)), c.cells[i]) << i;
    }
}

TEST(FlexibleGrid, FittedCellsSubtractTwiceTheSpacing) {
    Grid g(Fit::FixedColumns, 3, {300, 100});
    g.grid->columns = 3;
    g.grid->fitX = true;
    g.grid->spacing = {10, 0};
    g.grid->layout();
    // 300 / 3 - 2 * 10 / 3 = 93.333, so each column starts 103.333 after the one before.
    EXPECT_NEAR(g.grid->cellSize.x, 93.333f, 1e-3);
    const float x[3] = {0, 103.333f, 206.667f};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(g.placed(i).x, x[i], 1e-3) << i;
    EXPECT_NEAR(g.placed(2).x + g.placed(2).w, 300, 1e-3) << "three columns end at the right edge";

    Grid fixed(Fit::FixedRows, 4, {300, 100});
    fixed.grid->rows = 2;
    fixed.grid->cellSize = {42, 10};
    fixed.grid->layout();
    EXPECT_FLOAT_EQ(fixed.grid->cellSize.x, 42) << "without fitX the width stays as set";
    EXPECT_FLOAT_EQ(fixed.placed(1).x, 42);
}

TEST(FlexibleGrid, AnInactiveChildCountsButIsNotPlaced) {
    Grid g(Fit::Uniform, 5);
    g.cells[1]->set_active(false);
    g.cells[1]->set_local_position({999, 999});
    g.grid->layout();
    // Counting only the four active children would give 2 columns.
    EXPECT_EQ(g.grid->columns, 3) << "five children, one of them hidden";
    EXPECT_EQ(g.cells[1]->local_position(), (Vec2{999, 999}));
    EXPECT_EQ(g.cell_of(2), (std::pair{1, 0})) << "the next active child takes the hidden one's place";
}

// The pass divides by the child count or the fixed count; with 0 it places nothing.
TEST(FlexibleGrid, NoChildrenOrAFixedCountOfZeroPlacesNothing) {
    for (Fit fit : {Fit::Uniform, Fit::Width, Fit::Height}) {
        Grid g(fit, 0);
        g.grid->layout();
        EXPECT_EQ(g.grid->rows * g.grid->columns, 0);
        EXPECT_TRUE(std::isfinite(g.grid->cellSize.x) && std::isfinite(g.grid->cellSize.y));
    }
    for (Fit fit : {Fit::FixedRows, Fit::FixedColumns}) {
        Grid g(fit, 3);
        g.grid->fitX = g.grid->fitY = true;
        g.grid->layout();
        EXPECT_TRUE(std::isfinite(g.grid->cellSize.x) && std::isfinite(g.grid->cellSize.y));
        // A first cell put in the top left corner would have a negative offset from the centre.
        EXPECT_EQ(g.cells[0]->local_position(), (Vec2{0, 0}));
    }
}

}  // namespace
