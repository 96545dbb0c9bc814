// The channel editor laid out from the main window's share of the screen,
// over screens from 1280 x 800 to 1920 x 1080 and main windows of several
// sizes: the buttons never cover the grid, every control can be clicked,
// and the grid's last visible row takes a click.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <optional>

#include "channel_test_util.h"
#include "editors/channel/channel_defaults.h"
#include "editors/channel/frm_chann.h"
#include "forms/forms.h"
#include "platform/screen.h"
#include "support/active_window.h"
#include "support/grid_clicks.h"
#include "support/recorder.h"
#include "support/screen_sizes.h"

using namespace channel_test;

namespace {

using test_support::Screen_Case;

class ChannelLayout : public ::testing::TestWithParam<Screen_Case> {
  protected:
    void SetUp() override {
        Fresh_Image();
        Chann_Default_Load();
        const Screen_Case s = GetParam();
        screen.emplace(platform::Screen_Px{s.screen_w, s.screen_h});
        // A main window as the program has it: menus, toolbar, status bar
        // and the area the child windows open in.
        main.menuBar()->addMenu("File");
        main.addToolBar("tools")->addAction("read");
        main.statusBar()->showMessage("ready");
        main.setCentralWidget(area);
        main.resize(s.main_w, s.main_h);
        main.show();
        ASSERT_TRUE(test_support::Make_Active(&main));
        Forms_Set_Area(area);
        Load_Form("frm_chann");
        f = qobject_cast<frm_chann*>(Loaded_Form("frm_chann"));
        ASSERT_NE(f, nullptr);
    }
    void TearDown() override {
        Forms_Close_Children();
        Forms_Set_Area(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::optional<platform::ScopedScreenSize> screen;
    test_support::MessageRecorder messages;
    QMainWindow main;
    QMdiArea* area = new QMdiArea;
    frm_chann* f = nullptr;
};

}  // namespace

TEST_P(ChannelLayout, TheButtonsNeverCoverTheGridAndEveryControlIsInReach) {
    QPushButton* buttons[] = {f->Command_read, f->Command_Write, f->Command_Clear, f->Command_def,
                              f->Command_save, f->Command_open,  f->Command_close};
    const QRect seen(area->viewport()->mapToGlobal(QPoint(0, 0)), area->viewport()->size());
    const QRect grid = f->MSF_Chann->geometry();
    f->ProgressBar1->show();
    for (QWidget* w :
         {static_cast<QWidget*>(f->ProgressBar1), static_cast<QWidget*>(f->Label_tr_count)})
        EXPECT_GE(w->y(), grid.bottom()) << w->objectName().toStdString();
    for (QPushButton* b : buttons) {
        SCOPED_TRACE(b->text().toStdString());
        EXPECT_GT(b->y(), grid.bottom());
        EXPECT_GT(b->y(), f->ProgressBar1->geometry().bottom());
        EXPECT_TRUE(f->rect().contains(b->geometry()));
        const QRect at(b->mapToGlobal(QPoint(0, 0)), b->size());
        EXPECT_TRUE(seen.contains(at));
        EXPECT_EQ(test_support::Widget_At(f, at.center()), b);
    }
    // Neighbours stay apart.
    for (int i = 1; i < 7; ++i) EXPECT_GT(buttons[i]->x(), buttons[i - 1]->geometry().right());

    // The last whole row of the grid takes a click, and its editor opens.
    auto* g = f->MSF_Chann;
    const int last = g->rowAt(g->viewport()->height() - 1);
    ASSERT_GT(last, 1);
    test_support::Click_Cell(g, last, 2);
    EXPECT_EQ(g->row(), last);
    EXPECT_EQ(g->col(), 2);
    EXPECT_TRUE(f->Text_Edit->isVisible());
    EXPECT_TRUE(messages.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Screens, ChannelLayout, ::testing::ValuesIn(test_support::kScreen_Cases),
                         test_support::Screen_Case_Name());
