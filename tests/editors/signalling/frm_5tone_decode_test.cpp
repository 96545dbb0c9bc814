// The 5-tone editor's decode page, which no tab shows: made visible from
// code, then driven with clicks on the widgets under the point and keys to
// the focus widget.  Nothing on it may touch the memory image.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QTest>
#include <string>
#include <vector>

#include "editors/signalling/frm_5tone.h"
#include "editors/signalling/signal_test_util.h"
#include "editors/signalling/tone5_area.h"
#include "forms/forms.h"
#include "platform/virtual_clock.h"
#include "support/file_text.h"
#include "support/grid_clicks.h"
#include "support/image_checks.h"
#include "support/recorder.h"
#include "support/tab_ways.h"

using signal_test::Choose;
using test_support::Click_Cell;
using test_support::Double_Click_Cell;
using test_support::Same_Outside;

namespace {

constexpr const char* kLengthMsg = "Decode Digit is 5 Bits.";
constexpr const char* kDigitMsg = "Group Digits only by 0 to 9 and A to F.";

class Frm5ToneDecode : public ::testing::Test {
  protected:
    Frm5ToneDecode() {
        signal_test::Start_State();
        Tone5_Default_Load();
        Open();
        before = Radio_Mem;
    }
    ~Frm5ToneDecode() override { Unload_Form("frm_5tone"); }

    // Loads the window as the menu does and shows its decode page, as only
    // code can.
    void Open() {
        Load_Form("frm_5tone");
        w = qobject_cast<frm_5tone*>(Loaded_Form("frm_5tone"));
        ASSERT_NE(w, nullptr);
        w->Frame_std->hide();
        w->Frame_Encode->hide();
        w->Frame_Decode->show();
        QCoreApplication::sendPostedEvents();  // the window learns what the page asks
        w->resize(w->size().expandedTo(w->sizeHint()));
        signal_test::Show_Active(w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }

    void Click(int row, int col) { Click_Cell(w->MSF_Decode, row, col); }
    std::string Cell(int row, int col) const { return w->MSF_Decode->textMatrix(row, col); }
    std::string Caption() const { return w->Frame_Dec_xx->title().toStdString(); }

    // Typed into whatever has the focus, which must be the code box.
    void Type(const char* keys) {
        ASSERT_EQ(QApplication::focusWidget(), w->Text_Decode);
        QTest::keyClicks(w->Text_Decode, keys);
    }
    void Backspace() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace); }

    // Opens the list over a cell and chooses item i.
    void Choose_In(int row, int col, int i) {
        Click(row, col);
        ASSERT_TRUE(w->Combo_Decode->isVisible()) << row << "," << col;
        Choose(w->Combo_Decode, i);
    }
    void Type_In(int row, int col, const char* code) {
        Click(row, col);
        ASSERT_TRUE(w->Text_Decode->isVisible()) << row << "," << col;
        Type(code);
    }

    void Tick(QCheckBox* box) { test_support::Click_Widget(box); }
    // The 27 boxes, frame by frame, in the order of their bits.
    std::vector<bool> Boxes() const {
        std::vector<bool> out;
        for (int f = 0; f < 3; ++f)
            for (const auto* boxes :
                 {&w->Check_Disp, &w->Check_Led, &w->Check_Kz, &w->Check_Ts, &w->Check_zh0,
                  &w->Check_zh1, &w->Check_zh2, &w->Check_zh3, &w->Check_zh4})
                out.push_back((*boxes)[f]->isChecked());
        return out;
    }

    test_support::MessageRecorder msgs;
    platform::ScopedVirtualClock clk;  // drives the window's file poll
    frm_5tone* w = nullptr;
    MemTable before;
};

