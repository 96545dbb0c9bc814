#include "forms/forms.h"

#include <QEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <QWindow>
#include <map>
#include <string>
#include <vector>

#include "forms/form_place.h"
#include "platform/in_front.h"

namespace {

struct Open_Form {
    QPointer<QWidget> form;
    QPointer<QWidget> frame;  // the MDI sub-window of a child, else the form itself
    QPointer<QWidget> owner;  // a dialog's: the window it belongs to, if any
};

// The program's own table, and the one in use (tests put stand-ins in it).
std::vector<Form_Entry>& program_table() {
    static std::vector<Form_Entry> t;
    return t;
}
std::vector<Form_Entry>& table() {
    static std::vector<Form_Entry> t;
    return t;
}

std::map<std::string, Open_Form, std::less<>>& open_forms() {
    static std::map<std::string, Open_Form, std::less<>> m;
    return m;
}

QPointer<QMdiArea> g_area;
// The main window has closed while windows of its own stay open: a child
// they load (an Open dialog) opens on its own rather than nowhere.
bool g_main_closed = false;

const Form_Entry* entry(std::string_view name) {
    for (const Form_Entry& e : table())
        if (name == e.name) return &e;
    return nullptr;
}

// Every loaded window is shown when it loads, and closing hides it before it
// is deleted later; so a hidden frame is a window already unloaded.  A child
// that closed itself is hidden inside a frame still shown (a minimised frame
// hides its child too).
bool is_open(const Open_Form& f) {
    if (!f.form || !f.frame || f.frame->isHidden()) return false;
    auto* sub = qobject_cast<QMdiSubWindow*>(f.frame.data());
    return !f.form->isHidden() || (sub && (sub->isMinimized() || sub->isShaded()));
}

// Takes away the frame of a child that closed itself rather than its frame.
class Frame_Closer : public QObject {
  public:
    explicit Frame_Closer(QMdiSubWindow* sub) : QObject(sub), sub_(sub) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Hide && !sub_->isMinimized() && !sub_->isShaded())
            QTimer::singleShot(0, sub_, [sub = sub_] {
                if (!sub->isHidden() && sub->widget() && sub->widget()->isHidden()) sub->close();
            });
        return false;
    }

  private:
    QMdiSubWindow* sub_;
};

// Title-bar hints the form asks for, or a plain window's.
Qt::WindowFlags Hints_Of(const QWidget* form) {
    const Qt::WindowFlags hints = form->windowFlags() & ~Qt::WindowType_Mask;
    return hints ? hints
                 : Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                       Qt::WindowCloseButtonHint;
}

// Gives the form a window type, keeping the place it gave itself.
void Make_Window(QWidget* form, Qt::WindowType type) {
    const bool placed = form->testAttribute(Qt::WA_Moved);
    const QPoint at = form->pos();
    form->setWindowFlags(type | Hints_Of(form));
    if (placed) form->move(at);
}

// A window of its own belongs to the main window: the window manager keeps
// it above it, and a click there no longer hides it.  X11 names the owner
// only of a dialog-type window; the window keeps the title-bar buttons it had
// as a plain window.
void Belong_To(QWidget* form, QWidget* owner) {
    if (!owner->windowHandle()) return;  // a window never shown owns nothing
    Make_Window(form, Qt::Dialog);
    platform::Stand_As(form, platform::Stand::Own, owner);
}

// The main window, while it is open.
QWidget* main_window() { return g_area && !g_main_closed ? g_area->window() : nullptr; }

bool is_busy(const QWidget* w) { return w && w->property("busy").toBool(); }

// Closes a window that is going with its owner; one that refuses, or whose
// transfer runs, is destroyed anyway.
void Close_Anyway(QWidget* frame) {
    if (is_busy(frame) || !frame->close()) delete frame;
}

bool Stays(std::string_view name) {
    const Form_Entry* e = entry(name);
    return e && e->stays;
}

