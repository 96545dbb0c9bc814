#pragma once
// The program on an X server with a window manager, driven as a person
// drives it (support/x_input.h), and asked what a person sees: the window
// the X server really shows at a point, found through the real stacking of
// the windows.  The window manager works in its own time, so every look
// waits for it, up to a limit that a loaded machine does not reach.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDeadlineTimer>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "forms/forms.h"
#include "main/mdi_main.h"
#include "platform/virtual_clock.h"
#include "support/program_state.h"
#include "support/recorder.h"
#include "support/wm_stop.h"
#include "support/x_input.h"
#include "support/x_windows.h"

namespace desktop {

// The windows of their own a person opens from the menus, by their items.
struct Own_Window {
    const char* item;
    const char* name;
};
inline void PrintTo(const Own_Window& o, std::ostream* os) { *os << o.name; }
inline constexpr Own_Window kOwnWindows[] = {{"Sig_5tone", "frm_5tone"},
                                             {"frm_adj", "frm_Adj_Txp"}};

// The dialogs of the main window's menus, by the item that opens each.
struct Menu_Dialog {
    const char* item;
    const char* dialog;
};
inline constexpr Menu_Dialog kMenuDialogs[] = {
    {"File_Open", "Form_open_chann"}, {"File_saveas", "Form_save_chann"},
    {"Prog_read", "Form_Comm_Read"},  {"Prog_write", "Form_Comm_Write"},
    {"proc_setup", "Form_setup"},
};

inline bool Within(int ms, const std::function<bool()>& done) {
    const QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QTest::qWait(20);
    }
    return true;
}

// The deadline of a wait for what must come: ample on a loaded machine, and
// it costs nothing when the condition comes early.  Once the test has
// failed, its later waits keep to a short one, so that a fault ends the test
// well within CTest's time limit instead of running out wait after wait.
inline int Deadline_Ms() { return ::testing::Test::HasFailure() ? 5000 : 60000; }

inline bool Eventually(const std::function<bool()>& done) { return Within(Deadline_Ms(), done); }

// What a window manager may refuse to do, as some keep a dialog from
// minimising alone: one that refuses answers by not doing it, so this waits
// a short while, which every run under such a window manager pays whole.
// Only for what the window manager does not offer to do for the window.
inline bool Unless_Refused(const std::function<bool()>& done) { return Within(10000, done); }

// Asks the window manager to minimise w, as its title bar's button does, and
// tells whether it did.  Where it offers to minimise w it must do it: one
// that offers and then does not fails the test, as a person's click on that
// button would do nothing.
inline bool Minimised_Unless_Refused(const QWidget* w) {
    const WId id = w->winId();
    const bool offered = test_support::X_Allows(id, "_NET_WM_ACTION_MINIMIZE");
    if (!test_support::X_Minimise(id)) return false;
    const auto done = [id] { return test_support::X_Is_Minimised(id); };
    if (!offered) return Unless_Refused(done);
    if (Eventually(done)) return true;
    ADD_FAILURE() << w->objectName().toStdString()
                  << ": the window manager offers to minimise it and does not; "
                  << test_support::X_Pointer_Holder() << "; "
                  << test_support::Window_Manager_Answers();
    return false;
}

// The window manager gives the focus to a dialog that opens or is asked for
// again; IceWM leaves it on the window that had it.
inline bool Focuses_Dialogs() {
    const char* wm = std::getenv("RP_WM");
    return !wm || std::string(wm) != "icewm";
}

// The X server shows `w` at that point of the screen.
inline bool Shows(const QWidget* w, QPoint global) {
    const QWidget* at = QApplication::widgetAt(global);
    return at && (at == w || w->isAncestorOf(at));
}

inline bool Shows_Centre(const QWidget* w) { return Shows(w, w->mapToGlobal(w->rect().center())); }

