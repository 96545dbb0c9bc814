// Where one window meets another: real modal boxes with their own event
// loops, Exit from the menu bar while a message is due or up, a command of
// the main window while the channel editor holds an edit.  Driven as a
// person does, with clicks on the menu bar, the toolbar and the controls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QWindow>
#include <ostream>

#include "editors/channel/frm_chann.h"
#include "editors/option/frm_option.h"
#include "editors/signalling/frm_2tone.h"
#include "forms/file_dialog.h"
#include "forms/forms.h"
#include "link/form_comm_read.h"
#include "link/form_comm_write.h"
#include "program_fixture.h"
#include "support/active_window.h"
#include "support/grid_clicks.h"
#include "support/image_checks.h"
#include "support/modal_boxes.h"
#include "support/pointer.h"
#include "support/tab_ways.h"

using test_support::Click_Widget;

namespace {

class Window_Seams : public Program_Test {
  protected:
    void SetUp() override {
        Program_Test::SetUp();
        ASSERT_TRUE(test_support::Make_Active(win.get()));
        Settle();
    }
    void Type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    frm_chann* Channels() { return qobject_cast<frm_chann*>(Loaded_Form("frm_chann")); }
    // Channel 8's receive frequency typed as 600 MHz, outside every band,
    // and not yet left.
    void Type_Refused_Edit() {
        test_support::Click_Cell(Channels()->MSF_Chann, 9, 2);
        ASSERT_TRUE(Channels()->Text_Edit->hasFocus());
        Type("600");
    }
    // The edit is held: the box open on the typed text with the focus, in
    // the window at the front, the image as it was.
    void Expect_Held(const MemTable& before) {
        frm_chann* f = Channels();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(win->Area->activeSubWindow(), f->parentWidget());
        EXPECT_TRUE(f->Text_Edit->isVisible());
        EXPECT_TRUE(f->Text_Edit->hasFocus());
        EXPECT_EQ(f->Text_Edit->text(), "600");
        EXPECT_EQ(f->MSF_Chann->row(), 9);
        EXPECT_EQ(f->MSF_Chann->col(), 2);
        EXPECT_TRUE(Radio_Mem == before);
    }
    void Select_All() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    }
};

// A warning that a box left behind gets once the focus change is over, with
// its window going meanwhile: Exit from the menu bar, or the window's Close.
struct Going_Case {
    const char* name;
    QLineEdit* frm_option::*box;
    const char* typed;
    const char* exit;  // a menu item; nullptr: the window's Close
};

// Printed by its name, so that the test names stay the same from run to run.
void PrintTo(const Going_Case& c, std::ostream* os) { *os << c.name; }

class Window_Going : public Window_Seams, public ::testing::WithParamInterface<Going_Case> {};