// The dialogs that belong to `owner` go with it, but those that stay.
void Unload_Owned_By(const QWidget* owner) {
    std::vector<QPointer<QWidget>> going;
    for (const auto& [name, f] : open_forms())
        if (f.owner == owner && !Stays(name) && is_open(f)) going.emplace_back(f.frame);
    // A close may show a message, whose event loop may take another one away.
    for (const QPointer<QWidget>& frame : going)
        if (frame) Close_Anyway(frame);
}

// A window of the program's own, once closed, takes no more input: a click
// or key the window system still had queued for it works none of its
// controls (it is deleted only later).  Its dialogs go with it.
class Closed_Watch : public QObject {
  public:
    explicit Closed_Watch(QWidget* form) : QObject(form), form_(form) {
        form->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        // Closed, not minimised: a minimised window is hidden by the window
        // system only.
        if (e->type() == QEvent::Hide && form_->isHidden()) {
            form_->setEnabled(false);
            Unload_Owned_By(form_);
        }
        return false;
    }

  private:
    QWidget* form_;
};

std::vector<Edit_Holder*>& holders() {
    static std::vector<Edit_Holder*> h;
    return h;
}

}  // namespace

Edit_Holder::Edit_Holder() { holders().push_back(this); }
Edit_Holder::~Edit_Holder() { std::erase(holders(), this); }

bool Forms_Settle_Edits(const QObject* asker) {
    const QPointer<const QObject> alive(asker);
    // By index: a holder's message box may see another holder go.
    for (std::size_t i = 0; i < holders().size(); ++i)
        if (!holders()[i]->Edit_Settle()) return false;
    return !asker || alive;
}

QWidget* Loaded_Form(std::string_view name) {
    auto it = open_forms().find(name);
    if (it == open_forms().end()) return nullptr;
    if (!is_open(it->second)) {
        open_forms().erase(it);
        return nullptr;
    }
    return it->second.form;
}

namespace {

// A dialog opens as a window of its own in front of all of the program's,
// centred on the window it belongs to.
void Open_Dialog(QWidget* form, QWidget* owner) {
    Make_Window(form, Qt::Dialog);
    if (owner) Place_On(form, owner);
    Fit_On_Screen(form);
    platform::Stand_As(form, platform::Stand::Dialog, owner);
    // A running transfer's progress stays in sight of the dialogs opened later.
    for (QWidget* bar : form->findChildren<QProgressBar*>())
        platform::Keep_In_Sight(form, bar,
                                [form = QPointer<QWidget>(form)] { return is_busy(form); });
    form->show();
}

// The windows of their own on the screen now.
std::vector<QWidget*> Own_Windows_Shown() {
    std::vector<QWidget*> shown;
    for (const auto& [name, f] : open_forms()) {
        const Form_Entry* e = entry(name);
        if (e && !e->dialog && is_open(f) && f.frame == f.form && f.form->isVisible() &&
            !f.form->isMinimized())
            shown.push_back(f.form);
    }
    return shown;
}

void Open_Own_Window(QWidget* form, QWidget* main) {
    if (main)
        Belong_To(form, main);
    else
        platform::Stand_As(form, platform::Stand::Alone);
    Fit_Below_Menus(form, Own_Windows_Shown());
    form->show();
}

void Open_Child(QWidget* form, Open_Form& opened) {
    // A child places itself in the area's coordinates; keep that place.
    const bool placed = form->testAttribute(Qt::WA_Moved);
    const QPoint at = form->pos();
    // Title-bar hints the form asks for go to its frame.
    const Qt::WindowFlags hints = form->windowFlags() & ~Qt::WindowType_Mask;
    QMdiSubWindow* sub =
        g_area->addSubWindow(form, hints ? Qt::SubWindow | hints : Qt::WindowFlags());
    if (placed) sub->move(at);
    form->installEventFilter(new Frame_Closer(sub));
    sub->show();
    opened.frame = sub;
}

}  // namespace

