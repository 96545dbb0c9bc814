#pragma once
// A grid of text cells for editors that float their own editors over the
// current cell.  Row 0 is the header row (shown as the column headers), rows
// 1.. are data rows; cells are only written by code, never typed into.
//
// The current cell is the editors' anchor, so every change of it, by a click,
// a key or code, first raises LeaveCell while the old cell is still current.
// A click raises LeaveCell (when the cell changes) and then Click.  Moving the
// current cell from code does not scroll the grid; moving it with the mouse or
// the keyboard does.  Tab moves the focus out of the grid, not the cell.
// Fixed leading columns stay in place when the grid scrolls sideways; the
// mouse on them acts as on the cells they show.
//
// A locked grid (its rows are being sent to the radio) is drawn disabled and
// opens nothing, yet scrolls: a click moves to no cell, and a person who types
// a character into it or double-clicks a cell raises Locked_Try, once for
// the attempt.
#include <QTableWidget>
#include <string>
#include <vector>

namespace platform {

class CellGrid : public QTableWidget {
    Q_OBJECT
  public:
    explicit CellGrid(QWidget* parent = nullptr);

    // One field per column, separated by "|": the header text, led by "^" to
    // centre the column, ">" to right-align it, "<" or nothing to left-align
    // it.  Sets the column count and makes each column as wide as its header.
    void setFormatString(const std::string& format);
    // Number of rows, the header row included (at least 1).
    void setRows(int rows);
    int rows() const { return rowCount() + 1; }
    int cols() const { return columnCount(); }
    // Widens a column, when needed, so that sample fits in its cells.
    void fitColumnTo(int col, const std::string& sample);
    // Leading columns drawn like the header (the channel numbers), kept in
    // view when the other columns scroll sideways.
    void setFixedCols(int n);

    std::string textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const std::string& text);

    // The current cell; row 1.. (the header row is never current).
    int row() const { return currentRow() + 1; }
    int col() const { return currentColumn(); }
    void setRow(int row) { moveTo(row, col()); }
    void setCol(int col) { moveTo(row(), col); }
    void setCell(int row, int col) { moveTo(row, col); }
    std::string text() const { return textMatrix(row(), col()); }

    // The current cell's place and size in this widget's coordinates, for a
    // floating editor: the cell is scrolled into view first, so an editor
    // never opens out of sight.
    QRect cellRect();
    // Where cell (row, col) shows now, in this widget's coordinates (a fixed
    // column where it is drawn), whether in view or not.
    QRect cellRect(int row, int col) const;

    // Scrolls a cell into view, clear of the fixed columns.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

    void setLocked(bool locked);
    bool locked() const { return locked_; }

  signals:
    void Click();
    void LeaveCell();
    void Scroll();
    void Locked_Try();

  protected:
    void resizeEvent(QResizeEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void initViewItemOption(QStyleOptionViewItem* option) const override;

  private:
    void moveTo(int row, int col);
    // Locked_Try, unless this attempt has told already.
    void tellLocked();
    QTableWidgetItem* itemAt(int row, int col);
    int fixedWidth() const;
    void placeFixed();

    std::vector<Qt::Alignment> align_;
    int fixed_cols_ = 0;
    // The fixed columns drawn once more over the grid's left edge, on the
    // same cells and the same current cell.  It only draws: the mouse passes
    // through it to the grid's own view, so clicks, double clicks and the
    // wheel all take one road.
    QTableView* fixed_view_ = nullptr;
    bool locked_ = false;
    bool telling_ = false;
};

}  // namespace platform
