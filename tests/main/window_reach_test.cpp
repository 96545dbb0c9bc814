// Reach, as a person finds it: the menu bar from the keyboard (keys go to
// the widget with the focus, or to the menu that is open), the window one
// was in coming back when a dialog closes (its real buttons clicked), and
// windows of their own that stay above the main window when it is clicked
// and stay on a small screen, everything in them within reach.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <optional>

#include "editors/signalling/frm_5tone.h"
#include "forms/file_dialog.h"
#include "forms/forms.h"
#include "model/image_file.h"
#include "model/lang.h"
#include "program_fixture.h"
#include "support/active_window.h"
#include "support/modal_boxes.h"
#include "support/pointer.h"
#include "support/scroll_to.h"

namespace {

using test_support::Click_Widget;

// Windows of their own, and the menu item that opens each (the FM editor's
// is kept hidden, the model dialog has none).
struct Own_Window {
    const char* name;
    const char* item;
    bool fresh;   // the item always opens a fresh one
    bool dialog;  // in front of every window (tests/desktop), not only the main one
};
constexpr Own_Window kOwnWindows[] = {
    {"frm_5tone", "Sig_5tone", false, false}, {"frm_Adj_Txp", "frm_adj", false, false},
    {"frm_FM", nullptr, false, false},        {"Form_save_chann", "File_saveas", true, true},
    {"Form_type", nullptr, false, true},
};

class Window_Reach : public Program_Test {
  protected:
    void SetUp() override {
        Program_Test::SetUp();
        ASSERT_TRUE(test_support::Make_Active(win.get()));
        Settle();
    }
    void TearDown() override {
        for (const Own_Window& o : kOwnWindows) Unload_Form(o.name);
        Program_Test::TearDown();
    }

    // What the keyboard reaches: an open menu, else the focus widget.
    static QWidget* Keyboard() {
        if (QWidget* menu = QApplication::activePopupWidget()) return menu;
        return QApplication::focusWidget();
    }
    static void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        ASSERT_NE(Keyboard(), nullptr);
        QTest::keyClick(Keyboard(), key, mods);
        Settle();
    }
    static void Alt_Down() { QTest::keyPress(Keyboard(), Qt::Key_Alt, Qt::NoModifier); }
    static void Alt_Up() {
        QTest::keyRelease(Keyboard(), Qt::Key_Alt, Qt::NoModifier);
        Settle();
    }

    QMenu* Bar_Menu(const char* name) { return win->findChild<QMenu*>(name); }
    QMenu* Open_Menu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
    // The item of the bar lit, by name; "" for none.
    std::string Bar_Lit() {
        QAction* a = win->menuBar()->activeAction();
        return a ? a->objectName().toStdString() : "";
    }
    std::string Item_Lit() {
        QMenu* m = Open_Menu();
        return m && m->activeAction() ? m->activeAction()->objectName().toStdString() : "";
    }
    // Nothing of the menu bar is open or lit.
    void Expect_Bar_Out() {
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(Bar_Lit(), "");
    }
    // Opens the window as a person does: its menu item, else as only code can.
    QWidget* Open(const Own_Window& o) {
        if (o.item)
            Menu(o.item);
        else
            Load_Form(o.name);
        Settle();
        return Loaded_Form(o.name);
    }
    QWidget* Front_Child() {
        QMdiSubWindow* s = win->Area->activeSubWindow();
        return s ? s->widget() : nullptr;
    }
};

// ---- the menu bar from the keyboard ------------------------------------

