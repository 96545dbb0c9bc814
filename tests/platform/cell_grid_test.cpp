#include "platform/cell_grid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include "support/active_window.h"
#include "support/grid_clicks.h"

using platform::CellGrid;

namespace {

// Records every event with the current cell at the moment it is raised.
struct GridFixture : ::testing::Test {
    CellGrid grid;
    std::vector<std::string> events;

    void SetUp() override {
        grid.setFormatString("^One|<Two|>Three|Four");
        grid.setRows(51);
        grid.resize(400, 300);
        grid.show();
        QObject::connect(&grid, &CellGrid::LeaveCell, [this] { log("leave"); });
        QObject::connect(&grid, &CellGrid::Click, [this] { log("click"); });
    }
    void log(const char* what) {
        events.push_back(std::string(what) + " " + std::to_string(grid.row()) + "," +
                         std::to_string(grid.col()));
    }
    QPoint center(int row, int col) {
        return grid.visualRect(grid.model()->index(row - 1, col)).center();
    }
};

}  // namespace

TEST_F(GridFixture, FormatStringSetsHeadersAlignmentAndWidths) {
    EXPECT_EQ(grid.cols(), 4);
    EXPECT_EQ(grid.rows(), 51);
    EXPECT_EQ(grid.textMatrix(0, 0), "One");
    EXPECT_EQ(grid.textMatrix(0, 2), "Three");
    grid.setTextMatrix(3, 0, "a");
    grid.setTextMatrix(3, 1, "b");
    grid.setTextMatrix(3, 2, "c");
    EXPECT_EQ(grid.item(2, 0)->textAlignment(), int(Qt::AlignCenter));
    EXPECT_EQ(grid.item(2, 1)->textAlignment(), int(Qt::AlignLeft | Qt::AlignVCenter));
    EXPECT_EQ(grid.item(2, 2)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(grid.textMatrix(3, 1), "b");
    EXPECT_EQ(grid.textMatrix(4, 1), "");
    // A longer header makes a wider column.
    EXPECT_GT(grid.columnWidth(2), grid.columnWidth(1));
}

TEST_F(GridFixture, LeaveCellComesBeforeEveryMoveWhileTheOldCellIsCurrent) {
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(grid.col(), 0);
    grid.setCol(2);  // by code
    grid.setRow(4);
    grid.setCell(4, 2);  // no change: no event
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, center(2, 1));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, center(2, 1));  // same cell
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_Down);
    QTest::keyClick(&grid, Qt::Key_Right);
    EXPECT_EQ(events, (std::vector<std::string>{"leave 1,0", "leave 1,2", "leave 4,2", "click 2,1",
                                                "click 2,1", "leave 2,1", "leave 3,1"}));
    EXPECT_EQ(grid.row(), 3);
    EXPECT_EQ(grid.col(), 2);
}

// The same with fixed columns: their view shares the current cell and must
// not scroll the grid on a move by code (the channel editor jumped to its
// last row whenever it became active).
class GridScrollTest : public GridFixture, public ::testing::WithParamInterface<int> {};

TEST_P(GridScrollTest, MovesByCodeDoNotScrollButKeysDoAndScrollIsReported) {
    grid.setFixedCols(GetParam());
    int scrolls = 0;
    QObject::connect(&grid, &CellGrid::Scroll, [&] { ++scrolls; });
    grid.setRow(50);
    EXPECT_EQ(grid.verticalScrollBar()->value(), 0);
    EXPECT_EQ(scrolls, 0);
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_Up);
    EXPECT_GT(grid.verticalScrollBar()->value(), 0);
    EXPECT_GT(scrolls, 0);
    // The current cell's rectangle is where the click must land.
    const QRect r = grid.cellRect();
    if (GetParam() == 0) {
        EXPECT_EQ(grid.childAt(r.center()), grid.viewport());
    }
    EXPECT_EQ(grid.indexAt(grid.viewport()->mapFrom(&grid, r.center())).row(), 48);
}

INSTANTIATE_TEST_SUITE_P(FixedCols, GridScrollTest, ::testing::Values(0, 1));

// A floating editor that has the focus and is hidden hands the focus on; the
// grid must not take that as a Tab and move its current cell (the editor's
// commit would then land in the next cell).  Tab leaves the grid as well.
TEST_F(GridFixture, HidingAFocusedEditorOrTabDoesNotMoveTheCurrentCell) {
    QWidget window;
    window.resize(500, 400);
    CellGrid* g = new CellGrid(&window);
    g->setFormatString("A|B|C");
    g->setRows(5);
    g->resize(400, 300);
    QWidget after(&window);  // something to take the focus after the grid
    after.setFocusPolicy(Qt::StrongFocus);
    window.show();
    ASSERT_TRUE(test_support::Make_Active(&window));
    g->setCell(2, 1);
    int leaves = 0;
    QObject::connect(g, &CellGrid::LeaveCell, [&] { ++leaves; });
    // Editors float on the grid, on its viewport or beside it.
    for (QWidget* parent : {static_cast<QWidget*>(g), g->viewport(), &window}) {
        QLineEdit editor(parent);
        editor.show();
        editor.setFocus();
        ASSERT_TRUE(editor.hasFocus());
        editor.hide();
    }
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Tab);
    EXPECT_EQ(g->row(), 2);
    EXPECT_EQ(g->col(), 1);
    EXPECT_EQ(leaves, 0);
}

