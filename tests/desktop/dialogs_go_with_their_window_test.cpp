// A dialog belongs to the window that asked for it and goes with it: Exit
// takes every dialog of the main window along, wherever it stood, but the
// whole-image save dialog, which stays and works; a window of its own takes
// its dialogs along; and a window that has closed takes no input still
// queued for it.
#include <QMouseEvent>
#include <QPointer>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <vector>

#include "desktop/desktop_fixture.h"
#include "editors/signalling/frm_5tone.h"
#include "forms/file_dialog.h"
#include "support/x_windows.h"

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
    ASSERT_EQ(Dialog_In_View(c.dialog), dialog.data());
    ASSERT_TRUE(Focus_Settled());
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
        Click_Control(button);
        QWidget* dialog = Shown_Dialog(name);
        if (!dialog) return nullptr;
        const QPoint off = dialog->frameGeometry().center() - tone5->frameGeometry().center();
        EXPECT_LE(off.manhattanLength(), 40) << off.x() << "," << off.y();
        return dialog;
    };
    ASSERT_NE(open_on_it(tone5->Command_open, "Form_open_chann"), nullptr);
    Unload_Form("Form_open_chann");
    ASSERT_TRUE(Focus_Settled());

    Menu("Menu_Exit");
    ASSERT_TRUE(Eventually([this] { return !win->isVisible(); }));
    ASSERT_EQ(Loaded_Form("frm_5tone"), tone5);
    // Left alone, it comes back as a plain window and takes the keys.
    ASSERT_TRUE(Placed(tone5));
    ASSERT_TRUE(Focus_Settled(tone5));
    ASSERT_NE(open_on_it(tone5->Command_open, "Form_open_chann"), nullptr);
    Unload_Form("Form_open_chann");
    ASSERT_TRUE(Focus_Settled());
    QWidget* save = open_on_it(tone5->Command_save, "Form_save_chann");
    ASSERT_NE(save, nullptr);
    Click_Control(tone5->Command_open);
    const QPointer<QWidget> open = Shown_Dialog("Form_open_chann");
    ASSERT_FALSE(open.isNull());

    Click_Control(tone5->Command_close);
    EXPECT_TRUE(Eventually([] { return Loaded_Form("frm_5tone") == nullptr; }));
    EXPECT_TRUE(Eventually([&] { return open.isNull() || !open->isVisible(); }));
    EXPECT_EQ(Dialog_In_View("Form_save_chann"), save);
}

// Holds back the window manager's close of a window and a click on it at
// one point, to hand them to the window together later, the close first: as
// on a busy machine, where both wait in the queue, whichever of them the
// window manager passed on first.  (Qt takes the close for user input: it
// would not come while the program handled all but user input.)
class Held_Close_And_Click : public QObject {
  public:
    Held_Close_And_Click(QWindow* window, QPoint global) : window_(window), at_(global) {
        qApp->installEventFilter(this);
    }
    bool Holds(QEvent::Type type) const {
        return std::any_of(held_.begin(), held_.end(),
                           [type](const auto& e) { return e->type() == type; });
    }
    void Hand_Over() {
        qApp->removeEventFilter(this);
        std::stable_partition(held_.begin(), held_.end(),
                              [](const auto& e) { return e->type() == QEvent::Close; });
        for (const auto& e : held_)
            if (window_) QCoreApplication::sendEvent(window_, e.get());
    }

  protected:
    bool eventFilter(QObject* receiver, QEvent* e) override {
        if (receiver != window_) return false;
        const auto* mouse = static_cast<const QMouseEvent*>(e);
        switch (e->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
                if (mouse->globalPosition().toPoint() != at_) return false;
                [[fallthrough]];
            case QEvent::Close:
                held_.emplace_back(e->clone());
                return true;
            default:
                return false;
        }
    }

  private:
    QPointer<QWindow> window_;
    QPoint at_;
    std::vector<std::unique_ptr<QEvent>> held_;
};

// Alt+F4 on the last window and a click on its Open button, queued together:
// the window goes, and the click it can no longer take opens nothing.
TEST_F(Dialogs_Go_With_Their_Window, AClosedWindowOfItsOwnTakesNoQueuedClick) {
    auto* tone5 = qobject_cast<frm_5tone*>(Open_Own(kOwnWindows[0]));
    ASSERT_NE(tone5, nullptr);
    Menu("Menu_Exit");
    ASSERT_TRUE(Eventually([this] { return !win->isVisible(); }));
    ASSERT_TRUE(Focus_Settled());
    // Mapped again as a plain window, it may be placed anew: a click aimed
    // before it stands still would miss.
    ASSERT_TRUE(Placed(tone5));
    // A click on a bare spot of it gives it the focus that Alt+F4 acts on.
    X_Click(tone5->mapToGlobal(QPoint(8, tone5->height() - 8)));
    // The window manager takes the keys it acts on for a window once it has
    // made it active, which may be after the program saw it get the focus.
    ASSERT_TRUE(Focus_Settled(tone5));
    ASSERT_TRUE(Scrolled_Into_View(tone5->Command_open));
    const QPoint open = tone5->Command_open->mapToGlobal(tone5->Command_open->rect().center());
    Held_Close_And_Click held(tone5->windowHandle(), open);
    test_support::X_Input(QStringList{"key", "alt+F4"} + test_support::X_Pointer_To(open) +
                          QStringList{"click", "1"});
    const auto all_came = [&held] {
        return held.Holds(QEvent::Close) && held.Holds(QEvent::MouseButtonPress) &&
               held.Holds(QEvent::MouseButtonRelease);
    };
    ASSERT_TRUE(Eventually(all_came)) << "the window manager's close: " << held.Holds(QEvent::Close)
                                      << ", the click: " << held.Holds(QEvent::MouseButtonRelease);
    held.Hand_Over();
    EXPECT_EQ(Loaded_Form("frm_5tone"), nullptr);
    QCoreApplication::processEvents();  // what the click may have queued
    EXPECT_EQ(Loaded_Form("Form_open_chann"), nullptr);
}

}  // namespace
}  // namespace desktop
