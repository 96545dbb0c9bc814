// The program's windows keep their rule through any sequence of what a
// person and a desktop do: steps drawn at random from a seed, and the rule
// checked, as the X server shows it, after every one.  A failing seed
// prints its steps; RP_SEED runs another seed, RP_STEPS another length.
// Run by hand on an X server with a window manager:
//   RP_WM=fluxbox RP_SEED=9 build/tests/on_x_server.sh build/tests/any_sequence
#include <signal.h>
#include <xcb/xcb.h>

#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "desktop/desktop_fixture.h"
#include "support/other_app.h"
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

class Any_Sequence : public Desktop {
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
            ADD_FAILURE() << "the rule fails:" << faults;
    }

    // A person can reach the item through the main window's menu bar: its
    // menu's title is in view, and no message waits for an answer.
    bool Menu_Reachable(const char* item) {
        if (!win->isVisible() || test_support::X_Is_Minimised(win->winId()) ||
            QApplication::activeModalWidget() || !Focus_Settled())
            return false;
        return Shows(win->menuBar(), Menu_Title(win->Menu_Item(item)));
    }

    // The person brought w up: a window of its own comes in front of the
    // others.
    void Brought_Up(QWidget* w) {
        for (const Own_Window& o : kOwnWindows)
            if (w->objectName() == o.name) {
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

    // One step drawn at random and done; what it was, or empty where the
    // one drawn cannot be done now.  A window picked is named and known by
    // its id at once: a step handles the program's events as it waits, and
    // a window may close meanwhile.
    std::string Step() {
        Focus_Settled();  // what a person sees once the window manager is done
        const auto open = Open_Windows();
        std::vector<QWidget*> shown, bases, minimised, dialogs;
        for (const auto& [w, kind] : open) {
            if (test_support::X_Is_Minimised(w->winId())) {
                if (kind == Kind::Base) minimised.push_back(w);
                continue;
            }
            shown.push_back(w);
            if (kind == Kind::Base) bases.push_back(w);
            if (kind == Kind::Dialog) dialogs.push_back(w);
        }
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // A message waits for its answer before anything else.
            const std::string name = modal->objectName().toStdString();
            if (!Focus_Settled(modal)) Click_Quietly(modal);
            test_support::X_Key("Return");
            return "a message answered: " + name;
        }
        switch (Between(0, 10)) {
            case 0:
            case 1: {
                const Menu_Dialog d =
                    Pick(std::vector(std::begin(kMenuDialogs), std::end(kMenuDialogs)));
                if (!Menu_Reachable(d.item)) return {};
                Menu(d.item);
                if (!Dialog_In_View(d.dialog))
                    return "a dialog did not open: " + std::string(d.dialog);
                expected_.other_in_front = false;
                return std::string("opened ") + d.dialog;
            }
            case 2: {
                const Own_Window o =
                    Pick(std::vector(std::begin(kOwnWindows), std::end(kOwnWindows)));
                // One open already stays as it is, minimised too: only a
                // dialog asked for again comes to the front.
                const QWidget* open_already = Loaded_Form(o.name);
                if ((open_already && test_support::X_Is_Minimised(open_already->winId())) ||
                    !Menu_Reachable(o.item))
                    return {};
                QWidget* own = Open_Own(o);
                // Asked for again, one open stays where it stands.
                if (own && !open_already) Brought_Up(own);
                expected_.other_in_front = false;
                return std::string(own ? "opened " : "did not open ") + o.name;
            }
            case 3: {  // a close box
                std::vector<QWidget*> closable = dialogs;
                for (QWidget* w : bases)
                    if (w != win.get()) closable.push_back(w);
                if (closable.empty()) return {};
                QWidget* w = Pick(closable);
                const std::string name = w->objectName().toStdString();
                test_support::X_Close(w->winId());
                const QPointer<QWidget> gone(w);
                EXPECT_TRUE(Eventually([&] { return !gone || !gone->isVisible(); }))
                    << name << " did not close";
                std::erase(expected_.maximised, w);
                return "closed " + name;
            }
            case 4: {
                if (bases.empty()) return {};
                QWidget* w = Pick(bases);
                const std::string name = w->objectName().toStdString();
                if (!Minimised_Unless_Refused(w)) return {};
                return "minimised " + name;
            }
            case 5: {  // from the taskbar
                if (minimised.empty()) return {};
                const QPointer<QWidget> w = Pick(minimised);
                const std::string name = w->objectName().toStdString();
                const WId id = w->winId();
                test_support::X_Input({"windowactivate", QString::number(id)});
                EXPECT_TRUE(Eventually([id] { return !test_support::X_Is_Minimised(id); }))
                    << name << " did not come back";
                if (w) Brought_Up(w);
                expected_.other_in_front = false;
                return "brought back " + name;
            }
            case 6: {
                if (bases.empty()) return {};
                const QPointer<QWidget> w = Pick(bases);
                const std::string name = w->objectName().toStdString();
                const WId id = w->winId();
                if (!test_support::X_Allows(id, "_NET_WM_ACTION_MAXIMIZE_VERT")) return {};
                const bool on =
                    !std::count(expected_.maximised.begin(), expected_.maximised.end(), w);
                test_support::X_Maximise(id, on);
                if (!Unless_Refused([id, on] { return test_support::X_Is_Maximised(id) == on; }) ||
                    !w)
                    return {};
                EXPECT_TRUE(Placed(w)) << name;
                if (on)
                    expected_.maximised.emplace_back(w);
                else
                    std::erase(expected_.maximised, w);
                Brought_Up(w);
                expected_.other_in_front = false;  // its title bar's button brings it up
                return (on ? "maximised " : "gave back its size to ") + name;
            }
            case 7: {
                if (shown.empty()) return {};
                QWidget* w = Pick(shown);
                const std::string name = w->objectName().toStdString();
                const std::optional<QPoint> at = Quiet_Point(w);
                if (!at) return {};
                test_support::X_Click(*at);
                Brought_Up(w);
                expected_.other_in_front = false;
                return "clicked in " + name;
            }
            case 8: {
                if (!other_)
                    other_ = std::make_unique<test_support::Other_App>();
                else
                    other_->Activate();
                expected_.other_in_front = true;
                return "brought another program's window up";
            }
            case 9: {
                const pid_t wm = test_support::Window_Manager();
                if (wm <= 0) return {};
                const int ms = Between(500, 3000);
                // A person clicks meanwhile, as on a desktop that hangs.
                QPointer<QWidget> clicked = shown.empty() || Between(0, 1) ? nullptr : Pick(shown);
                const std::string name = clicked ? clicked->objectName().toStdString() : "";
                std::atomic<bool> done{false};
                std::thread stopper([&] {
                    xcb_connection_t* probe = xcb_connect(nullptr, nullptr);
                    const bool stopped = test_support::Stop_Window_Manager(wm, probe);
                    std::this_thread::sleep_for(std::chrono::milliseconds(stopped ? ms : 0));
                    ::kill(-wm, SIGCONT);
                    xcb_disconnect(probe);
                    done = true;
                });
                QTest::qWait(ms / 3);
                if (clicked && clicked->isVisible()) {
                    if (const std::optional<QPoint> at = Quiet_Point(clicked)) {
                        test_support::X_Click(*at);
                        Brought_Up(clicked);
                        expected_.other_in_front = false;
                    } else {
                        clicked = nullptr;
                    }
                }
                while (!done) QTest::qWait(10);
                stopper.join();
                return "the window manager stood still " + std::to_string(ms) + " ms" +
                       (clicked ? ", with a click in " + name : "");
            }
            default: {
                if (Between(0, 2) != 0 || !Menu_Reachable("Menu_Exit")) return {};
                Menu("Menu_Exit");
                EXPECT_TRUE(Eventually([this] { return !win->isVisible(); }));
                expected_.exited = true;
                expected_.other_in_front = false;
                return "Exit";
            }
        }
    }

    unsigned seed_ = 0;
    std::mt19937 random_;
    Expected expected_;
    std::unique_ptr<test_support::Other_App> other_;
};

TEST_F(Any_Sequence, KeepsTheRule) {
    const char* seed = std::getenv("RP_SEED");
    const char* length = std::getenv("RP_STEPS");
    seed_ = seed ? unsigned(std::strtoul(seed, nullptr, 10)) : 1;
    random_.seed(seed_);
    const int steps_wanted = length ? std::atoi(length) : 24;
    std::vector<std::string> steps;
    for (int tries = 0; int(steps.size()) < steps_wanted && tries < 20 * steps_wanted; ++tries) {
        std::string step = Step();
        if (step.empty()) continue;
        steps.push_back(step);
        if (HasFailure()) break;
        Check();
        if (HasFailure() || expected_.exited) break;
    }
    std::string done;
    for (std::size_t i = 0; i < steps.size(); ++i)
        done += "\n  " + std::to_string(i + 1) + ". " + steps[i];
    if (HasFailure())
        ADD_FAILURE() << "seed " << seed_ << ", the steps:" << done;
    else
        std::cout << "seed " << seed_ << ", the steps:" << done << "\n";
}

}  // namespace
}  // namespace desktop
