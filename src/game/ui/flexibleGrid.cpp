/*
 * Works out rows and columns from the child count, then the cell size from the container's size,
 * and places the children row by row. The order matters, as each step reads the fields the
 * previous one wrote.
 */
#include "game/ui/flexibleGrid.hpp"

#include <cmath>

namespace dawn::game {

void flexibleGrid::calculate_layout_input_horizontal() {
    std::vector<GameObject*> children = child_rectangles();
    // Inactive children count toward the grid's size, not toward what is placed.
    const int n = static_cast<int>(object().children().size());
    if (fitType == FitType::Uniform || fitType == FitType::Width || fitType == FitType::Height) {
        fitX = true;
        fitY = true;
        // The side of the smallest square grid that holds n cells: 5 children give ceil(2.24) = 3.
        // Uniform keeps 3 by 3, Width keeps the 3 columns and lowers the rows to ceil(5 / 3) = 2,
        // and Height does the reverse.
        const int k = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        rows = k;
        columns = k;
    }
    // No children, or a fixed count of 0: nothing to divide into, nothing is placed.
    if (fitType == FitType::Width || fitType == FitType::FixedColumns) {
        if (columns <= 0) return;
        rows = static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(columns)));
    }
    if (fitType == FitType::Height || fitType == FitType::FixedRows) {
        if (rows <= 0) return;
        columns = static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(rows)));
    }
    if (rows <= 0 || columns <= 0) return;
    const float W = size.x, H = size.y;
    const float cols = static_cast<float>(columns), rws = static_cast<float>(rows);
    // Without fitX or fitY, which only the fixed fit types can leave off, the cell keeps the size
    // it was given on that axis.
    if (fitX)
        cellSize.x = W / cols - 2 * (spacing.x / cols) - static_cast<float>(padding.left) / cols -
                     static_cast<float>(padding.right) / cols;
    if (fitY)
        cellSize.y = H / rws - 2 * (spacing.y / rws) - static_cast<float>(padding.top) / rws -
                     static_cast<float>(padding.bottom) / rws;
    for (int i = 0; i < static_cast<int>(children.size()); ++i) {
        // Fills each row from the left: with 3 columns, child 4 goes to column 1 of row 1, both
        // counted from 0.
        const int c = i % columns, r = i / columns;
        const float x = cellSize.x * static_cast<float>(c) + spacing.x * static_cast<float>(c) +
                        static_cast<float>(padding.left);
        const float y = spacing.y * static_cast<float>(r) + cellSize.y * static_cast<float>(r) +
                        static_cast<float>(padding.top);
        set_child_along_axis(*children[i], 0, x, cellSize.x);
        set_child_along_axis(*children[i], 1, y, cellSize.y);
    }
}

}  // namespace dawn::game
