// The program's windows keep their rule through any sequence of what a
// person and a desktop do: steps drawn at random from a seed, and the rule
// checked, as the X server shows it, after every one.  A failing seed
// prints its steps; RP_SEED runs another seed, RP_STEPS another length,
// RP_REPLACE=1 draws the window manager replaced too.  Known_Sequence does
// the sequences that once broke it, step by step.
// Run by hand on an X server with a window manager, seed 9 under fluxbox:
//   RP_WM=fluxbox RP_SEED=9 build/tests/on_x_server.sh build/tests/any_sequence
//       --gtest_filter='*Seed1'
#include <signal.h>
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "desktop/desktop_fixture.h"
#include "link/engine.h"
#include "link/link_window.h"
#include "support/modal_boxes.h"
#include "support/other_app.h"
#include "support/sim_radio.h"
#include "support/stand_log.h"
#include "support/wm_replace.h"
#include "support/wm_stop.h"
#include "support/x_windows.h"

namespace desktop {
namespace {

// How a window of the program must stand: each kind in front of the kinds
// before it.
enum class Kind { Base, Dialog, Message };

const char* Kind_Name(Kind k) {
    return k == Kind::Base ? "window" : k == Kind::Dialog ? "dialog" : "message";
}

// What the person did that the rule weighs.
struct Expected {
    bool other_in_front = false;  // another program's window, brought up last
    std::vector<QPointer<QWidget>> maximised;
    // The window of its own the person brought up last, in front of the
    // others; none once the main window was (a window manager raises those
    // that stand on it in an order of its own).
    QPointer<QWidget> front_own;
    bool exited = false;
};

class Sequence : public Desktop {
  protected:
    // The program's windows open now, minimised or not, by kind.
    std::vector<std::pair<QWidget*, Kind>> Open_Windows() const {
        std::vector<std::pair<QWidget*, Kind>> open;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
                continue;
            Kind kind = Kind::Dialog;
            if (w == win.get() || w->inherits("QMainWindow")) kind = Kind::Base;
            for (const Own_Window& o : kOwnWindows)
                if (w->objectName() == o.name) kind = Kind::Base;
            if (qobject_cast<QMessageBox*>(w)) kind = Kind::Message;
            open.emplace_back(w, kind);
        }
        // In an order of their own: Qt lists them from a hash, in another
        // order in each process, and a seed would draw other steps.
        std::sort(open.begin(), open.end(), [](const auto& a, const auto& b) {
            return a.first->objectName() < b.first->objectName();
        });
        return open;
    }

    // What breaks the rule now, one line each; empty where it holds.
    std::string Faults() const {
        std::string faults;
        const auto open = Open_Windows();
        const QRect screen = win->screen()->geometry();
        const auto tops = test_support::X_Shown_Tops();
        std::vector<xcb_window_t> frames;  // each open window's frame, in `open`'s order
        for (const auto& o : open)
            frames.push_back(test_support::X_Top_Window_Of(o.first->winId()));
        const auto program_window_of = [&](xcb_window_t top) -> const std::pair<QWidget*, Kind>* {
            const auto at = std::find(frames.begin(), frames.end(), top);
            return at == frames.end() ? nullptr : &open[at - frames.begin()];
        };
        bool every_base_minimised = true;
        for (const auto& [w, kind] : open)
            if (kind == Kind::Base && !test_support::X_Is_Minimised(w->winId()))
                every_base_minimised = false;
        for (const auto& [w, kind] : open) {
            const std::string name = w->objectName().toStdString();
            const WId id = w->winId();
            const bool minimised = test_support::X_Is_Minimised(id);
            const bool viewable = test_support::X_Viewable(id);
            if (!minimised && !viewable) {
                faults += "\n  " + name + " is lost: open, but neither on the screen nor minimised";
                continue;
            }
            if (minimised) {
                if (expected_.exited) faults += "\n  " + name + " is left minimised after Exit";
                // Only a window minimises a dialog, which goes with it.
                const std::vector<std::uint32_t> on =
                    test_support::X_Numbers(id, "WM_TRANSIENT_FOR");
                if (kind != Kind::Base && !on.empty() && test_support::X_Is_Own(on[0]) &&
                    !test_support::X_Is_Minimised(on[0]))
                    faults += "\n  " + name + " is minimised alone: " + Name_Of_X(on[0]) +
                              ", which it stands on, is not";
                continue;
            }
            if (kind != Kind::Base && every_base_minimised && !expected_.exited)
                faults += "\n  " + name + " is on the screen while every window is minimised";
            // A dialog or a message is reached, and moved, by its title bar.
            if (const QRect bar = test_support::X_Title_Bar(id);
                kind != Kind::Base && !bar.isEmpty() &&
                (bar.intersected(screen).height() < bar.height() ||
                 bar.intersected(screen).width() < bar.width() / 3))
                faults += "\n  " + name + "'s title bar is out of sight";
            if (std::count(expected_.maximised.begin(), expected_.maximised.end(), w) &&
                !test_support::X_Is_Maximised(id))
                faults += "\n  " + name + " is no longer maximised";
            // One that stands on another window is reached through that.
            if (expected_.exited && test_support::X_Numbers(id, "WM_TRANSIENT_FOR").empty() &&
                test_support::X_Lists(id, "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR"))
                faults += "\n  " + name +
                          " stands on no window and is left out of the taskbar after Exit";
            // No window of a kind behind its own covers it anywhere.
            const QRect r = test_support::X_Frame(id).adjusted(3, 3, -3, -3).intersected(screen);
            for (int y = 0; y < 5; ++y)
                for (int x = 0; x < 5; ++x) {
                    const QPoint p = r.topLeft() + QPoint(r.width() * x / 4, r.height() * y / 4);
                    const auto* over = program_window_of(Front_At(tops, p));
                    if (!over || over->first == w) continue;
                    // A window of its own stands above the main window, and
                    // the one brought up last above the others.
                    const bool own_under_base =
                        kind == Kind::Base && over->second == Kind::Base && !expected_.exited &&
                        (over->first == win.get() || w == expected_.front_own);
                    if (over->second < kind || own_under_base) {
                        faults += "\n  " + std::string(Kind_Name(kind)) + " " + name +
                                  " is covered by the " + Kind_Name(over->second) + " " +
                                  over->first->objectName().toStdString();
                        x = y = 5;
                    }
                }
        }
        if (other_ && expected_.other_in_front) {
            if (test_support::X_Active_Window() != other_->Window())
                faults += "\n  the other program lost the focus to " +
                          Name_Of_X(test_support::X_Active_Window());
            const QRect r = other_->Frame().adjusted(3, 3, -3, -3).intersected(screen);
            const auto* over = program_window_of(Front_At(tops, r.center()));
            if (over)
                faults += "\n  the other program is covered by " +
                          over->first->objectName().toStdString();
        }
        return faults;
    }

