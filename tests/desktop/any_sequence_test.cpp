// Whatever a person and a desktop do, in any order, the windows keep their
// rule (window_rule.h): steps drawn at random from a seed, each checked as it
// is done.  A seed comes from RP_SEED to replay a failure; without it a fixed
// set runs, the same steps each time.  A failure prints the steps, which a
// named case below keeps as a list.
#include <signal.h>

#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <optional>
#include <random>

#include "desktop/desktop_fixture.h"
#include "desktop/panel_requests.h"
#include "desktop/window_rule.h"
#include "link/form_setup.h"
#include "link/link_window.h"
#include "support/modal_boxes.h"
#include "support/other_app.h"
#include "support/sim_radio.h"
#include "support/x_windows.h"

namespace desktop {
namespace {

enum class Act {
    Open_Dialog,   // target: its menu item
    Open_Own,      // target: its menu item
    Close,         // target: the window, by the title bar's close button
    Minimise,      // target: the window
    Restore,       // target: the window, from the taskbar
    Maximise,      // target: the window
    Click,         // target: the window, at a point where it is in sight; "other"
    Other_Up,      // another program's window brought up from the taskbar
    Transfer,      // target: the read or write dialog, whose start is pressed
    Confirm_Port,  // the port dialog's Confirm
    Time_Passes,   // n: ms of the radio's clock
    Stop_Wm,       // n: ms the window manager stands still; target: a menu item
                   // clicked just before, or none
    Replace_Wm,    // target: the window manager that takes over
    Answer,        // the message box up is answered
    Exit,
};

struct Act_Name {
    Act act;
    const char* name;
    int weight;  // how often it is drawn against the others
};
constexpr Act_Name kActs[] = {
    {Act::Open_Dialog, "open_dialog", 6},
    {Act::Open_Own, "open_own", 3},
    {Act::Close, "close", 4},
    {Act::Minimise, "minimise", 3},
    {Act::Restore, "restore", 3},
    {Act::Maximise, "maximise", 2},
    {Act::Click, "click", 6},
    {Act::Other_Up, "other_up", 2},
    {Act::Transfer, "transfer", 2},
    {Act::Confirm_Port, "confirm_port", 2},
    {Act::Time_Passes, "time_passes", 2},
    {Act::Stop_Wm, "stop_wm", 2},
    {Act::Replace_Wm, "replace_wm", 1},
    {Act::Answer, "answer", 3},
    {Act::Exit, "exit", 1},
};

const char* Verb(Act act) {
    for (const Act_Name& a : kActs)
        if (a.act == act) return a.name;
    return "?";
}

struct Step {
    Act act;
    std::string target;
    int n = 0;
    // The next step follows at once, before the window manager has done
    // this one: the rule is checked after both.
    bool hurried = false;
};

std::string Describe(const Step& s) {
    std::string out = Verb(s.act);
    if (!s.target.empty()) out += " " + s.target;
    if (s.n) out += " " + std::to_string(s.n);
    if (s.hurried) out += ", hurried";
    return out;
}

// The window managers a running one may be replaced by.
constexpr const char* kWindowManagers[] = {"openbox", "icewm",  "fluxbox",
                                           "xfwm4",   "mutter", "kwin"};

constexpr const char* kOther = "other";

class Any_Sequence : public Desktop {
  protected:
    void SetUp() override {
        Desktop::SetUp();
        sim.emplace();  // a radio behind the port: a transfer runs
        if (!wm_group) wm_group = pid_t(qEnvironmentVariableIntValue("RP_WM_GROUP"));
        if (wm_name.empty()) wm_name = qEnvironmentVariable("RP_WM", "openbox").toStdString();
    }
    void TearDown() override {
        if (wm_group > 0) ::kill(-wm_group, SIGCONT);
        // The next test runs under the window manager it was started with.
        const std::string first = qEnvironmentVariable("RP_WM", "openbox").toStdString();
        if (wm_name != first) Replace_Wm(first);
        for (const char* name : {"Form_Comm_Read", "Form_Comm_Write"})
            if (auto* t = qobject_cast<Link_Window*>(Loaded_Form(name)))
                sim->Run([t = QPointer<Link_Window>(t)] { return t && t->Busy(); });
        Desktop::TearDown();
        sim.reset();
    }

