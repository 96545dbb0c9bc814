// The link's dialogs of the main window: opened by the menus and the
// toolbar as windows of their own in front, never cut off by them while a
// transfer runs, and stopped cleanly when the program closes.
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <functional>

#include "forms/forms.h"
#include "link/form_comm_read.h"
#include "link/form_comm_write.h"
#include "link/form_setup.h"
#include "link/form_write_password.h"
#include "link_fixture.h"
#include "main/mdi_main.h"
#include "platform/screen.h"
#include "support/modal_boxes.h"
#include "support/pointer.h"

namespace {

class Link_Windows_Test : public Link_Test {
  protected:
    Link_Windows_Test() {
        Forms_Reset_Table();
        win = std::make_unique<MDImain>();
        clk->run_until_idle(60000);  // the identity query at start-up
        msgs.clear();
    }
    ~Link_Windows_Test() override { win.reset(); }

    template <class W>
    W* Form(const char* name) {
        return qobject_cast<W*>(Loaded_Form(name));
    }
    // The window in front, once the window system has made it so.
    static bool In_Front(const QWidget* w) {
        return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }, 2000);
    }

    platform::ScopedScreenSize screen{{1280, 800}};
    std::unique_ptr<MDImain> win;
};

TEST_F(Link_Windows_Test, MenusAndToolbarOpenTheLinkDialogsInFront) {
    EXPECT_EQ(Comm_Port, kSimPort);  // the probe found the radio
    EXPECT_EQ(win->StatusBar1[Panel_Model]->text(), "SIM-4B");
    struct Case {
        const char* item;  // menu item, or toolbar key when tool is set
        bool tool;
        const char* window;
    } cases[] = {
        {"Prog_read", false, "Form_Comm_Read"},   {"read", true, "Form_Comm_Read"},
        {"Prog_write", false, "Form_Comm_Write"}, {"write", true, "Form_Comm_Write"},
        {"proc_setup", false, "Form_setup"},
    };
    for (const auto& c : cases) {
        QAction* a = c.tool ? win->Toolbar_Button(c.item) : win->Menu_Item(c.item);
        a->trigger();
        QWidget* w = Loaded_Form(c.window);
        ASSERT_NE(w, nullptr) << c.item;
        EXPECT_TRUE(w->isWindow()) << c.item;
        EXPECT_TRUE(In_Front(w)) << c.item;
    }
    // The password item is hidden and disabled; the window loads by its name.
    Reload_Form("Form_Write_PassWord");
    EXPECT_NE(Form<Form_Write_PassWord>("Form_Write_PassWord"), nullptr);
    EXPECT_TRUE(msgs.messages().empty());
}

TEST_F(Link_Windows_Test, ReadThenWriteBackWhileTheMenusOnlyBringTheRunningDialogForward) {
    win->Menu_Item("Prog_read")->trigger();
    auto* read = Form<Form_Comm_Read>("Form_Comm_Read");
    QTest::mouseClick(read->Command_read, Qt::LeftButton);
    clk->advance(1000);
    win->Menu_Item("Prog_write")->trigger();  // another window in front
    win->Toolbar_Button("read")->trigger();
    EXPECT_EQ(Form<Form_Comm_Read>("Form_Comm_Read"), read);
    EXPECT_TRUE(In_Front(read));
    EXPECT_TRUE(read->Busy());
    Run(read->engine());
    for (int a = 0; a < 16 * (mem::kBulkReadLast + 1); ++a)
        ASSERT_EQ(Radio_Mem[a / 16][a % 16], radio.memory[a]) << a;
    win->Toolbar_Button("read")->trigger();  // idle: a fresh dialog
    EXPECT_NE(Form<Form_Comm_Read>("Form_Comm_Read"), read);

    for (int r = 0; r < 200; ++r) Radio_Mem[r][0] = static_cast<std::int16_t>(r & 0x7F);  // an edit
    win->Menu_Item("Prog_write")->trigger();
    auto* write = Form<Form_Comm_Write>("Form_Comm_Write");
    QTest::mouseClick(write->Command_Write, Qt::LeftButton);
    clk->advance(2000);
    msgs.clear();
    win->Menu_Item("Prog_write")->trigger();
    win->Toolbar_Button("write")->trigger();
    EXPECT_TRUE(msgs.messages().empty());
    EXPECT_EQ(Form<Form_Comm_Write>("Form_Comm_Write"), write);
    EXPECT_FALSE(write->close());  // the close box
    EXPECT_EQ(msgs.texts(),
              std::vector<std::string>{"Read-write operating，don't close the window. ,"});
    Run(write->engine());
    for (int a = 0; a < 16 * (mem::kBulkWriteLast + 1); ++a)
        ASSERT_EQ(radio.memory[a], Radio_Mem[a / 16][a % 16]) << a;
    EXPECT_EQ(Sent(comm::Write_Cmd).size(), 785u);
    EXPECT_EQ(msgs.last_text(), "Complete Written the data to transceiver.");
}