    // The rule holds once the window manager has done what the last step
    // asked of it.
    void Check() {
        std::string faults;
        if (!Within(Deadline_Ms(), [&] { return (faults = Faults()).empty(); }))
            ADD_FAILURE() << "after step " << steps_.size() << " the rule fails:" << faults
                          << Windows_Now();
        seen_.clear();
        for (const auto& [w, kind] : Open_Windows())
            if (test_support::X_Viewable(w->winId())) seen_.emplace_back(w, w->frameGeometry());
    }
    // The rule holds within the deadline, and then at every look for `ms`:
    // the windows have come to rest, not just passed through a right state.
    ::testing::AssertionResult At_Rest(int ms) const {
        std::string faults;
        if (!Within(Deadline_Ms(), [&] { return (faults = Faults()).empty(); }))
            return ::testing::AssertionFailure() << "the rule fails:" << faults;
        for (const QDeadlineTimer still(ms); !still.hasExpired();) {
            QTest::qWait(50);
            if (!(faults = Faults()).empty())
                return ::testing::AssertionFailure() << "the rule fails again:" << faults;
        }
        return ::testing::AssertionSuccess();
    }

    // The program's windows on the screen after the last step, and where.
    std::vector<std::pair<QPointer<QWidget>, QRect>> seen_;

    // A person can reach the item through the main window's menu bar: its
    // menu's title is in view, and no message waits for an answer.
    bool Menu_Reachable(const char* item) {
        if (!win->isVisible() || test_support::X_Is_Minimised(win->winId()) ||
            QApplication::activeModalWidget() || !Focus_Settled())
            return false;
        return Shows(win->menuBar(), Menu_Title(win->Menu_Item(item)));
    }

    // The person brought w up: a window of its own comes in front of the
    // others.  Not under fluxbox while the main window stays minimised: it
    // restacks no window that stands on a minimised one, whatever a program
    // asks, and the windows stay as they stood.
    void Brought_Up(QWidget* w) {
        for (const Own_Window& o : kOwnWindows)
            if (w->objectName() == o.name) {
                if (Window_Manager_Now() != "fluxbox" || !test_support::X_Is_Minimised(win->winId()))
                    expected_.front_own = w;
                return;
            }
        if (w == win.get()) expected_.front_own = nullptr;
    }

    // A click on the main window's menu bar brings it up.
    void Menu(const char* item) {
        expected_.front_own = nullptr;
        Desktop::Menu(item);
    }

    template <class T>
    T Pick(const std::vector<T>& among) {
        return among[std::uniform_int_distribution<std::size_t>(0, among.size() - 1)(random_)];
    }
    int Between(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }

    // The program's windows as a person sees them at the start of a step.
    struct Sight {
        std::vector<QWidget*> shown, bases, minimised, dialogs;
    };
    Sight Look() const {
        Sight s;
        for (const auto& [w, kind] : Open_Windows()) {
            if (test_support::X_Is_Minimised(w->winId())) {
                if (kind == Kind::Base) s.minimised.push_back(w);
                continue;
            }
            s.shown.push_back(w);
            if (kind == Kind::Base) s.bases.push_back(w);
            if (kind == Kind::Dialog) s.dialogs.push_back(w);
        }
        return s;
    }

    // The steps below each do one thing a person or a desktop does; each
    // says what it did, or nothing where it cannot be done now.  A window
    // picked is named and known by its id at once: a step handles the
    // program's events as it waits, and a window may close meanwhile.

    // Another program's window brought up: by a click on it where `click`
    // and it is in sight (right after a window of the program opened), else
    // from the taskbar.
    std::string Other_Up(bool click) {
        if (!other_) {
            other_ = std::make_unique<test_support::Other_App>();
        } else if (click && !Program_In_Front_At(other_->Frame().center())) {
            other_->Click();
        } else {
            other_->Activate();
        }
        expected_.other_in_front = true;
        return "brought another program's window up";
    }
    // A window of the program is what a person sees at p, or saw there
    // after the last step and is off the screen for a moment: the program
    // maps a window again where it stood, and it would take a click meant
    // for what shows through meanwhile.
    bool Program_In_Front_At(QPoint p) const {
        const xcb_window_t front = Front_At(test_support::X_Shown_Tops(), p);
        for (const auto& o : Open_Windows())
            if (test_support::X_Top_Window_Of(o.first->winId()) == front) return true;
        const QPoint in_qt = (QPointF(p) / test_support::X_Ratio()).toPoint();
        return std::any_of(seen_.begin(), seen_.end(), [&](const auto& s) {
            const QWidget* w = s.first;
            return w && w->isVisible() && !w->isMinimized() &&
                   !test_support::X_Viewable(w->winId()) && s.second.contains(in_qt);
        });
    }

    // Opened from the menu bar; the person may click another program's
    // window within 0.2 s of it opening.
    std::string Open_Dialog() {
        const Menu_Dialog d = Pick(std::vector(std::begin(kMenuDialogs), std::end(kMenuDialogs)));
        const bool then_other = other_ && Between(0, 2) == 0;
        if (!Menu_Reachable(d.item)) return {};
        return Open_Dialog(d, then_other ? Between(0, 200) : kNo_Other);
    }
    // `other_after_ms` after it opens, another program's window is clicked;
    // never where kNo_Other.
    static constexpr int kNo_Other = -1;
    std::string Open_Dialog(const Menu_Dialog& d, int other_after_ms = kNo_Other) {
        Menu(d.item);
        if (other_after_ms != kNo_Other) return Then_Other(d.dialog, other_after_ms);
        if (!Dialog_In_View(d.dialog)) return "a dialog did not open: " + std::string(d.dialog);
        expected_.other_in_front = false;
        return std::string("opened ") + d.dialog;
    }
    std::string Open_Own() {
        const Own_Window o = Pick(std::vector(std::begin(kOwnWindows), std::end(kOwnWindows)));
        const bool then_other = other_ && Between(0, 2) == 0;
        // One open already stays as it is, minimised too: only a dialog
        // asked for again comes to the front.
        const QWidget* open_already = Loaded_Form(o.name);
        if ((open_already && test_support::X_Is_Minimised(open_already->winId())) ||
            !Menu_Reachable(o.item))
            return {};
        return Open_Own(o, then_other ? Between(0, 200) : kNo_Other);
    }
    std::string Open_Own(const Own_Window& o, int other_after_ms = kNo_Other) {
        const QWidget* open_already = Loaded_Form(o.name);
        if (other_after_ms != kNo_Other) {
            Menu(o.item);
            const std::string done = Then_Other(o.name, other_after_ms);
            // Asked for again, one open stays where it stands.
            if (QWidget* own = Loaded_Form(o.name); own && !open_already) expected_.front_own = own;
            return done;
        }
        QWidget* own = Desktop::Open_Own(o);
        if (own && !open_already) Brought_Up(own);
        expected_.other_in_front = false;
        return std::string(own ? "opened " : "did not open ") + o.name;
    }
    // The window `name` opens, and the window manager has it in hand; `ms`
    // later another program's window is brought up.
    std::string Then_Other(const char* name, int ms) {
        QPointer<QWidget> w;
        EXPECT_TRUE(Eventually([&] {
            w = Loaded_Form(name);
            return w && w->isVisible() && test_support::X_Is_Managed(w->winId());
        })) << name << " did not open";
        QTest::qWait(ms);
        return std::string("opened ") + name + ", then after " + std::to_string(ms) + " ms " +
               Other_Up(true);
    }

