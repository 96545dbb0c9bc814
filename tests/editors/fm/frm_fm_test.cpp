// The FM editor window: what it shows, what each cell edit writes, its
// messages, its buttons and how the main window reaches it.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>

#include "fm_fixture.h"
#include "forms/forms.h"
#include "main/mdi_main.h"

using test_support::Same_Outside;

namespace {

constexpr const char* kEmptyRow = "00 00 00 00 00 00 00 00 FF FF FF FF FF FF FF FF";

TEST_F(Fm_Test, LoadShowsTheAreaInTheGrid) {
    frm_FM& f = Open();
    EXPECT_EQ(f.windowTitle(), "FM Radio Information");
    EXPECT_EQ(f.MSF_Chann->rows(), 17);
    EXPECT_EQ(f.MSF_Chann->cols(), 3);
    EXPECT_EQ(Cell(0, 0), "FM  Channel");
    EXPECT_EQ(Cell(0, 1), " Receive Frequency (MHZ)");
    EXPECT_EQ(Cell(0, 2), " FM Station Name  ");
    EXPECT_EQ(f.MSF_Chann->row(), 1);
    EXPECT_EQ(f.MSF_Chann->col(), 0);
    for (int r = 1; r <= 16; ++r) EXPECT_EQ(Cell(r, 0), std::to_string(r));
    const struct {
        int row;
        const char* freq;
        const char* name;
    } shown[] = {{1, "88.90000", "QZNEW"},   {3, "", ""},
                 {10, "98.30000", "FJQX"},   {12, "103.90000", "CCTV6"},
                 {14, "100.70000", "DNZS3"}, {16, "105.90000", "CCTV9"}};
    for (const auto& s : shown) {
        EXPECT_EQ(Cell(s.row, 1), s.freq) << s.row;
        EXPECT_EQ(Cell(s.row, 2), s.name) << s.row;
    }
    EXPECT_FALSE(f.Text_Edit->isVisible());
    EXPECT_FALSE(f.Combo_edit->isVisible());
    EXPECT_FALSE(f.ProgressBar1->isVisible());
    EXPECT_EQ(f.Label_tr_count->text(), "");
    EXPECT_EQ(f.Text_PassWord->text(), "739514");
    EXPECT_EQ(f.Text_PassWord->displayText(), "******");
    EXPECT_EQ(f.Command_def->text(), "Default");
    EXPECT_EQ(f.Label_PassWord->text(), "PassWord");
    // The grid is wide enough for its three columns.
    int columns = 0;
    for (int c = 0; c < 3; ++c) columns += f.MSF_Chann->columnWidth(c);
    EXPECT_GE(f.MSF_Chann->viewport()->width(), columns);
    EXPECT_TRUE(box.messages().empty());
}

TEST_F(Fm_Test, ChineseCaptionsWhenLoadedInChinese) {
    Lang_Chn = true;
    frm_FM& f = Open();
    EXPECT_EQ(f.windowTitle(), "FM 收音机频道编辑");
    EXPECT_EQ(Cell(0, 0), "FM 频 道 号");
    EXPECT_EQ(f.Command_read->text(), "读 取");
    EXPECT_EQ(f.Command_close->text(), "关  闭");
    EXPECT_EQ(f.Label_PassWord->text(), "读写密码");
}

TEST_F(Fm_Test, FrequencyEntryWritesOnlyItsChannel) {
    // Channel 2 holds 90.4 MHz "CCTV1", its name placed by the defaults from
    // byte 8; any commit stores it again centred (bytes 9..13).
    const struct {
        const char* typed;
        const char* cell;
        const char* row;
        bool range_message;
    } cases[] = {
        {"87", "87.00000", "00 08 07 00 00 00 00 00 FF 43 43 54 56 31 FF FF", false},
        {"108", "108.00000", "01 00 08 00 00 00 00 00 FF 43 43 54 56 31 FF FF", false},
        {"100", "100.00000", "01 00 00 00 00 00 00 00 FF 43 43 54 56 31 FF FF", false},
        {"99.5", "99.50000", "00 09 09 05 00 00 00 00 FF 43 43 54 56 31 FF FF", false},
        {"99.876543", "99.87654", "00 09 09 08 07 06 05 04 FF 43 43 54 56 31 FF FF", false},
        {"100.8765432", "100.87654", "01 00 00 08 07 06 05 04 FF 43 43 54 56 31 FF FF", false},
        {"087.5", "87.50000", "00 08 07 05 00 00 00 00 FF 43 43 54 56 31 FF FF", false},
        {"86.99", "87.00000", "00 08 07 00 00 00 00 00 FF 43 43 54 56 31 FF FF", true},
        {"108.01", "87.00000", "00 08 07 00 00 00 00 00 FF 43 43 54 56 31 FF FF", true},
        {"abc", "87.00000", "00 08 07 00 00 00 00 00 FF 43 43 54 56 31 FF FF", true},
        {"", "", kEmptyRow, false},  // a blank frequency empties the channel
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        FM_Default_Load();
        box.clear();
        Open();
        const MemTable before = Radio_Mem;
        Enter(2, 1, c.typed);
        EXPECT_EQ(Cell(2, 1), c.cell);
        EXPECT_EQ(Cell(2, 2), *c.cell ? "CCTV1" : "");
        EXPECT_EQ(Hex(2), c.row);
        EXPECT_TRUE(Same_Outside(before, Radio_Mem, 768 + 1, 768 + 1));
        if (c.range_message) {
            ASSERT_EQ(box.messages().size(), 1u);
            EXPECT_EQ(box.messages()[0].text, "Over the range of receive frequency .");
            EXPECT_EQ(box.messages()[0].title, "Operate prompt");
        } else {
            EXPECT_TRUE(box.messages().empty());
        }
        EXPECT_FALSE(w->Text_Edit->isVisible());
    }
}

TEST_F(Fm_Test, NameEntryIsCutCentredAndNeedsAFrequency) {
    Open();
    Enter(1, 2, "abcdefgh");
    ASSERT_EQ(box.messages().size(), 1u);
    EXPECT_EQ(box.messages()[0].text, "The letter of channel name max 6 bit . ");
    EXPECT_EQ(box.messages()[0].title, "Operate Prompt");
    EXPECT_EQ(Cell(1, 2), "ABCDEF");
    EXPECT_EQ(Hex(1), "00 08 08 09 00 00 00 00 41 42 43 44 45 46 FF FF");

    box.clear();
    Enter(2, 2, "fm");
    EXPECT_EQ(Cell(2, 2), "FM");
    EXPECT_EQ(Hex(2), "00 09 00 04 00 00 00 00 FF FF FF 46 4D FF FF FF");
    Enter(2, 2, "A B");
    EXPECT_EQ(Hex(2), "00 09 00 04 00 00 00 00 FF FF 41 20 42 FF FF FF");
    w->Data_Show();
    EXPECT_EQ(Cell(2, 2), "AB");
    // A character the radio cannot hold is stored, and shown, as "?".
    Click(4, 2);
    Type("1");
    QTest::keyClick(w->Text_Edit, Qt::Key_Home);
    QTest::sendKeyEvent(QTest::Click, w->Text_Edit, Qt::Key_unknown, QString::fromUtf8("é"), {});
    Click(4, 0);
    EXPECT_EQ(Cell(4, 2), "?1");
    EXPECT_EQ(Hex(4), "00 09 02 03 00 00 00 00 FF FF FF 3F 31 FF FF FF");
    EXPECT_TRUE(box.messages().empty());

    // Channel 3 has no frequency: the name is dropped.
    const MemTable before = Radio_Mem;
    Enter(3, 2, "qz");
    EXPECT_EQ(Cell(3, 2), "");
    EXPECT_EQ(Hex(3), kEmptyRow);
    EXPECT_EQ(Radio_Mem, before);
}

TEST_F(Fm_Test, EditorOpensOverTheClickedCellOnly) {
    frm_FM& f = Open();
    Click(5, 0);
    EXPECT_FALSE(f.Text_Edit->isVisible());
    Click(12, 2);
    ASSERT_TRUE(f.Text_Edit->isVisible());
    EXPECT_EQ(f.Text_Edit->text(), "CCTV6");
    EXPECT_EQ(f.Text_Edit->geometry(), f.MSF_Chann->cellRect().translated(f.MSF_Chann->pos()));
    EXPECT_EQ(f.focusWidget(), f.Text_Edit);
    // Enter does not commit; scrolling hides the editor and keeps its text.
    Type("x1");
    QTest::keyClick(f.Text_Edit, Qt::Key_Return);
    EXPECT_EQ(Cell(12, 2), "CCTV6");
    QScrollBar* bar = f.MSF_Chann->verticalScrollBar();
    bar->setValue(bar->value() == bar->maximum() ? 0 : bar->maximum());
    EXPECT_FALSE(f.Text_Edit->isVisible());
    EXPECT_EQ(f.Text_Edit->text(), "x1");
    Click(12, 1);
    EXPECT_EQ(Cell(12, 2), "X1");
}

// Escape leaves a cell's editor unstored: the cell and the channel keep
// what they held, the keys go back to the grid, and leaving the cell
// afterwards stores nothing.
TEST_F(Fm_Test, EscapeLeavesACellEditUnstored) {
    frm_FM& f = Open();
    for (const auto& [col, typed] : {std::pair{1, "101.1"}, std::pair{2, "qq"}}) {
        SCOPED_TRACE(col);
        const std::string cell = Cell(2, col);
        const MemTable before = Radio_Mem;
        Click(2, col);
        Type(typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(f.Text_Edit->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), f.MSF_Chann);
        Click(2, 0);
        EXPECT_EQ(Cell(2, col), cell);
        EXPECT_EQ(Radio_Mem, before);
    }
    EXPECT_TRUE(box.messages().empty());
}

// A cell merely visited, by a click or by the arrow keys, changes no byte:
// neither those the grid cannot show nor the placement of a shown name (the
// defaults place channel 1's name from byte 8, a store centres it).
TEST_F(Fm_Test, VisitingCellsKeepsBytesTheGridCannotShow) {
    const std::int16_t odd[3][16] = {
        {0, 9, 0x0A, 5, 0, 0, 0, 0, 0xFF, 0xFF, 'F', 'M', 0xFF, 0xFF, 0xFF, 0xFF},  // no digit
        {0, 9, 9, 5, 0, 0, 0, 0, 0xFF, 0xFF, 'A', ' ', 'B', 0xFF, 0xFF, 0xFF},      // inner blank
        {1, 4, 6, 5, 2, 0, 0, 0, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'},  // 146.52, 8 letters
    };
    for (int i = 0; i < 3; ++i) std::copy(odd[i], odd[i] + 16, Radio_Mem[770 + i].begin());
    Open();
    EXPECT_EQ(Cell(3, 1), "");
    EXPECT_EQ(Cell(3, 2), "FM");
    EXPECT_EQ(Cell(5, 1), "146.52000");
    EXPECT_EQ(Cell(5, 2), "ABCDEFGH");
    const MemTable before = Radio_Mem;
    for (int row = 3; row <= 5; ++row)
        for (int col = 1; col <= 2; ++col) {
            Click(row, col);
            Click(row, 0);
        }
    w->MSF_Chann->setFocus();
    for (int k = 0; k < 4; ++k) QTest::keyClick(w->MSF_Chann, Qt::Key_Right);
    QTest::keyClick(w->MSF_Chann, Qt::Key_Down);
    QTest::keyClick(w->MSF_Chann, Qt::Key_Left);
    Click(1, 2);
    Click(1, 0);
    EXPECT_EQ(Radio_Mem, before);
    EXPECT_EQ(Hex(1), "00 08 08 09 00 00 00 00 51 5A 4E 45 57 FF FF FF");
    EXPECT_TRUE(box.messages().empty());
}

TEST_F(Fm_Test, DefaultRestoresAndClearZeroesTheArea) {
    frm_FM& f = Open();
    Enter(1, 1, "95");
    Enter(3, 1, "101");
    f.ProgressBar1->show();
    f.Label_tr_count->setText("x");
    QTest::mouseClick(f.Command_def, Qt::LeftButton);
    MemTable defaults = Radio_Mem;
    FM_Default_Load();
    EXPECT_EQ(Radio_Mem, defaults);
    EXPECT_EQ(Cell(1, 1), "88.90000");
    EXPECT_EQ(Cell(3, 1), "");

    QTest::mouseClick(f.Command_Clear, Qt::LeftButton);
    for (int ch = 1; ch <= 16; ++ch) {
        EXPECT_EQ(Hex(ch), "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00") << ch;
        EXPECT_EQ(Cell(ch, 1), "");
        EXPECT_EQ(Cell(ch, 2), "");
    }
    EXPECT_TRUE(Same_Outside(defaults, Radio_Mem, 768, 783));
    EXPECT_FALSE(f.ProgressBar1->isVisible());
    EXPECT_EQ(f.Label_tr_count->text(), "");
    f.Data_Show();
    EXPECT_EQ(Cell(1, 1), "");
    EXPECT_TRUE(box.messages().empty());
}

// Open and Save reload the whole-image dialogs; Close unloads the window and
// both dialogs.
TEST_F(Fm_Test, FileButtonsAndClose) {
    QMdiArea area;
    Forms_Set_Area(&area);
    Load_Form("frm_FM");
    auto* f = qobject_cast<frm_FM*>(Loaded_Form("frm_FM"));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isWindow());
    QTest::mouseClick(f->Command_open, Qt::LeftButton);
    QWidget* open = Loaded_Form("Form_open_chann");
    ASSERT_NE(open, nullptr);
    QTest::mouseClick(f->Command_open, Qt::LeftButton);
    EXPECT_NE(Loaded_Form("Form_open_chann"), open);  // a fresh one
    QTest::mouseClick(f->Command_save, Qt::LeftButton);
    EXPECT_NE(Loaded_Form("Form_save_chann"), nullptr);
    QTest::mouseClick(f->Command_close, Qt::LeftButton);
    EXPECT_EQ(Loaded_Form("frm_FM"), nullptr);
    EXPECT_EQ(Loaded_Form("Form_open_chann"), nullptr);
    EXPECT_EQ(Loaded_Form("Form_save_chann"), nullptr);
    Forms_Set_Area(nullptr);
}

// The FM menu item stays hidden; once enabled (after an identity) it closes
// the channel editor and opens the FM editor as a window of its own.
TEST_F(Fm_Test, MainWindowMenuItemSwapsTheChannelEditorForIt) {
    class Stand_In : public QWidget {};
    Forms_Register({"frm_chann", Form_Place::Child, &Make_Form<Stand_In>});
    {
        MDImain main;
        QAction* item = main.Menu_Item("fm_chann_edit");
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->isVisible());
        ASSERT_NE(Loaded_Form("frm_chann"), nullptr);
        item->setEnabled(true);
        item->trigger();
        EXPECT_EQ(Loaded_Form("frm_chann"), nullptr);
        QWidget* fm = Loaded_Form("frm_FM");
        ASSERT_NE(fm, nullptr);
        EXPECT_TRUE(fm->isWindow());
        for (QMdiSubWindow* sub : main.Area->subWindowList()) EXPECT_NE(sub->widget(), fm);
        Unload_Form("frm_FM");
    }
    Forms_Reset_Table();
}

}  // namespace
