// Every editor, opened by its name from the main window over images it may
// not be able to show (all zeros, all ones, a byte ramp, random bytes, the
// start-up defaults), turns every page, scrolls its grids, has its cells
// clicked through and its boxes focused and left, is activated again and
// closed: nothing crashes, no message comes up, and not one byte of the
// image or of the adjustment tables changes, since the user changed nothing
// (but for the emptied channels that the channel editor clears on showing).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <cstdint>
#include <memory>
#include <ostream>
#include <random>
#include <tuple>

#include "editors/option/frm_option.h"
#include "forms/forms.h"
#include "main/mdi_main.h"
#include "platform/cell_grid.h"
#include "program_fixture.h"
#include "support/active_window.h"
#include "support/grid_clicks.h"
#include "support/image_checks.h"

namespace {

// How the tables are filled; Startup keeps what start-up loaded.
enum class Fill { Zeros, Ones, Ramp, Random, Startup };

struct Pattern {
    const char* name;
    Fill fill;
};

// Printed by its name, so that the test names stay the same from run to run.
void PrintTo(const Pattern& p, std::ostream* os) { *os << p.name; }

const Pattern kPatterns[] = {
    {"zeros", Fill::Zeros},   {"ones", Fill::Ones},       {"ramp", Fill::Ramp},
    {"random", Fill::Random}, {"startup", Fill::Startup},
};

// Columns 0..15 get the pattern; column 16 is never used and stays 0.
template <class T>
void Fill_Table(T& table, Fill fill, std::uint32_t seed) {
    std::mt19937 random(seed);  // the engine's output is fixed by the standard
    int n = 0;
    for (auto& row : table) {
        for (int c = 0; c < 16; ++c, ++n) {
            switch (fill) {
                case Fill::Zeros:
                    row[c] = 0;
                    break;
                case Fill::Ones:
                    row[c] = 0xFF;
                    break;
                case Fill::Ramp:
                    row[c] = static_cast<std::int16_t>(n & 0xFF);
                    break;
                case Fill::Random:
                    row[c] = static_cast<std::int16_t>(random() & 0xFF);
                    break;
                case Fill::Startup:
                    return;
            }
        }
        row[16] = 0;
    }
}

template <class T>
::testing::AssertionResult Unchanged(const T& before, const T& now) {
    return test_support::Same_Outside(before, now, -1, -1);
}

// What showing does on its own: the channel editor empties the record and
// the name of every channel whose first byte marks it empty.
MemTable Shown_By(std::string_view editor, MemTable image) {
    if (editor != "frm_chann") return image;
    for (int ch = 0; ch < Chann_Num; ++ch)
        if (image[ch][0] == 0xFF)
            for (int c = 0; c < 16; ++c) image[ch][c] = image[256 + ch][c] = 0xFF;
    return image;
}

// An image pattern, and the language (true: Chinese): the lists differ.
using Show_Case = std::tuple<Pattern, bool>;

class EditorsShow : public Program_Test, public ::testing::WithParamInterface<Show_Case> {
  protected:
    void SetUp() override {
        Program_Test::SetUp();
        if (std::get<1>(GetParam())) win->Language_chn_Click();
        // Start-up opens the channel editor; each editor is tried on its own.
        ASSERT_TRUE(Unload_Form("frm_chann"));
        Settle();
        messages.clear();  // the missing port's message at start-up
    }
    void Settle() {
        QApplication::processEvents();
        clk->advance(2000);  // polling timers get their turns
        QApplication::processEvents();
    }

    // Every page of every tab strip, then back to the first.
    void Turn_Pages(QWidget* w) {
        for (QTabBar* bar : w->findChildren<QTabBar*>()) {
            for (int i = 0; i < bar->count(); ++i) {
                bar->setCurrentIndex(i);
                Settle();
            }
            bar->setCurrentIndex(0);
            Settle();
        }
        // The option editor's two panels turn between bands A/C and B/D.
        if (auto* opt = dynamic_cast<frm_option*>(w)) {
            for (QRadioButton* b : {opt->Option_Select_C, opt->Option_Select_D,
                                    opt->Option_Select_A, opt->Option_Select_B}) {
                QTest::mouseClick(b, Qt::LeftButton);
                Settle();
            }
        }
    }