TEST_F(Frm5ToneDecode, PageIsBuiltHiddenAndNoTabShowsIt) {
    Unload_Form("frm_5tone");
    Load_Form("frm_5tone");
    w = qobject_cast<frm_5tone*>(Loaded_Form("frm_5tone"));
    EXPECT_FALSE(w->Frame_Decode->isVisible());
    EXPECT_EQ(w->TabStrip1->count(), 2);
    EXPECT_EQ(w->Frame_Decode->title(), "5 Tone Decode");
    EXPECT_EQ(Caption(), "Execute after Code 1 Decode Succeeded   ");
    EXPECT_EQ(w->MSF_Decode->cols(), 9);
    EXPECT_EQ(Cell(0, 3), "          Function       ");
    for (int r = 1; r <= 15; ++r) {
        EXPECT_EQ(Cell(r, 0), std::to_string(r));
        for (int c = 1; c <= 8; ++c) EXPECT_EQ(Cell(r, c), "") << r << "," << c;
    }
    // The page goes with every change of tab, whichever tab.
    w->Frame_Decode->show();
    for (int tab : {1, 0}) {
        test_support::Click_Tab(w->TabStrip1, tab);
        EXPECT_FALSE(w->Frame_Decode->isVisible()) << tab;
        w->Frame_Decode->show();
    }
}

TEST_F(Frm5ToneDecode, EntriesAreTypedAndChosenCellByCell) {
    // No code or function before the entry has a standard; the entry is chosen all the same.
    Click(3, 2);
    EXPECT_FALSE(w->Text_Decode->isVisible());
    EXPECT_EQ(Caption(), "Execute after Code 3 Decode Succeeded ");
    EXPECT_EQ(Dec_Entry, 2);

    Choose_In(3, 1, 12);  // CCITT
    EXPECT_EQ(w->Combo_Decode->count(), 15);
    Choose_In(3, 3, 3);  // a function while its code is empty ...
    EXPECT_EQ(w->Combo_Decode->currentText(), "3.Monitor");
    EXPECT_EQ(Cell(3, 1), "CCITT");
    Type_In(3, 2, "12g");  // ... goes on leaving
    EXPECT_EQ(Cell(3, 3), "");
    EXPECT_EQ(msgs.texts(), std::vector<std::string>{kDigitMsg});
    EXPECT_EQ(msgs.messages()[0].title, "Operate Prompt\"");
    EXPECT_EQ(w->Text_Decode->text(), "12g");  // kept as typed

    // Too short a code is refused on leaving and keeps its editor and cell.
    msgs.clear();
    Click(3, 4);
    EXPECT_EQ(msgs.texts(), std::vector<std::string>{kLengthMsg});
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->Text_Decode->isVisible());
    EXPECT_EQ(w->MSF_Decode->row(), 3);
    EXPECT_EQ(w->MSF_Decode->col(), 2);
    EXPECT_EQ(Cell(3, 2), "");

    msgs.clear();
    Backspace();
    Type("3456");  // a sixth character is told of, and kept
    EXPECT_EQ(msgs.texts(), std::vector<std::string>{kLengthMsg});
    Backspace();
    Choose_In(3, 3, 1);
    EXPECT_EQ(Cell(3, 2), "12345");
    Type_In(3, 8, "0F0F0");
    Click(3, 0);  // the entry numbers open nothing
    EXPECT_FALSE(w->Text_Decode->isVisible());
    EXPECT_FALSE(w->Combo_Decode->isVisible());
    const std::vector<std::string> entry3 = {"CCITT", "12345", "1.Primary Caller ID", "", "", "",
                                             "",      "0F0F0"};
    for (int c = 1; c <= 8; ++c) EXPECT_EQ(Cell(3, c), entry3[c - 1]) << c;
    EXPECT_EQ(msgs.texts().size(), 1u);

    // Each change checks every position: five lower-case letters give 1 + 2 + 3 + 4 + 5.
    msgs.clear();
    Type_In(3, 4, "abcde");
    EXPECT_EQ(msgs.texts(), std::vector<std::string>(15, kDigitMsg));
    Click(3, 0);
    EXPECT_EQ(Cell(3, 4), "abcde");
    // Reopening the cell puts its code into the box, which checks it again.
    msgs.clear();
    Click(3, 4);
    EXPECT_EQ(w->Text_Decode->text(), "abcde");
    EXPECT_EQ(msgs.texts(), std::vector<std::string>(5, kDigitMsg));
    EXPECT_TRUE(w->Text_Decode->hasFocus());
    Click(3, 0);

    // Reopening a cell shows its code and its choice.
    msgs.clear();
    Click(3, 3);
    EXPECT_EQ(w->Combo_Decode->currentText(), "1.Primary Caller ID");
    EXPECT_EQ(w->Combo_Decode->count(), 9);
    QTest::keyClicks(QApplication::focusWidget(), "7");  // typing chooses nothing
    EXPECT_EQ(w->Combo_Decode->currentText(), "1.Primary Caller ID");
    Click(3, 2);
    EXPECT_EQ(w->Text_Decode->text(), "12345");
    EXPECT_TRUE(msgs.texts().empty());
    w->Text_Decode->selectAll();
    Backspace();  // an emptied box leaves the cell as it was
    Click(3, 0);
    EXPECT_EQ(Cell(3, 2), "12345");

    // A double click on the entry number empties the entry.
    Double_Click_Cell(w->MSF_Decode, 3, 0);
    for (int c = 1; c <= 8; ++c) EXPECT_EQ(Cell(3, c), "") << c;
    EXPECT_TRUE(Same_Outside(before, Radio_Mem, -1, -1));
}