TEST_P(Window_Going, WhileItsWarningIsDueEndsCleanly) {
    const Going_Case& c = GetParam();
    test_support::Modal_Boxes boxes;
    Menu("sys_edit");
    auto* option = qobject_cast<frm_option*>(Loaded_Form("frm_option"));
    ASSERT_NE(option, nullptr);
    Click_Widget(option->*c.box);
    ASSERT_EQ(QApplication::focusWidget(), option->*c.box);
    Select_All();
    Type(c.typed);
    if (c.exit)
        Menu(c.exit);
    else
        Click_Widget(option->Command_close);
    Settle();
    EXPECT_EQ(Loaded_Form("frm_option"), nullptr);
    EXPECT_LE(boxes.texts().size(), 1u);
    EXPECT_EQ(win->isVisible(), c.exit == nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Option, Window_Going,
    ::testing::Values(Going_Case{"AniExit", &frm_option::Text_ANI, "12", "Menu_Exit"},
                      Going_Case{"AniFileExit", &frm_option::Text_ANI, "12", "File_exit"},
                      Going_Case{"FreqExit", &frm_option::Text_Freq_a, "600", "Menu_Exit"},
                      Going_Case{"AniClose", &frm_option::Text_ANI, "12", nullptr},
                      Going_Case{"FreqClose", &frm_option::Text_Freq_a, "600", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// A box left by a real mouse: the press takes the focus from the box, and
// the release comes as an event of its own after whatever the press set off.
// A click on Close still closes the window, and the box warns of nothing; a
// click on another box gives the warning once the click is over.
TEST_F(Window_Seams, ABoxLeftByAMouseClickWarnsOnlyIfTheWindowStays) {
    const struct {
        QLineEdit* frm_option::*box;
        const char* typed;
        QWidget* (*target)(frm_option*);
        const char* warning;  // nullptr: the window closes without one
    } cases[] = {
        {&frm_option::Text_ANI, "12", [](frm_option* f) -> QWidget* { return f->Command_close; },
         nullptr},
        {&frm_option::Text_Freq_a, "600",
         [](frm_option* f) -> QWidget* { return f->Command_close; }, nullptr},
        {&frm_option::Text_ANI, "12", [](frm_option* f) -> QWidget* { return f->Text_PttId_End; },
         "ANI ID code length is 3 to 5 digit."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        test_support::Modal_Boxes boxes;
        Menu("sys_edit");
        auto* option = qobject_cast<frm_option*>(Loaded_Form("frm_option"));
        ASSERT_NE(option, nullptr);
        Click_Widget(option->*c.box);
        Select_All();
        Type(c.typed);
        QWidget* target = c.target(option);
        QWindow* top = test_support::Pointed_Window(target);
        const QPoint at = top->mapFromGlobal(target->mapToGlobal(target->rect().center()));
        bool released = false;
        const auto release = [&] {
            released = true;
            QTest::mouseRelease(top, Qt::LeftButton, {}, at);
        };
        boxes.While_Up(release);  // a box up takes the release, as it would
        QTest::mousePress(top, Qt::LeftButton, {}, at);
        Settle();
        if (!released) release();
        Settle();
        if (c.warning) {
            EXPECT_EQ(boxes.texts(), std::vector<std::string>{c.warning});
            EXPECT_EQ(Loaded_Form("frm_option"), option);
            EXPECT_EQ(option->focusWidget(), option->*c.box);
            ASSERT_TRUE(Unload_Form("frm_option"));
        } else {
            EXPECT_TRUE(boxes.texts().empty());
            EXPECT_EQ(Loaded_Form("frm_option"), nullptr);
        }
    }
}

// A tone typed in the 2-tone editor's decode box and not yet left, then the
// window's close box: the window goes without a word, and holds nothing that
// would stop the next command.  Exit asks for the tone first: its refusal is
// told once, and the window and the program stay.
TEST_F(Window_Seams, TheTwoToneWindowGoesWithoutAWordOfATypedTone) {
    for (const char* exit : {"close box", "Menu_Exit"}) {
        SCOPED_TRACE(exit);
        test_support::Modal_Boxes boxes;
        Menu("Sig_2tone");
        auto* two = qobject_cast<frm_2tone*>(Loaded_Form("frm_2tone"));
        ASSERT_NE(two, nullptr);
        test_support::Click_Tab(two->TabStrip1, 1);
        Click_Widget(two->Text_A);
        ASSERT_EQ(QApplication::focusWidget(), two->Text_A);
        Select_All();
        Type("12");
        if (std::string(exit) == "Menu_Exit") {
            Menu(exit);
            Settle();
            EXPECT_EQ(boxes.texts(), std::vector<std::string>{"Frequency range 300Hz to 3000Hz"});
            EXPECT_EQ(Loaded_Form("frm_2tone"), two);
            EXPECT_TRUE(win->isVisible());
            continue;
        }
        two->parentWidget()->close();
        Settle();
        EXPECT_TRUE(boxes.texts().empty());
        EXPECT_EQ(Loaded_Form("frm_2tone"), nullptr);
    }
}

const std::vector<std::string> kRefused = {"Over the range of receive frequency ."};

// A window going while the refusal of a held edit is up: the channel window
// itself (its edit left with Return), or the read dialog whose Read asked
// for the edit.  What runs after the message stops there.
TEST_F(Window_Seams, AWindowGoingWhileARefusalIsUpEndsCleanly) {
    for (const bool read_goes : {false, true}) {
        SCOPED_TRACE(read_goes ? "the read dialog goes" : "the channel window goes");
        if (!Channels()) Menu("chann_edit");
        ASSERT_NE(Channels(), nullptr);
        Load_Form("Form_Comm_Read");
        auto* read = qobject_cast<Form_Comm_Read*>(Loaded_Form("Form_Comm_Read"));
        ASSERT_NE(read, nullptr);
        win->Area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(Channels()->parentWidget()));
        Settle();
        Type_Refused_Edit();
        test_support::Modal_Boxes boxes;
        // The dialog is a window of its own; the channel window goes with its frame.
        QWidget* going = read_goes ? static_cast<QWidget*>(read) : Channels()->parentWidget();
        boxes.While_Up([going] { delete going; });
        if (read_goes)
            Click_Widget(read->Command_read);
        else
            QTest::keyClick(Channels()->Text_Edit, Qt::Key_Return);
        Settle();
        EXPECT_EQ(boxes.texts(), kRefused);
        EXPECT_EQ(Loaded_Form(read_goes ? "Form_Comm_Read" : "frm_chann"), nullptr);
        Unload_Form("Form_Comm_Read");
    }
}

// Every command of the main window asks the channel editor first: a refused
// edit gives its message once, the box stays open, the command does not
// start, and the program goes on.  Exit too: the program keeps running, as
// the channel editor's own Close keeps the window.
TEST_F(Window_Seams, ARefusedEditIsToldOnceAndStopsEveryCommandOfTheMainWindow) {
    // A menu item, else a toolbar key, else the main window's close box.
    const struct {
        const char* menu;
        const char* tool;
        const char* window;  // what the command would have opened
    } commands[] = {
        {"File_saveas", nullptr, "Form_save_chann"},
        {"File_Open", nullptr, "Form_open_chann"},
        {nullptr, "open", "Form_open_chann"},
        {nullptr, "save", "Form_save_chann"},
        {"Sig_5tone", nullptr, "frm_5tone"},
        {"frm_adj", nullptr, "frm_Adj_Txp"},
        {"Prog_read", nullptr, "Form_Comm_Read"},
        {nullptr, "write", "Form_Comm_Write"},
        {"sys_edit", nullptr, "frm_option"},
        {nullptr, "edit_dtmf", "frm_dtmf"},
        {"Menu_Exit", nullptr, nullptr},
        {"File_exit", nullptr, nullptr},
        {nullptr, "exit", nullptr},
        {nullptr, nullptr, nullptr},
    };
    const MemTable before = Radio_Mem;
    frm_chann* const f = Channels();
    Type_Refused_Edit();
    for (const auto& c : commands) {
        SCOPED_TRACE(c.menu ? c.menu : c.tool ? c.tool : "close box");
        test_support::Modal_Boxes boxes;
        if (c.menu)
            Menu(c.menu);
        else if (c.tool)
            Tool(c.tool);
        else
            win->close();
        Settle();
        EXPECT_EQ(boxes.texts(), kRefused);
        if (c.window) {
            EXPECT_EQ(Loaded_Form(c.window), nullptr);
            Unload_Form(c.window);
        }
        EXPECT_TRUE(win->isVisible());
        EXPECT_EQ(Channels(), f);
        Expect_Held(before);
    }

    // Corrected, the edit is stored and the command runs.
    test_support::Modal_Boxes boxes;
    Select_All();
    Type("146");
    Menu("File_saveas");
    Settle();
    EXPECT_NE(Loaded_Form("Form_save_chann"), nullptr);
    EXPECT_EQ(test_support::Row_Hex(Radio_Mem, 8).substr(0, 11), "00 00 60 14");
    EXPECT_TRUE(boxes.texts().empty());
    Unload_Form("Form_save_chann");  // a window of its own: it outlives the main window
}

// The buttons of other windows that save, load, read or write the image ask
// the same, when they are pressed; going to those windows asks nothing.
TEST_F(Window_Seams, ARefusedEditStopsTheImageCommandsOfOtherWindows) {
    const struct {
        const char* window;
        QPushButton* (*button)(QWidget*);
    } presses[] = {
        {"frm_option", [](QWidget* w) { return static_cast<frm_option*>(w)->Command_save; }},
        {"frm_option", [](QWidget* w) { return static_cast<frm_option*>(w)->Command_open; }},
        {"Form_Comm_Read",
         [](QWidget* w) { return static_cast<Form_Comm_Read*>(w)->Command_read; }},
        {"Form_Comm_Write",
         [](QWidget* w) { return static_cast<Form_Comm_Write*>(w)->Command_Write; }},
        {"Form_save_chann", [](QWidget* w) { return static_cast<File_Dialog*>(w)->Command_enter; }},
    };
    const MemTable before = Radio_Mem;
    for (const auto& p : presses) {
        SCOPED_TRACE(p.window);
        Load_Form(p.window);
        QWidget* other = Loaded_Form(p.window);
        ASSERT_NE(other, nullptr);
        if (auto* dialog = qobject_cast<File_Dialog*>(other)) dialog->Text1->setText("x.dat");
        auto* sub = qobject_cast<QMdiSubWindow*>(other->parentWidget());
        win->Area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(Channels()->parentWidget()));
        Type_Refused_Edit();
        test_support::Modal_Boxes boxes;
        // To the other window, as a click on its title bar brings it.
        if (sub) win->Area->setActiveSubWindow(sub);
        ASSERT_TRUE(test_support::Make_Active(other->window()));
        Settle();
        EXPECT_TRUE(boxes.texts().empty());
        Click_Widget(p.button(other));
        Settle();
        EXPECT_EQ(boxes.texts(), kRefused);
        EXPECT_EQ(Loaded_Form("Form_open_chann"), nullptr);
        EXPECT_EQ(Loaded_Form("Form_save_chann") == nullptr,
                  other->objectName() != "Form_save_chann");
        if (auto* link = qobject_cast<Link_Window*>(other)) {
            EXPECT_FALSE(link->Busy());
        }
        Expect_Held(before);
        // Left as it was, the box goes without a word.
        Select_All();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        test_support::Click_Cell(Channels()->MSF_Chann, 9, 0);
        Unload_Form(p.window);
    }
}

}  // namespace