    // Every grid to its far end and back, both ways.
    void Scroll_Grids(QWidget* w) {
        for (QTableView* grid : w->findChildren<QTableView*>()) {
            for (QScrollBar* bar : {grid->verticalScrollBar(), grid->horizontalScrollBar()}) {
                bar->setValue(bar->maximum());
                Settle();
                bar->setValue(bar->minimum());
                Settle();
            }
        }
    }

    // A real click on every cell of the first, a middle and the last row of
    // every grid (every row takes minutes): each cell's editor comes up and
    // is left again untouched.
    void Visit_Cells(QWidget* w) {
        for (platform::CellGrid* grid : w->findChildren<platform::CellGrid*>()) {
            if (!grid->isVisible()) continue;
            const int rows = grid->rowCount();
            for (int r : {0, rows / 2, rows - 1}) {
                for (int c = 0; c < grid->columnCount(); ++c) {
                    if (!grid->model()->index(r, c).isValid()) continue;
                    // A list left open where the grid scrolled away may lie
                    // over the cell: leave it through the row's number first.
                    const QPoint at = test_support::Cell_Global(grid, r + 1, c);
                    if (test_support::Widget_At(grid, at) != grid->viewport())
                        test_support::Click_Cell(grid, r + 1, 0);
                    test_support::Click_Cell(grid, r + 1, c);
                    Settle();
                }
            }
        }
    }

    // Every box, list and button on every page gets the focus and loses it
    // again, nothing typed, as a user tabbing through does.
    void Focus_Through(QWidget* w) {
        const auto bars = w->findChildren<QTabBar*>();
        const int pages = bars.empty() ? 1 : bars.front()->count();
        for (int page = 0; page < pages; ++page) {
            if (!bars.empty()) bars.front()->setCurrentIndex(page);
            Settle();
            for (QWidget* box : w->findChildren<QWidget*>()) {
                if (!box->isVisible() || !box->isEnabled() || box->focusPolicy() == Qt::NoFocus)
                    continue;
                box->setFocus(Qt::TabFocusReason);
                Settle();
            }
            w->setFocus(Qt::TabFocusReason);
            Settle();
        }
        if (!bars.empty()) bars.front()->setCurrentIndex(0);
        Settle();
    }

    // Another window takes the focus, then this one gets it back.
    void Activate_Again(QWidget* w) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
            Load_Form("frmAbout");
            Settle();
            win->Area->setActiveSubWindow(sub);
            Unload_Form("frmAbout");
        } else {
            ASSERT_TRUE(test_support::Make_Active(win.get()));
            Settle();
            ASSERT_TRUE(test_support::Make_Active(w));
        }
        Settle();
    }
};

TEST_P(EditorsShow, ShowingAnImageNeitherFailsNorChangesIt) {
    const Pattern& p = std::get<0>(GetParam());
    std::uint32_t seed = 20261212;
    for (const char* name : kEditors) {
        SCOPED_TRACE(name);
        Fill_Table(Radio_Mem, p.fill, seed++);
        Fill_Table(Adj_Work, p.fill, seed++);
        const MemTable mem_before = Shown_By(name, Radio_Mem);
        const AdjTable adj_before = Adj_Work;

        Load_Form(name);
        Settle();
        QWidget* w = Loaded_Form(name);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(Unchanged(mem_before, Radio_Mem)) << "on opening";
        EXPECT_TRUE(Unchanged(adj_before, Adj_Work)) << "on opening";

        Turn_Pages(w);
        Scroll_Grids(w);
        Visit_Cells(w);
        Focus_Through(w);
        Activate_Again(w);
        EXPECT_TRUE(Unchanged(mem_before, Radio_Mem)) << "while shown";
        EXPECT_TRUE(Unchanged(adj_before, Adj_Work)) << "while shown";

        EXPECT_TRUE(Unload_Form(name));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Settle();
        EXPECT_TRUE(Unchanged(mem_before, Radio_Mem)) << "after closing";
        EXPECT_TRUE(Unchanged(adj_before, Adj_Work)) << "after closing";
        EXPECT_EQ(messages.texts(), std::vector<std::string>{});
        messages.clear();
    }
}

INSTANTIATE_TEST_SUITE_P(Images, EditorsShow,
                         ::testing::Combine(::testing::ValuesIn(kPatterns), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_chn" : "_eng");
                         });

}  // namespace
