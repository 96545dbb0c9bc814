#include "desktop/window_rule.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>

#include "desktop/desktop_fixture.h"
#include "support/x_windows.h"

namespace desktop {
namespace {

using test_support::X_Connection;
using test_support::X_Numbers;

// The few queries the checker makes that the helpers of x_windows.h do not.
template <class Reply>
using X_Reply = std::unique_ptr<Reply, decltype(&std::free)>;
template <class Reply>
X_Reply<Reply> Owned(Reply* reply) {
    return {reply, &std::free};
}

// The children of the root window, bottom first: the frames as the X server
// stacks them.
std::vector<xcb_window_t> Stacking() {
    xcb_connection_t* c = X_Connection();
    const auto tree =
        Owned(xcb_query_tree_reply(c, xcb_query_tree(c, test_support::X_Root()), nullptr));
    if (!tree) return {};
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    return {children, children + xcb_query_tree_children_length(tree.get())};
}

// Where the frame of `window` stands among the root's children, -1 if nowhere.
int Level(xcb_window_t window, const std::vector<xcb_window_t>& stacking) {
    const auto at =
        std::find(stacking.begin(), stacking.end(), test_support::X_Top_Window_Of(window));
    return at == stacking.end() ? -1 : int(at - stacking.begin());
}

bool Viewable(xcb_window_t window) {
    xcb_connection_t* c = X_Connection();
    const auto a =
        Owned(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
    return a && a->map_state == XCB_MAP_STATE_VIEWABLE;
}

xcb_window_t Input_Focus() {
    xcb_connection_t* c = X_Connection();
    const auto f = Owned(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    return f ? f->focus : xcb_window_t(XCB_WINDOW_NONE);
}

bool Has(const std::vector<std::uint32_t>& atoms, const char* name) {
    return std::find(atoms.begin(), atoms.end(), test_support::X_Atom(name)) != atoms.end();
}

std::string Name_Of(const QWidget* w) {
    const QString name = w->objectName();
    return (name.isEmpty() ? QString(w->metaObject()->className()) : name).toStdString();
}

// The windows the program holds open as windows, whatever the X server
// makes of them; menus and tips come and go with a click.
bool Open_Window(const QWidget* w) {
    const Qt::WindowType type = w->windowType();
    return w->isVisible() && type != Qt::Popup && type != Qt::ToolTip &&
           !w->testAttribute(Qt::WA_DontShowOnScreen) && w->internalWinId() != 0;
}

}  // namespace

// A window of the program as the X server holds it.
struct Window_Rule::Seen {
    const QWidget* widget;
    QRect frame;
    std::string name;
    xcb_window_t id;
    Kind kind;
    int level;  // in the stacking, -1 where it has no frame on the root
    bool viewable;
    bool iconic;   // minimised, whether the window manager keeps it mapped or not
    bool managed;  // in the window manager's hands: shown or minimised
    std::vector<std::uint32_t> state;  // _NET_WM_STATE
    bool Shown() const { return viewable && !iconic; }
};

// `front` stands over the whole of `back`: a person sees nothing of it.
bool Window_Rule::Hides_Wholly(const Seen& front, const Seen& back) const {
    return !raised_.count(front.id) && front.Shown() && back.Shown() && front.level > back.level &&
           front.frame.contains(back.frame);
}

Window_Rule::Window_Rule(std::set<std::string> bases) : bases_(std::move(bases)) {}

void Window_Rule::Other_Brought_Up(xcb_window_t other) {
    other_ = other;
    other_active_ = false;
}
void Window_Rule::Program_Clicked() {
    other_ = XCB_WINDOW_NONE;
    exited_ = false;  // what the person does after Exit is theirs
}
void Window_Rule::Window_Manager_Replaced() { other_ = XCB_WINDOW_NONE; }
void Window_Rule::Person_Raised(const QWidget* dialog) { raised_.insert(dialog->internalWinId()); }
void Window_Rule::Exited() { exited_ = true; }

Window_Rule::Kind Window_Rule::Kind_Of(const QWidget* w) const {
    if (qobject_cast<const QMessageBox*>(w)) return Kind::Message;
    return bases_.count(w->objectName().toStdString()) ? Kind::Base : Kind::Dialog;
}

std::vector<Window_Rule::Seen> Window_Rule::Program_Windows() const {
    constexpr std::uint32_t kNormalState = 1, kIconicState = 3;
    const std::vector<xcb_window_t> stacking = Stacking();
    std::vector<Seen> seen;
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (!Open_Window(w)) continue;
        const xcb_window_t id = w->internalWinId();
        const std::vector<std::uint32_t> wm_state = X_Numbers(id, "WM_STATE");
        const std::uint32_t state = wm_state.empty() ? 0 : wm_state[0];
        seen.push_back({w, test_support::X_Frame(id), Name_Of(w), id, Kind_Of(w),
                        Level(id, stacking), Viewable(id), state == kIconicState,
                        state == kNormalState || state == kIconicState,
                        X_Numbers(id, "_NET_WM_STATE")});
    }
    return seen;
}

void Window_Rule::Dialogs_In_Front(const std::vector<Seen>& windows, std::string& out) const {
    const auto behind = [&out](const Seen& front, const Seen& back) {
        if (front.Shown() && back.Shown() && front.level < back.level)
            out += front.name + " stands behind " + back.name + "\n";
    };
    for (const Seen& d : windows) {
        if (d.kind == Kind::Dialog)
            for (const Seen& b : windows) {
                if (b.kind == Kind::Base) behind(d, b);
                if (b.kind == Kind::Dialog && Hides_Wholly(b, d))
                    out += d.name + " is hidden wholly under " + b.name + "\n";
            }
        if (d.kind != Kind::Message || !d.widget->parentWidget()) continue;
        const QWidget* owner = d.widget->parentWidget()->window();
        for (const Seen& o : windows)
            if (o.widget == owner) behind(d, o);
    }
}

void Window_Rule::Nothing_Lost(const std::vector<Seen>& windows, std::string& out) const {
    for (const Seen& w : windows)
        if (!w.managed || !(w.viewable || w.iconic))
            out += w.name + " is open but neither on the screen nor minimised" +
                   (w.managed ? "" : " (not in the window manager's hands)") + "\n";
}

void Window_Rule::Behind_The_Other(const std::vector<Seen>& windows, std::string& out) {
    if (other_ == XCB_WINDOW_NONE) return;
    const int other = Level(other_, Stacking());
    if (other < 0 || !Viewable(other_)) return;  // gone: nothing to stand in front of
    for (const Seen& w : windows)
        if (w.Shown() && w.level > other)
            out += w.name + " stands in front of the other application's window\n";
    const xcb_window_t active = test_support::X_Active_Window();
    // The window manager makes it active in its own time, which may come
    // after it has raised it; only from then on can the program take it.
    if (!other_active_) {
        if (active != other_) {
            std::string holder = "none of the program's";
            for (const Seen& w : windows)
                if (w.id == active) holder = w.name;
            out +=
                "the other application's window is not active; the active window: " + holder + "\n";
            return;
        }
        other_active_ = true;
    }
    const xcb_window_t focus = Input_Focus();
    for (const Seen& w : windows)
        if (focus_taken_.empty() && (w.id == active || w.id == focus))
            focus_taken_ = w.name + " took the " +
                           (w.id == active ? "window manager's activation" : "input focus") +
                           " from the other application the person brought up\n";
}

void Window_Rule::Not_Left_Alone(const std::vector<Seen>& windows, std::string& out) const {
    std::map<xcb_window_t, const Seen*> by_id;
    for (const Seen& w : windows) by_id[w.id] = &w;
    for (const Seen& w : windows) {
        if (!w.Shown()) continue;
        // Up the owners the window manager keeps it on; a closed one ends it.
        std::string minimised;
        std::set<xcb_window_t> passed{w.id};
        for (xcb_window_t at = w.id;;) {
            const std::vector<std::uint32_t> owner = X_Numbers(at, "WM_TRANSIENT_FOR");
            const auto found = owner.empty() ? by_id.end() : by_id.find(owner[0]);
            if (found == by_id.end() || !passed.insert(owner[0]).second) break;
            const Seen& o = *found->second;
            if (o.Shown()) {
                minimised.clear();
                break;
            }
            if (o.iconic) minimised += (minimised.empty() ? "" : ", ") + o.name;
            at = o.id;
        }
        if (!minimised.empty())
            out += w.name + " stays on the screen while " + minimised +
                   ", on which it stands, is minimised\n";
    }
}

void Window_Rule::Maximised_Kept(const std::vector<Seen>& windows, std::string& out) {
    std::set<xcb_window_t> open;
    for (const Seen& w : windows) {
        open.insert(w.id);
        if (!w.Shown()) continue;
        const bool maximised = Has(w.state, "_NET_WM_STATE_MAXIMIZED_VERT") &&
                               Has(w.state, "_NET_WM_STATE_MAXIMIZED_HORZ");
        if (maximised)
            maximised_.insert(w.id);
        else if (maximised_.count(w.id))
            out += w.name + " was maximised and is no longer\n";
    }
    // A window that closed may come back afresh.
    for (auto it = maximised_.begin(); it != maximised_.end();)
        it = open.count(*it) ? std::next(it) : maximised_.erase(it);
}

void Window_Rule::In_Sight_After_Exit(const std::vector<Seen>& windows, std::string& out) const {
    if (!exited_) return;
    for (const Seen& w : windows) {
        if (!w.Shown()) out += w.name + " is left out of sight after Exit\n";
        if (Has(w.state, "_NET_WM_STATE_SKIP_TASKBAR"))
            out += w.name + " is left out of the taskbar after Exit\n";
    }
}

std::string Window_Rule::Breaches() {
    const std::vector<Seen> windows = Program_Windows();
    std::string out;
    Dialogs_In_Front(windows, out);
    Nothing_Lost(windows, out);
    Behind_The_Other(windows, out);
    Not_Left_Alone(windows, out);
    Maximised_Kept(windows, out);
    In_Sight_After_Exit(windows, out);
    return out;
}

::testing::AssertionResult Window_Rule::Holds() {
    std::string last;
    // A focus once taken is a breach for good: no wait makes it right.
    const bool held =
        Eventually([&] { return (last = Breaches()).empty() || !focus_taken_.empty(); }) &&
        focus_taken_.empty();
    if (held) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the rule is broken:\n"
                                         << std::exchange(focus_taken_, std::string()) << last;
}

}  // namespace desktop
