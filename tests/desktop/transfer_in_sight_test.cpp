// A running transfer stays in sight: its progress bar stays whole in view
// whatever opens or is clicked meanwhile; a dialog that opens meanwhile can
// be used and leaves some of every other dialog in sight; a message box
// stands in front of the dialogs, and clear of the bar.
#include <QMessageBox>
#include <QPointer>
#include <optional>

#include "desktop/desktop_fixture.h"
#include "link/link_window.h"
#include "link/transfer_dialog.h"
#include "support/modal_boxes.h"
#include "support/sim_radio.h"
#include "support/x_windows.h"

namespace desktop {
namespace {

// A transfer a person starts: the menu item that opens its dialog, the
// dialog, and the button in it that starts it.
struct Transfer {
    const char* name;
    const char* item;
    const char* dialog;
    QPushButton* Link_Window::*start;
};
void PrintTo(const Transfer& t, std::ostream* os) { *os << t.name; }
constexpr Transfer kWrite{"Write", "Prog_write", "Form_Comm_Write", &Link_Window::Command_Write};
constexpr Transfer kRead{"Read", "Prog_read", "Form_Comm_Read", &Link_Window::Command_read};

// A write runs (Started() says which transfer), the radio behind the port.
class Transfer_In_Sight : public Desktop {
  protected:
    virtual const Transfer& Started() const { return kWrite; }

    void SetUp() override {
        Desktop::SetUp();
        sim.emplace();  // a radio behind the port from here on
        const Transfer& t = Started();
        Menu(t.item);
        transfer = qobject_cast<Transfer_Dialog*>(Shown_Dialog(t.dialog));
        ASSERT_FALSE(transfer.isNull());
        ASSERT_TRUE(Click_Shown(transfer.data()->*t.start));
        ASSERT_TRUE(Eventually([this] { return transfer->Busy(); }));
        sim->clk->advance(3000);  // well into the rows
        ASSERT_TRUE(transfer->Busy());
    }
    void TearDown() override {
        if (transfer) sim->Run([this] { return transfer && transfer->Busy(); });
        Desktop::TearDown();
        sim.reset();
    }

    void Progress_In_Sight(const std::string& after) {
        ASSERT_TRUE(transfer->Busy());
        EXPECT_TRUE(Eventually([this] { return Shown_Whole(transfer->ProgressBar1); }))
            << "after " << after << " the progress bar is covered by "
            << Shown_At_Centre(transfer->ProgressBar1) << Frames(Dialogs());
    }

    // A point of the dialog in view where a click only brings it up: on a
    // quiet part of it (see Quiet), else on the middle of its title bar;
    // none when it is hidden wholly.
    static std::optional<QPoint> Point_In_Sight(const QWidget* dialog) {
        const QRect frame = dialog->frameGeometry();
        const xcb_window_t own = test_support::X_Top_Window_Of(dialog->winId());
        const auto shown = [own](QPoint p) { return test_support::X_Top_Window_At(p) == own; };
        for (int y = dialog->geometry().top() + 2; y < frame.bottom(); y += 6)
            for (int x = frame.left() + 2; x < frame.right(); x += 6)
                if (Quiet(dialog, {x, y}) && shown({x, y})) return QPoint(x, y);
        for (int y = frame.top() + 2; y < dialog->geometry().top(); y += 4)
            for (int x = frame.left() + frame.width() / 3; x < frame.right() - frame.width() / 3;
                 x += 6)
                if (shown({x, y})) return QPoint(x, y);
        return std::nullopt;
    }

    static std::vector<QWidget*> Dialogs() {
        std::vector<QWidget*> open;
        for (const Menu_Dialog& d : kMenuDialogs)
            if (QWidget* w = Loaded_Form(d.dialog)) open.push_back(w);
        return open;
    }

