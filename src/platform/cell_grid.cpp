#include "platform/cell_grid.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QStyle>

namespace platform {

namespace {

// Every change of the current index, by the view's mouse and key handling or
// by code, passes through here: raise LeaveCell first, while the old cell is
// still current.  (The view's own currentChanged comes after the change.)
class LeaveCellSelection : public QItemSelectionModel {
  public:
    LeaveCellSelection(QAbstractItemModel* model, CellGrid* grid)
        : QItemSelectionModel(model, grid), grid_(grid) {}

    void setCurrentIndex(const QModelIndex& index, SelectionFlags command) override {
        if (index.isValid() && currentIndex().isValid() && index != currentIndex())
            emit grid_->LeaveCell();
        QItemSelectionModel::setCurrentIndex(index, command);
    }

  private:
    CellGrid* grid_;
};

Qt::Alignment Field_Alignment(QString& field) {
    if (field.startsWith('^')) return field.remove(0, 1), Qt::AlignCenter;
    if (field.startsWith('>')) return field.remove(0, 1), Qt::AlignRight | Qt::AlignVCenter;
    if (field.startsWith('<')) field.remove(0, 1);
    return Qt::AlignLeft | Qt::AlignVCenter;
}

}  // namespace

CellGrid::CellGrid(QWidget* parent) : QTableWidget(parent) {
    setSelectionModel(new LeaveCellSelection(model(), this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the grid.  As a cell move it would also fire when a focused
    // floating editor is hidden (the focus passes on as by Tab), and the
    // editor's commit would land in the next cell.
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    setWordWrap(false);
    connect(this, &QTableWidget::cellClicked, this, [this] { emit Click(); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { emit Scroll(); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { emit Scroll(); });
}

void CellGrid::setFormatString(const std::string& format) {
    const QStringList fields = QString::fromStdString(format).split('|');
    setColumnCount(fields.size());
    align_.assign(fields.size(), Qt::AlignLeft | Qt::AlignVCenter);
    for (int c = 0; c < fields.size(); ++c) {
        QString head = fields[c];
        align_[c] = Field_Alignment(head);
        auto* item = new QTableWidgetItem(head);
        item->setTextAlignment(align_[c]);
        setHorizontalHeaderItem(c, item);
        setColumnWidth(c, 0);
        fitColumnTo(c, head.toStdString());
    }
    for (int r = 1; r < rows(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem* it = item(r - 1, c)) it->setTextAlignment(align_[c]);
}

void CellGrid::fitColumnTo(int col, const std::string& sample) {
    // Room for the cell's text margins and focus frame on both sides.
    const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 4);
    const QString text = QString::fromStdString(sample);
    const int need = std::max(fontMetrics().horizontalAdvance(text),
                              horizontalHeader()->fontMetrics().horizontalAdvance(text)) +
                     margin;
    if (columnWidth(col) < need) setColumnWidth(col, need);
}

void CellGrid::setRows(int rows) {
    const bool was_empty = rowCount() == 0;
    setRowCount(std::max(rows, 1) - 1);
    if (was_empty && rowCount() > 0 && columnCount() > 0) moveTo(1, 0);
}

QTableWidgetItem* CellGrid::itemAt(int row, int col) {
    QTableWidgetItem* it = item(row - 1, col);
    if (it) return it;
    it = new QTableWidgetItem;
    it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (col < static_cast<int>(align_.size())) it->setTextAlignment(align_[col]);
    if (col < fixed_cols_) it->setBackground(palette().button());
    setItem(row - 1, col, it);
    return it;
}

std::string CellGrid::textMatrix(int row, int col) const {
    if (row == 0) {
        const QTableWidgetItem* h = horizontalHeaderItem(col);
        return h ? h->text().toStdString() : std::string();
    }
    const QTableWidgetItem* it = item(row - 1, col);
    return it ? it->text().toStdString() : std::string();
}

void CellGrid::setTextMatrix(int row, int col, const std::string& text) {
    if (row == 0) {
        if (QTableWidgetItem* h = horizontalHeaderItem(col))
            h->setText(QString::fromStdString(text));
        return;
    }
    itemAt(row, col)->setText(QString::fromStdString(text));
}

void CellGrid::moveTo(int row, int col) {
    // A move made by code leaves the view where it is.
    const bool scrolls = hasAutoScroll();
    setAutoScroll(false);
    setCurrentCell(row - 1, col);
    setAutoScroll(scrolls);
}

QRect CellGrid::cellRect() const {
    const QRect r = visualRect(model()->index(currentRow(), currentColumn()));
    return r.translated(viewport()->pos());
}

}  // namespace platform