// `w` is in view whole: its centre and the corners of its inside.
inline bool Shown_Whole(const QWidget* w) {
    const QRect r = w->rect().adjusted(3, 3, -3, -3);
    for (const QPoint p : {r.center(), r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
        if (!Shows(w, w->mapToGlobal(p))) return false;
    return true;
}

inline std::string Shown_At_Centre(const QWidget* w) {
    const QWidget* at = QApplication::widgetAt(w->mapToGlobal(w->rect().center()));
    return at ? at->window()->objectName().toStdString()
              : "no window of the program (another program's, or none)";
}

// A window is shown and has stopped moving (the window manager places it
// after it shows): a click aimed at it before then would miss.
inline bool Placed(QWidget* w) {
    QRect last;
    int same = 0;
    return QTest::qWaitForWindowExposed(w, Deadline_Ms()) && Eventually([&] {
               same = w->frameGeometry() == last ? same + 1 : 0;
               last = w->frameGeometry();
               return same >= 5;
           });
}

// The X server shows w at that point of the screen, on nothing a click
// works (a label, a page): a click there does nothing but bring w up.  Not
// a menu bar, where a click opens a menu or, on an entry with none, does
// what it says (Exit); nor a menu open over w.
inline bool Quiet(const QWidget* w, QPoint global) {
    const QWidget* at = QApplication::widgetAt(global);
    return at && (at == w || w->isAncestorOf(at)) && at->focusPolicy() == Qt::NoFocus &&
           !at->inherits("QAbstractButton") && !at->inherits("QTabBar") &&
           !at->inherits("QMenuBar") && !at->inherits("QMenu");
}

// A quiet point of w in view (see Quiet); given `where`, one it takes.
inline std::optional<QPoint> Quiet_Point(const QWidget* w,
                                         const std::function<bool(QPoint)>& where = {}) {
    const QRect r = w->rect().adjusted(4, 4, -4, -4);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            const QPoint p =
                w->mapToGlobal(r.topLeft() + QPoint(r.width() * x / 11, r.height() * y / 11));
            if ((!where || where(p)) && Quiet(w, p)) return p;
        }
    return std::nullopt;
}

// A person's click on w, once its window has stopped moving and the X
// server shows w there: aimed from where Qt knew it a moment ago, or on a
// busy machine before the window manager placed it, a click would miss.
inline bool Click_Shown(const QWidget* w) {
    if (!Placed(w->window()) || !Eventually([w] { return Shows_Centre(w); })) return false;
    return test_support::X_Click(w->mapToGlobal(w->rect().center()));
}

// Which of `tops` (test_support::X_Shown_Tops()) a person sees at a point.
inline xcb_window_t Front_At(const std::vector<std::pair<xcb_window_t, QRect>>& tops, QPoint p) {
    for (const auto& [window, at] : tops)
        if (at.contains(p)) return window;
    return XCB_WINDOW_NONE;
}

// The points of the window's title bar in view on the screen, row by row
// (`step` apart), each with whether it is in view.
inline void Title_Points(const QWidget* w, int step,
                         const std::function<void(QPoint, bool)>& each) {
    // Where the window manager drew it: Qt may not yet know where it moved it.
    const QRect title = test_support::X_Title_Bar(w->winId());
    const QRect screen = w->screen()->geometry();
    const xcb_window_t own = test_support::X_Top_Window_Of(w->winId());
    const auto tops = test_support::X_Shown_Tops();
    for (int y = title.top() + 1; y < title.bottom(); y += step)
        for (int x = title.left() + 1; x < title.right(); x += step)
            each({x, y}, screen.contains(x, y) && Front_At(tops, {x, y}) == own);
}

// Some of the window's title bar is in view on the screen, by which a
// person brings it up or moves it.
inline bool Title_In_Sight(const QWidget* w) {
    bool seen = false;
    Title_Points(w, 3, [&seen](QPoint, bool in_view) { seen = seen || in_view; });
    return seen;
}

// Where a person clicks the window's title bar to bring it up: in the
// middle of the longest stretch of a row in view, clear of what stands
// beside it (KWin takes a click near a frame for a border of its own);
// none where it is wholly covered or off the screen.
inline std::optional<QPoint> Title_Point_In_Sight(const QWidget* w) {
    std::optional<QPoint> best;
    int best_length = 0, length = 0, row = -1;
    Title_Points(w, 1, [&](QPoint p, bool in_view) {
        if (p.y() != row) row = p.y(), length = 0;
        length = in_view ? length + 1 : 0;
        if (length > best_length) {
            best_length = length;
            best = p - QPoint(length / 2, 0);
        }
    });
    return best;
}

// Where the windows stand, for a failure's message.
inline std::string Frames(const std::vector<QWidget*>& windows) {
    std::string out;
    for (const QWidget* w : windows) {
        const QRect f = w->frameGeometry();
        out += "\n  " + w->objectName().toStdString() + " at " + std::to_string(f.x()) + "," +
               std::to_string(f.y()) + " " + std::to_string(f.width()) + "x" +
               std::to_string(f.height());
    }
    return out;
}

// Scrolls the window `w` stands in with the mouse wheel over a quiet point
// of its scroll area (see Quiet), as a person does, until the middle of `w`
// is in the area's view: a short screen scrolls a window of its own.  False
// where no wheel brings it there.
inline bool Scrolled_Into_View(const QWidget* w) {
    const QAbstractScrollArea* area = nullptr;
    for (const QWidget* p = w->parentWidget(); p && !area; p = p->parentWidget())
        area = qobject_cast<const QAbstractScrollArea*>(p);
    if (!area) return true;
    const QWidget* view = area->viewport();
    const auto scrolled = [area] {
        return QPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value());
    };
    for (int turns = 0; turns < 100; ++turns) {
        const QPoint centre = w->mapTo(view, w->rect().center());
        if (view->rect().contains(centre)) return true;
        // Wheel buttons: up, down, left, right.
        const char* button = centre.y() < 0                 ? "4"
                             : centre.y() >= view->height() ? "5"
                             : centre.x() < 0               ? "6"
                                                            : "7";
        std::optional<QPoint> at;
        const QRect r = view->rect().adjusted(2, 2, -2, -2);
        for (int y = 0; y < 12 && !at; ++y)
            for (int x = 0; x < 12 && !at; ++x) {
                const QPoint p = view->mapToGlobal(r.topLeft() +
                                                   QPoint(r.width() * x / 11, r.height() * y / 11));
                if (Quiet(view, p)) at = p;
            }
        if (!at) return false;
        const QPoint was = scrolled();
        if (!test_support::X_Input(test_support::X_Pointer_To(*at) +
                                   QStringList{"click", button}) ||
            !Eventually([&] { return scrolled() != was; }))
            return false;
    }
    return false;
}