    std::optional<test_support::Sim_Radio> sim;
    QPointer<Transfer_Dialog> transfer;
};

// The same for a read as for a write.
class Either_Transfer_In_Sight : public Transfer_In_Sight,
                                 public ::testing::WithParamInterface<Transfer> {
  protected:
    const Transfer& Started() const override { return GetParam(); }
};

TEST_F(Transfer_In_Sight, WhateverOpensOrIsClickedTheProgressStaysWhole) {
    // Dialogs a person opens meanwhile: each opens usable, in front, and
    // leaves some of each of those open before it in sight.
    std::vector<QWidget*> open{transfer};
    for (const Menu_Dialog& d : kMenuDialogs) {
        if (std::string_view(d.dialog) == "Form_Comm_Write") continue;
        SCOPED_TRACE(d.item);
        Menu(d.item);
        QWidget* dialog = Shown_Dialog(d.dialog);
        ASSERT_NE(dialog, nullptr);
        for (const QWidget* other : open)
            EXPECT_TRUE(Eventually([other] { return Point_In_Sight(other).has_value(); }))
                << other->objectName().toStdString() << " is hidden wholly:" << Frames(open);
        open.push_back(dialog);
    }
    // A window of its own opens, and a person clicks it, the main window,
    // and each dialog where it is in view.
    for (const Own_Window& o : kOwnWindows) {
        QWidget* own = Open_Own(o);
        ASSERT_NE(own, nullptr);
        Progress_In_Sight(std::string(o.name) + " opened");
        Click_Quietly(own);
        Progress_In_Sight(std::string("a click on ") + o.name);
    }
    Click_Quietly(win.get());
    Progress_In_Sight("a click on the main window");
    // Newest first: each was opened to leave some of those before it in sight.
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        const QWidget* dialog = *it;
        // A dialog put on a window just opened comes back once its window
        // manager has let it go and taken it again.
        std::optional<QPoint> at;
        Eventually([&] { return (at = Point_In_Sight(dialog)).has_value(); });
        ASSERT_TRUE(at.has_value())
            << dialog->objectName().toStdString() << " is hidden wholly, under "
            << Shown_At_Centre(dialog) << ":" << Frames(open);
        test_support::X_Click(*at);
        Progress_In_Sight("a click on " + dialog->objectName().toStdString());
    }
}

// The dialogs a person opens during a transfer, in the order a person opens
// them, on a screen with little room for them: each keeps some of its title
// bar in sight, and the transfer's bar stays whole.
TEST_P(Either_Transfer_In_Sight, EachDialogOpenedMeanwhileKeepsItsTitleBarInSight) {
    const Menu_Dialog opened[] = {{"proc_setup", "Form_setup"},
                                  {"File_Open", "Form_open_chann"},
                                  {"File_saveas", "Form_save_chann"}};
    std::vector<QWidget*> open{transfer};
    for (const Menu_Dialog& d : opened) {
        Menu(d.item);
        QWidget* dialog = Shown_Dialog(d.dialog);
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(Placed(dialog)) << d.dialog;
        open.push_back(dialog);
        for (const QWidget* o : open)
            EXPECT_TRUE(Eventually([o] { return Title_In_Sight(o); }))
                << "after " << d.item << " the title bar of " << o->objectName().toStdString()
                << " is hidden:" << Frames(open);
        Progress_In_Sight(d.item);
    }
}

INSTANTIATE_TEST_SUITE_P(, Either_Transfer_In_Sight, ::testing::Values(kWrite, kRead),
                         [](const auto& info) { return std::string(info.param.name); });

// The read dialog's Read during the write: the busy message, a real box,
// stands in front of the dialogs, whole, and the write's bar stays whole.
TEST_F(Transfer_In_Sight, AMessageBoxStandsInFrontAndClearOfTheProgress) {
    Menu("Prog_read");
    auto* read = qobject_cast<Link_Window*>(Shown_Dialog("Form_Comm_Read"));
    ASSERT_NE(read, nullptr);
    // Moved clear of the write's bar once framed: a click waits for it.
    ASSERT_TRUE(Placed(read));
    test_support::Modal_Boxes boxes;
    bool checked = false;
    boxes.While_Up([&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(Eventually([box] { return Shown_Whole(box); }))
            << "the message box is covered by " << Shown_At_Centre(box)
            << Frames({box, transfer, read});
        Progress_In_Sight("the message box opened");
        // It stands on the dialog in front, so that a click there leaves it
        // in front whichever window of the program is the last.
        EXPECT_EQ(test_support::X_Numbers(box->winId(), "WM_TRANSIENT_FOR"),
                  std::vector<std::uint32_t>{std::uint32_t(read->winId())});
        const std::optional<QPoint> at = Point_In_Sight(read);
        ASSERT_TRUE(at.has_value());
        test_support::X_Click(*at);
        EXPECT_TRUE(Eventually([box] { return Shown_Whole(box); }))
            << "after a click on the dialog under it, the box is covered by "
            << Shown_At_Centre(box);
        checked = true;
    });
    ASSERT_TRUE(Click_Shown(read->Command_read));
    EXPECT_TRUE(Eventually([&] { return checked && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(boxes.texts().size(), 1u);
}

}  // namespace
}  // namespace desktop