// Fixed leading columns stay in view when the grid scrolls sideways, and the
// mouse on them (click, double click, wheel), delivered to whatever lies
// under the pointer, acts on the cells they show.
TEST_F(GridFixture, FixedColumnsStayInViewAndTakeTheMouse) {
    grid.setFixedCols(1);
    grid.resize(120, 300);
    ASSERT_TRUE(test_support::Make_Active(&grid));
    int doubles = 0;
    QObject::connect(&grid, &QTableWidget::cellDoubleClicked, [&] {
        ++doubles;
        log("double");
    });
    grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
    ASSERT_GT(grid.horizontalScrollBar()->value(), grid.columnWidth(0));
    auto* fixed = grid.findChild<QTableView*>();
    ASSERT_NE(fixed, nullptr);
    EXPECT_TRUE(fixed->isVisible());
    EXPECT_EQ(fixed->geometry().left(), grid.viewport()->geometry().left());
    EXPECT_EQ(fixed->width(), grid.columnWidth(0));
    const QRect cell = grid.cellRect(3, 0);
    EXPECT_EQ(cell, fixed->visualRect(grid.model()->index(2, 0))
                        .translated(fixed->pos() + fixed->viewport()->pos()));
    test_support::Click_Cell(&grid, 3, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"leave 1,0", "click 3,0"}));
    EXPECT_EQ(grid.horizontalScrollBar()->value(), grid.horizontalScrollBar()->maximum());
    test_support::Double_Click_Cell(&grid, 5, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"leave 1,0", "click 3,0", "leave 3,0", "click 5,0",
                                                "double 5,0"}));
    EXPECT_EQ(doubles, 1);
    // The wheel over them scrolls the grid.
    int scrolls = 0;
    QObject::connect(&grid, &CellGrid::Scroll, [&] { ++scrolls; });
    test_support::Wheel_Cell(&grid, 2, 0, -120);
    EXPECT_GT(grid.verticalScrollBar()->value(), 0);
    EXPECT_EQ(fixed->verticalScrollBar()->value(), grid.verticalScrollBar()->value());
    EXPECT_GT(scrolls, 0);
    // Their header, like the grid's, moves nothing.
    events.clear();
    test_support::Click_At(&grid, grid.mapToGlobal(QPoint(5, fixed->y() + 3)));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(grid.row(), 5);
    // A cell the keys bring into view does not hide under them.
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_Right);
    EXPECT_GE(grid.visualRect(grid.model()->index(4, 1)).left(), grid.columnWidth(0));
}

// An editor is placed on cellRect(): the current cell comes into view first,
// clear of the fixed columns, though moves by code scroll nothing.
TEST_F(GridFixture, TheCellAnEditorOpensOnIsBroughtIntoView) {
    grid.setFixedCols(1);
    grid.resize(150, 200);
    grid.setCell(45, 3);
    ASSERT_EQ(grid.verticalScrollBar()->value(), 0);
    const QRect r = grid.cellRect();
    EXPECT_GT(grid.verticalScrollBar()->value(), 0);
    EXPECT_TRUE(grid.viewport()->geometry().contains(r)) << r.x() << "," << r.y();
    EXPECT_GE(r.left(), grid.viewport()->x() + grid.columnWidth(0));
    EXPECT_EQ(test_support::Widget_At(&grid, grid.mapToGlobal(r.center())), grid.viewport());
}

// A locked grid draws as a disabled one does and takes no cell by the mouse,
// yet scrolls and moves with the keys; a character typed into it or a double
// click on a cell is an attempt to edit, told once however many keys it
// takes.  Unlocked, it works as before.
TEST_F(GridFixture, ALockedGridLooksDisabledScrollsAndTellsEachAttemptOnce) {
    grid.setFixedCols(1);
    for (int r = 1; r <= 5; ++r)
        for (int c = 0; c < grid.cols(); ++c) grid.setTextMatrix(r, c, "12.5");
    ASSERT_TRUE(test_support::Make_Active(&grid));
    int tries = 0;
    QObject::connect(&grid, &CellGrid::Locked_Try, [&] { ++tries; });
    const auto cells = [this] {
        const QRect shown = grid.viewport()->geometry().united(grid.horizontalHeader()->geometry());
        return grid.grab(shown).toImage();
    };
    const QImage open = cells();
    grid.setLocked(true);
    const QImage locked = cells();
    grid.setEnabled(false);
    EXPECT_TRUE(locked == cells());
    EXPECT_FALSE(locked == open);
    grid.setEnabled(true);

    test_support::Click_Cell(&grid, 3, 1);
    test_support::Click_Cell(&grid, 4, 0);  // a fixed cell
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(QApplication::focusWidget(), &grid);
    QTest::keyClicks(QApplication::focusWidget(), "145.5");
    EXPECT_EQ(tries, 1);
    QApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
    EXPECT_EQ(tries, 2);
    test_support::Double_Click_Cell(&grid, 3, 1);
    EXPECT_EQ(tries, 3);
    EXPECT_TRUE(events.empty());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(events, std::vector<std::string>{"leave 1,0"});
    test_support::Wheel_Cell(&grid, 2, 1, -120);
    EXPECT_GT(grid.verticalScrollBar()->value(), 0);
    EXPECT_EQ(tries, 3);

    grid.setLocked(false);
    grid.setCell(1, 0);
    grid.verticalScrollBar()->setValue(0);
    EXPECT_TRUE(cells() == open);
    events.clear();
    test_support::Click_Cell(&grid, 3, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"leave 1,0", "click 3,1"}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
    EXPECT_EQ(tries, 3);
}
