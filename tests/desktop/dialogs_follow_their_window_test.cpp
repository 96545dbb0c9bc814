// Minimising a window takes the dialogs that stand on it along, and
// restoring it brings them back in front; after Exit nothing of the program
// names the closed main window as its owner.
#include "desktop/desktop_fixture.h"
#include "editors/signalling/frm_5tone.h"
#include "support/x_windows.h"

namespace desktop {
namespace {

using Dialogs_Follow_Their_Window = Desktop;

TEST_F(Dialogs_Follow_Their_Window, MinimisingAWindowTakesItsDialogsAlong) {
    struct Case {
        const char* what;
        std::function<QWidget*()> open;  // the window minimised, its dialog open
        const char* dialog;
    };
    frm_5tone* tone5 = nullptr;
    const Case cases[] = {
        {"the main window and its port dialog",
         [&] {
             Menu("proc_setup");
             return win.get();
         },
         "Form_setup"},
        {"the 5-tone window and its Open dialog",
         [&]() -> QWidget* {
             tone5 = qobject_cast<frm_5tone*>(Open_Own(kOwnWindows[0]));
             if (tone5) Click_Control(tone5->Command_open);
             return tone5;
         },
         "Form_open_chann"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget* window = c.open();
        ASSERT_NE(window, nullptr);
        QWidget* dialog = Shown_Dialog(c.dialog);
        ASSERT_NE(dialog, nullptr);
        if (!Minimised_Unless_Refused(window)) {
            // Some window managers do not offer to minimise a window of its
            // own, which stands on the main window, alone, and keep it up
            // (mutter): its dialogs stay with it.  One that offers and does
            // not has failed the test already.
            EXPECT_TRUE(Shown_Whole(dialog));
            Unload_Form(c.dialog);
            ASSERT_TRUE(Focus_Settled());
            continue;
        }
        EXPECT_TRUE(Eventually([dialog] { return test_support::X_Is_Minimised(dialog->winId()); }))
            << "the dialog stays on the screen";
        ASSERT_TRUE(test_support::X_Input({"windowactivate", QString::number(window->winId())}));
        EXPECT_TRUE(Eventually([dialog] { return Shown_Whole(dialog); }))
            << "at the dialog's centre: " << Shown_At_Centre(dialog);
        Unload_Form(c.dialog);
        ASSERT_TRUE(Focus_Settled());
    }
}

TEST_F(Dialogs_Follow_Their_Window, NothingLeftAfterExitNamesTheClosedMainWindow) {
    ASSERT_NE(Open_Own(kOwnWindows[0]), nullptr);
    ASSERT_NE(Open_Own(kOwnWindows[1]), nullptr);
    Menu("File_saveas");  // the dialog that stays
    ASSERT_NE(Shown_Dialog("Form_save_chann"), nullptr);
    const auto main_id = static_cast<std::uint32_t>(win->winId());
    Menu("Menu_Exit");
    ASSERT_TRUE(Eventually([this] { return !win->isVisible(); }));
    QApplication::processEvents();
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_TRUE(Eventually([w, main_id] {
            const std::vector<std::uint32_t> owner =
                test_support::X_Numbers(w->winId(), "WM_TRANSIENT_FOR");
            return owner.empty() || owner[0] != main_id;
        }));
    }
    // The dialog that stays is still in front of the windows left.
    Stays_In_Front(Loaded_Form("Form_save_chann"));
}

}  // namespace
}  // namespace desktop
