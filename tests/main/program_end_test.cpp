// The end of the program: it ends when its last window goes, whatever comes
// between (input the window system still had queued for the main window as
// it closed, a tip), and the main window's bars offer no menu of their own.
// The program's event loop runs as main() runs it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>
#include <QWindow>
#include <functional>
#include <ostream>

#include "program_fixture.h"
#include "support/active_window.h"

namespace {

// The loop's exit code when it still ran long after it should have ended.
constexpr int kStillRunning = -77;

// Runs the application's event loop with `first` as its first step and
// gives its exit code; kStillRunning when it had to be stopped.
int Run_Program(std::function<void()> first) {
    QTimer::singleShot(0, qApp, std::move(first));
    QTimer stop;
    stop.setSingleShot(true);
    QObject::connect(&stop, &QTimer::timeout, [] { QCoreApplication::exit(kStillRunning); });
    stop.start(10000);
    return QApplication::exec();
}

// Runs `step` once the loop has gone round a few times: whatever the close
// posted has been delivered by then.
void After_A_While(std::function<void()> step, int rounds = 10) {
    QTimer::singleShot(0, qApp, [step = std::move(step), rounds]() mutable {
        if (rounds == 0)
            step();
        else
            After_A_While(std::move(step), rounds - 1);
    });
}

// A click the window system had already queued for the main window as it
// closed, delivered before the loop gets to anything the close posted.
void Click_Queued(MDImain& win, const QWidget* target, QPoint at, Qt::MouseButton button) {
    QWindow* main = win.windowHandle();
    QTest::mouseClick(main, button, {}, main->mapFromGlobal(target->mapToGlobal(at)));
}

// What comes between the close of the main window and the end of the program.
struct Between {
    const char* name;
    void (*after_close)(MDImain& win);
};

void PrintTo(const Between& b, std::ostream* os) { *os << b.name; }

const Between kBetween[] = {
    {"Nothing", [](MDImain&) {}},
    {"RightClickOnToolbar",
     [](MDImain& win) {
         Click_Queued(win, win.Toolbar1, win.Toolbar1->rect().center(), Qt::RightButton);
     }},
    {"RightClickOnMenuBar",
     [](MDImain& win) {
         Click_Queued(win, win.menuBar(), win.menuBar()->rect().center(), Qt::RightButton);
     }},
    {"ClickOnFileMenu",
     [](MDImain& win) {
         Click_Queued(win, win.menuBar(),
                      win.menuBar()->actionGeometry(win.Menu_Item("File")).center(),
                      Qt::LeftButton);
     }},
    // The tip of the toolbar key the pointer rested on, due as the window
    // closed.
    {"TipOfAToolbarKey",
     [](MDImain& win) {
         QWidget* key = win.Toolbar1->widgetForAction(win.Toolbar_Button("open"));
         QToolTip::showText(key->mapToGlobal(key->rect().center()), "Open file", key);
     }},
};

class Program_End : public Program_Test, public ::testing::WithParamInterface<Between> {
  protected:
    void TearDown() override {
        // A menu or tip left open by a failure goes with the test.
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        QToolTip::hideText();
        Program_Test::TearDown();
    }
    // The window manager closes the main window (its close box, Alt+F4),
    // then what the case puts between.
    void Close_Main() {
        win->windowHandle()->close();
        GetParam().after_close(*win);
    }
};

// With no window of its own open, closing the main window ends the program.
TEST_P(Program_End, ClosingTheMainWindowEndsTheProgram) {
    const int code = Run_Program([this] { Close_Main(); });
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(win->isVisible());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// A window of its own keeps the program running, and nothing opened on the
// main window that went stands over it and takes its clicks; once it
// closes, the program ends.
TEST_P(Program_End, AWindowOfItsOwnKeepsTheProgramUntilItCloses) {
    Menu("Sig_5tone");
    QWidget* tone5 = Loaded_Form("frm_5tone");
    ASSERT_NE(tone5, nullptr);
    bool checked = false;
    const int code = Run_Program([&] {
        Close_Main();
        After_A_While([&] {
            checked = true;
            EXPECT_FALSE(win->isVisible());
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            ASSERT_EQ(Loaded_Form("frm_5tone"), tone5);
            EXPECT_TRUE(tone5->isVisible());
            tone5->windowHandle()->close();  // its close box
        });
    });
    EXPECT_TRUE(checked) << "the program ended with the 5-tone editor still open";
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Loaded_Form("frm_5tone"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, Program_End, ::testing::ValuesIn(kBetween),
                         [](const auto& info) { return std::string(info.param.name); });

using Main_Bars = Program_Test;

// A right-click on the bars opens nothing: no menu offers to hide the
// toolbar, which nothing would bring back.
TEST_F(Main_Bars, ARightClickOpensNothing) {
    ASSERT_TRUE(test_support::Make_Active(win.get()));
    Settle();
    for (QWidget* bar : std::initializer_list<QWidget*>{win->Toolbar1, win->menuBar()}) {
        SCOPED_TRACE(bar->objectName().toStdString());
        test_support::Right_Click_Widget(bar);
        Settle();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_TRUE(win->Toolbar1->isVisible());
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }
}

}  // namespace