    // Runs `count` steps drawn from `seed`, on the program as it starts.
    void Run_Seed(unsigned seed, int count) {
        random.seed(seed);
        steps_left = count;
        Run("RP_WM=" + wm_name + " RP_SEED=" + std::to_string(seed));
    }

    // The program and the desktop as at the start of a test, under the
    // window manager running now.
    void Start_Afresh() {
        TearDown();
        other.reset();
        rule = Window_Rule(Base_Windows());
        done.clear();
        SetUp();
    }

    // Runs the steps given, in order.
    void Run_Steps(std::vector<Step> steps) {
        given = std::move(steps);
        steps_left = int(given.size());
        Run("the steps given");
    }

  private:
    void Run(const std::string& what) {
        Keep_Going(0);
        if (!not_offered.empty()) GTEST_SKIP() << not_offered;
        if (::testing::Test::HasFailure()) {
            std::string list, texts;
            for (const std::string& s : done) list += "\n  " + s;
            for (const std::string& t : boxes.texts()) texts += "\n  " + t;
            ADD_FAILURE() << what << " failed; its steps:" << list
                          << "\nthe messages shown:" << texts;
        }
    }

    // Steps until none are left or, inside a message box, until it is answered.
    void Keep_Going(int depth) {
        while (steps_left > 0 && !::testing::Test::HasFailure()) {
            if (depth == 0) boxes.While_Up([this] { Keep_Going(1); });
            const std::optional<Step> step = Next(depth);
            if (!step) return;  // nothing is left to do
            --steps_left;
            done.push_back(std::string(depth * 2, ' ') + Describe(*step));
            if (step->act == Act::Answer) return;  // the box answers as it returns
            const std::function<bool()> seen = Seen_Done(*step);
            Do(*step);
            if (::testing::Test::HasFailure()) return;
            if (step->hurried && steps_left > 0) continue;
            // What a person waits to see before going on; where it does not
            // come, the rule says what is wrong.
            if (seen) Within(10000, seen);
            const ::testing::AssertionResult held = rule.Holds();
            if (!held) {
                ADD_FAILURE() << "after " << Describe(*step) << ": " << held.message();
                return;
            }
        }
    }

    std::optional<Step> Next(int depth) {
        if (!given.empty()) {
            if (const std::string why = Not_Offered(given.front()); !why.empty()) {
                not_offered = why;
                return std::nullopt;
            }
            // A person waits until they can do it.
            if (!Eventually([&] { return !given.empty() && Possible(given.front(), depth); })) {
                if (!given.empty())
                    ADD_FAILURE() << "the step " << Describe(given.front()) << " cannot be done";
                return std::nullopt;
            }
            const Step step = given.front();
            given.erase(given.begin());
            return step;
        }
        return Draw(depth);
    }

    // Why the window manager running gives the person no way to do the step
    // (mutter, xfwm4: no minimise button on a window that stands on another).
    std::string Not_Offered(const Step& s) const {
        const char* action = s.act == Act::Minimise   ? "_NET_WM_ACTION_MINIMIZE"
                             : s.act == Act::Maximise ? "_NET_WM_ACTION_MAXIMIZE_VERT"
                                                      : nullptr;
        const QWidget* w = Open_Window(s.target);
        if (!action || !w || !Shown(w) || test_support::X_Allows(w->winId(), action)) return {};
        return wm_name + " does not offer to " + Verb(s.act) + " " + s.target;
    }

    // A step drawn among those a person could do now.
    std::optional<Step> Draw(int depth) {
        std::vector<std::vector<Step>> by_act;
        std::vector<int> weights;
        for (const Act_Name& a : kActs) {
            std::vector<Step> can;
            for (const Step& s : Candidates(a.act))
                if (Possible(s, depth)) can.push_back(s);
            if (can.empty()) continue;
            by_act.push_back(std::move(can));
            weights.push_back(a.weight);
        }
        if (by_act.empty()) return std::nullopt;
        int pick = int(random() % unsigned(std::accumulate(weights.begin(), weights.end(), 0)));
        std::size_t i = 0;
        while (pick >= weights[i]) pick -= weights[i++];
        Step step = by_act[i][random() % by_act[i].size()];
        if (step.act == Act::Time_Passes) step.n = 500 + int(random() % 20000);
        if (step.act == Act::Stop_Wm) step.n = 500 + int(random() % 2500);
        step.hurried = random() % 5 == 0;
        return step;
    }