// A person's click on the control `w`, scrolled into view first.
inline void Click_Control(const QWidget* w) {
    ASSERT_TRUE(Scrolled_Into_View(w)) << w->objectName().toStdString() << " is out of view";
    ASSERT_TRUE(Click_Shown(w)) << w->objectName().toStdString() << " is not in sight";
}

class Desktop : public ::testing::Test {
  protected:
    void SetUp() override {
        test_support::In_Sight_Clock::Get();  // watches from the first window on
        test_support::Program_Reset();
        win = std::make_unique<MDImain>();
        ASSERT_TRUE(Placed(win.get()));
    }
    void TearDown() override {
        for (const Own_Window& o : kOwnWindows) Unload_Form(o.name);
        for (const Menu_Dialog& d : kMenuDialogs) Unload_Form(d.dialog);
        test_support::Program_Take_Down(win);
    }

    // A click on an item of the main window's menus: on its menu's title in
    // the menu bar, then on the item in the menu that opens.  Each click
    // waits for what a person sees before it: the windows standing still
    // with the focus where the window manager put it, the title in view;
    // then the menu open and its window active (a window manager that
    // activates it after the menu opened may take the next click for it).
    void Menu(const char* item) {
        QAction* a = win->Menu_Item(item);
        ASSERT_NE(a, nullptr) << item;
        QMenuBar* bar = win->menuBar();
        QMenu* menu = Menu_Of(a);
        const QPoint title = Menu_Title(a);
        ASSERT_TRUE(Focus_Settled()) << item;
        ASSERT_TRUE(Eventually([bar, title] { return Shows(bar, title); }))
            << item << ": the menu bar is covered by "
            << Name_Of(QApplication::widgetAt(title) ? QApplication::widgetAt(title)->window()
                                                     : nullptr);
        test_support::X_Click(title);
        if (!menu) return;
        ASSERT_TRUE(Eventually([menu] { return menu->isVisible() && Shows_Centre(menu); }))
            << item << ": the menu did not open"
            << (menu->isVisible() ? " in sight: it is open, under another window" : "") << "; "
            << Focus_Now() << "; " << test_support::X_Pointer_Holder() << "; "
            << test_support::Window_Manager_Answers() << "; at its title now: "
            << Name_Of(QApplication::widgetAt(title) ? QApplication::widgetAt(title)->window()
                                                     : nullptr);
        // Qt keeps its own active window while the menu holds the pointer.
        ASSERT_TRUE(Eventually([this] { return test_support::X_Active_Window() == win->winId(); }))
            << item << ": the menu bar's window is not active, "
            << Name_Of_X(test_support::X_Active_Window()) << " is";
        test_support::X_Click(menu->mapToGlobal(menu->actionGeometry(a).center()));
        ASSERT_TRUE(Eventually([menu] { return !menu->isVisible(); })) << item;
    }

