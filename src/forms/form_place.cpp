#include "forms/form_place.h"

#include <QEvent>
#include <QMdiArea>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "platform/screen.h"

namespace {

// The frame a window gets around its own size: a sub-window's borders and
// title bar, or the window manager's frame, which a window not yet shown
// does not know: the main window's tells it.
QSize Frame_Of(const QWidget* form, Form_Place place) {
    const QStyle* s = form->style();
    const int title = s->pixelMetric(QStyle::PM_TitleBarHeight);
    if (place == Form_Place::Separate) {
        const QWidget* main = Forms_Area() ? Forms_Area()->window() : nullptr;
        return main ? main->frameGeometry().size() - main->size() : QSize(0, title);
    }
    const int edge = s->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    return {2 * edge, edge + title};
}

// The window's scroll area asks for the room its sheet would like, so the
// window's own size hint stays that of its controls.
class Window_Scroll : public QScrollArea {
  public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override {
        const QWidget* sheet = widget();
        if (!sheet) return QScrollArea::sizeHint();
        const int f = 2 * frameWidth();
        return sheet->sizeHint().expandedTo(sheet->minimumSizeHint()) + QSize(f, f);
    }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // A page shown or hidden on the sheet changes what the window asks.
        if (o == widget() && e->type() == QEvent::LayoutRequest) updateGeometry();
        return QScrollArea::eventFilter(o, e);
    }
};

// The screen's free area where the main window is, else where `form` is.
QRect Free_Area(const QWidget* form) {
    const QMdiArea* area = Forms_Area();
    return platform::Screen_Rect(area ? area->viewport() : form);
}

// The controls the keyboard reaches, in the order it reaches them.
std::vector<QWidget*> Tab_Chain(QWidget* form) {
    std::vector<QWidget*> chain;
    for (QWidget* w = form->nextInFocusChain(); w && w != form; w = w->nextInFocusChain())
        if (form->isAncestorOf(w)) chain.push_back(w);
    return chain;
}

// Moves every control of `form`, and its layout, onto `sheet`: each keeps
// its place, its shown or hidden state and its turn in the tab order.
void Move_Onto(QWidget* form, QWidget* sheet) {
    const std::vector<QWidget*> chain = Tab_Chain(form);
    // The layout first: it lets go of every control taken from under it.
    if (QLayout* layout = form->layout()) sheet->setLayout(layout);
    // A copy: each control taken away leaves the form's list of children.
    const QObjectList children = form->children();
    for (QObject* o : children) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow()) continue;
        const QRect at = w->geometry();
        w->setParent(sheet);
        w->setGeometry(at);
    }
    for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

}  // namespace

void Fit_On_Screen(QWidget* form) {
    // The size it would show at: its own, or more where its layout needs it.
    const QSize want = form->size().expandedTo(form->minimumSizeHint());
    const bool fixed = form->minimumSize() == form->maximumSize();
    // Without a layout the controls stand where they were put: the sheet
    // keeps the room the window gave them, and at least what they cover.
    const QSize placed = form->layout()
                             ? QSize()
                             : form->size().expandedTo(QSize(form->childrenRect().right() + 1,
                                                             form->childrenRect().bottom() + 1));

    auto* sheet = new QWidget;
    sheet->setObjectName("Sheet");
    Move_Onto(form, sheet);
    if (placed.isValid()) sheet->setMinimumSize(placed);
    auto* scroll = new Window_Scroll(form);
    scroll->setObjectName("Window_Scroll");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(sheet);
    auto* box = new QVBoxLayout(form);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(scroll);

    const QRect free = Free_Area(form);
    if (free.isEmpty()) return;  // no screen to fit
    const QSize frame = Frame_Of(form, Form_Place::Separate);
    const QSize room = free.size() - frame;
    // A scroll bar one way takes room the other way.
    const int bar = form->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QSize size = want;
    if (want.height() > room.height()) size.rwidth() += bar;
    if (want.width() > room.width()) size.rheight() += bar;
    size = size.boundedTo(room).expandedTo(QSize(1, 1));
    if (fixed) {
        form->setFixedSize(size);
    } else {
        form->setMinimumSize(0, 0);
        form->resize(size);
    }
    const QSize outer = size + frame;
    const int right = std::max(free.left(), free.right() + 1 - outer.width());
    const int bottom = std::max(free.top(), free.bottom() + 1 - outer.height());
    const QPoint on(std::clamp(form->x(), free.left(), right),
                    std::clamp(form->y(), free.top(), bottom));
    if (on != form->pos()) form->move(on);
}

void Place_On(QWidget* form, const QWidget* over) {
    const QSize outer = form->size() + Frame_Of(form, Form_Place::Separate);
    form->move(over->frameGeometry().center() - QPoint(outer.width() / 2, outer.height() / 2));
}

void Place_In_Main(QWidget* form, Form_Place place, QSize outer, double top_div) {
    if (outer.isEmpty()) outer = form->size() + Frame_Of(form, place);
    const QMdiArea* area = Forms_Area();
    const QWidget* view = area ? area->viewport() : nullptr;
    const QRect screen = platform::Screen_Rect(view);
    const QRect room = !view ? screen
                       : place == Form_Place::Child
                           ? view->rect()
                           : QRect(view->mapToGlobal(QPoint(0, 0)), view->size());
    int x = room.left() + std::max(0, (room.width() - outer.width()) / 2);
    int y = room.top() + std::max(0, int((room.height() - outer.height()) / top_div));
    if (place == Form_Place::Separate) {
        x = std::max(screen.left(), std::min(x, screen.right() + 1 - outer.width()));
        y = std::max(screen.top(), std::min(y, screen.bottom() + 1 - outer.height()));
    }
    form->move(x, y);
}