TEST_F(Window_Reach, F10OpensTheFirstMenuAndTheArrowsWalkTheBar) {
    QWidget* typing = QApplication::focusWidget();
    ASSERT_NE(typing, nullptr);
    ASSERT_EQ(typing->window(), win.get());

    Key(Qt::Key_F10);
    EXPECT_EQ(Open_Menu(), Bar_Menu("File"));
    EXPECT_EQ(Item_Lit(), "File_New");
    Key(Qt::Key_Down);
    EXPECT_EQ(Item_Lit(), "File_Open");
    // Along the bar: an item without a menu is lit, one with a menu opens.
    Key(Qt::Key_Right);
    EXPECT_EQ(Open_Menu(), nullptr);
    EXPECT_EQ(Bar_Lit(), "chann_edit");
    Key(Qt::Key_Right);
    EXPECT_EQ(Bar_Lit(), "sys_edit");
    Key(Qt::Key_Right);
    EXPECT_EQ(Open_Menu(), Bar_Menu("sig_edit"));
    Key(Qt::Key_Down);
    EXPECT_EQ(Item_Lit(), "Sig_2tone");
    Key(Qt::Key_Return);
    EXPECT_NE(Loaded_Form("frm_2tone"), nullptr);
    Expect_Bar_Out();

    // An item of the bar itself is taken with Enter.
    Key(Qt::Key_F10);
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    ASSERT_EQ(Bar_Lit(), "sys_edit");
    Key(Qt::Key_Return);
    EXPECT_NE(Loaded_Form("frm_option"), nullptr);
    Expect_Bar_Out();
}

// A key that comes to the main window is the person's, whatever Qt takes
// for the active window: the X focus can come back to the window, as a box
// closes, by a way Qt does not follow.
TEST_F(Window_Reach, F10ThatReachesTheWindowOpensTheMenuWhereQtTakesItForInactive) {
    QWidget* typing = QApplication::focusWidget();
    ASSERT_NE(typing, nullptr);
    ASSERT_EQ(typing->window(), win.get());
    QWidget elsewhere;
    elsewhere.show();
    ASSERT_TRUE(test_support::Make_Active(&elsewhere));
    ASSERT_FALSE(win->isActiveWindow());
    QTest::keyClick(typing, Qt::Key_F10);
    Settle();
    EXPECT_EQ(Open_Menu(), Bar_Menu("File"));
}

TEST_F(Window_Reach, AltAloneOpensTheFirstMenuAndEscapeLeavesTheBar) {
    QWidget* typing = QApplication::focusWidget();
    ASSERT_NE(typing, nullptr);
    Alt_Down();
    Alt_Up();
    EXPECT_EQ(Open_Menu(), Bar_Menu("File"));
    Key(Qt::Key_Escape);
    Expect_Bar_Out();
    EXPECT_EQ(QApplication::focusWidget(), typing);

    // Escape on a lit item of the bar, and the same key again, leave too.
    Key(Qt::Key_F10);
    Key(Qt::Key_Left);  // round to the last item, Exit
    EXPECT_EQ(Bar_Lit(), "Menu_Exit");
    Key(Qt::Key_Escape);
    Expect_Bar_Out();
    EXPECT_TRUE(win->isVisible());
    Key(Qt::Key_F10);
    Key(Qt::Key_Right);
    ASSERT_EQ(Bar_Lit(), "chann_edit");
    Alt_Down();
    Alt_Up();
    Expect_Bar_Out();
    EXPECT_EQ(QApplication::focusWidget(), typing);
}

// A key typed quickly after the one that closed a menu may still reach that
// menu, before the window system has let go of its grab: it walks the bar.
TEST_F(Window_Reach, AKeyThatStillReachesAClosedMenuWalksTheBar) {
    Key(Qt::Key_F10);
    QMenu* file = Open_Menu();
    ASSERT_NE(file, nullptr);
    Key(Qt::Key_Right);
    ASSERT_TRUE(file->isHidden());
    ASSERT_EQ(Bar_Lit(), "chann_edit");
    QTest::keyClick(file, Qt::Key_Right);
    Settle();
    EXPECT_EQ(Bar_Lit(), "sys_edit");
    QTest::keyClick(file, Qt::Key_Escape);
    Settle();
    Expect_Bar_Out();
}

