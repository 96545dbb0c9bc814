// The option editor driven with real clicks and keys, offscreen.
#include "editors/option/frm_option.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "editors/option/option_area.h"
#include "forms/forms.h"
#include "link/form_comm_read.h"
#include "link/form_comm_write.h"
#include "link/link_monitor.h"
#include "main/startup_data.h"
#include "model/status_panels.h"
#include "model/tone_tables.h"
#include "support/active_window.h"
#include "support/image_checks.h"
#include "support/pointer.h"
#include "support/recorder.h"
#include "support/sim_radio.h"

using test_support::Click_Widget;
using test_support::Row_Hex;

namespace {

class Option_Window : public ::testing::Test {
  protected:
    Option_Window() {
        Shared_State_Reset();
        Status_Reset();
        Start_Cmd_Load();
        Band1_Low = 136, Band1_High = 174, Band2_Low = 200, Band2_High = 270;
        Band3_Low = 400, Band3_High = 520, Band4_Low = 350, Band4_High = 390;
        Tone_Table_Load();
        Opt_Addr_Init();
        Opt_Buf = {};
        Startup_Data_Load();
    }

    void Open() {
        w = std::make_unique<frm_option>();
        w->show();
        ASSERT_TRUE(test_support::Make_Active(w.get()));
    }

    // Runs the deferred warnings of a leave.
    static void Settle() { QApplication::processEvents(); }

    // Keys into a box that has the focus, then the focus to another box.
    void Type_And_Leave(QLineEdit* box, const QString& text, QWidget* next) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
        next->setFocus();
        Settle();
    }

    static void Press(QComboBox* combo, Qt::Key key, int times = 1) {
        combo->setFocus();
        for (int i = 0; i < times; ++i) QTest::keyClick(combo, key);
    }

    // Rows 224..255 as they stand, to show which bytes an edit touched.
    static MemTable Image() { return Radio_Mem; }
    static void Expect_Only(const MemTable& before,
                            std::initializer_list<std::pair<int, int>> cells) {
        for (int r = 0; r < kMemRows; ++r)
            for (int c = 0; c < kMemCols; ++c) {
                bool listed = false;
                for (const auto& cell : cells) listed |= cell.first == r && cell.second == c;
                if (!listed) {
                    ASSERT_EQ(Radio_Mem[r][c], before[r][c]) << "row " << r << " col " << c;
                }
            }
    }

    test_support::MessageRecorder msgs;
    std::unique_ptr<frm_option> w;
};

std::string S(const QString& s) { return s.toStdString(); }

}  // namespace

// Showing fills every control from the image and writes nothing back: bytes
// past a list, codes without a character, a non-raster offset and a "!" in a
// power-on text all stay as they are.
TEST_F(Option_Window, DisplayShowsTheImageAndChangesNothing) {
    Opt_Mem(0x09) = 0;    // key beep off
    Opt_Mem(0x00) = 200;  // multi-watch past its list
    Opt_Mem(0x18) = 150;  // alarm channel
    const int ani[] = {0x01, 0xFF, 0x02, 0x0A};
    for (int i = 0; i < 16; ++i)
        Opt_Mem(0xD0 + i) = static_cast<std::int16_t>(i < 4 ? ani[i] : 0xFF);
    Vfo_Mem(0, Vfo_Band_Wide) = 7;  // past the bandwidth list
    Vfo_Mem(0, Vfo_Rx_Tone) = 0xFF;
    Vfo_Mem(0, Vfo_Rx_Tone + 1) = 0x00;
    Vfo_Mem(0, Vfo_Tx_Tone) = 0x75;  // 88.5
    Vfo_Mem(0, Vfo_Tx_Tone + 1) = 0x03;
    const MemTable before = Image();

    Open();
    EXPECT_EQ(S(w->windowTitle()), "Optional Features");
    EXPECT_EQ(S(w->Combo_Beep->currentText()), "OFF");
    EXPECT_EQ(w->Combo_Tdr->currentIndex(), -1);
    EXPECT_EQ(S(w->Combo_Tdr->currentText()), "");
    EXPECT_EQ(S(w->Combo_Emc_Ch->currentText()), "CH-150");
    EXPECT_EQ(S(w->Combo_Dtmfst->currentText()), "KB DTMFST + Send ANI DTMFST");
    EXPECT_EQ(S(w->Text_ANI->text()), "12*");
    EXPECT_EQ(S(w->Text_PttId_Begin->text()), "12345");
    EXPECT_EQ(S(w->Text_Pon_Msg[2]->text()), "WELCOME");
    EXPECT_EQ(S(w->Text_Pon_Msg[7]->text()), "ULVARD-2");
    EXPECT_EQ(S(w->Text_Pon_Msg[0]->text()), "");
    EXPECT_EQ(S(w->Frame_A->title()), "A Frequency model parameters");
    EXPECT_EQ(S(w->Text_Freq_a->text()), "136.02500");
    EXPECT_EQ(S(w->Text_Freq_b->text()), "245.62500");
    EXPECT_EQ(w->Combo_Offset_A->currentIndex(), -1);
    EXPECT_EQ(S(w->Combo_Offset_A->currentText()), "10.655MHZ");
    EXPECT_EQ(w->Combo_wn_a->currentIndex(), -1);
    EXPECT_EQ(S(w->Combo_r_ctdcs_a->currentText()), "OFF");
    EXPECT_EQ(S(w->Combo_t_ctdcs_a->currentText()), "88.5");
    EXPECT_EQ(S(w->Combo_S_info_b->currentText()), "15");
    EXPECT_FALSE(w->ProgressBar1->isVisible());
    // Passing through the ANI box, which shows a code it would refuse: no
    // message, and the focus moves on.
    w->Text_ANI->setFocus();
    QApplication::processEvents();
    w->Text_PttId_End->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(msgs.texts().empty());
    EXPECT_TRUE(w->Text_PttId_End->hasFocus());
    Expect_Only(before, {});
    for (int k = 0; k < opt::kBlockBytes; ++k) ASSERT_EQ(Opt_Buf[k], Opt_Mem(k)) << k;

    // A choice replaces the byte that lay past its list.
    Press(w->Combo_Tdr, Qt::Key_Down);
    EXPECT_EQ(Opt_Mem(0x00), 0);
}

