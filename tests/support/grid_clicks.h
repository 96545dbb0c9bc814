#pragma once
// Clicks on the cells of a grid as a user makes them; rows count from 1
// under the header row, as the windows count them.
#include <QTest>

#include "platform/cell_grid.h"

namespace test_support {

// The middle of a cell, scrolled into view first.
inline QPoint Cell_Center(platform::CellGrid* grid, int row, int col) {
    const QModelIndex i = grid->model()->index(row - 1, col);
    grid->scrollTo(i);
    return grid->visualRect(i).center();
}

inline void Click_Cell(platform::CellGrid* grid, int row, int col) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, Cell_Center(grid, row, col));
}

inline void Double_Click_Cell(platform::CellGrid* grid, int row, int col) {
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, Cell_Center(grid, row, col));
}

}  // namespace test_support