// Alt with another key, with a click, or going to another window is no lone
// Alt; and a key of the lit bar goes nowhere else.
TEST_F(Window_Reach, AltWithAnythingElseOpensNothing) {
    Alt_Down();
    Key(Qt::Key_F, Qt::AltModifier);
    Alt_Up();
    Expect_Bar_Out();

    Alt_Down();
    Click_Widget(win->StatusBar1[Panel_Suffix]);
    Alt_Up();
    Expect_Bar_Out();

    Alt_Down();
    QMdiSubWindow* channels = win->Area->activeSubWindow();
    ASSERT_NE(channels, nullptr);
    QTest::mouseClick(channels->widget(), Qt::LeftButton, Qt::AltModifier,
                      channels->widget()->rect().center());
    Alt_Up();
    Expect_Bar_Out();

    // Alt+Tab: the window system takes the Tab, another window comes.
    Alt_Down();
    QWidget other;
    other.show();
    ASSERT_TRUE(test_support::Make_Active(&other));
    Settle();
    ASSERT_TRUE(test_support::Make_Active(win.get()));
    Settle();
    Alt_Up();
    Expect_Bar_Out();
}

// A modal box, or a window of its own, keeps its keys: the main window's
// menu stays shut.
TEST_F(Window_Reach, KeysOfABoxOrAnotherWindowOpenNoMainMenu) {
    {
        test_support::Modal_Boxes boxes;
        bool opened = false;
        boxes.While_Up([&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            // The window system gives the box the keyboard.
            QWidget* in_box = box->focusWidget() ? box->focusWidget() : box;
            QTest::keyClick(in_box, Qt::Key_F10);
            QTest::keyPress(in_box, Qt::Key_Alt);
            QTest::keyRelease(in_box, Qt::Key_Alt);
            opened = QApplication::activePopupWidget() || !Bar_Lit().empty();
        });
        Prompt({"信息", "A message"});
        EXPECT_EQ(boxes.texts().size(), 1u);
        EXPECT_FALSE(opened);
    }
    Menu("Sig_5tone");
    QWidget* tone5 = Loaded_Form("frm_5tone");
    ASSERT_NE(tone5, nullptr);
    ASSERT_TRUE(test_support::Make_Active(tone5));
    Settle();
    ASSERT_EQ(QApplication::focusWidget()->window(), tone5);
    Key(Qt::Key_F10);
    Alt_Down();
    Alt_Up();
    Expect_Bar_Out();
}

// ---- the window one was in comes back ----------------------------------

enum class Close_By { Cancel, Confirm };

struct Dialog_Case {
    const char* key;  // the toolbar key that opens the dialog
    const char* dialog;
    Close_By by;
    const char* label;
};

void PrintTo(const Dialog_Case& c, std::ostream* os) { *os << c.label; }

class Dialog_Closes : public Window_Reach, public ::testing::WithParamInterface<Dialog_Case> {};

TEST_P(Dialog_Closes, TheWindowOneWasInComesBack) {
    const Dialog_Case& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(Image_File_Save((dir.path() + "/radio.dat").toStdString()).ok());

    Menu("Sig_2tone");
    QWidget* two = Loaded_Form("frm_2tone");
    ASSERT_NE(two, nullptr);
    ASSERT_EQ(Front_Child(), two);
    Tool(c.key);
    Settle();
    auto* d = qobject_cast<File_Dialog*>(Loaded_Form(c.dialog));
    ASSERT_NE(d, nullptr);
    test_support::Modal_Boxes boxes;
    if (c.by == Close_By::Confirm) {
        ASSERT_TRUE(d->Dir1->set_path(dir.path()));
        ASSERT_EQ(d->File1->count(), 1);
        const QRect file = d->File1->visualItemRect(d->File1->item(0));
        test_support::Click_At(d->File1, d->File1->viewport()->mapToGlobal(file.center()));
        Click_Widget(d->Command_enter);
    } else {
        Click_Widget(d->Command_close);
    }
    Settle();
    EXPECT_EQ(Loaded_Form(c.dialog), nullptr);
    // The window system gives the front back to the main window when a
    // window of its own goes.
    if (!QApplication::activeWindow()) {
        ASSERT_TRUE(test_support::Make_Active(win.get()));
    }
    Settle();
    EXPECT_EQ(Front_Child(), two);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(two->isAncestorOf(QApplication::focusWidget()));
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, Dialog_Closes,
    ::testing::Values(Dialog_Case{"open", "Form_open_chann", Close_By::Cancel, "OpenCancel"},
                      Dialog_Case{"open", "Form_open_chann", Close_By::Confirm, "OpenConfirm"},
                      Dialog_Case{"save", "Form_save_chann", Close_By::Cancel, "SaveCancel"}),
    [](const auto& info) { return std::string(info.param.label); });