    // A close box.  A write refuses its dialog's close box with a message.
    std::string Close_One(const Sight& s) {
        std::vector<QWidget*> closable = s.dialogs;
        for (QWidget* w : s.bases)
            if (w != win.get()) closable.push_back(w);
        if (closable.empty()) return {};
        return Close(Pick(closable));
    }
    std::string Close(QWidget* w) {
        const std::string name = w->objectName().toStdString();
        const auto* link = qobject_cast<const Link_Window*>(w);
        const bool writing = link && link->Writing();
        const std::size_t told = boxes_->texts().size();
        test_support::X_Close(w->winId());
        expected_.other_in_front = false;  // a click on its title bar brings it up
        const QPointer<QWidget> gone(w);
        const auto closed = [&] { return !gone || !gone->isVisible(); };
        if (writing && Eventually([&] { return closed() || boxes_->texts().size() > told; }) &&
            !closed())
            return "the close box of " + name + " refused during the write";
        EXPECT_TRUE(Eventually(closed)) << name << " did not close";
        std::erase(expected_.maximised, w);
        return "closed " + name;
    }

    std::string Minimise_One(const Sight& s) {
        return s.bases.empty() ? std::string() : Minimise(Pick(s.bases));
    }
    std::string Minimise(QWidget* w) {
        const std::string name = w->objectName().toStdString();
        // One that took the screen over from another may leave the other's
        // offer to minimise on a window, and refuse it.
        if (replaced_ ? !(test_support::X_Minimise(w->winId()) &&
                          Unless_Refused([id = w->winId()] { return test_support::X_Is_Minimised(id); }))
                      : !Minimised_Unless_Refused(w))
            return {};
        minimised_by_hand_.emplace_back(w);
        return "minimised " + name;
    }

    // From the taskbar.
    std::string Bring_Back(QPointer<QWidget> w) {
        const std::string name = w->objectName().toStdString();
        const WId id = w->winId();
        std::vector<QPointer<QWidget>> were_minimised;
        for (QWidget* m : Minimised_Now()) were_minimised.emplace_back(m);
        test_support::X_Input({"windowactivate", QString::number(id)});
        EXPECT_TRUE(Eventually([id] { return !test_support::X_Is_Minimised(id); }))
            << name << " did not come back";
        // What the person sees next waits for it on the screen where it
        // stands: on its way, it may still cover the menu bar a moment later.
        EXPECT_TRUE(!w || Placed(w)) << name << " came back, but not in sight";
        // Those the person minimised that are back count no more.
        std::erase_if(minimised_by_hand_, [](const QPointer<QWidget>& m) {
            return !m || !test_support::X_Is_Minimised(m->winId());
        });
        // The windows that went with it come back after it, under a busy
        // window manager some way behind: a person waits for them, and for
        // a moment more, as one may bring back those minimised alone too
        // (openbox).
        Within(5000, [this] { return Coming_Back().empty(); });
        std::vector<QWidget*> minimised = Minimised_Now();
        QElapsedTimer still;
        still.start();
        Within(5000, [&] {
            if (std::vector<QWidget*> now = Minimised_Now(); now != minimised)
                minimised = std::move(now), still.restart();
            return still.elapsed() >= 1000;
        });
        for (const QPointer<QWidget>& back : were_minimised)
            if (back && std::count(minimised.begin(), minimised.end(), back.data()) == 0)
                Placed(back);
        if (w) Brought_Up(w);
        expected_.other_in_front = false;
        return "brought back " + name;
    }

    // The program's open windows the window manager holds minimised.
    std::vector<QWidget*> Minimised_Now() const {
        std::vector<QWidget*> minimised;
        for (const auto& [w, kind] : Open_Windows())
            if (test_support::X_Is_Minimised(w->winId())) minimised.push_back(w);
        return minimised;
    }

    // The program's windows still minimised that went with one the person
    // brought back: each stands on none that is minimised, and is none the
    // person minimised alone.
    std::vector<QWidget*> Coming_Back() const {
        std::vector<QWidget*> coming;
        for (QWidget* w : Minimised_Now()) {
            if (std::count(minimised_by_hand_.begin(), minimised_by_hand_.end(), w)) continue;
            const std::vector<xcb_window_t> under = Owners(w);
            if (std::none_of(under.begin() + 1, under.end(), test_support::X_Is_Minimised))
                coming.push_back(w);
        }
        return coming;
    }

    std::string Maximise_One(const Sight& s) {
        return s.bases.empty() ? std::string() : Maximise(Pick(s.bases));
    }
    std::string Maximise(QPointer<QWidget> w) {
        const std::string name = w->objectName().toStdString();
        const WId id = w->winId();
        if (!test_support::X_Allows(id, "_NET_WM_ACTION_MAXIMIZE_VERT")) return {};
        const bool on = !std::count(expected_.maximised.begin(), expected_.maximised.end(), w);
        // A press on its title bar's button brings it up, as a taskbar does.
        test_support::X_Input({"windowactivate", QString::number(id)});
        test_support::X_Maximise(id, on);
        if (!Unless_Refused([id, on] { return test_support::X_Is_Maximised(id) == on; }) || !w)
            return {};
        EXPECT_TRUE(Placed(w)) << name;
        if (on)
            expected_.maximised.emplace_back(w);
        else
            std::erase(expected_.maximised, w);
        Brought_Up(w);
        expected_.other_in_front = false;
        return (on ? "maximised " : "gave back its size to ") + name;
    }

    std::string Click_One(const Sight& s) {
        return s.shown.empty() ? std::string() : Click_In(Pick(s.shown));
    }
    // Given `over`, at a point where that window lies under w.
    std::string Click_In(QWidget* w, const QWidget* over = nullptr) {
        const std::string name = w->objectName().toStdString();
        const std::optional<QPoint> at =
            over ? Quiet_Point(w, [over](QPoint p) { return over->frameGeometry().contains(p); })
                 : Click_Point(w);
        if (!at) return {};
        test_support::X_Click(*at);
        Brought_Up(w);
        expected_.other_in_front = false;
        return "clicked in " + name;
    }

