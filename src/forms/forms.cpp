#include "forms/forms.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <map>
#include <string>
#include <vector>

#include "forms/form_place.h"

namespace {

struct Open_Form {
    QPointer<QWidget> form;
    QPointer<QWidget> frame;  // the MDI sub-window of a child, else the form itself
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

// A window of its own belongs to its owner, the main window or the window
// of its own that asked for it: the window manager keeps it above its owner,
// and a click there no longer hides it.  X11 names the owner only of a
// dialog-type window; the window keeps the title-bar buttons it had as a
// plain window.
void Belong_To(QWidget* form, QWidget* owner) {
    if (!owner->windowHandle()) return;  // a window never shown owns nothing
    Qt::WindowFlags hints = form->windowFlags() & ~Qt::WindowType_Mask;
    if (!hints)
        hints = Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                Qt::WindowCloseButtonHint;
    const bool placed = form->testAttribute(Qt::WA_Moved);
    const QPoint at = form->pos();
    form->setWindowFlags(Qt::Dialog | hints);
    if (placed) form->move(at);
    form->winId();  // its window, to name the owner on before it shows
    form->windowHandle()->setTransientParent(owner->windowHandle());
}

// The main window, while it is open.
QWidget* main_window() { return g_area && !g_main_closed ? g_area->window() : nullptr; }

// A window of its own is open: a dialog in the main window's area would
// open under it.
bool own_window_open() {
    for (const auto& [name, f] : open_forms())
        if (f.frame == f.form && is_open(f)) return true;
    return false;
}

bool is_busy(const QWidget* w) { return w && w->property("busy").toBool(); }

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

void Load_Form(std::string_view name, QWidget* asker) {
    if (!Forms_Settle_Edits() || Loaded_Form(name)) return;
    const Form_Entry* e = entry(name);
    if (!e) return;
    QWidget* main = main_window();
    // What a window of its own asks for opens on it, not in the main window;
    // a dialog opens in the main window's area only where no window of its
    // own can cover it.
    QWidget* own = asker && asker->window() != main ? asker->window() : nullptr;
    const bool child =
        e->place == Form_Place::Child && main && !own && !(e->dialog && own_window_open());
    if (e->place == Form_Place::Child && !main && !g_main_closed) return;  // no main window yet
    QWidget* form = e->create();
    if (!form) return;
    form->setObjectName(QString::fromUtf8(name.data(), qsizetype(name.size())));
    Open_Form opened{form, form};
    if (child) {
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
    } else {
        form->setAttribute(Qt::WA_DeleteOnClose);
        QWidget* owner = own ? own : main;
        // A dialog of the main window's area comes with no place of its own
        // on the screen: it takes its owner's centre.
        if (owner && (own || e->place == Form_Place::Child)) Place_On(form, owner);
        if (owner) Belong_To(form, owner);
        Fit_On_Screen(form);
        form->show();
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
    f.frame->raise();
    f.frame->activateWindow();
}

void Forms_Set_Area(QMdiArea* area) {
    g_area = area;
    g_main_closed = false;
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
    // The windows of their own that stay open stand alone from now on: they
    // no longer name as owner a window that is gone.
    for (const auto& [name, f] : open_forms())
        if (f.form && f.form->isWindow() && f.form->windowHandle())
            f.form->windowHandle()->setTransientParent(nullptr);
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