// Escape is each dialog's Cancel: it closes an idle dialog, and while the
// write runs it is refused as Cancel is, with Cancel's message.
TEST_F(Link_Windows_Test, EscapeIsCancel) {
    const auto escape = [](QWidget* dialog) {
        dialog->activateWindow();
        ASSERT_TRUE(In_Front(dialog));
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && dialog->isAncestorOf(focus) ? focus : dialog, Qt::Key_Escape);
    };
    for (const char* name :
         {"Form_Comm_Read", "Form_Comm_Write", "Form_Write_PassWord", "frmAbout", "Form_type"}) {
        SCOPED_TRACE(name);
        Reload_Form(name);
        QWidget* dialog = Loaded_Form(name);
        ASSERT_NE(dialog, nullptr);
        escape(dialog);
        EXPECT_EQ(Loaded_Form(name), nullptr);
    }
    win->Menu_Item("Prog_write")->trigger();
    auto* write = Form<Form_Comm_Write>("Form_Comm_Write");
    QTest::mouseClick(write->Command_Write, Qt::LeftButton);
    clk->advance(300);
    ASSERT_TRUE(write->Writing());
    msgs.clear();
    escape(write);
    EXPECT_EQ(msgs.texts(),
              std::vector<std::string>{"Read-write operating，don't close the window. ,"});
    EXPECT_EQ(Form<Form_Comm_Write>("Form_Comm_Write"), write);
    Run(write->engine());
    EXPECT_EQ(msgs.last_text(), "Complete Written the data to transceiver.");
}

// While the bulk write holds the port, every editor's own Read and Write
// says the program is busy, not that the port is wrong, and opens nothing:
// the write goes on, and the radio gets the image as it was at the press.
TEST_F(Link_Windows_Test, AnEditorsTransferDuringTheBulkWriteSaysBusy) {
    win->Menu_Item("Prog_write")->trigger();
    auto* write = Form<Form_Comm_Write>("Form_Comm_Write");
    test_support::Click_Widget(write->Command_Write);
    clk->advance(300);
    ASSERT_TRUE(write->Writing());
    const MemTable image = Radio_Mem;
    for (const char* name : {"frm_chann", "frm_option", "frm_dtmf", "frm_2tone", "frm_5tone",
                             "frm_FM", "frm_Adj_Txp"}) {
        SCOPED_TRACE(name);
        Load_Form(name);
        auto* editor = Form<Link_Window>(name);
        ASSERT_NE(editor, nullptr);
        for (QPushButton* b : {editor->Command_read, editor->Command_Write}) {
            msgs.clear();
            test_support::Click_Widget(b);
            EXPECT_EQ(msgs.texts(),
                      std::vector<std::string>{"Read-write operating with transceiver ."})
                << b->text().toStdString();
            EXPECT_FALSE(editor->Busy());
            EXPECT_FALSE(editor->engine().MSC().isOpen());
        }
    }
    EXPECT_TRUE(write->Writing());
    msgs.clear();
    Run(write->engine());
    EXPECT_EQ(msgs.texts(), std::vector<std::string>{"Complete Written the data to transceiver."});
    for (int a = 0; a < 16 * (mem::kBulkWriteLast + 1); ++a)
        ASSERT_EQ(radio.memory[a], image[a / 16][a % 16]) << a;
    EXPECT_TRUE(Radio_Mem == image);
}