    // A quiet point of w to click.  Not, under KWin 5 while a message waits,
    // one over another window of its own that w does not stand on: KWin 5
    // hands such a click to that window (see
    // AClickDuringAMessageBringsUpTheWindowClicked).
    std::optional<QPoint> Click_Point(const QWidget* w) const {
        if (!Kwin_5() || !QApplication::activeModalWidget()) return Quiet_Point(w);
        std::vector<QRect> others;
        for (const auto& [o, kind] : Open_Windows())
            if (kind == Kind::Base && o != win.get() && !Stands_On(w, o))
                others.push_back(o->frameGeometry());
        return Quiet_Point(w, [&others](QPoint p) {
            return std::none_of(others.begin(), others.end(),
                                [p](const QRect& r) { return r.contains(p); });
        });
    }
    // w is `on`, or stands on it, as the X server has it.
    static bool Stands_On(const QWidget* w, const QWidget* on) {
        const std::vector<xcb_window_t> under = Owners(w);
        return std::find(under.begin(), under.end(), on->winId()) != under.end();
    }
    // w, then the window it stands on, and so on, as the X server has it.
    static std::vector<xcb_window_t> Owners(const QWidget* w) {
        std::vector<xcb_window_t> chain;
        for (xcb_window_t id = w->winId(); id != XCB_WINDOW_NONE && chain.size() < 8;) {
            chain.push_back(id);
            const std::vector<std::uint32_t> next = test_support::X_Numbers(id, "WM_TRANSIENT_FOR");
            id = next.empty() ? xcb_window_t(XCB_WINDOW_NONE) : next[0];
        }
        return chain;
    }
    // The window manager is KWin built on Qt 5 (Debian 12's).
    static bool Kwin_5() {
        static const bool on_qt_5 = [] {
            QProcess ldd;
            ldd.start("sh", {"-c", "ldd \"$(command -v kwin_x11)\""});
            return ldd.waitForFinished() && ldd.readAllStandardOutput().contains("libQt5Core");
        }();
        return Window_Manager_Now() == "kwin" && on_qt_5;
    }

    // Until the window manager held still goes on and has acted on what
    // came meanwhile, as a person sees that before they do anything else:
    // mutter hands a click made meanwhile on to the window only then, and
    // Qt asks for the keys for that window as it reads it.
    void Until_Let_Go(const test_support::Held_Still& held) {
        while (!held.Done()) QTest::qWait(10);
        test_support::Window_Manager_Answer_Ms(Deadline_Ms());
        platform::x::Focus(platform::X_Connection());  // what it sent is read
        QCoreApplication::processEvents();
    }

    std::string Stand_Still(const Sight& s) {
        if (wm_group_ <= 0) return {};
        const int ms = Between(500, 3000);
        // A person clicks meanwhile, as on a desktop that hangs.
        QPointer<QWidget> clicked = s.shown.empty() || Between(0, 1) ? nullptr : Pick(s.shown);
        const std::string name = clicked ? clicked->objectName().toStdString() : "";
        const test_support::Held_Still held(wm_group_, ms);
        QTest::qWait(ms / 3);
        if (clicked && clicked->isVisible()) {
            if (const std::optional<QPoint> at = Click_Point(clicked)) {
                test_support::X_Click(*at);
                Brought_Up(clicked);
                expected_.other_in_front = false;
            } else {
                clicked = nullptr;
            }
        }
        Until_Let_Go(held);
        return "the window manager stood still " + std::to_string(ms) + " ms" +
               (clicked ? ", with a click in " + name : "");
    }

    // Another window manager takes the screen, after the one running ended
    // or from it.  It stacks and focuses the windows in its own way, and may
    // drop their states as it takes them in hand (fluxbox deletes
    // _NET_WM_STATE, another program's windows' too): what the person
    // brought up or maximised before counts no more.  Drawn only where
    // RP_REPLACE is set: some sequences with it still break the rule.
    std::string Replace_Window_Manager() {
        if (!std::getenv("RP_REPLACE")) return {};
        const std::vector<std::string> others = Other_Window_Managers();
        if (others.empty()) return {};
        const std::string wm = Pick(others);
        return Replace_Window_Manager(wm, Between(0, 1));
    }
    // Those that can take the screen from the one running; none where no
    // on_x_server.sh started that.
    std::vector<std::string> Other_Window_Managers() const {
        std::vector<std::string> others;
        for (const std::string& wm : test_support::Window_Manager_Swap::Installed())
            if (wm != Window_Manager_Now() && wm_group_ > 0) others.push_back(wm);
        return others;
    }
    static std::string Window_Manager_Now() {
        const char* wm = std::getenv("RP_WM");
        return wm ? wm : "openbox";
    }
    // fluxbox can only take over once the one running ended, and end so.
    std::string Replace_Window_Manager(const std::string& wm, bool kill_first) {
        kill_first = kill_first || wm == "fluxbox" || Window_Manager_Now() == "fluxbox";
        EXPECT_TRUE(swap_.Replace(wm_group_, wm, kill_first))
            << wm << " did not start; the end of its log:\n" << swap_.Log_End();
        wm_group_ = swap_.Group();
        ::setenv("RP_WM", wm.c_str(), 1);
        replaced_ = true;
        expected_.other_in_front = false;
        expected_.front_own = nullptr;
        expected_.maximised.clear();
        return (kill_first ? "the window manager ended, and " : "") + wm +
               " took the screen";
    }

    // A read or a write started from its dialog, or the one running goes on
    // a while (the radio's time runs only here).
    std::string Transfer() {
        if (transfer_ && transfer_->Busy()) {
            const int ms = Between(2000, 12000);
            sim_->clk->advance(ms);
            return "the transfer ran " + std::to_string(ms) + " ms";
        }
        return Start_Transfer(Between(0, 1));
    }
    std::string Finish_Transfer() {
        sim_->Run([this] { return transfer_ && transfer_->Busy(); });
        return "the transfer ran to its end";
    }
    std::string Start_Transfer(bool write) {
        const Menu_Dialog d = write ? kMenuDialogs[3] : kMenuDialogs[2];
        if (!Menu_Reachable(d.item)) return {};
        Menu(d.item);
        auto* dialog = qobject_cast<Link_Window*>(Dialog_In_View(d.dialog));
        if (!dialog) return "a dialog did not open: " + std::string(d.dialog);
        expected_.other_in_front = false;
        QPushButton* start = write ? dialog->Command_Write : dialog->Command_read;
        const bool busy_before = dialog->Busy();
        const std::size_t told_before = boxes_->texts().size();
        if (!Click_Shown(start)) return std::string("opened ") + d.dialog + ", the button not in sight";
        transfer_ = dialog;
        EXPECT_TRUE(Eventually([&] { return !transfer_ || transfer_->Busy(); }))
            << d.dialog << " did not start" << (busy_before ? " (it was busy before the click)" : "")
            << Told_Since(told_before);
        return std::string("started a ") + (write ? "write" : "read");
    }

