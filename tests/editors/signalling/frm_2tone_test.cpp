// The 2-tone editor window driven as a user drives it: the display of the
// area, the encode cells, the decode cell lists and double click, the tone
// boxes, the timing lists, the page switch and Default.
#include "editors/signalling/frm_2tone.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <memory>

#include "editors/signalling/frm_dtmf.h"
#include "signal_test_util.h"
#include "support/grid_clicks.h"
#include "support/image_checks.h"
#include "support/recorder.h"
#include "support/tab_ways.h"

using test_support::Click_Cell;
using test_support::Click_Tab;
using test_support::Row_Hex;

namespace {

const char* const kRange = "Frequency range 300Hz to 3000Hz";

class Tone2Window : public ::testing::Test {
  protected:
    void SetUp() override {
        signal_test::Start_State();
        w = std::make_unique<frm_2tone>();
        signal_test::Show_Active(w.get());
    }
    void To_Decode() { Click_Tab(w->TabStrip1, 1); }
    // Opens the encode editor on a cell, types an entry, leaves for another cell.
    void Enc_Enter(int row, int col, const char* keys) {
        Click_Cell(w->MSF_Encode, row, col);
        w->Text_Encode->selectAll();
        QTest::keyClick(w->Text_Encode, Qt::Key_Delete);
        QTest::keyClicks(w->Text_Encode, keys);
        Click_Cell(w->MSF_Encode, row == 15 ? 14 : row + 1, 0);
    }
    std::string Hex(int row) { return Row_Hex(Radio_Mem, row); }

