// What a person sees when a dialog opens while a window of its own (5-tone,
// adjustment) is open, on an X server with a window manager: the window the
// server really shows at the dialog's centre and at the corners of its
// inside is the dialog, whoever asked for it, and the window of its own is
// in front again once the dialog has gone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>

#include "editors/signalling/frm_5tone.h"
#include "forms/forms.h"
#include "main/mdi_main.h"
#include "platform/virtual_clock.h"
#include "support/pointer.h"
#include "support/program_state.h"
#include "support/recorder.h"

namespace {

// The windows of their own a person opens from the menus.
constexpr const char* kOwnWindows[] = {"frm_5tone", "frm_Adj_Txp"};

// The dialogs of the main window's menus, by the item that opens each.
struct Menu_Dialog {
    const char* item;
    const char* dialog;
};
constexpr Menu_Dialog kMenuDialogs[] = {
    {"File_Open", "Form_open_chann"}, {"File_saveas", "Form_save_chann"},
    {"Prog_read", "Form_Comm_Read"},  {"Prog_write", "Form_Comm_Write"},
    {"proc_setup", "Form_setup"},
};

// Waits for the window manager, which works in its own time.
bool Eventually(const std::function<bool()>& done) {
    const QDeadlineTimer deadline(5000);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QTest::qWait(20);
    }
    return true;
}

// The X server shows `form` at that point of the screen: the widget there,
// found through the real stacking of the windows, is the form or in it.
bool Shows(const QWidget* form, QPoint global) {
    const QWidget* at = QApplication::widgetAt(global);
    return at && (at == form || form->isAncestorOf(at));
}

bool Shows_Centre(const QWidget* form) {
    return Shows(form, form->mapToGlobal(form->rect().center()));
}

// The form is in view whole: its centre and the corners of its inside.
bool Shown_Whole(const QWidget* form) {
    const QRect r = form->rect().adjusted(3, 3, -3, -3);
    for (const QPoint p : {r.center(), r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
        if (!Shows(form, form->mapToGlobal(p))) return false;
    return true;
}

std::string Shown_At_Centre(const QWidget* form) {
    const QWidget* at = QApplication::widgetAt(form->mapToGlobal(form->rect().center()));
    return at ? at->window()->objectName().toStdString() : "nothing";
}

class Dialogs_On_Top : public ::testing::Test {
  protected:
    void SetUp() override {
        test_support::Program_Reset();
        win = std::make_unique<MDImain>();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(win.get()));
        QApplication::setActiveWindow(win.get());
    }
    void TearDown() override {
        for (const char* name : kOwnWindows) Unload_Form(name);
        for (const Menu_Dialog& d : kMenuDialogs) Unload_Form(d.dialog);
        test_support::Program_Take_Down(win);
    }

    // Opens a window of its own and waits until the window manager has
    // placed it: a click aimed at it before then would miss.
    QWidget* Open_Own(const char* name) {
        Load_Form(name);
        QWidget* own = Loaded_Form(name);
        if (own) {
            QRect last;
            int same = 0;
            EXPECT_TRUE(Eventually([&] {
                same = own->frameGeometry() == last ? same + 1 : 0;
                last = own->frameGeometry();
                return same >= 5 && Shows_Centre(own);
            })) << name;
        }
        return own;
    }

    // A click on an item of one of the main window's menus.
    void Menu(const char* item) {
        QAction* a = win->Menu_Item(item);
        ASSERT_NE(a, nullptr) << item;
        for (QMenu* sub : win->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
            if (!sub->actions().contains(a)) continue;
            test_support::Click_Menu_Bar(win->menuBar(), sub->menuAction());
            ASSERT_TRUE(Eventually([sub] { return sub->isVisible(); })) << item;
            test_support::Click_Menu_Item(sub, a);
            return;
        }
        test_support::Click_Menu_Bar(win->menuBar(), a);
    }

    // The dialog opened and is shown whole, in front of everything.
    static QWidget* Shown_Dialog(const char* name) {
        QWidget* dialog = nullptr;
        EXPECT_TRUE(Eventually([&] {
            dialog = Loaded_Form(name);
            return dialog && Shown_Whole(dialog);
        })) << name
            << " is covered by " << (dialog ? Shown_At_Centre(dialog) : "(not open)");
        return dialog;
    }

    platform::ScopedVirtualClock clk;
    test_support::MessageRecorder messages;
    std::unique_ptr<MDImain> win;
};

// Every dialog of the main window's menus opens in front of a window of its
// own, and the window of its own is in front again once it has gone.
TEST_F(Dialogs_On_Top, ADialogOfTheMainWindowOpensInFrontOfAWindowOfItsOwn) {
    for (const char* own_name : kOwnWindows) {
        QWidget* own = Open_Own(own_name);
        ASSERT_NE(own, nullptr) << own_name;
        for (const Menu_Dialog& d : kMenuDialogs) {
            SCOPED_TRACE(std::string(own_name) + " open, " + d.item);
            Menu(d.item);
            ASSERT_NE(Shown_Dialog(d.dialog), nullptr);
            Unload_Form(d.dialog);
            EXPECT_TRUE(Eventually([own] { return Shows_Centre(own); }));
        }
        Unload_Form(own_name);
    }
}

// A dialog asked for from a window of its own belongs to it and opens on it,
// centred, also after the main window has gone.
TEST_F(Dialogs_On_Top, ADialogOfAWindowOfItsOwnOpensOnIt) {
    QWidget* adj = Open_Own("frm_Adj_Txp");
    auto* tone5 = qobject_cast<frm_5tone*>(Open_Own("frm_5tone"));
    ASSERT_NE(adj, nullptr);
    ASSERT_NE(tone5, nullptr);
    const auto check = [&](QPushButton* button, const char* dialog_name) {
        SCOPED_TRACE(dialog_name);
        test_support::Click_Widget(button);
        QWidget* dialog = Shown_Dialog(dialog_name);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowHandle()->transientParent(), tone5->windowHandle());
        const QPoint off = dialog->frameGeometry().center() - tone5->frameGeometry().center();
        EXPECT_LE(off.manhattanLength(), 40) << off.x() << "," << off.y();
        Unload_Form(dialog_name);
        EXPECT_TRUE(Eventually([tone5] { return Shows_Centre(tone5); }));
    };
    check(tone5->Command_open, "Form_open_chann");
    check(tone5->Command_save, "Form_save_chann");

    Menu("Menu_Exit");
    ASSERT_TRUE(Eventually([this] { return !win->isVisible(); }));
    ASSERT_EQ(Loaded_Form("frm_5tone"), tone5);
    check(tone5->Command_open, "Form_open_chann");
}

}  // namespace
