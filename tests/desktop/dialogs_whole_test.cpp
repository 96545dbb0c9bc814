// A dialog shows all of its controls, whole, on a large screen and on a small
// one, and is sized to them; its buttons take a person's click.
#include <QScrollArea>
#include <QScrollBar>

#include "desktop/desktop_fixture.h"
#include "link/form_comm_read.h"
#include "link/form_comm_write.h"
#include "link/form_setup.h"

namespace desktop {
namespace {

// What Qt warns of while the test runs (a tab order across two windows, say).
class Qt_Warnings {
  public:
    Qt_Warnings() { previous_ = qInstallMessageHandler(&Qt_Warnings::Take); }
    ~Qt_Warnings() { qInstallMessageHandler(previous_); }
    static std::vector<std::string>& texts() {
        static std::vector<std::string> t;
        return t;
    }

  private:
    static void Take(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtWarningMsg) texts().push_back(text.toStdString());
    }
    QtMessageHandler previous_;
};

// Every control is in view whole, the window scrolls nothing, and it is no
// larger than its controls with a margin as wide as the one they leave
// above and left of them.
void Shows_Every_Control(QWidget* dialog, const std::vector<QWidget*>& controls) {
    for (QWidget* c : controls) {
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(Shown_Whole(c)) << c->objectName().toStdString();
    }
    if (auto* scroll = dialog->findChild<QScrollArea*>("Window_Scroll")) {
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    }
    QRect used;
    for (QWidget* c : controls) used |= QRect(c->mapTo(dialog, QPoint(0, 0)), c->size());
    const int margin = 4 * std::max(used.left(), used.top());
    EXPECT_LE(dialog->width(), used.right() + margin);
    EXPECT_LE(dialog->height(), used.bottom() + margin);
}

using Dialogs_Whole = Desktop;

// The port dialog with a window of its own open, as a person meets it.
TEST_F(Dialogs_Whole, ThePortDialogShowsItsButtonsAndTakesThem) {
    ASSERT_NE(Open_Own(kOwnWindows[0]), nullptr);
    Qt_Warnings warnings;
    Menu("proc_setup");
    auto* setup = qobject_cast<Form_setup*>(Shown_Dialog("Form_setup"));
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(Qt_Warnings::texts(), std::vector<std::string>{});
    Shows_Every_Control(setup, {setup->Frame1, setup->Command_ok, setup->Command1});
    ASSERT_TRUE(Click_Shown(setup->Command1));  // Cancel
    EXPECT_TRUE(Eventually([] { return Loaded_Form("Form_setup") == nullptr; }));
}

TEST_F(Dialogs_Whole, TheReadAndWriteDialogsShowEveryControl) {
    const struct {
        const char* item;
        const char* name;
        QPushButton* Link_Window::*start;
    } dialogs[] = {{"Prog_read", "Form_Comm_Read", &Link_Window::Command_read},
                   {"Prog_write", "Form_Comm_Write", &Link_Window::Command_Write}};
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.item);
        Menu(d.item);
        auto* dialog = qobject_cast<Transfer_Dialog*>(Shown_Dialog(d.name));
        ASSERT_NE(dialog, nullptr);
        Shows_Every_Control(dialog, {dialog->ProgressBar1, dialog->*d.start, dialog->Command_Cancel,
                                     dialog->Command_Help});
        ASSERT_TRUE(Click_Shown(dialog->Command_Cancel));
        EXPECT_TRUE(Eventually([&d] { return Loaded_Form(d.name) == nullptr; }));
        ASSERT_TRUE(Focus_Settled());
    }
}

}  // namespace
}  // namespace desktop