// ---- windows of their own ------------------------------------------------

TEST_F(Window_Reach, AWindowOfItsOwnStaysAboveTheMainWindow) {
    for (const Own_Window& o : kOwnWindows) {
        SCOPED_TRACE(o.name);
        QWidget* own = Open(o);
        ASSERT_NE(own, nullptr);
        ASSERT_TRUE(own->isWindow());
        // A click on the main window: its toolbar's Open key.
        Tool("open");
        Settle();
        ASSERT_NE(Loaded_Form("Form_open_chann"), nullptr);
        // The window belongs to the main window, which the window manager
        // keeps it above; X11 says so only of a dialog-type window.
        EXPECT_TRUE(own->isVisible());
        ASSERT_NE(own->windowHandle(), nullptr);
        if (!o.dialog) {
            EXPECT_EQ(own->windowHandle()->transientParent(), win->windowHandle());
        }
        EXPECT_EQ(own->windowType(), Qt::Dialog);
        // Its menu item again makes nothing new, and leaves the main window
        // in front.
        if (o.item && !o.fresh) {
            Menu(o.item);
            Settle();
            EXPECT_EQ(Loaded_Form(o.name), own);
            EXPECT_EQ(QApplication::activeWindow(), win.get());
        }
        Unload_Form("Form_open_chann");
        Unload_Form(o.name);
        Settle();
    }
}

// Where the screen has the room, a window of its own shows no scroll bar.
TEST_F(Window_Reach, AWindowOfItsOwnWithRoomScrollsNothing) {
    for (const Own_Window& o : kOwnWindows) {
        SCOPED_TRACE(o.name);
        QWidget* own = Open(o);
        ASSERT_NE(own, nullptr);
        auto* scroll = own->findChild<QScrollArea*>("Window_Scroll");
        ASSERT_NE(scroll, nullptr);
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
        Unload_Form(o.name);
        Settle();
    }
}

// Without X11 (offscreen here; a Wayland session with Qt's Wayland plugin)
// the windows name the same owners as on X11, and the compositor keeps each
// above its owner: each window of its own stands on the main window, a
// dialog on the window of its own used last, whichever window asked for
// it, and it moves onto one that opens or goes.
TEST_F(Window_Reach, OffX11ADialogIsTransientForTheWindowItStandsOn) {
    auto* tone5 = qobject_cast<frm_5tone*>(Open(kOwnWindows[0]));
    ASSERT_NE(tone5, nullptr);
    const auto owner_of = [](const QWidget* w) { return w->windowHandle()->transientParent(); };
    Click_Widget(tone5->Command_open);
    Settle();
    QWidget* open = Loaded_Form("Form_open_chann");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(owner_of(open), tone5->windowHandle());
    Unload_Form("Form_open_chann");
    Tool("open");
    Settle();
    ASSERT_NE(open = Loaded_Form("Form_open_chann"), nullptr);
    EXPECT_EQ(owner_of(open), tone5->windowHandle());

    QWidget* adjust = Open(kOwnWindows[1]);
    ASSERT_NE(adjust, nullptr);
    EXPECT_EQ(owner_of(adjust), win->windowHandle());
    EXPECT_EQ(owner_of(tone5), win->windowHandle());
    EXPECT_EQ(owner_of(open), adjust->windowHandle());
    Unload_Form(kOwnWindows[1].name);
    Settle();
    EXPECT_EQ(owner_of(open), tone5->windowHandle());
}