// Exit by the File menu, the Exit menu, the toolbar or the close box while
// a window writes to the radio (the write dialog, or an editor of its own):
// the write dialog's busy text, and everything goes on; the write ends whole.
TEST_F(Link_Windows_Test, ExitDuringAWriteIsRefusedAndTheWriteGoesOn) {
    const std::function<void()> exits[] = {
        [this] { win->Menu_Item("File_exit")->trigger(); },
        [this] { win->Menu_Item("Menu_Exit")->trigger(); },
        [this] { win->Toolbar_Button("exit")->trigger(); },
        [this] { EXPECT_FALSE(win->close()); },  // the close box
    };
    for (const char* writer : {"Form_Comm_Write", "frm_5tone"}) {
        for (std::size_t i = 0; i < std::size(exits); ++i) {
            SCOPED_TRACE(std::string(writer) + " exit " + std::to_string(i));
            Reload_Form(writer);
            auto* w = qobject_cast<Link_Window*>(Loaded_Form(writer));
            ASSERT_NE(w, nullptr);
            QTest::mouseClick(w->Command_Write, Qt::LeftButton);
            clk->advance(300);
            ASSERT_TRUE(w->Writing()) << (msgs.texts().empty() ? "" : msgs.last_text());
            msgs.clear();
            exits[i]();
            EXPECT_EQ(msgs.texts(),
                      std::vector<std::string>{"Read-write operating，don't close the window. ,"});
            EXPECT_TRUE(win->isVisible());
            EXPECT_NE(Loaded_Form("frm_chann"), nullptr);  // the toolbar unloads nothing either
            EXPECT_EQ(Loaded_Form(writer), w);
            Run(w->engine());
            EXPECT_FALSE(w->Busy());
            EXPECT_EQ(w->engine().last_answer(), comm::Ack_Byte);
        }
        Unload_Form(writer);
    }
}

// During a read Exit closes the main window at once: the read stops and the
// port is given back.
TEST_F(Link_Windows_Test, ExitDuringAReadStopsItAndFreesThePort) {
    win->Toolbar_Button("read")->trigger();
    auto* read = Form<Form_Comm_Read>("Form_Comm_Read");
    QTest::mouseClick(read->Command_read, Qt::LeftButton);
    clk->advance(3000);
    ASSERT_TRUE(platform::Serial_Port::Device_Held("sim:radio"));
    win->Menu_Item("Menu_Exit")->trigger();
    EXPECT_FALSE(win->isVisible());
    EXPECT_EQ(Loaded_Form("Form_Comm_Read"), nullptr);
    EXPECT_FALSE(platform::Serial_Port::Device_Held("sim:radio"));
    const auto frames = radio.transcript().size();
    EXPECT_TRUE(clk->run_until_idle(60000));  // no timer left behind
    EXPECT_EQ(radio.transcript().size(), frames);
    EXPECT_TRUE(msgs.messages().empty());
}

// The window going while the warning of its close box is up (the write
// dialog, whose close box is refused during a write, and an editor, whose
// close box warns and closes): nothing touches the window afterwards.
TEST_F(Link_Windows_Test, AWindowGoingWhileItsCloseWarningIsUpEndsCleanly) {
    for (const char* name : {"Form_Comm_Write", "frm_dtmf"}) {
        SCOPED_TRACE(name);
        Reload_Form(name);
        QPointer<Link_Window> w = Form<Link_Window>(name);
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w->Command_Write, Qt::LeftButton);
        clk->advance(20);
        ASSERT_TRUE(w->Writing());
        test_support::Modal_Boxes boxes;
        boxes.While_Up([w] { delete w.data(); });
        (w->isWindow() ? w.data() : w->parentWidget())->close();  // the close box
        QApplication::processEvents();
        EXPECT_TRUE(w.isNull());
        EXPECT_EQ(boxes.texts().size(), 1u);
        EXPECT_EQ(Loaded_Form(name), nullptr);
        EXPECT_FALSE(platform::Serial_Port::Device_Held("sim:radio"));
    }
}

}  // namespace