TEST_F(Frm5ToneDecode, FlagBoxesEditTheChosenEntryOnly) {
    Click(2, 0);
    EXPECT_EQ(Dec_Entry, 1);
    Tick(w->Check_Disp[0]);
    Tick(w->Check_Ts[0]);
    Tick(w->Check_zh2[1]);
    Tick(w->Check_zh4[2]);
    EXPECT_EQ((std::vector<int>(Dec_Flags[1].begin(), Dec_Flags[1].begin() + 8)),
              (std::vector<int>{9, 0, 0, 4, 0, 16, 0, 0}));

    Click(7, 0);
    EXPECT_EQ(Caption(), "Execute after Code 7 Decode Succeeded ");
    EXPECT_EQ(Boxes(), std::vector<bool>(27, false));
    Tick(w->Check_Led[1]);
    EXPECT_EQ(Dec_Flags[6][2], 2);
    EXPECT_EQ(Dec_Flags[1][0], 9);

    // Back to entry 2, on a cell that opens no editor: its own flags show.
    Click(2, 5);
    std::vector<bool> entry2(27, false);
    entry2[0] = entry2[3] = true;  // frame 1: display, alert
    entry2[9 + 6] = true;          // frame 2: digit 3
    entry2[18 + 8] = true;         // frame 3: digit 5
    EXPECT_EQ(Boxes(), entry2);
    Tick(w->Check_Ts[0]);
    EXPECT_EQ(Dec_Flags[1][0], 1);

    // A double click on the header changes nothing; on the number it clears the entry's flags.
    const DecFlagTable flags = Dec_Flags;
    QHeaderView* head = w->MSF_Decode->horizontalHeader();
    test_support::Double_Click_At(
        head, head->mapToGlobal(QPoint(head->sectionViewportPosition(0) + 5, head->height() / 2)));
    EXPECT_EQ(Dec_Flags, flags);
    Click(2, 0);  // a double click starts as a click
    Double_Click_Cell(w->MSF_Decode, 2, 0);
    EXPECT_EQ(Dec_Flags[1], DecFlagTable::value_type{});
    EXPECT_EQ(Boxes(), std::vector<bool>(27, false));
    EXPECT_EQ(Dec_Flags[6][2], 2);
    EXPECT_TRUE(Same_Outside(before, Radio_Mem, -1, -1));
}

