#pragma once
// The mouse on the cells of a grid as a person's hand makes it (pointer.h).
// Rows count from 1 under the header row, as the windows count them.
#include "platform/cell_grid.h"
#include "support/pointer.h"

namespace test_support {

// The middle of cell (row, col) on the screen, the cell scrolled into view
// first as a person would scroll to it.
inline QPoint Cell_Global(platform::CellGrid* grid, int row, int col) {
    grid->scrollTo(grid->model()->index(row - 1, col));
    return grid->mapToGlobal(grid->cellRect(row, col).center());
}

inline void Click_Cell(platform::CellGrid* grid, int row, int col) {
    Click_At(grid, Cell_Global(grid, row, col));
}

inline void Double_Click_Cell(platform::CellGrid* grid, int row, int col) {
    Double_Click_At(grid, Cell_Global(grid, row, col));
}

inline void Wheel_Cell(platform::CellGrid* grid, int row, int col, int delta) {
    Wheel_At(grid, Cell_Global(grid, row, col), delta);
}

}  // namespace test_support
