#include "forms/form_place.h"

#include <QEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <vector>

#include "platform/frame_keep.h"
#include "platform/keep_clear.h"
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

// The free area below the main window's menu bar, while it shows one and
// leaves any room below it.
QRect Room_Below_Menus(const QWidget* form) {
    const QRect free = Free_Area(form);
    const QMdiArea* area = Forms_Area();
    const auto* main = area ? qobject_cast<const QMainWindow*>(area->window()) : nullptr;
    const QWidget* bar = main && main->isVisible() ? main->menuWidget() : nullptr;
    if (!bar || !bar->isVisible()) return free;
    QRect room = free;
    room.setTop(std::max(free.top(), bar->mapToGlobal(QPoint(0, bar->height())).y()));
    return room.isEmpty() ? free : room;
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

// Fit_On_Screen within `room`.
void Fit_In(QWidget* form, const QRect& room) {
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

    if (room.isEmpty()) return;  // no screen to fit
    const QSize frame = Frame_Of(form, Form_Place::Separate);
    const QSize inside = room.size() - frame;
    // A scroll bar one way takes room the other way.
    const int bar = form->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QSize size = want;
    if (want.height() > inside.height()) size.rwidth() += bar;
    if (want.width() > inside.width()) size.rheight() += bar;
    size = size.boundedTo(inside).expandedTo(QSize(1, 1));
    if (fixed) {
        form->setFixedSize(size);
    } else {
        form->setMinimumSize(0, 0);
        form->resize(size);
    }
    const QSize outer = size + frame;
    const int right = std::max(room.left(), room.right() + 1 - outer.width());
    const int bottom = std::max(room.top(), room.bottom() + 1 - outer.height());
    const QPoint on(std::clamp(form->x(), room.left(), right),
                    std::clamp(form->y(), room.top(), bottom));
    if (on != form->pos()) form->move(on);
}

// Moves `form`, not yet shown, off the title bars of `others` (on the
// screen), so that one opening over another leaves it a way to be brought
// up; where the room is too short for that, it opens shorter below them and
// scrolls, down to a third of the room.  Not yet shown, it has no frame: the
// main window's tells it.  Returns its frame's corner, if it moved.
std::optional<QPoint> Clear_Of_Titles(QWidget* form, const std::vector<QWidget*>& others,
                                      const QRect& room) {
    if (room.isEmpty()) return std::nullopt;
    const auto standing = [](QRect frame, int title) {
        return platform::Standing{frame, QRect(frame.topLeft(), QSize(frame.width(), title)), {}};
    };
    std::vector<platform::Standing> open;
    for (const QWidget* o : others)
        if (o != form) {
            const platform::Frame_Now now = platform::Frame_Of(o);
            open.push_back(standing(now.frame, now.margins.top()));
        }
    if (open.empty()) return std::nullopt;
    // As Fit_In, its place is its frame's corner.
    const QSize frame = Frame_Of(form, Form_Place::Separate);
    const int title = frame.height() - frame.width() / 2;
    const QRect outer(form->pos(), form->size() + frame);
    const QRect to = platform::Clear_Frame(standing(outer, title), open, room, room.height() / 3);
    if (to.height() != outer.height()) {
        const int height = to.height() - frame.height();
        if (form->minimumHeight() == form->maximumHeight())
            form->setFixedHeight(height);
        else
            form->resize(form->width(), height);
    }
    if (to.topLeft() == outer.topLeft()) return std::nullopt;
    form->move(to.topLeft());
    return to.topLeft();
}

}  // namespace

void Fit_On_Screen(QWidget* form) { Fit_In(form, Free_Area(form)); }

void Fit_Below_Menus(QWidget* form, const std::vector<QWidget*>& others) {
    const QRect room = Room_Below_Menus(form);
    Fit_In(form, room);
    // Moved off another's title bar, its frame must stand just there.
    if (const std::optional<QPoint> at = Clear_Of_Titles(form, others, room))
        platform::Keep_Frame_At(form, *at, room);
    else
        platform::Keep_Frame_In(form, room);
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