void Load_Form(std::string_view name, QWidget* asker) {
    if (!Forms_Settle_Edits()) return;
    const Form_Entry* e = entry(name);
    if (QWidget* open = Loaded_Form(name)) {
        // A dialog asked for again comes to the front; an editor stays as it is.
        if (e && e->dialog) platform::Bring_To_Front(open);
        return;
    }
    if (!e) return;
    QWidget* main = main_window();
    // A dialog follows its own rule wherever its line would put it.
    const bool child = !e->dialog && e->place == Form_Place::Child;
    if (child && !main && !g_main_closed) return;  // no main window yet
    QWidget* form = e->create();
    if (!form) return;
    form->setObjectName(QString::fromUtf8(name.data(), qsizetype(name.size())));
    Open_Form opened{.form = form, .frame = form, .owner = nullptr};
    if (e->dialog) {
        // It belongs to the window whose command asked for it (an editor
        // inside the main window asks for the main window), else to the
        // main window.
        opened.owner = asker ? asker->window() : main;
    }
    if (child && main) {
        Open_Child(form, opened);
    } else {
        form->setAttribute(Qt::WA_DeleteOnClose);
        new Closed_Watch(form);
        if (e->dialog)
            Open_Dialog(form, opened.owner);
        else
            Open_Own_Window(form, main);
    }
    open_forms()[std::string(name)] = opened;
}

bool Unload_Form(std::string_view name) {
    QWidget* form = Loaded_Form(name);
    if (!form) return true;
    auto it = open_forms().find(name);
    if (!it->second.frame->close()) return false;
    open_forms().erase(it);
    return true;
}

void Unload_Me(QWidget* form) {
    const std::string name = form->objectName().toStdString();
    if (Loaded_Form(name) == form)
        Unload_Form(name);
    else
        form->close();
}

void Reload_Form(std::string_view name, QWidget* asker) {
    if (!Forms_Settle_Edits()) return;
    if (!is_busy(Loaded_Form(name)) && Unload_Form(name)) {
        Load_Form(name, asker);
        return;
    }
    const Open_Form& f = open_forms().find(name)->second;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(f.frame.data()); sub && g_area)
        g_area->setActiveSubWindow(sub);
    platform::Bring_To_Front(f.frame);
}

void Forms_Set_Area(QMdiArea* area) {
    g_area = area;
    g_main_closed = false;
    // The main window stands alone, and its menus stay in reach of dialogs.
    if (auto* main = area ? qobject_cast<QMainWindow*>(area->window()) : nullptr) {
        platform::Stand_As(main, platform::Stand::Alone);
        platform::Keep_In_Sight(main, main->menuBar());
    }
}
QMdiArea* Forms_Area() { return g_area; }

void Forms_Close_Children() {
    if (!g_area) return;
    // A child's close may show a message, whose event loop may take another
    // child away before its turn.
    std::vector<QPointer<QMdiSubWindow>> subs;
    for (QMdiSubWindow* sub : g_area->subWindowList()) subs.emplace_back(sub);
    for (const QPointer<QMdiSubWindow>& sub : subs)
        if (sub && (is_busy(sub->widget()) || !sub->close())) delete sub;
    for (auto it = open_forms().begin(); it != open_forms().end();)
        it = is_open(it->second) ? std::next(it) : open_forms().erase(it);
}

void Forms_Main_Closed() {
    Forms_Close_Children();
    if (g_area) Unload_Owned_By(g_area->window());
    // The windows of their own stand without it from now on, in sight.
    if (g_area) platform::Stand_Without(g_area->window());
    g_area = nullptr;
    g_main_closed = true;
}

void Forms_Register(const Form_Entry& e) {
    for (Form_Entry& old : table())
        if (std::string_view(old.name) == e.name) {
            old = e;
            return;
        }
    table().push_back(e);
}

void Forms_Set_Program_Table(std::vector<Form_Entry> entries) {
    program_table() = entries;
    table() = std::move(entries);
}

void Forms_Reset_Table() { table() = program_table(); }