    // The messages shown since the first `from`, for a failure's text.
    std::string Told_Since(std::size_t from) const {
        std::string told;
        for (std::size_t i = from; i < boxes_->texts().size(); ++i)
            told += "\n  it said: " + boxes_->texts()[i];
        return told;
    }

    // Not before half the steps: what Exit leaves is what it acts on.
    std::string Exit() {
        if (Between(0, 2) != 0 || int(steps_.size()) < steps_wanted_ / 2 ||
            !Menu_Reachable("Menu_Exit"))
            return {};
        return Exit_Now();
    }
    // From the menu, or by the main window's close box, as a taskbar's Close
    // reaches it where windows of its own cover the menus: it does the same.
    std::string Exit_Now(bool by_close_box = false) {
        const bool writing = comm::Engine::Any_Writing();
        const std::size_t told = boxes_->texts().size();
        const std::string exit = by_close_box ? "closed MDImain" : "Exit";
        if (by_close_box)
            test_support::X_Close(win->winId());
        else
            Menu("Menu_Exit");
        if (writing) {
            EXPECT_TRUE(Eventually([&] { return boxes_->texts().size() > told; }))
                << "Exit during a write did not say why it waits";
            return exit + ", refused during the write";
        }
        EXPECT_TRUE(Eventually([this] { return !win->isVisible(); }));
        expected_.exited = true;
        expected_.other_in_front = false;
        return exit;
    }

    // One step drawn at random and done.
    std::string Step() {
        // What a person sees once the window manager is done.
        if (const auto settled = Focus_Settled(); !settled) {
            ADD_FAILURE() << "the windows never settle: " << settled.message();
            return "waited for the windows to settle";
        }
        const Sight s = Look();
        switch (Between(0, 13)) {
            case 0:
            case 1: return Open_Dialog();
            case 2: return Open_Own();
            case 3: return Close_One(s);
            case 4: return Minimise_One(s);
            case 5: return s.minimised.empty() ? std::string() : Bring_Back(Pick(s.minimised));
            case 6: return Maximise_One(s);
            case 7: return Click_One(s);
            case 8: return Other_Up(false);
            case 9: return Stand_Still(s);
            case 10:
            case 11: return Transfer();
            case 12: return Between(0, 2) == 0 ? Replace_Window_Manager() : std::string();
            default: return Exit();
        }
    }

    // While the next message waits for its answer, `during` is done, the
    // rule checked after each of its steps; then the message is brought in
    // sight, its windows back from the taskbar, and answered (Modal_Boxes
    // presses Return).
    void On_Next_Message(std::function<void()> during) {
        boxes_->While_Up([this, during] {
            const QPointer<QMessageBox> box =
                qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            const std::string text = box ? box->text().toStdString() : "?";
            if (box && box->objectName().isEmpty()) box->setObjectName("a message");  // for the steps
            // It comes in front, as a window of the program that opens does.
            expected_.other_in_front = false;
            // A person acts on a box on the screen, once the program has
            // taken in that it is there: the test runs in the program's
            // thread, and Qt asks for the keys for a window it shows only as
            // it reads that it was mapped, which would bring back windows
            // minimised meanwhile.
            EXPECT_TRUE(Eventually([&box] {
                if (!box) return true;
                const WId id = box->winId();
                return test_support::X_Is_Managed(id) &&
                       (test_support::X_Is_Minimised(id) || box->windowHandle()->isExposed());
            })) << "the message never came on the screen";
            Record("a message came up: " + text);
            during();
            for (QWidget* w : Look().minimised)
                if (box && !test_support::X_Viewable(box->winId())) Record("  " + Bring_Back(w));
        });
    }
    // For every message: a few things that need no menu drawn at random
    // while it is up, or, where not `drawn`, none.
    void Arm(bool drawn = true) {
        On_Next_Message([this, drawn] {
            if (drawn) While_Message_Up();
            Arm(drawn);
        });
    }
    void While_Message_Up() {
        for (int n = Between(0, 3), tries = 0; n > 0 && tries < 20 && !HasFailure(); ++tries) {
            if (const auto settled = Focus_Settled(); !settled) {
                ADD_FAILURE() << "the windows never settle: " << settled.message();
                break;
            }
            const Sight s = Look();
            std::string step;
            switch (Between(0, 5)) {
                case 0: step = Minimise_One(s); break;
                case 1:
                    if (!s.minimised.empty()) step = Bring_Back(Pick(s.minimised));
                    break;
                case 2: step = Click_One(s); break;
                case 3: step = Other_Up(false); break;
                case 4: step = Stand_Still(s); break;
                default: step = Between(0, 2) == 0 ? Replace_Window_Manager() : std::string();
            }
            if (step.empty()) continue;
            Record("  while it is up: " + step);
            --n;
        }
    }

    // A step done, and the rule checked after it.
    void Record(const std::string& step) {
        steps_.push_back(step);
        if (!HasFailure()) Check();
    }
    std::string Steps_Done() const {
        std::string done;
        for (std::size_t i = 0; i < steps_.size(); ++i)
            done += "\n  " + std::to_string(i + 1) + ". " + steps_[i];
        return done;
    }

    // How the windows stand now, for a failure's message: the screen
    // front first, then each open window, where the keys are, and whether
    // the window manager still answers.
    std::string Windows_Now() const {
        std::string out = "\nthe screen, front first:";
        const auto open = Open_Windows();
        for (const auto& [top, at] : test_support::X_Shown_Tops()) {
            std::string name = std::to_string(top);
            for (const auto& o : open)
                if (test_support::X_Top_Window_Of(o.first->winId()) == top)
                    name = o.first->objectName().toStdString();
            if (other_ && top == test_support::X_Top_Window_Of(other_->Window()))
                name = "(the other program)";
            out += " " + name;
        }
        for (const auto& [w, kind] : open) {
            const WId id = w->winId();
            const QRect f = test_support::X_Frame(id);
            out += "\n  " + w->objectName().toStdString() +
                   (test_support::X_Is_Minimised(id) ? " minimised" : "") +
                   (test_support::X_Viewable(id) ? " viewable" : " unmapped") +
                   (w->isMinimized() ? " (Qt: minimised)" : "") + " at " + std::to_string(f.x()) +
                   "," + std::to_string(f.y()) + " " + std::to_string(f.width()) + "x" +
                   std::to_string(f.height());
        }
        return out + "\n" + Focus_Now() + "\n" + test_support::Window_Manager_Answers() +
               "\nwhat the program did last:" + stand_log_.Last();
    }
    test_support::Stand_Log stand_log_;