// Exit leaves a window of its own open, and it keeps the program running:
// it no longer belongs to the main window that went.
TEST_F(Window_Reach, AWindowOfItsOwnOutlivesTheMainWindow) {
    Menu("Sig_5tone");
    QWidget* tone5 = Loaded_Form("frm_5tone");
    ASSERT_NE(tone5, nullptr);
    bool last_closed = false;
    const QMetaObject::Connection watch =
        QObject::connect(qApp, &QGuiApplication::lastWindowClosed, [&] { last_closed = true; });
    Menu("Menu_Exit");
    Settle();
    QObject::disconnect(watch);
    EXPECT_FALSE(win->isVisible());
    ASSERT_EQ(Loaded_Form("frm_5tone"), tone5);
    EXPECT_TRUE(tone5->isVisible());
    EXPECT_EQ(tone5->windowHandle()->transientParent(), nullptr);
    EXPECT_FALSE(last_closed);
    // A dialog it opens now stands on it, as on the main window before.
    Reload_Form("Form_save_chann");
    QWidget* save = Loaded_Form("Form_save_chann");
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->windowHandle()->transientParent(), tone5->windowHandle());
}

struct Small_Screen {
    int w, h;
};

void PrintTo(const Small_Screen& s, std::ostream* os) { *os << s.w << "x" << s.h; }

class Small_Screens : public Window_Reach, public ::testing::WithParamInterface<Small_Screen> {
  protected:
    // The main window starts on the small screen: it fills it.
    void SetUp() override {
        small.emplace(platform::Screen_Px{GetParam().w, GetParam().h});
        Window_Reach::SetUp();
        win->showNormal();
        win->setGeometry(0, 0, GetParam().w, GetParam().h);
        Settle();
    }
    std::optional<platform::ScopedScreenSize> small;
};

// Nothing of a window of its own leaves the screen: its frame, so its close
// box, is on it, and every control is reached, scrolled to inside the
// window where the window has no room for it.
TEST_P(Small_Screens, AWindowOfItsOwnFitsAndEverythingInItIsReached) {
    const QRect screen(0, 0, GetParam().w, GetParam().h);
    for (const Own_Window& o : kOwnWindows) {
        SCOPED_TRACE(o.name);
        QWidget* own = Open(o);
        ASSERT_NE(own, nullptr);
        EXPECT_TRUE(screen.contains(own->frameGeometry()))
            << own->frameGeometry().x() << "," << own->frameGeometry().y() << " "
            << own->frameGeometry().width() << "x" << own->frameGeometry().height();
        int controls = 0;
        for (auto* c : own->findChildren<QAbstractButton*>()) {
            if (!c->isVisible()) continue;
            ++controls;
            test_support::Scroll_To(c);
            const QPoint centre = c->mapToGlobal(c->rect().center());
            EXPECT_TRUE(screen.contains(centre)) << c->text().toStdString();
            QWidget* under = test_support::Widget_At(c, centre);
            EXPECT_TRUE(under == c || c->isAncestorOf(under))
                << c->text().toStdString() << " lies under " << under->metaObject()->className();
        }
        EXPECT_GT(controls, 0);
        Unload_Form(o.name);
        Settle();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, Small_Screens,
                         ::testing::Values(Small_Screen{800, 600}, Small_Screen{1024, 600}),
                         ::testing::PrintToStringParamName());

}  // namespace