TEST_F(Option_Window, ChineseCaptionsAndItems) {
    Lang_Chn = true;
    Open();
    EXPECT_EQ(S(w->windowTitle()), "可选参数编辑");
    EXPECT_EQ(S(w->Command_Write->text()), "写  入");
    EXPECT_EQ(S(w->Option_Select_A->text()), " A 区频率参数编辑");
    EXPECT_EQ(S(w->Combo_Tdr->itemText(0)), "关闭");
    EXPECT_EQ(S(w->Combo_Abr->itemText(0)), "关");
    EXPECT_EQ(S(w->Label_Tot->text()), "发射超时定时器（秒）");
}

// Each list of the option block stores its position at its own offset, in
// Opt_Buf and the image, and touches no other byte.
TEST_F(Option_Window, SettingChoicesWriteTheirByteOnly) {
    Open();
    const struct {
        QComboBox* frm_option::*combo;
        int offset;
        Qt::Key key;
        int times;
        int want;
    } cases[] = {
        {&frm_option::Combo_Beep, 0x09, Qt::Key_Up, 1, 0},
        {&frm_option::Combo_Emc_Ch, 0x18, Qt::Key_Down, 150, 150},
        {&frm_option::Combo_Language, 0x1F, Qt::Key_Down, 1, 1},
        {&frm_option::Combo_Stat2_Bc, 0x28, Qt::Key_Down, 8, 8},
        {&frm_option::Combo_Dtmf_Gain, 0x38, Qt::Key_Up, 20, 0},
        {&frm_option::Combo_Killed_En, 0x3B, Qt::Key_Down, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        const MemTable before = Image();
        Press(w.get()->*c.combo, c.key, c.times);
        EXPECT_EQ(Opt_Mem(c.offset), c.want);
        EXPECT_EQ(Opt_Buf[c.offset], c.want);
        Expect_Only(before, {{224 + c.offset / 16, c.offset % 16}});
    }
}

TEST_F(Option_Window, TypingIntoListsStoresNothing) {
    Open();
    const MemTable before = Image();
    w->Combo_Sql->setFocus();
    QTest::keyClicks(w->Combo_Sql, "7x");
    QTest::keyClick(w->Combo_Sql, Qt::Key_Backspace);
    EXPECT_EQ(S(w->Combo_Sql->currentText()), "5");
    w->Combo_Language->setFocus();
    w->Combo_Language->lineEdit()->selectAll();
    QTest::keyClicks(w->Combo_Language, "Klingon");
    EXPECT_EQ(S(w->Combo_Language->currentText()), "Klingon");
    EXPECT_EQ(w->Combo_Language->count(), 2);
    Expect_Only(before, {});
    w->Data_Show();
    EXPECT_EQ(S(w->Combo_Language->currentText()), "English");
}

// The two lists that take typing show what is typed, even an entry's exact
// name, but store only a pick: neither Enter nor leaving the box chooses.
TEST_F(Option_Window, TypedEntryNamesAreNoChoice) {
    Open();
    const struct {
        QComboBox* frm_option::*combo;
        int offset;
        const char* other;  // the name of the entry not stored
    } lists[] = {{&frm_option::Combo_Language, 0x1F, "Chinese"},
                 {&frm_option::Combo_Tx_Disp, 0x2B, "MIC Volume "}};
    for (const auto& l : lists) {
        QComboBox* combo = w.get()->*l.combo;
        for (const Qt::Key end : {Qt::Key_Return, Qt::Key_Tab}) {
            SCOPED_TRACE(l.other + std::string(end == Qt::Key_Tab ? " and Tab" : " and Enter"));
            const MemTable before = Image();
            const int stored = Opt_Mem(l.offset);
            combo->setFocus();
            combo->lineEdit()->selectAll();
            QTest::keyClicks(QApplication::focusWidget(), l.other);
            QTest::keyClick(QApplication::focusWidget(), end);
            Settle();
            EXPECT_EQ(Opt_Mem(l.offset), stored);
            EXPECT_EQ(Opt_Buf[l.offset], stored);
            Expect_Only(before, {});
            w->Data_Show();
        }
        // A pick stores.
        Press(combo, Qt::Key_Down);
        EXPECT_EQ(Opt_Mem(l.offset), 1);
    }
}

// Tab walks each frame from top to bottom, the frames as they stand.
TEST_F(Option_Window, TabFollowsTheFrames) {
    Open();
    const std::vector<QWidget*> walk[] = {
        {w->Combo_Autolk, w->Combo_Pon_Key, w->Combo_Killed_En, w->Option_Select_A, w->Text_Freq_a,
         w->Combo_txp_a},
        {w->Combo_Scr_a, w->Option_Select_B, w->Text_Freq_b},
        {w->Combo_Scr_b, w->Combo_STE},
        {w->Combo_RPT_DL, w->Text_ANI, w->Combo_ANI_L, w->Combo_REP_S},
        {w->Text_PttId_End, w->Text_Pon_Msg[0], w->Text_Pon_Msg[1]},
        {w->Text_Pon_Msg[7], w->Combo_stat1_Fc},
        {w->Combo_Dtmf_Gain, w->Command_read},
    };
    for (const auto& steps : walk) {
        steps.front()->setFocus();
        for (std::size_t i = 1; i < steps.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_TRUE(steps[i]->hasFocus()) << "step " << i;
        }
    }
}

// Panel lists write the record the panel shows: A or C, B or D.
TEST_F(Option_Window, PanelListsWriteTheShownRecord) {
    Vfo_Mem(1, Vfo_Offset + 2) = 5;  // record B offset 5.000 MHz: entry 100
    Vfo_Mem(1, Vfo_Offset + 3) = 0;
    Vfo_Mem(1, Vfo_Offset + 4) = 0;
    Vfo_Mem(1, Vfo_Offset + 5) = 0;
    Vfo_Mem(0, Vfo_Rx_Tone) = 0xED;  // record A receive tone 254.1
    Vfo_Mem(0, Vfo_Rx_Tone + 1) = 0x09;
    Open();
    EXPECT_EQ(w->Combo_offset_b->currentIndex(), 100);

    MemTable before = Image();
    Press(w->Combo_wn_a, Qt::Key_Down);  // NARROR
    EXPECT_EQ(Radio_Mem[241][8], 1);
    Press(w->Combo_r_ctdcs_a, Qt::Key_Down);  // the first DCS code
    EXPECT_EQ(Radio_Mem[241][0], 1);
    EXPECT_EQ(Radio_Mem[241][1], 0);
    Press(w->Combo_t_ctdcs_a, Qt::Key_Down);  // 67.0
    EXPECT_EQ(Radio_Mem[241][2], 0x9E);
    EXPECT_EQ(Radio_Mem[241][3], 0x02);
    Press(w->Combo_offset_b, Qt::Key_Down);  // 5.050 MHz
    EXPECT_EQ(Row_Hex(Radio_Mem, 242).substr(24, 17), "00 00 05 00 05 00");
    Expect_Only(before, {{241, 8},
                         {241, 0},
                         {241, 1},
                         {241, 2},
                         {241, 3},
                         {242, 8},
                         {242, 9},
                         {242, 10},
                         {242, 11},
                         {242, 12},
                         {242, 13}});

    QTest::mouseClick(w->Option_Select_C, Qt::LeftButton);
    EXPECT_EQ(S(w->Frame_A->title()), "C Frequency model parameters");
    EXPECT_EQ(S(w->Text_Freq_a->text()), "350.02500");
    before = Image();
    Press(w->Combo_wn_a, Qt::Key_Down);
    EXPECT_EQ(Radio_Mem[245][8], 1);
    QTest::mouseClick(w->Option_Select_D, Qt::LeftButton);
    Press(w->Combo_step_b, Qt::Key_Down, 5);  // 25.00 KHZ
    EXPECT_EQ(Radio_Mem[247][11], 5);
    Expect_Only(before, {{245, 8}, {247, 11}});

    // A refresh keeps the chosen records.
    w->Data_Show();
    EXPECT_EQ(S(w->Text_Freq_a->text()), "350.02500");
    QTest::mouseClick(w->Option_Select_A, Qt::LeftButton);
    EXPECT_EQ(S(w->Text_Freq_a->text()), "136.02500");
}

TEST_F(Option_Window, FrequencyEntry) {
    Open();
    MemTable before = Image();
    Type_And_Leave(w->Text_Freq_a, "438.5", w->Text_Freq_b);
    EXPECT_EQ(Row_Hex(Radio_Mem, 240).substr(0, 23), "04 03 08 05 00 00 00 00");
    EXPECT_EQ(S(w->Text_Freq_a->text()), "438.50000");
    Expect_Only(before, {{240, 0}, {240, 2}, {240, 3}, {240, 4}, {240, 5}});
    EXPECT_TRUE(msgs.texts().empty());

    // Letters and a leading point are refused, a tenth digit too.
    w->Text_Freq_a->setFocus();
    w->Text_Freq_a->clear();
    QTest::keyClicks(w->Text_Freq_a, ".1a4-5");
    EXPECT_EQ(S(w->Text_Freq_a->text()), "145");
    QTest::keyClicks(w->Text_Freq_a, ".0125678");
    EXPECT_EQ(S(w->Text_Freq_a->text()), "145.01256");
    QTest::keyClick(w->Text_Freq_a, Qt::Key_Backspace);
    QTest::keyClicks(w->Text_Freq_a, "5");
    w->Text_Freq_b->setFocus();
    Settle();
    EXPECT_EQ(S(w->Text_Freq_a->text()), "145.01250");

    // Typing over the whole nine-character text replaces it.
    w->Text_Freq_a->setFocus();
    w->Text_Freq_a->selectAll();
    QTest::keyClicks(w->Text_Freq_a, "146.5");
    EXPECT_EQ(S(w->Text_Freq_a->text()), "146.5");
    w->Text_Freq_b->setFocus();
    Settle();
    EXPECT_EQ(S(w->Text_Freq_a->text()), "146.50000");

    // Outside every band: the message, the record unchanged, the focus back.
    before = Image();
    Type_And_Leave(w->Text_Freq_b, "100", w->Text_Freq_a);
    EXPECT_EQ(msgs.texts(), std::vector<std::string>{"Over the range of working frequency ."});
    EXPECT_EQ(msgs.messages().back().title, "Operate prompt");
    EXPECT_EQ(S(w->Text_Freq_b->text()), "245.62500");
    EXPECT_TRUE(w->Text_Freq_b->hasFocus());
    Expect_Only(before, {});

    // 174.5 lies in the first window, 175 does not; record C takes panel A/C's entry.
    msgs.clear();
    QTest::mouseClick(w->Option_Select_C, Qt::LeftButton);
    Type_And_Leave(w->Text_Freq_a, "174.5", w->Text_Freq_b);
    EXPECT_EQ(Row_Hex(Radio_Mem, 244).substr(0, 23), "01 07 04 05 00 00 00 00");
    Type_And_Leave(w->Text_Freq_a, "175", w->Text_Freq_b);
    EXPECT_EQ(msgs.texts().size(), 1u);
    EXPECT_EQ(S(w->Text_Freq_a->text()), "174.50000");

    // A tenth character (a point) empties the box with its own message.
    msgs.clear();
    w->Text_Freq_a->setFocus();
    QTest::keyClicks(w->Text_Freq_a, ".");
    EXPECT_EQ(msgs.texts(), std::vector<std::string>{"Over the range of  frequency ."});
    EXPECT_EQ(msgs.messages().back().title, "Operate prompt");
    EXPECT_EQ(S(w->Text_Freq_a->text()), "");

    // In Chinese the band message and its title are Chinese.
    Type_And_Leave(w->Text_Freq_a, "145", w->Text_Freq_b);
    msgs.clear();
    Lang_Chn = true;
    Type_And_Leave(w->Text_Freq_b, "100", w->Text_Freq_a);
    EXPECT_EQ(msgs.texts(), std::vector<std::string>{"当前工作频率超出范围 ！"});
    EXPECT_EQ(msgs.messages().back().title, "操作提示");
}

TEST_F(Option_Window, CodeFields) {
    Open();
    const MemTable before = Image();
    Type_And_Leave(w->Text_ANI, "12", w->Text_PttId_End);
    EXPECT_EQ(Row_Hex(Radio_Mem, 237), "01 02 FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
    EXPECT_EQ(msgs.texts(), std::vector<std::string>{"ANI ID code length is 3 to 5 digit."});
    EXPECT_TRUE(w->Text_ANI->hasFocus());

    // Left, the box shows the code it holds, and that code is checked: its
    // length, then its range as a comparison of texts (three or four zeros
    // sort before "00000"; a letter or "*" after the first digit is inside).
    const std::string length = "ANI ID code length is 3 to 5 digit.";
    const std::string range = " Available ANI ID code from 00000 to 99999. ";
    const struct {
        const char* typed;
        const char* held;
        std::string message;  // empty: none
    } ani[] = {{"000", "000", range}, {"0000", "0000", range}, {"00000", "00000", ""},
               {"12A", "12A", ""},    {"1 2x3", "123", ""},    {"9A1", "9A1", range},
               {"*12", "*12", range}, {"1-2", "12", length},   {"12 a-#*E9x", "12A#*9", length},
               {"99999", "99999", ""}};
    for (const auto& c : ani) {
        msgs.clear();
        Type_And_Leave(w->Text_ANI, c.typed, w->Text_PttId_End);
        EXPECT_EQ(S(w->Text_ANI->text()), c.held) << c.typed;
        EXPECT_EQ(msgs.texts(), c.message.empty() ? std::vector<std::string>{}
                                                  : std::vector<std::string>{c.message})
            << c.typed;
    }
    EXPECT_EQ(Row_Hex(Radio_Mem, 237), "09 09 09 09 09 FF FF FF FF FF FF FF FF FF FF FF");
    // The warning brings the focus back once; left again unchanged, the
    // code stays as it is and the user goes on.
    Type_And_Leave(w->Text_ANI, "0000", w->Text_PttId_End);
    EXPECT_EQ(msgs.messages().back().title, "Operate Prompt");
    EXPECT_TRUE(w->Text_ANI->hasFocus());
    msgs.clear();
    w->Text_PttId_End->setFocus();
    Settle();
    EXPECT_TRUE(msgs.texts().empty());
    EXPECT_TRUE(w->Text_PttId_End->hasFocus());
    EXPECT_EQ(Row_Hex(Radio_Mem, 237).substr(0, 14), "00 00 00 00 FF");
    msgs.clear();
    Type_And_Leave(w->Text_ANI, "00000", w->Text_PttId_End);
    EXPECT_TRUE(msgs.texts().empty());

    // The PTT-ID boxes take up to 16 characters and warn about nothing; only
    // DTMF characters become digits.
    // Left, the box shows the code it holds.
    Type_And_Leave(w->Text_PttId_Begin, "123-456", w->Text_PttId_End);
    EXPECT_EQ(Row_Hex(Radio_Mem, 238), "01 02 03 04 05 06 FF FF FF FF FF FF FF FF FF FF");
    EXPECT_EQ(S(w->Text_PttId_Begin->text()), "123456");
    Type_And_Leave(w->Text_PttId_End, "1 2x*#abCD0123456789", w->Text_PttId_Begin);
    EXPECT_EQ(Row_Hex(Radio_Mem, 239), "01 02 0A 0B 0C 0D 0E 0F 00 01 02 03 04 05 FF FF");
    EXPECT_EQ(S(w->Text_PttId_End->text()), "12*#ABCD012345");
    Type_And_Leave(w->Text_PttId_End, "", w->Text_PttId_Begin);
    EXPECT_EQ(Row_Hex(Radio_Mem, 239), "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
    EXPECT_TRUE(msgs.texts().empty());
    Expect_Only(before, {{237, 0},
                         {237, 1},
                         {237, 2},
                         {237, 3},
                         {237, 4},
                         {238, 0},
                         {238, 1},
                         {238, 2},
                         {238, 3},
                         {238, 4},
                         {238, 5},
                         {239, 0},
                         {239, 1},
                         {239, 2},
                         {239, 3},
                         {239, 4}});

    // A later setting choice leaves a typed code where it is.
    Type_And_Leave(w->Text_ANI, "321", w->Text_PttId_End);
    Press(w->Combo_Beep, Qt::Key_Up);
    EXPECT_EQ(Row_Hex(Radio_Mem, 237).substr(0, 8), "03 02 01");
}

TEST_F(Option_Window, PowerOnTexts) {
    Open();
    const MemTable before = Image();
    Type_And_Leave(w->Text_Pon_Msg[5], "ab", w->Text_Pon_Msg[0]);
    EXPECT_EQ(Row_Hex(Radio_Mem, 250).substr(24), "20 20 20 41 42 20 20 20");
    EXPECT_EQ(S(w->Text_Pon_Msg[5]->text()), "AB");  // shown again on leaving
    Type_And_Leave(w->Text_Pon_Msg[0], "GO ON!", w->Text_Pon_Msg[5]);
    EXPECT_EQ(Row_Hex(Radio_Mem, 248).substr(0, 23), "20 47 4F 20 4F 4E 0B 20");
    EXPECT_EQ(S(w->Text_Pon_Msg[0]->text()), "GO ON");
    // The third line keeps its "!" since nobody edited it.
    EXPECT_EQ(Row_Hex(Radio_Mem, 249).substr(0, 23), "57 45 4C 43 4F 4D 45 21");
    Expect_Only(before,
                {{250, 11}, {250, 12}, {248, 1}, {248, 2}, {248, 3}, {248, 4}, {248, 5}, {248, 6}});

    // Eight characters take no ninth; Backspace still works.
    w->Text_Pon_Msg[1]->setFocus();
    QTest::keyClicks(w->Text_Pon_Msg[1], "ABCDEFGHI");
    EXPECT_EQ(S(w->Text_Pon_Msg[1]->text()), "ABCDEFGH");
    QTest::keyClick(w->Text_Pon_Msg[1], Qt::Key_Backspace);
    EXPECT_EQ(S(w->Text_Pon_Msg[1]->text()), "ABCDEFG");
    EXPECT_EQ(Row_Hex(Radio_Mem, 248).substr(24), "41 42 43 44 45 46 47 20");
    // A selection the typing replaces leaves room for it.
    QTest::keyClick(w->Text_Pon_Msg[1], Qt::Key_H);
    w->Text_Pon_Msg[1]->selectAll();
    QTest::keyClicks(w->Text_Pon_Msg[1], "XY");
    EXPECT_EQ(S(w->Text_Pon_Msg[1]->text()), "XY");
}

// Default: no question, the defaults in the image and on screen; the panels
// keep the records they show; offsets without a setting keep their bytes.
TEST_F(Option_Window, DefaultButton) {
    Open();
    Chann_Num = 7;
    QTest::mouseClick(w->Option_Select_D, Qt::LeftButton);
    for (int r = 224; r <= 255; ++r)
        for (int c = 0; c < 16; ++c)
            Radio_Mem[r][c] = static_cast<std::int16_t>((r * 16 + c) % 200);
    w->Data_Show();
    const MemTable before = Image();
    QTest::mouseClick(w->Command_def, Qt::LeftButton);

    EXPECT_TRUE(msgs.texts().empty());
    EXPECT_EQ(Chann_Num, 200);
    EXPECT_EQ(Opt_Mem(0x09), 1);
    EXPECT_EQ(Opt_Mem(0x3C), before[227][12]);       // no setting there
    EXPECT_EQ(Radio_Mem[247][12], before[247][12]);  // record bytes 28..31
    for (int r = 252; r <= 255; ++r) EXPECT_EQ(Radio_Mem[r], before[r]);
    EXPECT_EQ(S(w->Combo_Beep->currentText()), "ON");
    EXPECT_EQ(S(w->Text_ANI->text()), "80808");
    EXPECT_EQ(S(w->Frame_B->title()), "D Frequency model parameters");
    EXPECT_EQ(S(w->Text_Freq_b->text()), "460.62500");
    EXPECT_FALSE(w->ProgressBar1->isVisible());
    EXPECT_EQ(S(w->Label_tr_count->text()), "");
}

// The main window opens the editor by its name inside its area; Close
// unloads it.
TEST_F(Option_Window, LoadedByNameAndClosed) {
    QMdiArea area;
    area.resize(1200, 760);
    area.show();
    Forms_Set_Area(&area);
    Load_Form("frm_option");
    auto* form = qobject_cast<frm_option*>(Loaded_Form("frm_option"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(area.subWindowList().size(), 1);
    // The whole frame, title bar included, centred in the area.
    const QRect frame = form->parentWidget()->geometry();
    EXPECT_TRUE(area.viewport()->rect().contains(frame));
    EXPECT_LE(std::abs(frame.center().y() - area.viewport()->rect().center().y()), 1);

    // Back from another window, the editor shows what changed meanwhile.
    auto* own = area.activeSubWindow();
    ASSERT_NE(own, nullptr);
    QMdiSubWindow* other = area.addSubWindow(new QWidget);
    other->show();
    area.setActiveSubWindow(other);
    Opt_Mem(0x09) = 0;
    area.setActiveSubWindow(own);
    EXPECT_EQ(S(form->Combo_Beep->currentText()), "OFF");

    // Open and Save bring the whole-image file dialogs.
    QTest::mouseClick(form->Command_open, Qt::LeftButton);
    QTest::mouseClick(form->Command_save, Qt::LeftButton);
    EXPECT_NE(Loaded_Form("Form_open_chann"), nullptr);
    EXPECT_NE(Loaded_Form("Form_save_chann"), nullptr);
    Unload_Form("Form_open_chann");
    Unload_Form("Form_save_chann");

    QTest::mouseClick(form->Command_close, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(Loaded_Form("frm_option"), nullptr);
    Forms_Set_Area(nullptr);
}

// The window's own transfer against the simulated radio.
class Option_Transfer : public Option_Window {
  protected:
    Option_Transfer() {
        for (int i = 0; i < sim::Radio_Sim::kMemSize; ++i)
            radio.memory[i] = static_cast<std::uint8_t>((i * 7 + i / 256) % 3);
    }

    void Run() {
        sim.Run([this] { return w->engine().Busy(); });
    }
    int Requests() const {
        int n = 0;
        for (const auto& f : radio.transcript())
            n += !f.from_radio && f.bytes.size() >= 4 && f.bytes[f.bytes.size() - 4] == 0x53;
        return n;
    }

    test_support::Sim_Radio sim;
    platform::ScopedVirtualClock& clk = sim.clk;
    sim::Radio_Sim& radio = sim.radio;
};

TEST_F(Option_Transfer, ReadStoresRows224To251AndShowsThem) {
    Open();
    const MemTable before = Image();
    QTest::mouseClick(w->Command_read, Qt::LeftButton);
    EXPECT_EQ(S(w->Label_tr_count->text()), "Connecting with transceiver. ");
    EXPECT_TRUE(w->ProgressBar1->isVisible());
    Run();

    EXPECT_EQ(Requests(), 9);
    for (int r = 0; r < kMemRows; ++r)
        for (int c = 0; c < kMemCols; ++c) {
            const bool stored = r >= 224 && r <= 251 && c < 16;
            ASSERT_EQ(Radio_Mem[r][c], stored ? radio.memory[16 * r + c] : before[r][c])
                << r << "," << c;
        }
    EXPECT_EQ(msgs.texts(),
              std::vector<std::string>{"Complete reading the data from transceiver."});
    EXPECT_EQ(msgs.messages().back().title, "Operate Prompt");
    EXPECT_EQ(S(w->Label_tr_count->text()), "Read optional parameters in gear. ");
    EXPECT_GE(w->Label_tr_count->width(),
              w->Label_tr_count->fontMetrics().horizontalAdvance(w->Label_tr_count->text()));
    EXPECT_EQ(w->ProgressBar1->value(), 100);
    EXPECT_EQ(w->Combo_Beep->currentIndex(), Opt_Mem(0x09));  // shown at once
}

TEST_F(Option_Transfer, WriteSendsRows224To255) {
    for (int r = 224; r <= 255; ++r)
        for (int c = 0; c < 16; ++c)
            Radio_Mem[r][c] = static_cast<std::int16_t>((r + 5 * c) & 0xFF);
    Open();
    QTest::mouseClick(w->Command_Write, Qt::LeftButton);
    Run();
    for (int a = 0x0E00; a < 0x1000; ++a)
        ASSERT_EQ(radio.memory[a], Radio_Mem[a / 16][a % 16]) << a;
    EXPECT_EQ(msgs.texts(),
              std::vector<std::string>{"Complete writing optional parameters to the transceiver."});
    EXPECT_EQ(S(w->Label_tr_count->text()), "Complete writing optional parameters ");
    EXPECT_EQ(w->ProgressBar1->value(), 96);
}

// Every attempt: row 2 acknowledged twice, the second 0x06 late, after row 3
// went out, and row 3 refused.  Each attempt ends as refused, and after its
// retries the write gives up instead of telling of a success.
TEST_F(Option_Transfer, AWriteRefusedInEveryAttemptGivesUp) {
    using State = comm::Engine::State;
    const auto before = radio.memory;
    Open();
    QTest::mouseClick(w->Command_Write, Qt::LeftButton);
    const auto state = [this] { return w->engine().state(); };
    int attempts = 0;
    while (w->engine().Busy() && attempts < 5) {
        ++attempts;
        // Answers of an attempt: 0 identity, 1 Fixed_Block, 2 + n row n.
        sim.Late_Ack_Then_Refusal(radio.answers() + 4);
        clk->run_until([&] { return !w->engine().Busy(); }, 60000);
        clk->run_until([&] { return state() != State::Comm_Retry_Wait; }, 60000);
    }
    EXPECT_EQ(attempts, 4);
    EXPECT_EQ(msgs.texts(), std::vector<std::string>{"Fail connect with transceiver."});
    for (int a = 0x0E30; a < 0x0E40; ++a) ASSERT_EQ(radio.memory[a], before[a]) << a;
}

// While a transfer runs the buttons refuse; closing by other means warns and
// ends the transfer with the window, storing nothing.
TEST_F(Option_Transfer, BusyRefusals) {
    Open();
    QTest::mouseClick(w->Command_read, Qt::LeftButton);
    clk->advance(50);
    ASSERT_TRUE(w->engine().Busy()) << (msgs.texts().empty() ? "" : msgs.last_text());
    const MemTable before = Image();
    for (QPushButton* b :
         {w->Command_read, w->Command_Write, w->Command_def, w->Command_open, w->Command_save})
        QTest::mouseClick(b, Qt::LeftButton);
    QTest::mouseClick(w->Command_close, Qt::LeftButton);
    std::vector<std::string> want(5, "Read-write operating with transceiver .");
    want.push_back("Read-write operating，don't close the window.,");
    EXPECT_EQ(msgs.texts(), want);
    EXPECT_TRUE(w->isVisible());

    msgs.clear();
    w->close();
    EXPECT_EQ(msgs.texts(),
              std::vector<std::string>{"Read-write operating，don't close the window.,"});
    EXPECT_FALSE(w->engine().Busy());
    EXPECT_FALSE(w->engine().MSC().isOpen());
    clk->run_until_idle(10000);
    Expect_Only(before, {});
}

// Another window's read ends while this editor is the active window, a
// frequency typed into it and not yet left: every control shows what the
// radio sent at once, and leaving the box then stores nothing.
TEST_F(Option_Transfer, TheBulkReadShowsAtOnceAndDropsAFrequencyTypedBefore) {
    const std::uint8_t freq[] = {1, 4, 5, 0, 0, 0, 0, 0};  // record A: 145.00000
    std::copy(std::begin(freq), std::end(freq), radio.memory.begin() + 16 * opt::kVfoRow);
    radio.memory[16 * opt::kBlockRow + 0x09] = 0;  // key beep off
    Form_Comm_Read read;
    read.show();
    Open();
    Click_Widget(read.Command_read);
    clk->advance(300);
    ASSERT_TRUE(read.engine().Reading());
    Click_Widget(w->Text_Freq_a);
    ASSERT_TRUE(w->Text_Freq_a->hasFocus());
    w->Text_Freq_a->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), "438.5");
    sim.Run([&read] { return read.engine().Busy(); });
    ASSERT_TRUE(w->isActiveWindow());

    EXPECT_EQ(S(w->Text_Freq_a->text()), "145.00000");
    EXPECT_EQ(S(w->Combo_Beep->currentText()), "OFF");
    Click_Widget(w->Text_Freq_b);
    Settle();
    for (int r = opt::kBlockRow; r <= mem::kPonLast; ++r)
        for (int c = 0; c < 16; ++c) ASSERT_EQ(Radio_Mem[r][c], radio.memory[16 * r + c]) << r;
    EXPECT_EQ(msgs.texts(),
              std::vector<std::string>{"Complete reading data from the transceiver."});
}

// The bulk write takes a frequency still being typed along; while it sends
// the option rows nothing changes them: no box or list takes an edit, Default
// and Open are refused once each, and the editor opened again during the
// write is held the same way.  Once the write has ended, editing works again.
TEST_F(Option_Transfer, NothingChangesTheOptionRowsWhileTheBulkWriteSendsThem) {
    Form_Comm_Write write;
    write.show();
    Open();
    Click_Widget(w->Text_Freq_a);
    w->Text_Freq_a->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), "438.5");
    Click_Widget(write.Command_Write);
    clk->advance(300);
    ASSERT_TRUE(write.engine().Writing());
    EXPECT_EQ(Row_Hex(Radio_Mem, 240).substr(0, 11), "04 03 08 05");
    const MemTable before = Image();

    const auto type_into = [](QWidget* box, const char* text) {
        Click_Widget(box);
        if (QWidget* focus = QApplication::focusWidget()) QTest::keyClicks(focus, text);
    };
    const auto try_edits = [&] {
        type_into(w->Text_Freq_a, "146");
        type_into(w->Text_Pon_Msg[0], "AB");
        type_into(w->Text_ANI, "123");
        Click_Widget(w->Combo_Beep);
        Click_Widget(w->Text_Freq_b);
        Settle();
        for (QWidget* list : {w->Combo_Beep, w->Combo_wn_a, w->Combo_Stat1_Bc})
            EXPECT_FALSE(list->isEnabled());
        EXPECT_TRUE(w->Option_Select_C->isEnabled());  // choosing what a panel shows
    };
    try_edits();
    Click_Widget(w->Command_def);
    Click_Widget(w->Command_open);
    const std::string busy = "Read-write operating with transceiver .";
    EXPECT_EQ(msgs.texts(), (std::vector<std::string>{busy, busy}));
    EXPECT_EQ(Loaded_Form("Form_open_chann"), nullptr);
    EXPECT_TRUE(Radio_Mem == before);

    Click_Widget(w->Command_close);
    Open();
    try_edits();
    EXPECT_TRUE(Radio_Mem == before);

    msgs.clear();
    sim.Run([&write] { return write.engine().Busy(); });
    EXPECT_EQ(msgs.texts(), std::vector<std::string>{"Complete Written the data to transceiver."});
    for (int a = 16 * opt::kBlockRow; a < 16 * (mem::kPonLast + 1); ++a)
        ASSERT_EQ(radio.memory[a], before[a / 16][a % 16]) << a;
    EXPECT_EQ(S(w->Text_Freq_a->text()), "438.50000");

    Click_Widget(w->Text_Freq_a);
    w->Text_Freq_a->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), "146");
    Click_Widget(w->Text_Freq_b);
    Settle();
    EXPECT_EQ(Row_Hex(Radio_Mem, 240).substr(0, 11), "01 04 06 00");
}
