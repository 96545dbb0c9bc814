#include "platform/cell_grid.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>

#include "platform/control_events.h"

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
    // By pixels, so that columns slide under the fixed ones.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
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
    placeFixed();
}

void CellGrid::setFixedCols(int n) {
    fixed_cols_ = n;
    if (fixed_view_ || n <= 0) return placeFixed();
    // A second view of the same cells and the same current cell; it
    // scrolls up and down with the grid and leaves the mouse to the grid.
    fixed_view_ = new QTableView(this);
    fixed_view_->setAttribute(Qt::WA_TransparentForMouseEvents);
    fixed_view_->setModel(model());
    fixed_view_->setSelectionModel(selectionModel());
    fixed_view_->setSelectionMode(selectionMode());
    fixed_view_->setSelectionBehavior(selectionBehavior());
    fixed_view_->setFocusPolicy(Qt::NoFocus);
    // It shares the current cell: left to itself it would scroll to every
    // move, by code too, and take the grid along.  The grid scrolls alone.
    fixed_view_->setAutoScroll(false);
    fixed_view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fixed_view_->setFrameShape(QFrame::NoFrame);
    fixed_view_->setWordWrap(false);
    fixed_view_->verticalHeader()->hide();
    fixed_view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    fixed_view_->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    fixed_view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    fixed_view_->horizontalHeader()->setHighlightSections(false);
    fixed_view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fixed_view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fixed_view_->setEnabled(!locked_);
    viewport()->stackUnder(fixed_view_);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, fixed_view_->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { placeFixed(); });
    fixed_view_->show();
    placeFixed();
}

int CellGrid::fixedWidth() const {
    int w = 0;
    for (int c = 0; c < std::min(fixed_cols_, columnCount()); ++c) w += columnWidth(c);
    return w;
}

void CellGrid::placeFixed() {
    if (!fixed_view_) return;
    for (int c = 0; c < columnCount(); ++c) {
        fixed_view_->setColumnHidden(c, c >= fixed_cols_);
        fixed_view_->setColumnWidth(c, columnWidth(c));
    }
    fixed_view_->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    fixed_view_->setGeometry(frameWidth(), frameWidth(), fixedWidth(),
                             horizontalHeader()->height() + viewport()->height());
    fixed_view_->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

void CellGrid::resizeEvent(QResizeEvent* e) {
    QTableWidget::resizeEvent(e);
    placeFixed();
}

// The mouse over the fixed columns reaches the grid's own view, which may
// have scrolled other columns under them: the event is moved onto the
// fixed cells' real place, so press, release, double click and drag all
// find the cell the user sees.  The wheel needs no place.
bool CellGrid::viewportEvent(QEvent* e) {
    switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            break;
        default:
            return QTableWidget::viewportEvent(e);
    }
    // Locked, no cell takes the mouse; a double click is an attempt to edit.
    if (locked_) {
        if (e->type() == QEvent::MouseButtonDblClick) tellLocked();
        e->accept();
        return true;
    }
    auto* m = static_cast<QMouseEvent*>(e);
    const qreal x = m->position().x();
    const int shift = columnViewportPosition(0);
    if (!fixed_view_ || x < 0 || x >= fixedWidth() || shift == 0)
        return QTableWidget::viewportEvent(e);
    QMouseEvent moved(m->type(), m->position() + QPointF(shift, 0), m->scenePosition(),
                      m->globalPosition(), m->button(), m->buttons(), m->modifiers(),
                      m->pointingDevice());
    moved.setTimestamp(m->timestamp());
    const bool handled = QTableWidget::viewportEvent(&moved);
    e->setAccepted(moved.isAccepted());
    return handled;
}

// A cell brought into view must not end up under the fixed columns, and a
// fixed cell, always in view sideways, only scrolls the rows.
void CellGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    const int sideways = horizontalScrollBar()->value();
    QTableWidget::scrollTo(index, hint);
    if (!fixed_view_ || !index.isValid()) return;
    if (index.column() < fixed_cols_) return horizontalScrollBar()->setValue(sideways);
    const int hidden = fixedWidth() - visualRect(index).left();
    if (hidden > 0) horizontalScrollBar()->setValue(horizontalScrollBar()->value() - hidden);
}

void CellGrid::setLocked(bool locked) {
    if (locked == locked_) return;
    locked_ = locked;
    horizontalHeader()->setEnabled(!locked);
    if (fixed_view_) fixed_view_->setEnabled(!locked);
    // The cells' ground as a disabled grid has it; their texts follow
    // initViewItemOption.
    QPalette look = palette();
    if (locked)
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
            look.setBrush(g, QPalette::Base, look.brush(QPalette::Disabled, QPalette::Base));
    viewport()->setPalette(look);
}

void CellGrid::initViewItemOption(QStyleOptionViewItem* option) const {
    QTableWidget::initViewItemOption(option);
    if (locked_) option->state &= ~QStyle::State_Enabled;
}

// Keys that move about still move; a typed character would be lost.
void CellGrid::keyPressEvent(QKeyEvent* e) {
    if (!locked_ || !Typed_Char(*e)) return QTableWidget::keyPressEvent(e);
    tellLocked();
    e->accept();
}

void CellGrid::tellLocked() {
    if (telling_) return;
    telling_ = true;
    const QPointer<CellGrid> alive(this);
    emit Locked_Try();
    if (!alive) return;
    // What was already on its way when the message went (the other keys of
    // a burst) belongs to the same attempt: it tells nothing more.
    QMetaObject::invokeMethod(
        this, [this] { telling_ = false; }, Qt::QueuedConnection);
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

QRect CellGrid::cellRect() {
    const QModelIndex current = currentIndex();
    if (current.isValid()) scrollTo(current);
    return cellRect(row(), col());
}

QRect CellGrid::cellRect(int row, int col) const {
    const QModelIndex i = model()->index(row - 1, col);
    if (fixed_view_ && col < fixed_cols_)
        return fixed_view_->visualRect(i).translated(fixed_view_->pos() +
                                                     fixed_view_->viewport()->pos());
    return visualRect(i).translated(viewport()->pos());
}

}  // namespace platform