TEST_F(Frm5ToneDecode, ReloadEmptiesTheGridAndKeepsTheFlags) {
    Choose_In(4, 1, 0);
    Type_In(4, 2, "11111");
    Click(4, 0);
    Tick(w->Check_Kz[0]);
    test_support::Click_Widget(w->Command_close);
    ASSERT_EQ(Loaded_Form("frm_5tone"), nullptr);

    Open();
    for (int c = 1; c <= 8; ++c) EXPECT_EQ(Cell(4, c), "") << c;
    EXPECT_EQ(Dec_Flags[3][0], 4);
    EXPECT_EQ(Dec_Entry, 3);
    // The boxes and the caption are those of the entry they edit.
    EXPECT_EQ(Caption(), "Execute after Code 4 Decode Succeeded ");
    EXPECT_TRUE(w->Check_Kz[0]->isChecked());
    Tick(w->Check_Led[0]);
    EXPECT_EQ(Dec_Flags[3][0], 6);
    EXPECT_TRUE(Same_Outside(before, Radio_Mem, -1, -1));
}

TEST_F(Frm5ToneDecode, SignallingFileCarriesThePage) {
    Choose_In(1, 1, 12);  // CCITT
    Type_In(1, 2, "1A2B3");
    Choose_In(1, 3, 2);
    Type_In(1, 4, "45678");
    Type_In(1, 8, "0F0F0");
    // A function chosen in Chinese keeps its Chinese text.
    Lang_Chn = true;
    Lang_Texts_Load();
    Choose_In(1, 5, 5);
    EXPECT_EQ(w->Combo_Decode->currentText().toStdString(), "5.报警");
    Click(1, 0);
    EXPECT_EQ(Caption(), "1 信息码各组编码成功解码后执行操作");
    Lang_Chn = false;
    for (QCheckBox* box :
         {w->Check_Disp[0], w->Check_Ts[0], w->Check_zh4[0], w->Check_Kz[1], w->Check_zh0[2]})
        Tick(box);
    Choose_In(15, 1, 14);  // MODAT, nothing else
    Click(15, 0);
    Tick(w->Check_Led[2]);
    // The reply group, hidden on the page, shown as only code can.
    w->Check_Dec_back->show();
    w->Check_Dec_Bcl->show();
    EXPECT_FALSE(w->Check_Dec_Bcl->isEnabled());
    Tick(w->Check_Dec_back);
    ASSERT_TRUE(w->Check_Dec_Bcl->isEnabled());
    Tick(w->Check_Dec_Bcl);

    test_support::Scratch_Dir dir("frm_5tone_decode");
    File_Name = (dir.path() / "page.sig").string();
    Save_Sig_Req = true;
    clk->advance(500);
    ASSERT_EQ(msgs.texts(), std::vector<std::string>{"Complete storing Signal parameters."});
    const std::vector<std::string> lines = test_support::Lines(test_support::Read_All(File_Name));
    ASSERT_EQ(lines.size(), 256u);
    const std::string empty_codes =
        " 255  255  255  255  255  255  255  255  255  255  255  255  255  255  255  255 ";
    EXPECT_EQ(lines[112], " 1  10  2  11  3  4  5  6  7  8  255  255  255  255  255  12 ");
    EXPECT_EQ(lines[113], empty_codes);
    EXPECT_EQ(lines[126],
              " 255  255  255  255  255  255  255  255  255  255  255  255  255  "
              "255  255  14 ");
    EXPECT_EQ(lines[128], " 0  15  0  15  0  2  5  255  9  16  4  0  0  1  255  12 ");
    EXPECT_EQ(lines[129], " 255  255  255  255  255  255  255  255  0  0  0  0  0  0  255  255 ");
    EXPECT_EQ(lines[142], " 255  255  255  255  255  255  255  255  0  0  0  0  2  0  255  14 ");
    EXPECT_EQ(lines[143], " 59  1  1  255  0  0  0  0  0  0  0  0  0  0  0  0 ");
    EXPECT_TRUE(Same_Outside(before, Radio_Mem, -1, -1));
}

}  // namespace