    void SetUp() override {
        Desktop::SetUp();
        sim_.emplace();  // a radio behind the port from here on
        // Messages are real boxes, each up until answered.
        boxes_ = std::make_unique<test_support::Modal_Boxes>(1000);
        Arm();
        wm_group_ = test_support::Window_Manager();
    }
    void TearDown() override {
        boxes_->While_Up(nullptr);
        if (transfer_) sim_->Run([this] { return transfer_ && transfer_->Busy(); });
        Desktop::TearDown();
        boxes_.reset();
        sim_.reset();
    }

    unsigned seed_ = 0;
    std::mt19937 random_;
    Expected expected_;
    std::vector<std::string> steps_;
    int steps_wanted_ = 0;
    std::unique_ptr<test_support::Other_App> other_;
    std::optional<test_support::Sim_Radio> sim_;
    std::unique_ptr<test_support::Modal_Boxes> boxes_;
    QPointer<Link_Window> transfer_;
    pid_t wm_group_ = 0;
    bool replaced_ = false;  // the window manager is no longer the first
    std::vector<QPointer<QWidget>> minimised_by_hand_;
    test_support::Window_Manager_Swap swap_;
};

// The seeds CTest runs, each under every window manager.
struct Seed {
    const char* name;
    unsigned seed;
};
// Seed118: KWin 5 stacked the dialogs of the 5-tone window, brought back
// alone as a message came up, over the message.
constexpr Seed kSeeds[] = {
    {"Seed1", 1}, {"Seed2", 2}, {"Seed3", 3}, {"Seed4", 4}, {"Seed118", 118}};
void PrintTo(const Seed& s, std::ostream* os) { *os << s.name; }

class Any_Sequence : public Sequence, public ::testing::WithParamInterface<Seed> {};

TEST_P(Any_Sequence, KeepsTheRule) {
    const char* seed = std::getenv("RP_SEED");
    const char* length = std::getenv("RP_STEPS");
    seed_ = seed ? unsigned(std::strtoul(seed, nullptr, 10)) : GetParam().seed;
    random_.seed(seed_);
    steps_wanted_ = length ? std::atoi(length) : 24;
    for (int tries = 0; int(steps_.size()) < steps_wanted_ && tries < 20 * steps_wanted_; ++tries) {
        std::string step = Step();
        if (step.empty()) continue;
        Record(step);
        if (HasFailure() || expected_.exited) break;
    }
    if (HasFailure())
        ADD_FAILURE() << "seed " << seed_ << ", the steps:" << Steps_Done() << Windows_Now();
    else
        std::cout << "seed " << seed_ << ", the steps:" << Steps_Done() << "\n";
}

INSTANTIATE_TEST_SUITE_P(, Any_Sequence, ::testing::ValuesIn(kSeeds),
                         [](const auto& info) { return std::string(info.param.name); });

// Sequences that once lost a window or the keys, step by step, the rule
// checked after each.
class Known_Sequence : public Sequence {
  protected:
    void SetUp() override {
        Sequence::SetUp();
        Arm(false);  // nothing drawn
    }
    // Each step must be one a person can do at that point.
    void Run(std::initializer_list<std::function<std::string()>> steps) {
        if (HasFailure()) return;
        for (const auto& step : steps) {
            const std::string done = step();
            if (done.empty())
                ADD_FAILURE() << "step " << steps_.size() + 1 << " could not be done";
            else
                Record(done);
            if (HasFailure()) break;
        }
        if (HasFailure()) ADD_FAILURE() << "the steps:" << Steps_Done();
    }
    QWidget* Own(const Own_Window& o) const { return Loaded_Form(o.name); }

    // The 5-tone window minimised alone: the step done, or nothing where
    // the window manager keeps it up (mutter), or, where `main_stays`, takes
    // the main window along (openbox).  One that offers to minimise it and
    // does not has failed the test.
    std::string Minimise_5_Tone_Alone(bool main_stays) {
        const std::string done = Minimise(Own(kOwnWindows[0]));
        return main_stays && test_support::X_Is_Minimised(win->winId()) ? std::string() : done;
    }
    static constexpr char kNot_Alone[] =
        "the window manager does not minimise a window of its own, which stands on the main "
        "window, alone";

    // Every window minimised during a read, another program's window
    // brought up, and the read run to its end.
    void Read_Ends_Over_Minimised_Windows() {
        Run({[this] { return Open_Own(kOwnWindows[0]); },
             [this] { return Open_Own(kOwnWindows[1]); },
             [this] { return Start_Transfer(false); },
             [this] { return Open_Own(kOwnWindows[0]); },
             [this] { return Minimise(win.get()); },
             [this] { return Other_Up(false); },
             [this] { return Finish_Transfer(); }});
    }

