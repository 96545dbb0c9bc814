// A dialog stands in front of every window of the program from the moment it
// opens until it closes, whatever a person clicks or opens meanwhile, and
// comes to the front when it is asked for again.
#include "desktop/desktop_fixture.h"
#include "editors/signalling/frm_5tone.h"

namespace desktop {
namespace {

using test_support::X_Click;

// A point of `w`'s inside in view that `dialog` does not cover, near a
// corner if it can: a click there reaches w.  (On a short screen some of w
// may be scrolled out of the main window's view.)
QPoint Beside(const QWidget* w, const QWidget* dialog) {
    const QRect r = w->rect().adjusted(8, 8, -8, -8);
    std::vector<QPoint> points{r.bottomLeft(), r.topRight(), r.bottomRight(), r.topLeft()};
    for (int y = 0; y <= 8; ++y)
        for (int x = 0; x <= 8; ++x)
            points.push_back(r.topLeft() + QPoint(r.width() * x / 8, r.height() * y / 8));
    for (const QPoint p : points) {
        const QPoint global = w->mapToGlobal(p);
        if (!dialog->frameGeometry().contains(global) && Shows(w, global)) return global;
    }
    ADD_FAILURE() << "the dialog covers every point of it in view";
    return {};
}

using Dialogs_In_Front = Desktop;

// A click on a window of its own, as on its Read to see it refused, brings
// that window up, but not over the dialog.
TEST_F(Dialogs_In_Front, AClickOnAWindowOfItsOwnLeavesTheDialogInFront) {
    for (const Own_Window& o : kOwnWindows) {
        QWidget* own = Open_Own(o);
        ASSERT_NE(own, nullptr);
        for (const Menu_Dialog& d : kMenuDialogs) {
            SCOPED_TRACE(std::string(o.name) + " open, " + d.item);
            Menu(d.item);
            QWidget* dialog = Shown_Dialog(d.dialog);
            ASSERT_NE(dialog, nullptr);
            X_Click(Beside(own, dialog));
            EXPECT_TRUE(Focus_Settled(own));
            Stays_In_Front(dialog);
            Unload_Form(d.dialog);
            ASSERT_TRUE(Focus_Settled());
        }
        Unload_Form(o.name);
        ASSERT_TRUE(Focus_Settled());
    }
}

// A point of w on the screen, outside the dialog, where another window
// shows: none where w is in front of every window of the program but the
// dialog.
std::optional<QPoint> Covered_Point(const QWidget* w, const QWidget* dialog) {
    const QRect screen = w->screen()->geometry();
    const xcb_window_t frame = test_support::X_Top_Window_Of(w->winId());
    const xcb_window_t dialog_frame = test_support::X_Top_Window_Of(dialog->winId());
    const auto tops = test_support::X_Shown_Tops();
    const QRect r = w->rect().adjusted(4, 4, -4, -4);
    for (int y = 0; y <= 10; ++y)
        for (int x = 0; x <= 10; ++x) {
            const QPoint p =
                w->mapToGlobal(r.topLeft() + QPoint(r.width() * x / 10, r.height() * y / 10));
            const xcb_window_t front = Front_At(tops, p);
            if (screen.contains(p) && front != dialog_frame && front != frame)
                return p;
        }
    return std::nullopt;
}

// A click on a window of its own brings it in front of the other, as in
// any program, whichever opened first; the dialog stays in front of both.
// (Each once stood on the one opened before it, and a click left the first
// under the second.)
TEST_F(Dialogs_In_Front, AClickBringsAWindowOfItsOwnInFrontOfTheOther) {
    QWidget* first = Open_Own(kOwnWindows[0]);
    QWidget* second = Open_Own(kOwnWindows[1]);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    Menu(kMenuDialogs[4].item);
    QWidget* dialog = Shown_Dialog(kMenuDialogs[4].dialog);
    ASSERT_NE(dialog, nullptr);
    for (QWidget* w : {first, second, first}) {
        SCOPED_TRACE(w->objectName().toStdString() + " clicked");
        // On its title bar, or where the other hides it wholly (a small
        // screen), from the taskbar.
        if (const std::optional<QPoint> title = Title_Point_In_Sight(w))
            X_Click(*title);
        else
            test_support::X_Input({"windowactivate", QString::number(w->winId())});
        EXPECT_TRUE(Focus_Settled(w));
        std::optional<QPoint> covered;
        EXPECT_TRUE(Eventually([&] { return !(covered = Covered_Point(w, dialog)); }))
            << "covered at " << covered->x() << "," << covered->y() << " by "
            << Name_Of(QApplication::widgetAt(*covered) ? QApplication::widgetAt(*covered)->window()
                                                        : nullptr)
            << Frames({first, second, dialog});
        Stays_In_Front(dialog);
    }
}

// A window of its own opened while a dialog is up opens behind it, and the
// dialog's menu item again leaves the dialog in front.
TEST_F(Dialogs_In_Front, AWindowOfItsOwnOpenedWhileADialogIsUpOpensBehindIt) {
    for (const Menu_Dialog& d : kMenuDialogs) {
        SCOPED_TRACE(d.item);
        Menu(d.item);
        QWidget* dialog = Shown_Dialog(d.dialog);
        ASSERT_NE(dialog, nullptr);
        for (const Own_Window& o : kOwnWindows) {
            ASSERT_NE(Open_Own(o), nullptr) << o.name;
            Stays_In_Front(dialog);
        }
        Menu(d.item);
        ASSERT_NE(dialog = Shown_Dialog(d.dialog), nullptr);
        Stays_In_Front(dialog);
        // Closed one after another, each once the window manager has moved
        // the focus off the one before, as a person sees each go: a busy
        // xfwm4 hands the focus to a window that went with the same burst,
        // and then names the main window active with the keys on none.
        Unload_Form(d.dialog);
        ASSERT_TRUE(Focus_Settled());
        for (const Own_Window& o : kOwnWindows) {
            Unload_Form(o.name);
            ASSERT_TRUE(Focus_Settled()) << o.name;
        }
    }
}

// A click on the channel editor inside the main window, or an editor opened
// there from the menu, leaves the dialog in front.
TEST_F(Dialogs_In_Front, AClickInsideTheMainWindowLeavesTheDialogInFront) {
    QWidget* channels = Loaded_Form("frm_chann");
    ASSERT_NE(channels, nullptr);
    for (const Menu_Dialog& d : kMenuDialogs) {
        SCOPED_TRACE(d.item);
        Menu(d.item);
        QWidget* dialog = Shown_Dialog(d.dialog);
        ASSERT_NE(dialog, nullptr);
        X_Click(Beside(channels, dialog));
        EXPECT_TRUE(Focus_Settled(win.get()));
        Stays_In_Front(dialog);
        Menu("sys_edit");
        ASSERT_TRUE(Eventually([] { return Loaded_Form("frm_option") != nullptr; }));
        Stays_In_Front(dialog);
        Unload_Form(d.dialog);
        Unload_Form("frm_option");
        ASSERT_TRUE(Focus_Settled());
        Menu("chann_edit");
        ASSERT_TRUE(Eventually([&] { return (channels = Loaded_Form("frm_chann")) != nullptr; }));
    }
}

// A dialog asked for again while it is open comes to the front: the main
// window's menu opens it afresh, a window of its own brings it up as it is.
TEST_F(Dialogs_In_Front, ADialogAskedForAgainComesToTheFront) {
    auto* tone5 = qobject_cast<frm_5tone*>(Open_Own(kOwnWindows[0]));
    ASSERT_NE(tone5, nullptr);
    const auto cover_open_dialog = [this]() -> QWidget* {
        Menu("proc_setup");
        QWidget* port = Shown_Dialog("Form_setup");
        QWidget* open = Loaded_Form("Form_open_chann");
        // Dragged over the middle of it.
        const QPoint over =
            test_support::X_Pixels(open->frameGeometry().center() - port->rect().center());
        test_support::X_Input({"windowmove", QString::number(port->winId()),
                               QString::number(over.x()), QString::number(over.y())});
        EXPECT_TRUE(Eventually([open] { return !Shows_Centre(open); }));
        return open;
    };
    Menu("File_Open");
    QWidget* open = Shown_Dialog("Form_open_chann");
    ASSERT_NE(open, nullptr);

    ASSERT_EQ(cover_open_dialog(), open);
    Menu("File_Open");  // closes it and opens it again
    ASSERT_NE(open = Shown_Dialog("Form_open_chann"), nullptr);
    ASSERT_TRUE(Focus_Settled());

    ASSERT_EQ(cover_open_dialog(), open);
    // On a small screen the dialogs may stand over the 5-tone window's Open:
    // a person moves one aside first.
    ASSERT_TRUE(Scrolled_Into_View(tone5->Command_open));
    for (int moved = 0; !Shows_Centre(tone5->Command_open) && moved < 2; ++moved) {
        const QWidget* over = QApplication::widgetAt(
            tone5->Command_open->mapToGlobal(tone5->Command_open->rect().center()));
        ASSERT_NE(over, nullptr);
        const QRect was = over->window()->frameGeometry();
        test_support::X_Input({"windowmove", QString::number(over->window()->winId()), "0", "0"});
        ASSERT_TRUE(Eventually([over, was] { return over->window()->frameGeometry() != was; }));
        ASSERT_TRUE(Placed(over->window()));
    }
    ASSERT_TRUE(Shows_Centre(tone5->Command_open));
    Click_Control(tone5->Command_open);
    EXPECT_EQ(Shown_Dialog("Form_open_chann"), open);

    // Minimised by its title bar's button, which some window managers give
    // it all the same.  Some keep a dialog from minimising alone; some take
    // the window it stands on along, which a person then brings back.
    Minimised_Unless_Refused(open);
    if (test_support::X_Is_Minimised(tone5->winId())) {
        test_support::X_Input({"windowactivate", QString::number(tone5->winId())});
        ASSERT_TRUE(Eventually([tone5] { return Shows_Centre(tone5) || !tone5->isMinimized(); }));
        ASSERT_TRUE(Placed(tone5));
    }
    Click_Control(tone5->Command_open);
    EXPECT_EQ(Shown_Dialog("Form_open_chann"), open);
}

}  // namespace
}  // namespace desktop