    test_support::MessageRecorder messages;
    std::unique_ptr<frm_2tone> w;
};

TEST_F(Tone2Window, ShowsTheDefaultArea) {
    EXPECT_EQ(w->windowTitle(), "2 TONE");
    EXPECT_EQ(w->TabStrip1->tabText(0), "Encode");
    EXPECT_TRUE(w->Frame_Encode->isVisible());
    EXPECT_FALSE(w->Frame_Decode->isVisible());
    EXPECT_EQ(w->MSF_Encode->textMatrix(0, 1), " 1st Frequency(HZ)");
    EXPECT_EQ(w->MSF_Encode->textMatrix(1, 1), "1981.0");
    EXPECT_EQ(w->MSF_Encode->textMatrix(1, 2), "1124.0");
    EXPECT_EQ(w->MSF_Encode->textMatrix(4, 1), "");
    EXPECT_EQ(w->MSF_Encode->textMatrix(15, 0), "15");
    EXPECT_EQ(w->Combo_Enc_ys1->currentText(), "600");
    EXPECT_EQ(w->Combo_enc_ys3->currentText(), "300");
    const char* row1[] = {"A-B", "1.Alert",           "1", "B-C", "2.Transpond", "2",
                          "C-D", "3.Alert+Transpond", "3", "D-A", "0.None",      "4"};
    for (int c = 1; c <= 12; ++c) EXPECT_EQ(w->MSF_Decode->textMatrix(1, c), row1[c - 1]) << c;
    EXPECT_EQ(w->MSF_Decode->textMatrix(3, 1), "");
    EXPECT_EQ(w->MSF_Decode->textMatrix(15, 1), "D-A");
    EXPECT_EQ(w->Frame_Dec_xx->title(), " 1 Decode 2 Tone Frequency");
    EXPECT_EQ(w->Text_A->text(), "1981.0");
    EXPECT_EQ(w->Text_D->text(), "1275.0");
    EXPECT_EQ(w->Combo_Dec_Res_Time->currentText(), "6000");
    EXPECT_FALSE(w->ProgressBar1->isVisible());
}

TEST_F(Tone2Window, AnAreaOfFFShowsEmptyAndShowingWritesNothing) {
    Rows_Fill(Radio_Mem, 720, 767, 0xFF);
    const MemTable before = Radio_Mem;
    w->Data_Show();
    for (int i = 1; i <= 15; ++i) {
        EXPECT_EQ(w->MSF_Encode->textMatrix(i, 1), "");
        for (int c = 1; c <= 12; ++c) EXPECT_EQ(w->MSF_Decode->textMatrix(i, c), "");
    }
    EXPECT_EQ(w->Text_A->text(), "");
    // Timing and reset bytes beyond their lists: nothing selected, bytes kept.
    EXPECT_EQ(w->Combo_Enc_ys1->currentIndex(), -1);
    EXPECT_EQ(w->Combo_Dec_Res_Time->currentIndex(), -1);
    EXPECT_EQ(Radio_Mem, before);
}

TEST_F(Tone2Window, EncodeCellsStoreAcceptedTonesAndKeepTheOldOneOnARefusal) {
    Enc_Enter(3, 2, "1000");
    EXPECT_EQ(Radio_Mem[722][8], 0xE8);
    EXPECT_EQ(Radio_Mem[722][9], 0x03);
    EXPECT_EQ(w->MSF_Encode->textMatrix(3, 2), "1000.0");
    EXPECT_FALSE(w->Text_Encode->isVisible());

    struct Case {
        const char* keys;
        int lo, hi;
        bool message;
    };
    const Case cases[] = {
        {"2999.5", 0xB8, 0x0B, false},
        {"300", 0x2C, 0x01, false},
        {"299.6", 0x2C, 0x01, true},  // refused: 300 stays
        {"3000.4", 0x2C, 0x01, true},
        {"2a0b0c0", 0xD0, 0x07, false},  // letters cannot be typed: 2000
        {"", 0x00, 0x00, false},         // emptied: no tone
    };
    for (const Case& c : cases) {
        messages.clear();
        Enc_Enter(5, 1, c.keys);
        EXPECT_EQ(Radio_Mem[724][0], c.lo) << c.keys;
        EXPECT_EQ(Radio_Mem[724][1], c.hi) << c.keys;
        EXPECT_EQ(messages.texts(),
                  c.message ? std::vector<std::string>{kRange} : std::vector<std::string>{})
            << c.keys;
    }
    EXPECT_EQ(messages.messages().size(), 0u);
    EXPECT_EQ(Hex(724), "00 00 FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
}

TEST_F(Tone2Window, OpeningACellOrMovingThroughTheGridChangesNothing) {
    const MemTable before = Radio_Mem;
    Click_Cell(w->MSF_Encode, 6, 1);  // an empty cell of word 0xFFFF
    EXPECT_TRUE(w->Text_Encode->isVisible());
    Click_Cell(w->MSF_Encode, 7, 1);
    Click_Cell(w->MSF_Encode, 1, 2);
    Click_Cell(w->MSF_Encode, 2, 0);
    QTest::keyClick(w->MSF_Encode, Qt::Key_Down);
    QTest::keyClick(w->MSF_Encode, Qt::Key_Right);
    EXPECT_EQ(Radio_Mem, before);
}

TEST_F(Tone2Window, AnEncodeEditIsCommittedWhenTheEditorLosesTheFocusOrThePageChanges) {
    Click_Cell(w->MSF_Encode, 4, 1);
    QTest::keyClicks(w->Text_Encode, "1500");
    w->Combo_Enc_ys1->setFocus();
    EXPECT_EQ(Radio_Mem[723][0] + 256 * Radio_Mem[723][1], 1500);
    Click_Cell(w->MSF_Encode, 4, 2);
    QTest::keyClicks(w->Text_Encode, "1600");
    Click_Tab(w->TabStrip1, 1);
    EXPECT_EQ(Radio_Mem[723][8] + 256 * Radio_Mem[723][9], 1600);
    EXPECT_FALSE(w->Text_Encode->isVisible());
    EXPECT_EQ(w->MSF_Encode->row(), 4) << "the cell stays where the edit was";
    EXPECT_EQ(w->MSF_Encode->col(), 2);
}

// Escape leaves a cell's editor unstored: a typed tone goes, and a choice
// from a decode list, stored as it is made, stays and shows.  The keys go
// back to the grid, and leaving the cell afterwards stores nothing.
TEST_F(Tone2Window, EscapeLeavesACellEditUnstored) {
    const MemTable before = Radio_Mem;
    const std::string tone = w->MSF_Encode->textMatrix(3, 2);
    Click_Cell(w->MSF_Encode, 3, 2);
    QTest::keyClicks(w->Text_Encode, "1000");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(w->Text_Encode->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), w->MSF_Encode);
    Click_Cell(w->MSF_Encode, 4, 0);
    EXPECT_EQ(w->MSF_Encode->textMatrix(3, 2), tone);
    EXPECT_EQ(Radio_Mem, before);

    To_Decode();
    Click_Cell(w->MSF_Decode, 1, 2);
    signal_test::Choose(w->Combo_Decode, 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(w->Combo_Decode->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), w->MSF_Decode);
    Click_Cell(w->MSF_Decode, 2, 0);
    EXPECT_EQ(w->MSF_Decode->textMatrix(1, 2), "2.Transpond");
    EXPECT_EQ(Radio_Mem[736][1], 2);
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(Tone2Window, ToneBoxesStoreFrequencyAndPeriodOfTheCurrentCode) {
    To_Decode();
    struct Case {
        const char* keys;
        const char* hex;  // row 752 bytes 0-1 and 8-9 of slot A
        bool message;
    };
    const Case cases[] = {
        {"1000", "E8 03 10 27", false},   {"299.6", "2C 01 35 82", false},
        {"3000.4", "B8 0B 05 0D", false}, {"3000.6", "B8 0B 05 0D", true},  // refused: 3000 stays
        {"", "FF FF FF FF", false},
    };
    for (const Case& c : cases) {
        messages.clear();
        w->Text_A->setFocus();
        w->Text_A->selectAll();
        QTest::keyClick(w->Text_A, Qt::Key_Delete);
        QTest::keyClicks(w->Text_A, c.keys);
        w->Text_B->setFocus();
        const std::string hex = Hex(752).substr(0, 5) + Hex(752).substr(23, 6);
        EXPECT_EQ(hex, c.hex) << c.keys;
        EXPECT_EQ(messages.texts(),
                  c.message ? std::vector<std::string>{kRange} : std::vector<std::string>{})
            << c.keys;
        if (c.message) {
            EXPECT_EQ(messages.messages()[0].title, "Operate Prompt\"");
            EXPECT_TRUE(w->Text_A->hasFocus()) << "back for another try";
            EXPECT_EQ(w->Text_A->text(), "3000.0");
        }
    }
    // Only slot A of code 1 changed; at most seven characters can be typed.
    EXPECT_EQ(Hex(752).substr(6, 17), "64 04 AD 04 FB 04");
    w->Text_C->setFocus();
    w->Text_C->selectAll();
    QTest::keyClick(w->Text_C, Qt::Key_Delete);
    QTest::keyClicks(w->Text_C, "1234.5678");
    EXPECT_EQ(w->Text_C->text(), "1234.56");
}

TEST_F(Tone2Window, AToneIsStoredInTheCodeThatWasCurrentWhenItsBoxWasLeft) {
    To_Decode();
    Click_Cell(w->MSF_Decode, 3, 0);
    EXPECT_EQ(w->Frame_Dec_xx->title(), "3 Decode 2 Tone Frequency");
    w->Text_D->setFocus();
    QTest::keyClicks(w->Text_D, "1200");
    Click_Cell(w->MSF_Decode, 7, 0);
    EXPECT_EQ(Hex(754), "FF FF FF FF FF FF B0 04 FF FF FF FF FF FF 8D 20");
    EXPECT_EQ(w->Dec_Entry, 6);
    EXPECT_EQ(w->Text_D->text(), "");
    // Passing through a box without typing keeps its bytes.
    const MemTable before = Radio_Mem;
    w->Text_A->setFocus();
    w->Text_B->setFocus();
    EXPECT_EQ(Radio_Mem, before);
}

TEST_F(Tone2Window, DecodeCellsOpenOnTheirValueAndWriteOnlyAChoice) {
    To_Decode();
    const MemTable before = Radio_Mem;
    Click_Cell(w->MSF_Decode, 1, 2);  // response of group 1: "1.Alert"
    ASSERT_TRUE(w->Combo_Decode->isVisible());
    EXPECT_EQ(w->Combo_Decode->currentText(), "1.Alert");
    EXPECT_EQ(Radio_Mem, before) << "opening the list writes nothing";

    Click_Cell(w->MSF_Decode, 4, 6);  // alert of group 2 of code 4, no value yet
    EXPECT_EQ(w->Combo_Decode->count(), 16);
    EXPECT_EQ(w->Combo_Decode->currentIndex(), -1);
    EXPECT_EQ(w->Dec_Entry, 3);
    signal_test::Choose(w->Combo_Decode, 0);
    EXPECT_EQ(Radio_Mem[739][5], 1);
    Click_Cell(w->MSF_Decode, 4, 5);
    signal_test::Choose(w->Combo_Decode, 2);
    EXPECT_EQ(Radio_Mem[739][4], 2);
    EXPECT_EQ(w->MSF_Decode->textMatrix(4, 5), "2.Transpond");
    // Its group has no pair: shown empty once left, the byte kept.
    Click_Cell(w->MSF_Decode, 4, 7);
    EXPECT_EQ(w->MSF_Decode->textMatrix(4, 5), "");
    EXPECT_EQ(Radio_Mem[739][4], 2);
    Click_Cell(w->MSF_Decode, 4, 4);
    signal_test::Choose(w->Combo_Decode, 11);
    EXPECT_EQ(Radio_Mem[739][3], 11);
    QTest::keyClicks(w->Combo_Decode, "A");
    EXPECT_EQ(Radio_Mem[739][3], 11);

    // A heading click keeps the current code.
    QTest::mouseClick(w->MSF_Decode->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(w->MSF_Decode->columnViewportPosition(3) + 5, 5));
    EXPECT_EQ(w->Dec_Entry, 3);
}

TEST_F(Tone2Window, DoubleClickOnACodeNumberEmptiesItsGroupsOnly) {
    To_Decode();
    Row_Put(Radio_Mem, 741, 0, {0, 1, 1, 4, 2, 2});
    w->Data_Show();
    const auto tones = Radio_Mem[757];
    auto* grid = w->MSF_Decode;
    // As a mouse makes it, on the code numbers that stay in view sideways.
    test_support::Double_Click_Cell(grid, 6, 0);
    EXPECT_EQ(Hex(741), "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
    for (int c = 1; c <= 12; ++c) EXPECT_EQ(grid->textMatrix(6, c), "");
    EXPECT_EQ(Radio_Mem[757], tones);
    EXPECT_EQ(w->Dec_Entry, 5);
}

TEST_F(Tone2Window, PagesListsAndDefault) {
    To_Decode();
    Click_Cell(w->MSF_Decode, 14, 0);
    Click_Tab(w->TabStrip1, 0);
    Click_Tab(w->TabStrip1, 1);
    EXPECT_EQ(w->Dec_Entry, 0);
    EXPECT_EQ(w->Frame_Dec_xx->title(), "1 Decode 2 Tone Frequency");
    EXPECT_EQ(w->Text_A->text(), "1981.0");

    signal_test::Choose(w->Combo_Dec_Res_Time, 199);
    EXPECT_EQ(Radio_Mem[767][0], 199);
    Click_Tab(w->TabStrip1, 0);
    signal_test::Choose(w->Combo_enc_ys3, 100);
    EXPECT_EQ(Radio_Mem[735][2], 100);
    QTest::keyClicks(w->Combo_enc_ys3, "50");
    EXPECT_EQ(Radio_Mem[735][2], 100);

    Enc_Enter(1, 1, "2000");
    w->ProgressBar1->show();
    w->Label_tr_count->setText("x");
    QTest::mouseClick(w->Command_def, Qt::LeftButton);
    EXPECT_FALSE(w->ProgressBar1->isVisible());
    EXPECT_EQ(w->Label_tr_count->text(), "");
    EXPECT_EQ(Radio_Mem[735][2], 30);
    EXPECT_EQ(Radio_Mem[767][0], 59);
    EXPECT_EQ(w->MSF_Encode->textMatrix(1, 1), "1981.0");
    EXPECT_EQ(w->Combo_enc_ys3->currentText(), "300");
}

}  // namespace

namespace {

TEST(SignalWindowsInChinese, CaptionsListsAndMessagesFollowTheLanguage) {
    signal_test::Start_State();
    Lang_Chn = true;
    Lang_Texts_Load();
    test_support::MessageRecorder messages;
    frm_dtmf dtmf;
    EXPECT_EQ(dtmf.windowTitle(), "DTMF 编解码参数编辑");
    EXPECT_EQ(dtmf.Command_Write->text(), "写  入");
    EXPECT_EQ(dtmf.Label_xcjtyyybkj_2->text(), "");

    frm_2tone two;
    signal_test::Show_Active(&two);
    EXPECT_EQ(two.windowTitle(), "2 TONE 编解码参数编辑");
    EXPECT_EQ(two.TabStrip1->tabText(1), "解码");
    EXPECT_EQ(two.MSF_Decode->textMatrix(1, 2), "1.提醒");
    EXPECT_EQ(two.Frame_Dec_xx->title(), " 1 解码信息两音频率");
    Click_Tab(two.TabStrip1, 1);
    two.Text_B->setFocus();
    two.Text_B->selectAll();
    QTest::keyClick(two.Text_B, Qt::Key_Delete);
    QTest::keyClicks(two.Text_B, "5000");
    two.Text_C->setFocus();
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].text, "频率范围在 300.0 HZ - 3000.0 HZ 之间  ！");
    EXPECT_EQ(messages.messages()[0].title, "操作提示");
    Lang_Chn = false;
    Lang_Texts_Load();
}

}  // namespace

// The main window destroys a window whose transfer runs without asking it.
// A box left with a refused tone gives up the focus as the window goes: it
// must neither tell, nor take the focus back, nor call into the window.
TEST(Tone2WindowGoing, GoesWithoutAWordWhileABoxHoldsARefusedTone) {
    for (const bool decode : {false, true}) {
        SCOPED_TRACE(decode ? "decode tone box" : "encode cell");
        test_support::MessageRecorder messages;
        signal_test::Start_State();
        auto w = std::make_unique<frm_2tone>();
        signal_test::Show_Active(w.get());
        QLineEdit* box = decode ? w->Text_A : w->Text_Encode;
        if (decode) {
            Click_Tab(w->TabStrip1, 1);
            test_support::Click_Widget(box);
        } else {
            Click_Cell(w->MSF_Encode, 1, 1);
        }
        ASSERT_TRUE(box->hasFocus());
        box->selectAll();
        QTest::keyClicks(box, "5");
        w.reset();
        EXPECT_TRUE(messages.messages().empty());
    }
}