    // Opens a window of its own while the dialog of `d` is up.  The dialog
    // goes off the screen to stand on it; meanwhile, once the new window has
    // the keys as a person sees it open, another program's window is
    // brought up from the taskbar (the program handles nothing meanwhile),
    // and the window manager then stands still for hold_ms.
    std::string Other_Up_As_Dialog_Goes_Onto_Own(const Menu_Dialog& d, int hold_ms);
    void Other_Up_As_Dialog_Moves(const Menu_Dialog& d, const char* onto,
                                  const std::function<void()>& move, int hold_ms);
};

// The main window minimised at once as the message that ends a write comes
// up, over the write's dialog on the adjustment window: the message goes
// with the windows, not left alone on the screen.
TEST_F(Known_Sequence, AMessageGoesWithTheWindowsMinimisedUnderIt) {
    On_Next_Message([this] { Record("  while it is up: " + Minimise(win.get())); });
    Run({[this] { return Open_Own(kOwnWindows[1]); },
         [this] { return Start_Transfer(true); },
         [this] { return Finish_Transfer(); }});
}

// Every window minimised while a write runs, and its last message comes
// up: the message stays with them, off the screen, until they come back.
TEST_F(Known_Sequence, AMessageThatComesUpWhileEveryWindowIsMinimisedStaysWithThem) {
    Run({[this] { return Start_Transfer(true); },
         [this] { return Minimise(win.get()); },
         [this] { return Finish_Transfer(); },
         [this] { return Bring_Back(win.get()); }});
}

// Every window minimised during a read, another program's window brought
// up, and the read's last message: a window manager that brings the
// windows back with it (IceWM) hands the keys to the other program as the
// program maps the message again with them.  That was not the person's
// choice: the keys come back, and the dialogs stand in front again.
TEST_F(Known_Sequence, AMessageOverMinimisedWindowsTakesTheKeysBack) {
    Read_Ends_Over_Minimised_Windows();
}

// The same, the person only looking for a while as the message is up: it
// does not stay on the screen alone (IceWM maps it there again however the
// program maps it), nor come and go.
TEST_F(Known_Sequence, AMessageOverMinimisedWindowsComesToRest) {
    On_Next_Message([this] {
        QTest::qWait(3000);
        Record("  while it is up: looked for 3 s");
        EXPECT_TRUE(At_Rest(2000)) << Windows_Now();
    });
    Read_Ends_Over_Minimised_Windows();
}

// The Open dialog up, a read started with the 5-tone window open, every
// window minimised and another program's window brought up; the read's
// last message comes up, and the main window is brought back while it is
// up: the message stands in front of the dialogs that come back with it
// (KWin 5 brings the Open dialog back over it).
TEST_F(Known_Sequence, AMessageStandsInFrontOfTheDialogsThatComeBackWithIt) {
    On_Next_Message([this] { Record("  while it is up: " + Bring_Back(win.get())); });
    Run({[this] { return Open_Dialog(kMenuDialogs[0]); },
         [this] { return Open_Own(kOwnWindows[0]); },
         [this] { return Start_Transfer(false); },
         [this] { return Minimise(win.get()); },
         [this] { return Other_Up(false); },
         [this] { return Finish_Transfer(); }});
}

// The 5-tone window minimised as a read starts, and its last message up:
// the read's dialog and message come back in sight with the window.
TEST_F(Known_Sequence, ADialogComesBackInSightAfterAReadWhileMinimised) {
    Run({[this] { return Open_Own(kOwnWindows[0]); },
         [this] { return Start_Transfer(false); }});
    if (HasFailure()) return;
    const std::string minimised = Minimise_5_Tone_Alone(false);
    if (minimised.empty() && !HasFailure()) GTEST_SKIP() << kNot_Alone;
    Run({[&] { return minimised; },
         [this] { return Finish_Transfer(); }});
}

// A write's dialog minimised with the 5-tone window it stands on, and
// asked for again from the main window's menu: it comes back in sight, with
// the window under it (it stayed minimised, as the window it stands on
// was).  Skipped where the main window goes along (openbox) or it does not
// go (mutter).
TEST_F(Known_Sequence, ADialogAskedForAgainComesBackWithItsWindow) {
    Run({[this] { return Open_Own(kOwnWindows[0]); },
         [this] { return Start_Transfer(true); }});
    if (HasFailure()) return;
    const std::string minimised = Minimise_5_Tone_Alone(true);
    if (minimised.empty() && !HasFailure()) GTEST_SKIP() << kNot_Alone;
    Run({[&] { return minimised; },
         [this] { return Open_Dialog(kMenuDialogs[3]); },
         [this] { return Finish_Transfer(); }});
}

// The 5-tone window minimised while a message stands on its write's dialog,
// then a click on the main window, which the message holds: the message
// comes back in sight, with the window under it, and takes the keys.
TEST_F(Known_Sequence, AClickOnAWindowAMessageHoldsBringsTheMessageBack) {
    On_Next_Message([this] {
        const QPointer<QWidget> box = QApplication::activeModalWidget();
        const std::string minimised = Minimise(Own(kOwnWindows[0]));
        // Nothing to click where the main window went along (openbox), or
        // the window did not go (mutter).
        if (minimised.empty() || test_support::X_Is_Minimised(win->winId())) return;
        Record("  while it is up: " + minimised);
        Record("  while it is up: " + Click_In(win.get()));
        EXPECT_TRUE(Eventually([&box] { return !box || test_support::X_Viewable(box->winId()); }))
            << "the message stays out of sight";
        EXPECT_TRUE(Focus_Settled(box));
    });
    Run({[this] { return Open_Own(kOwnWindows[0]); },
         [this] { return Start_Transfer(true); },
         [this] { return Close(transfer_); }});
}

// The 5-tone window, minimised alone, brought back while the main window
// stays minimised (fluxbox lets it come back alone): the dialog moves onto
// it from Adjust and stays in sight, not minimised for the window under it.
// Skipped where the main window goes along (openbox) or it does not go
// (mutter).
TEST_F(Known_Sequence, ADialogMovesInSightOntoAWindowBroughtBackAlone) {
    Run({[this] { return Open_Own(kOwnWindows[0]); }});
    if (HasFailure()) return;
    const std::string minimised = Minimise_5_Tone_Alone(true);
    if (minimised.empty() && !HasFailure()) GTEST_SKIP() << kNot_Alone;
    Run({[&] { return minimised; },
         [this] { return Open_Dialog(kMenuDialogs[4]); },
         [this] { return Open_Own(kOwnWindows[1]); },
         [this] { return Minimise(win.get()); },
         [this] { return Bring_Back(Own(kOwnWindows[1])); },
         [this] { return Bring_Back(Own(kOwnWindows[0])); }});
}

// A click on a window of its own while a message waits brings that window
// up, and not another of its own that lies under the point.
TEST_F(Known_Sequence, AClickDuringAMessageBringsUpTheWindowClicked) {
    if (Kwin_5())
        GTEST_SKIP() << "KWin 5 raises the main window over its windows as it brings a message "
                        "up, puts them back over it in the order they first stood on it, and "
                        "lets the click through to the one that comes over the point";
    On_Next_Message([this] {
        const std::string click = Click_In(Own(kOwnWindows[0]), Own(kOwnWindows[1]));
        EXPECT_FALSE(click.empty()) << "no point of the 5-tone window over Adjust is in view";
        Record("  while it is up: " + click);
    });
    Run({[this] { return Open_Own(kOwnWindows[1]); },
         [this] { return Open_Own(kOwnWindows[0]); },
         [this] { return Start_Transfer(true); },
         [this] { return Close(transfer_); },
         [this] { return Finish_Transfer(); }});
}

// Windows maximised stay so as Exit maps them again, the first as a plain
// window, the other on it.  Maximised, they cover the main window's menus:
// the main window is closed from the taskbar.
TEST_F(Known_Sequence, WindowsMaximisedStaySoAfterExit) {
    Run({[this] { return Open_Own(kOwnWindows[0]); },
         [this] { return Open_Own(kOwnWindows[1]); }});
    std::vector<QWidget*> offered;
    for (const Own_Window& o : kOwnWindows)
        if (QWidget* w = Own(o); w && test_support::X_Allows(w->winId(), "_NET_WM_ACTION_MAXIMIZE_VERT"))
            offered.push_back(w);
    if (!HasFailure() && offered.empty())
        GTEST_SKIP() << "the window manager offers to maximise no window standing on another";
    for (QWidget* w : offered) Run({[&] { return Maximise(w); }});
    Run({[this] { return Exit_Now(true); }});
}

// The save dialog, the one Exit leaves with no window to stand on, stays in
// sight and in the taskbar.
TEST_F(Known_Sequence, TheSaveDialogExitLeavesAloneIsInTheTaskbar) {
    Run({[this] { return Open_Dialog(kMenuDialogs[1]); },
         [this] { return Exit_Now(); }});
}

// Another program's window clicked just after a window of the program opens
// over its dialogs keeps the keys and stays in front.
TEST_F(Known_Sequence, AnotherProgramClickedAsAWindowOpensKeepsTheKeys) {
    Run({[this] { return Other_Up(false); },
         [this] { return Open_Dialog(kMenuDialogs[4]); },
         [this] { return Open_Own(kOwnWindows[1], 50); }});
}

// Runs `act` as the X server tells the program that the window manager let
// its window `id` go (put it back on the root window), before the program
// has handled that: what a person does in that moment reaches the window
// manager before the program maps the window again.
class On_Let_Go : public QAbstractNativeEventFilter {
  public:
    On_Let_Go(xcb_window_t id, std::function<void()> act) : id_(id), act_(std::move(act)) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~On_Let_Go() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    bool Done() const { return !act_; }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        if (!act_ || type != "xcb_generic_event_t" || (e->response_type & 0x7f) != XCB_REPARENT_NOTIFY)
            return false;
        const auto* r = reinterpret_cast<const xcb_reparent_notify_event_t*>(e);
        if (r->window == id_ && r->parent == test_support::X_Root()) std::exchange(act_, nullptr)();
        return false;
    }