    // The menu of the main window's menu bar that holds `a`; none for an
    // item of the bar itself.
    QMenu* Menu_Of(const QAction* a) const {
        for (QMenu* sub : win->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
            if (sub->actions().contains(a)) return sub;
        return nullptr;
    }

    // Where a person clicks in the menu bar for the item `a`: on its menu's title.
    QPoint Menu_Title(QAction* a) const {
        const QMenu* menu = Menu_Of(a);
        const QMenuBar* bar = win->menuBar();
        return bar->mapToGlobal(bar->actionGeometry(menu ? menu->menuAction() : a).center());
    }

    // Opens a window of its own by its menu item and waits until it is placed.
    QWidget* Open_Own(const Own_Window& o) {
        Menu(o.item);
        QWidget* own = nullptr;
        EXPECT_TRUE(Eventually([&] { return (own = Loaded_Form(o.name)) != nullptr; }))
            << o.name << " did not open; " << test_support::Window_Manager_Answers();
        if (own) {
            EXPECT_TRUE(Placed(own)) << o.name;
        }
        return own;
    }

    // The dialog is open and shown whole, in front of everything.
    static QWidget* Dialog_In_View(const char* name) {
        QWidget* dialog = nullptr;
        EXPECT_TRUE(Eventually([&] {
            dialog = Loaded_Form(name);
            return dialog && Shown_Whole(dialog);
        })) << name
            << " is covered by " << (dialog ? Shown_At_Centre(dialog) : "(not open)");
        return dialog;
    }

    // A dialog just opened, or asked for again, is in view and has the
    // focus where the window manager gives it: a person clicks elsewhere only
    // once it is there, and a click before then may come before the window
    // manager hands it the focus.
    static QWidget* Shown_Dialog(const char* name) {
        QWidget* dialog = Dialog_In_View(name);
        if (dialog) {
            EXPECT_TRUE(Focus_Settled(Focuses_Dialogs() ? dialog : nullptr))
                << name << " has not the focus";
        }
        return dialog;
    }

    // A person's click that only brings the window w up: on a quiet point
    // of it (see Quiet_Point), else on its title bar, where a short screen
    // leaves nothing of it in view but that and its menu bar.
    static void Click_Quietly(const QWidget* w) {
        std::optional<QPoint> at = Quiet_Point(w);
        if (!at) at = Title_Point_In_Sight(w);
        ASSERT_TRUE(at.has_value())
            << w->objectName().toStdString() << " has no quiet point nor title bar in view";
        test_support::X_Click(*at);
    }

    // After a window closes, the window manager moves the focus off it in its
    // own time, and a click that comes before then may be lost (KWin swallows
    // it).  The focus has settled when the window manager has every window
    // the program shows in hand (the program may take some off the screen to
    // show them again) and its active window is where Qt has the focus: a
    // shown window of the program, or none of the program's (another
    // program's, or none at all, as xfwm4 may leave it after Exit).  Given
    // `on`, the window just clicked or about to take keys, it has settled on
    // that one.
    static ::testing::AssertionResult Focus_Settled(const QWidget* on = nullptr) {
        const auto off_hand = [] {
            std::string names;
            for (const QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->windowType() != Qt::Popup &&
                    w->windowType() != Qt::ToolTip && !test_support::X_Is_Managed(w->winId()))
                    names += " " + Name_Of(w);
            return names;
        };
        const auto settled = [on, &off_hand] {
            const xcb_window_t active = test_support::X_Active_Window();
            const QWidget* qt = QApplication::activeWindow();
            if (!off_hand().empty()) return false;
            if (on) return qt == on && active == on->winId();
            // A message minimised with the window it stands on holds the
            // keys for Qt, which the window manager puts on a window the
            // message holds (IceWM): no click moves them.
            if (qt && qt == QApplication::activeModalWidget() &&
                test_support::X_Is_Minimised(qt->winId()))
                return test_support::X_Is_Own(active) && !test_support::X_Is_Minimised(active);
            return qt ? qt->isVisible() && active == qt->winId() : !test_support::X_Is_Own(active);
        };
        if (Eventually(settled)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << Focus_Now() << (on ? ", not " + Name_Of(on) : std::string())
               << "; shown but not in the window manager's hands:" << off_hand();
    }

    // Where the keys are, as the window manager, Qt and the X server have it.
    static std::string Focus_Now() {
        return "the window manager's active window: " + Name_Of_X(test_support::X_Active_Window()) +
               ", Qt's: " + Name_Of(QApplication::activeWindow()) +
               ", the X server's focus: " + Name_Of_X(test_support::X_Input_Focus());
    }

    static std::string Name_Of(const QWidget* w) {
        return w ? w->objectName().toStdString() + " (" + std::to_string(w->winId()) + ")" : "none";
    }

    // The program's window with the X id `id` by its name, another's by its
    // id.  None is no window: a widget not yet on the screen has no X id
    // either, and naming it would make it one.
    static std::string Name_Of_X(xcb_window_t id) {
        if (id == XCB_WINDOW_NONE) return "none";
        for (const QWidget* w : QApplication::topLevelWidgets())
            if (w->internalWinId() == id) return Name_Of(w);
        return std::to_string(id);
    }

    // The dialog is still in front once the window manager has handled what
    // came before (the focus has settled) and the program has answered it.
    static void Stays_In_Front(const QWidget* dialog) {
        EXPECT_TRUE(Focus_Settled());
        EXPECT_TRUE(Eventually([dialog] { return Shown_Whole(dialog); }))
            << dialog->objectName().toStdString() << " is covered by " << Shown_At_Centre(dialog);
    }

    platform::ScopedVirtualClock clk;
    test_support::MessageRecorder messages;
    std::unique_ptr<MDImain> win;
};

}  // namespace desktop
