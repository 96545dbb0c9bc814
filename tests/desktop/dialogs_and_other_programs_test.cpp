// Another program's window may cover a dialog: the dialog stands in front of
// the program's windows, not of everything.  A click on any window of the
// program brings it back in front.
#include <QScreen>

#include "desktop/desktop_fixture.h"
#include "support/other_app.h"

namespace desktop {
namespace {

using Dialogs_And_Other_Programs = Desktop;

TEST_F(Dialogs_And_Other_Programs, AnotherProgramCoversTheDialogUntilTheProgramIsClicked) {
    test_support::Other_App other;
    ASSERT_TRUE(other.Shown());
    // Out of the way of the menus until it is put over a dialog.
    const QRect screen = win->screen()->geometry();
    ASSERT_TRUE(other.Move_Over(QRect(screen.center() + QPoint(100, 100), QSize(200, 150))));
    QWidget* tone5 = Open_Own(kOwnWindows[0]);
    ASSERT_NE(tone5, nullptr);
    for (const Menu_Dialog& d : kMenuDialogs) {
        SCOPED_TRACE(d.item);
        Menu(d.item);
        QWidget* dialog = Shown_Dialog(d.dialog);
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(other.Move_Over(dialog->frameGeometry().adjusted(-20, -20, 20, 20)));
        for (const QWidget* clicked : {static_cast<QWidget*>(win.get()), tone5}) {
            SCOPED_TRACE(clicked->objectName().toStdString());
            // Brought up from the task bar, as the dialog covers it.
            ASSERT_TRUE(test_support::X_Input({"windowactivate", QString::number(other.Window())}));
            EXPECT_TRUE(Eventually([dialog] { return !Shows_Centre(dialog); }))
                << "the dialog stands in front of another program";
            rule.Other_Brought_Up(other.Window());
            EXPECT_TRUE(rule.Holds());
            Click_Quietly(clicked);
            rule.Program_Clicked();
            EXPECT_TRUE(Eventually([dialog] { return Shown_Whole(dialog); }))
                << "the dialog stays behind; at its centre: " << Shown_At_Centre(dialog);
            EXPECT_TRUE(rule.Holds());
        }
        Unload_Form(d.dialog);
        ASSERT_TRUE(Focus_Settled());
    }
}

}  // namespace
}  // namespace desktop