  private:
    xcb_window_t id_;
    std::function<void()> act_;
};

// Another program's window brought up while a dialog is off the screen, on
// its way to standing on a window of its own that opened: the dialog comes
// back behind that program's window, which keeps the keys.
TEST_F(Known_Sequence, AnotherProgramBroughtUpAsADialogComesBackStaysInFront) {
    const Menu_Dialog& setup = kMenuDialogs[4];
    Run({[this] { return Other_Up(false); },
         [&] { return Open_Dialog(setup); },
         [&] { return Other_Up_As_Dialog_Goes_Onto_Own(setup, 0); }});
}

// The same with a window manager held up for longer than the program waits
// for a window it maps to take the focus: it stacks the dialog, and the
// windows it stands on, over the other program's only then.
TEST_F(Known_Sequence, AnotherProgramStaysInFrontOfADialogAWindowManagerMapsLate) {
    if (wm_group_ <= 0) GTEST_SKIP() << "no window manager to hold still";
    const Menu_Dialog& setup = kMenuDialogs[4];
    Run({[this] { return Other_Up(false); },
         [&] { return Open_Dialog(setup); },
         [&] { return Other_Up_As_Dialog_Goes_Onto_Own(setup, 4000); }});
}

std::string Known_Sequence::Other_Up_As_Dialog_Goes_Onto_Own(const Menu_Dialog& d, int hold_ms) {
    Other_Up_As_Dialog_Moves(d, kOwnWindows[1].name, [this] { Menu(kOwnWindows[1].item); },
                             hold_ms);
    return std::string("opened ") + kOwnWindows[1].name + ", and while " + d.dialog +
           " was off the screen brought another program's window up" +
           (hold_ms ? ", and the window manager stood still " + std::to_string(hold_ms) + " ms"
                    : "");
}

// `move` sends dialog d onto the window `onto`; once the window manager
// has made that one active and let the dialog go, and before the program
// maps it again, the person brings another program's window up.
void Known_Sequence::Other_Up_As_Dialog_Moves(const Menu_Dialog& d, const char* onto,
                                              const std::function<void()>& move, int hold_ms) {
    const QPointer<QWidget> dialog = Loaded_Form(d.dialog);
    if (!dialog) return;
    std::optional<test_support::Held_Still> held;
    const On_Let_Go brought_up(dialog->winId(), [&] {
        const QWidget* own = Loaded_Form(onto);
        const QDeadlineTimer give_up(Deadline_Ms());
        while (!give_up.hasExpired() && !(own && test_support::X_Active_Window() == own->winId()))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        QProcess::execute("xdotool", {"windowactivate", QString::number(other_->Window())});
        if (hold_ms == 0) return;
        // Once it has brought that window up, as the person sees it.
        while (!give_up.hasExpired() && test_support::X_Active_Window() != other_->Window())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        held.emplace(wm_group_, hold_ms);
    });
    move();
    EXPECT_TRUE(Eventually([&] { return brought_up.Done(); }))
        << d.dialog << " never went off the screen";
    if (held) Until_Let_Go(*held);
    expected_.other_in_front = true;
}

// The dialog moves onto a window of its own the person brings up from the
// taskbar: the window manager names that one active as the program takes
// the dialog off, or later (openbox), and the program may read the name
// only after the person brought another program's window up.  The keys
// left a window on the screen for it: that program's stays in front.
TEST_F(Known_Sequence, AnotherProgramBroughtUpAsADialogMovesOntoAWindowBroughtUpStaysInFront) {
    const Menu_Dialog& setup = kMenuDialogs[4];
    Run({[this] { return Open_Own(kOwnWindows[0]); },
         [this] { return Open_Own(kOwnWindows[1]); },
         [&] { return Open_Dialog(setup); },
         [this] { return Other_Up(false); },
         [&] {
             QWidget* tone = Own(kOwnWindows[0]);
             Other_Up_As_Dialog_Moves(setup, kOwnWindows[0].name, [tone] {
                 test_support::X_Input({"windowactivate", QString::number(tone->winId())});
             }, 0);
             return std::string("brought ") + kOwnWindows[0].name + " up, and while " +
                    setup.dialog + " was off the screen brought another program's window up";
         }});
}

// Another window manager takes the screen while dialogs stand on a window of
// the program's own: they stay in front, through clicks on the windows.
TEST_F(Known_Sequence, DialogsStayInFrontWhenAnotherWindowManagerTakesOver) {
    const std::vector<std::string> others = Other_Window_Managers();
    if (others.empty()) GTEST_SKIP() << "no other window manager is installed";
    Run({[this] { return Open_Own(kOwnWindows[1]); },
         [this] { return Open_Dialog(kMenuDialogs[4]); },
         [this] { return Open_Dialog(kMenuDialogs[3]); },
         [&] { return Replace_Window_Manager(others.front(), true); },
         [this] { return Click_In(win.get()); },
         [this] { return Click_In(Own(kOwnWindows[1])); }});
}

}  // namespace
}  // namespace desktop