    // What a person sees once the step is done; none where they see it at
    // once.  A message box that comes instead is as good.
    std::function<bool()> Seen_Done(const Step& s) const {
        const auto or_box = [](std::function<bool()> done) -> std::function<bool()> {
            return [done] { return QApplication::activeModalWidget() || done(); };
        };
        const auto open = [or_box](const char* name) {
            return or_box([name] {
                const QWidget* w = Loaded_Form(name);
                return w && w->isVisible() && test_support::X_Is_Managed(w->winId());
            });
        };
        const QWidget* w = Open_Window(s.target);
        const xcb_window_t id = w ? w->winId() : 0;
        switch (s.act) {
            case Act::Open_Dialog:
                for (const Menu_Dialog& d : kMenuDialogs)
                    if (s.target == d.item) return open(d.dialog);
                return {};
            case Act::Open_Own:
                for (const Own_Window& o : kOwnWindows)
                    if (s.target == o.item) return open(o.name);
                return {};
            case Act::Close:
                return or_box([name = s.target] { return !Open_Window(name); });
            case Act::Minimise:
                return [id] { return test_support::X_Is_Minimised(id); };
            case Act::Restore:
                return [id] {
                    return test_support::X_Is_Managed(id) && !test_support::X_Is_Minimised(id);
                };
            case Act::Maximise:
                return [id] { return Has_State(id, "_NET_WM_STATE_MAXIMIZED_VERT"); };
            case Act::Transfer:
                return or_box([name = s.target] {
                    const auto* t = qobject_cast<Link_Window*>(Loaded_Form(name.c_str()));
                    return t && t->Busy();
                });
            case Act::Confirm_Port:
                return or_box([] { return !Loaded_Form("Form_setup"); });
            default:
                return {};
        }
    }

    // Every step of that kind, whether it can be done now or not.
    std::vector<Step> Candidates(Act act) const {
        std::vector<Step> out;
        switch (act) {
            case Act::Open_Dialog:
                for (const Menu_Dialog& d : kMenuDialogs) out.push_back({act, d.item});
                break;
            case Act::Open_Own:
                for (const Own_Window& o : kOwnWindows) out.push_back({act, o.item});
                break;
            case Act::Stop_Wm:
                out.push_back({act, ""});
                for (const Own_Window& o : kOwnWindows) out.push_back({act, o.item});
                for (const Menu_Dialog& d : kMenuDialogs) out.push_back({act, d.item});
                break;
            case Act::Transfer:
                out.push_back({act, "Form_Comm_Read"});
                out.push_back({act, "Form_Comm_Write"});
                break;
            case Act::Replace_Wm:
                for (const char* wm : kWindowManagers) out.push_back({act, wm});
                break;
            case Act::Click:
                out.push_back({act, kOther});
                [[fallthrough]];
            case Act::Close:  // the main window's close is drawn as Exit
            case Act::Minimise:
            case Act::Restore:
            case Act::Maximise:
                for (const QWidget* w : Open_Windows())
                    if (act != Act::Close || w != win.get())
                        out.push_back({act, w->objectName().toStdString()});
                break;
            default:
                out.push_back({act, ""});
        }
        return out;
    }

    static std::vector<QWidget*> Open_Windows() {
        std::vector<QWidget*> open;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip &&
                !w->objectName().isEmpty())
                open.push_back(w);
        return open;
    }

    static QWidget* Open_Window(const std::string& name) {
        for (QWidget* w : Open_Windows())
            if (w->objectName().toStdString() == name) return w;
        return nullptr;
    }

    static bool Shown(const QWidget* w) {
        return test_support::X_Is_Managed(w->winId()) && !test_support::X_Is_Minimised(w->winId());
    }

