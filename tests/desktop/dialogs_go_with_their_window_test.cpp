// A dialog belongs to the window that asked for it and goes with it: Exit
// takes every dialog of the main window along, wherever it stood, but the
// whole-image save dialog, which stays and works; a window of its own takes
// its dialogs along; and a window that has closed takes no input still
// queued for it.
#include <QPointer>

#include "desktop/desktop_fixture.h"
#include "editors/signalling/frm_5tone.h"
#include "forms/file_dialog.h"

namespace desktop {
namespace {

using test_support::X_Click;
using test_support::X_Click_Widget;

struct Exit_Case {
    const char* item;  // the menu item that opens it, or nullptr: loaded by name
    const char* dialog;
    bool stays;
};

void PrintTo(const Exit_Case& c, std::ostream* os) { *os << c.dialog; }

class Exit_With_A_Dialog : public Desktop, public ::testing::WithParamInterface<Exit_Case> {
  protected:
    void TearDown() override {
        Unload_Form(GetParam().dialog);
        Desktop::TearDown();
    }
};

// The 5-tone window is open, so that the program runs on after Exit.
TEST_P(Exit_With_A_Dialog, ExitTakesItAlongUnlessItIsTheSaveDialog) {
    const Exit_Case& c = GetParam();
    auto* tone5 = qobject_cast<frm_5tone*>(Open_Own(kOwnWindows[0]));
    ASSERT_NE(tone5, nullptr);
    if (c.item)
        Menu(c.item);
    else
        Load_Form(c.dialog);
    const QPointer<QWidget> dialog = Shown_Dialog(c.dialog);
    ASSERT_FALSE(dialog.isNull());

    Menu("Menu_Exit");
    ASSERT_TRUE(Eventually([this] { return !win->isVisible(); }));
    if (!c.stays) {
        EXPECT_EQ(Loaded_Form(c.dialog), nullptr);
        EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
        return;
    }
    // It stays in front of the window left, and its buttons work.
    ASSERT_EQ(Shown_Dialog(c.dialog), dialog.data());
    X_Click_Widget(tone5);
    Stays_In_Front(dialog);
    auto* save = qobject_cast<File_Dialog*>(dialog.data());
    ASSERT_NE(save, nullptr);
    X_Click_Widget(save->Command_close);
    EXPECT_TRUE(Eventually([&] { return Loaded_Form(c.dialog) == nullptr; }));
    EXPECT_TRUE(Eventually([tone5] { return Shows_Centre(tone5); }));
}

INSTANTIATE_TEST_SUITE_P(Dialogs, Exit_With_A_Dialog,
                         ::testing::Values(Exit_Case{"File_Open", "Form_open_chann", false},
                                           Exit_Case{"File_saveas", "Form_save_chann", true},
                                           Exit_Case{"Prog_read", "Form_Comm_Read", false},
                                           Exit_Case{"Prog_write", "Form_Comm_Write", false},
                                           Exit_Case{"proc_setup", "Form_setup", false},
                                           // No menu item reaches these: loaded by their names.
                                           Exit_Case{nullptr, "Form_Write_PassWord", false},
                                           Exit_Case{nullptr, "frmAbout", false},
                                           Exit_Case{nullptr, "Form_type", false}),
                         [](const auto& info) { return std::string(info.param.dialog); });

using Dialogs_Go_With_Their_Window = Desktop;

// A dialog asked for from a window of its own opens on it, centred, before
// and after Exit; it goes when that window closes, but the save dialog stays.
TEST_F(Dialogs_Go_With_Their_Window, ADialogOfAWindowOfItsOwnOpensOnItAndGoesWithIt) {
    auto* tone5 = qobject_cast<frm_5tone*>(Open_Own(kOwnWindows[0]));
    ASSERT_NE(tone5, nullptr);
    const auto open_on_it = [tone5](QWidget* button, const char* name) -> QWidget* {
        SCOPED_TRACE(name);
        X_Click_Widget(button);
        QWidget* dialog = Shown_Dialog(name);
        if (!dialog) return nullptr;
        const QPoint off = dialog->frameGeometry().center() - tone5->frameGeometry().center();
        EXPECT_LE(off.manhattanLength(), 40) << off.x() << "," << off.y();
        return dialog;
    };
    ASSERT_NE(open_on_it(tone5->Command_open, "Form_open_chann"), nullptr);
    Unload_Form("Form_open_chann");

    Menu("Menu_Exit");
    ASSERT_TRUE(Eventually([this] { return !win->isVisible(); }));
    ASSERT_EQ(Loaded_Form("frm_5tone"), tone5);
    ASSERT_NE(open_on_it(tone5->Command_open, "Form_open_chann"), nullptr);
    Unload_Form("Form_open_chann");
    QWidget* save = open_on_it(tone5->Command_save, "Form_save_chann");
    ASSERT_NE(save, nullptr);
    X_Click_Widget(tone5->Command_open);
    const QPointer<QWidget> open = Shown_Dialog("Form_open_chann");
    ASSERT_FALSE(open.isNull());

    X_Click_Widget(tone5->Command_close);
    EXPECT_TRUE(Eventually([] { return Loaded_Form("frm_5tone") == nullptr; }));
    EXPECT_TRUE(Eventually([&] { return open.isNull() || !open->isVisible(); }));
    EXPECT_EQ(Shown_Dialog("Form_save_chann"), save);
}

// Alt+F4 on the last window and a click on its Open button, queued together:
// the window goes, and the click it can no longer take opens nothing.
TEST_F(Dialogs_Go_With_Their_Window, AClosedWindowOfItsOwnTakesNoQueuedClick) {
    auto* tone5 = qobject_cast<frm_5tone*>(Open_Own(kOwnWindows[0]));
    ASSERT_NE(tone5, nullptr);
    Menu("Menu_Exit");
    ASSERT_TRUE(Eventually([this] { return !win->isVisible(); }));
    // A click on its title bar gives it the focus that Alt+F4 acts on.
    X_Click(QPoint(tone5->frameGeometry().center().x(), tone5->frameGeometry().top() + 5));
    ASSERT_TRUE(Eventually([tone5] { return QApplication::activeWindow() == tone5; }));
    const QPoint open = tone5->Command_open->mapToGlobal(tone5->Command_open->rect().center());
    test_support::X_Input(QStringList{"key", "alt+F4"} + test_support::X_Pointer_To(open) +
                          QStringList{"click", "1"});
    EXPECT_TRUE(Eventually([] { return Loaded_Form("frm_5tone") == nullptr; }));
    QTest::qWait(300);
    EXPECT_EQ(Loaded_Form("Form_open_chann"), nullptr);
}

}  // namespace
}  // namespace desktop