    static bool Is_Base(const QWidget* w) {
        return Base_Windows().count(w->objectName().toStdString()) > 0;
    }

    // The item's title on the menu bar, or that of the menu that holds it,
    // is in sight.
    bool Menu_In_Reach(const std::string& item) const {
        if (!win->isVisible() || QApplication::activeModalWidget() || !Shown(win.get()))
            return false;
        QAction* a = win->Menu_Item(item.c_str());
        if (!a) return false;
        for (QMenu* sub : win->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
            if (sub->actions().contains(a)) a = sub->menuAction();
        QMenuBar* bar = win->menuBar();
        return test_support::X_Top_Window_At(bar->mapToGlobal(bar->actionGeometry(a).center())) ==
               test_support::X_Top_Window_Of(win->winId());
    }

    // The button is in sight, and the program takes a click on it.
    static bool Button_In_Reach(const QWidget* button) {
        return button && button->isVisible() && button->isEnabled() &&
               !QApplication::activeModalWidget() && Shown(button->window()) &&
               Shows_Centre(button);
    }

    static QPushButton* Transfer_Button(const std::string& dialog) {
        auto* t = qobject_cast<Link_Window*>(Loaded_Form(dialog.c_str()));
        if (!t || t->Busy()) return nullptr;
        return dialog == "Form_Comm_Read" ? t->Command_read : t->Command_Write;
    }

    bool Possible(const Step& s, int depth) const {
        // A message box up holds the program's input; the window manager's
        // and other programs' go on.
        const bool inside = depth > 0;
        QWidget* w = Open_Window(s.target);
        switch (s.act) {
            case Act::Open_Dialog:
            case Act::Open_Own:
            case Act::Exit:
                return !inside && Menu_In_Reach(s.act == Act::Exit ? "Menu_Exit" : s.target);
            case Act::Stop_Wm:
                return wm_group > 0 && (s.target.empty() || (!inside && Menu_In_Reach(s.target)));
            case Act::Close:  // the main window's close is Exit
                return !inside && w && !qobject_cast<QMessageBox*>(w) && Shown(w);
            case Act::Minimise:
                return w && Shown(w) &&
                       test_support::X_Allows(w->winId(), "_NET_WM_ACTION_MINIMIZE");
            case Act::Restore:  // as a taskbar does, minimised or not
                return w && test_support::X_Is_Managed(w->winId()) &&
                       !Has_State(w->winId(), "_NET_WM_STATE_SKIP_TASKBAR");
            case Act::Maximise:
                return w && Is_Base(w) && Shown(w) &&
                       !Has_State(w->winId(), "_NET_WM_STATE_MAXIMIZED_VERT") &&
                       test_support::X_Allows(w->winId(), "_NET_WM_ACTION_MAXIMIZE_VERT");
            case Act::Click:
                if (s.target == kOther) return other && Other_Point().has_value();
                return w && Shown(w) && Quiet_Point(w).has_value();
            case Act::Other_Up:
                return !other || !Is_Active(other->Window());
            case Act::Transfer:
                return !inside && Button_In_Reach(Transfer_Button(s.target));
            case Act::Confirm_Port: {
                auto* port = qobject_cast<Form_setup*>(Loaded_Form("Form_setup"));
                return !inside && port && Button_In_Reach(port->Command_ok);
            }
            case Act::Time_Passes:
                return !inside;  // the clock is what runs the box's transfer
            case Act::Replace_Wm:
                return s.target != wm_name && std::getenv("RP_ON_X_SERVER");
            case Act::Answer:
                return inside;
        }
        return false;
    }

    static bool Has_State(xcb_window_t w, const char* state) {
        const std::vector<std::uint32_t> s = test_support::X_Numbers(w, "_NET_WM_STATE");
        return std::find(s.begin(), s.end(), test_support::X_Atom(state)) != s.end();
    }

    // A window of the program by its name, another by its id.
    static std::string Window_Name(xcb_window_t id) {
        for (const QWidget* w : QApplication::topLevelWidgets())
            if (w->internalWinId() == id) return w->objectName().toStdString();
        return std::to_string(id);
    }

    static bool Is_Active(xcb_window_t w) { return test_support::X_Active_Window() == w; }

    // A point where the other program's window is in sight.
    std::optional<QPoint> Other_Point() const {
        const QRect f = other->Frame();
        const xcb_window_t top = test_support::X_Top_Window_Of(other->Window());
        for (int y = f.top() + f.height() / 3; y < f.bottom(); y += 16)
            for (int x = f.left() + 8; x < f.right(); x += 16)
                if (test_support::X_Top_Window_At({x, y}) == top) return QPoint(x, y);
        return std::nullopt;
    }

    void Do(const Step& s) {
        QWidget* w = Open_Window(s.target);
        switch (s.act) {
            case Act::Open_Dialog:
            case Act::Open_Own:
                rule.Program_Clicked();
                // A window manager just started may take a click for its own
                // until its focus has settled (KWin); a person sees the window
                // come up first.
                (void)Focus_Settled();
                Menu(s.target.c_str());
                return;
            case Act::Close:
                rule.Program_Clicked();
                Ask_Close(w->winId());
                if (w == win.get()) Exit_Seen();
                return;
            case Act::Minimise:
                rule.Program_Clicked();
                test_support::X_Minimise(w->winId());
                return;
            case Act::Restore:
                rule.Program_Clicked();
                test_support::X_Input({"windowactivate", QString::number(w->winId())});
                return;
            case Act::Maximise:
                rule.Program_Clicked();
                Ask_Maximise(w->winId());
                return;
            case Act::Click:
                if (s.target == kOther) {
                    test_support::X_Click(*Other_Point());
                    Other_Is_Up();
                    return;
                }
                rule.Program_Clicked();
                rule.Person_Raised(w);
                test_support::X_Click(*Quiet_Point(w));
                return;
            case Act::Other_Up:
                if (!other) other = std::make_unique<test_support::Other_App>();
                ASSERT_TRUE(other->Shown());
                test_support::X_Input({"windowactivate", QString::number(other->Window())});
                Other_Is_Up();
                return;
            case Act::Transfer:
                rule.Program_Clicked();
                test_support::X_Click_Widget(Transfer_Button(s.target));
                return;
            case Act::Confirm_Port:
                rule.Program_Clicked();
                test_support::X_Click_Widget(
                    qobject_cast<Form_setup*>(Loaded_Form("Form_setup"))->Command_ok);
                return;
            case Act::Time_Passes:
                sim->clk->advance(s.n);
                return;
            case Act::Stop_Wm:
                Stop_Wm(s);
                return;
            case Act::Replace_Wm:
                Replace_Wm(s.target);
                return;
            case Act::Exit:
                rule.Program_Clicked();
                Menu("Menu_Exit");
                Exit_Seen();
                return;
            case Act::Answer:
                return;
        }
    }

    // The main window goes, unless the program refuses (a transfer runs).
    void Exit_Seen() {
        Within(10000, [this] { return QApplication::activeModalWidget() || !win->isVisible(); });
        if (!win->isVisible()) rule.Exited();
    }

    // The person sees the other program in front before turning away.
    void Other_Is_Up() {
        const xcb_window_t w = other->Window();
        ASSERT_TRUE(Eventually([w] { return Is_Active(w); }))
            << "the other program did not come up; the active window: "
            << Window_Name(test_support::X_Active_Window());
        rule.Other_Brought_Up(w);
    }

    // The window manager stands still, as on a busy machine, from the
    // moment a menu item the person clicked has opened its window, if any.
    // The time is how long it stands, not a wait for it.
    void Stop_Wm(const Step& s) {
        if (!s.target.empty()) {
            rule.Program_Clicked();
            Menu(s.target.c_str());
        }
        ASSERT_EQ(::kill(-wm_group, SIGSTOP), 0);
        QTest::qWait(s.n);
        ::kill(-wm_group, SIGCONT);
    }

    void Replace_Wm(const std::string& name) {
        QProcess replace;
        replace.start(qEnvironmentVariable("RP_ON_X_SERVER"),
                      {"--replace-wm", QString::fromStdString(name)});
        // Meanwhile the program goes on: its windows are the new one's to take.
        ASSERT_TRUE(Eventually([&replace] { return replace.state() == QProcess::NotRunning; }));
        ASSERT_EQ(replace.exitCode(), 0) << replace.readAllStandardError().toStdString();
        wm_group = pid_t(replace.readAllStandardOutput().trimmed().toInt());
        wm_name = name;
        rule.Window_Manager_Replaced();
    }

  protected:
    std::optional<test_support::Sim_Radio> sim;
    test_support::Modal_Boxes boxes{1000};
    std::unique_ptr<test_support::Other_App> other;
    std::mt19937 random;
    std::vector<Step> given;
    std::string not_offered;  // why a step given cannot be done here
    std::vector<std::string> done;
    int steps_left = 0;
    pid_t wm_group = 0;
    std::string wm_name;
};

// The seeds CI runs, the same steps each time; RP_SEED runs that one alone.
std::vector<unsigned> Seeds() {
    if (const char* seed = std::getenv("RP_SEED"))
        return {unsigned(std::strtoul(seed, nullptr, 10))};
    return {1, 2, 3};
}

TEST_F(Any_Sequence, RandomStepsKeepTheRule) {
    bool first = true;
    for (const unsigned seed : Seeds()) {
        if (!std::exchange(first, false)) Start_Afresh();
        Run_Seed(seed, 25);
        if (HasFailure()) return;
    }
}

// Sequences that broke the rule, each kept as its steps.
using Kept_Sequence = Any_Sequence;

// Another window manager than the one running.
std::string Another_Wm() {
    return qEnvironmentVariable("RP_WM", "openbox") == "openbox" ? "kwin" : "openbox";
}

// A dialog brought back, or mapped again, does not cover a newer one.
TEST_F(Kept_Sequence, ADialogBroughtBackLeavesTheNewerOneInSight) {
    Run_Steps({{Act::Open_Dialog, "Prog_read"},
               {Act::Minimise, "Form_Comm_Read"},
               {Act::Restore, "MDImain"},  // where the window manager took it along
               {Act::Open_Dialog, "Prog_write"},
               {Act::Restore, "Form_Comm_Read"},
               {Act::Open_Own, "frm_adj"}});
}

// Dialogs minimised with the window they stand on come back in front of the
// program's windows, and in sight of the dialog opened meanwhile.
TEST_F(Kept_Sequence, DialogsMinimisedWithTheirWindowComeBackInFront) {
    Run_Steps({{Act::Open_Own, "frm_adj"},
               {Act::Open_Dialog, "Prog_read"},
               {Act::Open_Own, "Sig_5tone"},
               {Act::Minimise, "frm_5tone"},
               {Act::Restore, "MDImain"},  // where the window manager took it along
               {Act::Open_Dialog, "proc_setup"},
               {Act::Restore, "Form_Comm_Read"}});
}

// Another window manager takes over: the dialogs stand in front again.
TEST_F(Kept_Sequence, AnotherWindowManagerKeepsTheDialogsInFront) {
    Run_Steps({{Act::Open_Own, "frm_adj"},
               {Act::Open_Dialog, "proc_setup"},
               {Act::Open_Dialog, "Prog_write"},
               {Act::Replace_Wm, Another_Wm()}});
}

// A maximised window stays so when the window it stands on closes, and at
// Exit.
TEST_F(Kept_Sequence, AMaximisedWindowStaysMaximised) {
    Run_Steps({{Act::Open_Own, "Sig_5tone"},
               {Act::Open_Own, "frm_adj"},
               {Act::Maximise, "frm_Adj_Txp"},
               {Act::Close, "frm_5tone"},
               {Act::Close, "MDImain"}});  // from the taskbar: Adjust covers the menus
}

// Another program clicked just as a window of its own opens over dialogs
// keeps the keys.
TEST_F(Kept_Sequence, AnotherProgramClickedAsAWindowOpensKeepsTheKeys) {
    Run_Steps({{Act::Other_Up, ""},
               {Act::Open_Dialog, "proc_setup"},
               {Act::Open_Dialog, "Prog_write"},
               {Act::Open_Own, "frm_adj", 0, true},
               {Act::Other_Up, ""}});
}

}  // namespace
}  // namespace desktop
