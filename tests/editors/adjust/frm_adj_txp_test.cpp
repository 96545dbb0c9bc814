// The adjustment editor driven by clicks and keys: what it shows, the bytes
// each entry writes, its messages, Default, the file poll, Close, and its
// transfers with the simulated radio.
#include "editors/adjust/frm_adj_txp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "editors/adjust/adj_file.h"
#include "forms/forms.h"
#include "link/form_write_password.h"
#include "model/shared_state.h"
#include "model/status_panels.h"
#include "support/file_text.h"
#include "support/modal_boxes.h"
#include "support/pointer.h"
#include "support/recorder.h"
#include "support/sim_radio.h"

namespace {

using test_support::Click_Widget;

// The table as start-up leaves it, before the radio is plugged in.
struct Start_State {
    Start_State() {
        Shared_State_Reset();
        Adj_Default_Load();
        Adj_Work_From_Default();
    }
};

class AdjWindow : public ::testing::Test, Start_State {
  protected:
    AdjWindow() {
        w = std::make_unique<frm_Adj_Txp>();
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }

    void Tab(int i) {
        QTest::mouseClick(w->TabStrip1, Qt::LeftButton, {}, w->TabStrip1->tabRect(i).center());
    }
    // Empties the box with keys, then types text.
    static void Type(QLineEdit* e, const QString& text) {
        e->setFocus();
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, text);
    }
    // A click on the box, then all selected and typed over, the keys going
    // to whatever has the focus.
    static void Click_And_Type(QWidget* box, const QString& text) {
        Click_Widget(box);
        QWidget* focus = QApplication::focusWidget();
        if (!focus) return;
        QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(focus, text);
    }
    // Leaves the box as a user does, with Tab, and lets the focus settle.
    static void Leave(QLineEdit* e) {
        QTest::keyClick(e, Qt::Key_Tab);
        QApplication::processEvents();
    }
    // Cells that differ from before, as (row, column).
    static std::vector<std::pair<int, int>> Changed(const AdjTable& before) {
        std::vector<std::pair<int, int>> out;
        for (int r = 0; r < kAdjRows; ++r)
            for (int c = 0; c < kMemCols; ++c)
                if (Adj_Work[r][c] != before[r][c]) out.push_back({r, c});
        return out;
    }
    void Run_Transfer() {
        sim.Run([this] { return w->engine().state() != comm::Engine::State::Comm_Idle; });
    }

    test_support::MessageRecorder msgs;
    test_support::Sim_Radio sim;  // before the window: its timers run on this clock
    platform::VirtualClock& clk = sim.clk.get();
    sim::Radio_Sim& radio = sim.radio;
    std::unique_ptr<frm_Adj_Txp> w;
};

TEST_F(AdjWindow, OpensOnTheFrequencyRangePageWithTheDefaults) {
    EXPECT_EQ(w->windowTitle(), "Other ");
    EXPECT_EQ(w->Frame_Other->title(), "Adjustable  frequency  range ");
    EXPECT_EQ(w->Adj_Page, 4);
    EXPECT_EQ(w->TabStrip1->currentIndex(), 4);
    EXPECT_TRUE(w->Frame_Other->isVisible());
    for (QWidget* hidden : {(QWidget*)w->Frame_Frame, (QWidget*)w->Frame_Sql,
                            (QWidget*)w->Frame_Dev, (QWidget*)w->Command_open,
                            (QWidget*)w->Command_save, (QWidget*)w->ProgressBar1})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    const char* limits[4][2] = {{" 130", " 179"}, {" 200", " 270"}, {" 400", " 480"}, {" 350", " 390"}};
    for (int b = 0; b < 4; ++b) {
        EXPECT_EQ(w->Text_Freq_L[b]->text(), limits[b][0]);
        EXPECT_EQ(w->Text_Freq_H[b]->text(), limits[b][1]);
        EXPECT_TRUE(w->Check_Tx[b]->isChecked());
    }
    EXPECT_EQ(w->Text_user_PassWord->text(), kDefaultUserPassWord);
    EXPECT_EQ(w->Text_Super_PassWord->text(), kDefaultSuperPassWord);
    EXPECT_EQ(w->Command_read->text(), "Read");
    EXPECT_EQ(w->Command_def->text(), "Default");
    EXPECT_TRUE(msgs.messages().empty());
}

TEST_F(AdjWindow, InChineseTheCaptionsAndLimitMessagesFollowTheLanguage) {
    Lang_Chn = true;
    frm_Adj_Txp chn;
    chn.show();
    EXPECT_EQ(chn.windowTitle(), "其他");
    EXPECT_EQ(chn.Frame_Other->title(), "频率范围限制");
    EXPECT_EQ(chn.Command_read->text(), "读 取");
    EXPECT_EQ(chn.Label9[0]->text(), "从");
    EXPECT_EQ(chn.Label10[3]->text(), "到");
    chn.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&chn));
    Type(chn.Text_Freq_H[0], "180");
    Leave(chn.Text_Freq_H[0]);
    ASSERT_EQ(msgs.messages().size(), 1u);
    EXPECT_EQ(msgs.messages()[0].text, "上限频率不可大于该频段最大工作频率");
    EXPECT_EQ(msgs.messages()[0].title, "操作提示");
}

TEST_F(AdjWindow, PagesShowTheTableAndTheirLabels) {
    struct Case {
        int tab;
        const char* title;
        QLineEdit* box;
        const char* shown;
    } cases[] = {
        {0, "发射功率调整（高功率）", w->Text_TXP_UHF2[15], "63"},
        {1, "发射功率调整（低功率）", w->Text_TXP_UHF1[0], "10"},
        {2, "静噪等级调整", w->Text_SQ_VHF[9], "48"},
        {2, "静噪等级调整", w->Text_Sq_Offset_VHF[0], "8"},
        {3, "调制度、输出音量调整", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        Tab(c.tab);
        EXPECT_EQ(w->Adj_Page, c.tab);
        EXPECT_EQ(w->windowTitle().toStdString(), c.title);
        if (c.box) {
            EXPECT_EQ(c.box->text(), c.shown);
        }
    }
    EXPECT_EQ(w->Label_TXP_VHF[0]->text(), "130MHZ");
    EXPECT_EQ(w->Label_TXP_VHF[15]->text(), "190MHZ");
    EXPECT_EQ(w->Label_TXP_UHF1[15]->text(), "490MHZ");
    EXPECT_EQ(w->Label_Sql_VHF[9]->text(), "9");
    EXPECT_EQ(w->Label_Sq_Offset_Vhf[15]->text(), "190");
    EXPECT_EQ(w->Combo_Voice_Dev->count(), 128);
    EXPECT_EQ(w->Combo_CT_Dev->count(), 64);
    EXPECT_EQ(w->Combo_Beep_F->count(), 16);
    EXPECT_EQ(w->Combo_Voice_Dev->itemText(0), " 0");
    EXPECT_EQ(w->Combo_Voice_Dev->currentIndex(), 60);
    EXPECT_EQ(w->Combo_Tone_Dev->currentIndex(), 50);
    EXPECT_TRUE(msgs.messages().empty());
}

TEST_F(AdjWindow, ShowingNeverChangesTheTable) {
    // What a radio whose adjustment area was never set sends back.
    for (int r = 0; r < 32; ++r) Adj_Work[r].fill(255), Adj_Work[r][16] = 0;
    Adj_Work[24][7] = 5;
    const AdjTable before = Adj_Work;
    for (int tab : {0, 1, 2, 3, 4, 4}) Tab(tab);
    EXPECT_TRUE(Changed(before).empty());
    EXPECT_TRUE(msgs.messages().empty());
    EXPECT_EQ(w->Text_Sq_Offset_UHF2[3]->text(), "255");
    EXPECT_EQ(w->Text_user_PassWord->text(), "");
    EXPECT_TRUE(w->Check_Tx[0]->isChecked());
    Tab(3);
    EXPECT_EQ(w->Combo_Voice_Dev->currentIndex(), -1);  // 255 is past its list
}

TEST_F(AdjWindow, NumericBoxesWriteOnlyTheirCellOrTheDefaultWithTheirMessage) {
    const std::string m63 = " 输入数字范围为 0 - 63 ！", m100 = " 输入数字范围为 0 - 100 ！",
                      m10 = " 输入数字范围为 0 - 10 ！";
    struct Case {
        int tab;
        std::function<QLineEdit*()> box;
        const char* typed;
        int row, col, cell;
        std::string message;  // empty: none
        const char* shown;
    } cases[] = {
        {0, [&] { return w->Text_TXP_UHF1[5]; }, "20", 2, 5, 20, "", "20"},
        {1, [&] { return w->Text_TXP_UHF1[5]; }, "20", 6, 5, 20, "", "20"},
        {0, [&] { return w->Text_TXP_VHF[0]; }, "063", 0, 0, 63, "", "063"},
        {0, [&] { return w->Text_TXP_VHF[0]; }, "", 0, 0, 0, "", ""},
        {0, [&] { return w->Text_TXP_VHF[0]; }, "64", 0, 0, 60, m63, "60"},
        {0, [&] { return w->Text_TXP_VHF[1]; }, "6a", 0, 1, 60, m63, "60"},
        {1, [&] { return w->Text_TXP_UHF2[3]; }, "1.", 7, 3, 15, m63, "15"},
        {2, [&] { return w->Text_SQ_UHF0[9]; }, "100", 10, 9, 100, "", "100"},
        {2, [&] { return w->Text_SQ_UHF0[9]; }, "101", 10, 9, 41, m100, "41"},
        {2, [&] { return w->Text_Sq_Offset_VHF[15]; }, "10", 9, 15, 10, "", "10"},
        {2, [&] { return w->Text_Sq_Offset_UHF2[0]; }, "11", 15, 0, 1, m10, "1"},
    };
    Lang_Chn = false;  // the range messages are Chinese in either language
    for (const auto& c : cases) {
        Adj_Work_From_Default();
        Tab(c.tab);
        msgs.clear();
        const AdjTable before = Adj_Work;
        QLineEdit* box = c.box();
        Type(box, c.typed);
        const auto changed = Changed(before);
        EXPECT_TRUE(changed.empty() || (changed.size() == 1 && changed[0] == std::pair(c.row, c.col)))
            << c.typed;
        EXPECT_EQ(Adj_Work[c.row][c.col], c.cell) << c.typed;
        EXPECT_EQ(box->text(), c.shown) << c.typed;
        if (c.message.empty()) {
            EXPECT_TRUE(msgs.messages().empty()) << c.typed;
        } else {
            ASSERT_EQ(msgs.messages().size(), 1u) << c.typed;
            EXPECT_EQ(msgs.messages()[0].text, c.message);
            EXPECT_EQ(msgs.messages()[0].title, "操作提示");
            EXPECT_EQ(msgs.messages()[0].icon, platform::MsgIcon::Information);
        }
    }
}

TEST_F(AdjWindow, AWrongDigitAfterAValueGivesTheDefaultNotTheOldValue) {
    Adj_Work[0][4] = 25;
    Tab(0);
    QTest::keyClicks(w->Text_TXP_VHF[4], "7");  // 257
    EXPECT_EQ(msgs.texts(), std::vector<std::string>{" 输入数字范围为 0 - 63 ！"});
    EXPECT_EQ(Adj_Work[0][4], 60);
    EXPECT_EQ(w->Text_TXP_VHF[4]->text(), "60");
}

TEST_F(AdjWindow, BandLimitsAreCheckedWhenTheBoxIsLeft) {
    struct Case {
        int band;
        bool upper;
        const char* typed;
        const char* message;  // nullptr: accepted
        const char* shown;
        std::array<int, 6> digits;  // of the band's row afterwards
    } cases[] = {
        {0, true, "180",
         "Receive frequency of upper limit can't more than the highest of work frequency. ",
         "179", {1, 3, 0, 1, 7, 9}},
        {2, false, "390",
         "Receive frequency of lower limit can't less than the lowest of work frequency. ", "400",
         {4, 0, 0, 4, 8, 0}},
        {0, false, "150", nullptr, "150", {1, 5, 0, 1, 7, 9}},
        {0, true, "140",
         "Receive frequency of lower limit can't more than receive frequency of upper limit.",
         "179", {1, 5, 0, 1, 7, 9}},
        {0, true, "150", nullptr, "150", {1, 5, 0, 1, 5, 0}},
        {2, true, "520", nullptr, "520", {4, 0, 0, 5, 2, 0}},
        // The bound shown again is stored when its box is left: here when
        // the next case takes the focus (checked after the loop).
        {3, false, "", "Receive frequency of lower limit can't less than the lowest of work frequency. ",
         "300", {3, 5, 0, 3, 9, 0}},
        {1, false, "210.7", nullptr, " 210", {2, 1, 0, 2, 7, 0}},
    };
    for (const auto& c : cases) {
        QLineEdit* box = c.upper ? w->Text_Freq_H[c.band] : w->Text_Freq_L[c.band];
        // Leaving the box of the case before commits it first.
        box->setFocus();
        QApplication::processEvents();
        msgs.clear();
        const AdjTable before = Adj_Work;
        Type(box, c.typed);
        EXPECT_TRUE(Changed(before).empty()) << c.typed << ": typing alone stores nothing";
        Leave(box);
        EXPECT_EQ(box->text(), c.shown) << c.typed;
        if (c.message) {
            EXPECT_EQ(msgs.texts(), std::vector<std::string>{c.message}) << c.typed;
            EXPECT_EQ(msgs.messages()[0].title, "Operate Prompt");
            EXPECT_TRUE(box->hasFocus()) << c.typed;
        } else {
            EXPECT_TRUE(msgs.messages().empty()) << c.typed;
        }
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(Adj_Work[adj::Band_Row(c.band)][k], c.digits[k]) << c.typed << " digit " << k;
        for (const auto& [r, col] : Changed(before))
            EXPECT_TRUE(r >= 24 && r <= 27 && col < 6) << c.typed << " wrote " << r << "," << col;
    }
    const std::array<int, 6> band3 = {3, 0, 0, 3, 9, 0};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(Adj_Work[adj::Band_Row(3)][k], band3[k]) << k;
}

// A box only passed through stores and tells nothing, even when it shows a
// limit the radio holds that an entry would refuse.
TEST_F(AdjWindow, ALimitBoxPassedThroughKeepsItsBytes) {
    for (int k = 0; k < 6; ++k) Adj_Work[adj::Band_Row(0)][k] = 0;
    w->Data_Show();
    const AdjTable before = Adj_Work;
    for (QLineEdit* box : {w->Text_Freq_L[0], w->Text_Freq_H[0], w->Text_Freq_L[1]}) {
        box->setFocus();
        QApplication::processEvents();
    }
    EXPECT_TRUE(Changed(before).empty());
    EXPECT_TRUE(msgs.messages().empty());
    EXPECT_TRUE(w->Text_Freq_L[1]->hasFocus());
}

TEST_F(AdjWindow, ALimitBoxTakesFourCharactersButBackspaceAlwaysWorks) {
    QLineEdit* box = w->Text_Freq_L[0];
    Type(box, "12345");
    EXPECT_EQ(box->text(), "1234");
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "123");
}

TEST_F(AdjWindow, ChecksListsAndPasswordsWriteTheirBytes) {
    const AdjTable before = Adj_Work;
    QTest::mouseClick(w->Check_Tx[2], Qt::LeftButton);
    EXPECT_EQ(Adj_Work[26][7], 0);
    QTest::mouseClick(w->Check_Tx[2], Qt::LeftButton);
    EXPECT_EQ(Adj_Work[26][7], 1);

    Type(w->Text_user_PassWord, "ab");
    const std::array<int, 6> ab = {32, 32, 65, 66, 32, 32};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(Adj_Work[31][k], ab[k]);
    // Characters the radio cannot show, and a seventh, are not taken.
    Type(w->Text_Super_PassWord, "1#2 3456789");
    EXPECT_EQ(w->Text_Super_PassWord->text(), "123456");
    for (int k = 0; k < 6; ++k) EXPECT_EQ(Adj_Work[31][6 + k], '1' + k);

    Tab(3);
    w->Combo_Tone_Dev->setFocus();
    QTest::keyClicks(w->Combo_Tone_Dev, "5");  // nothing is typed into a list
    EXPECT_EQ(Adj_Work[16][13], 50);
    QTest::keyClick(w->Combo_Tone_Dev, Qt::Key_Home);
    for (int i = 0; i < 3; ++i) QTest::keyClick(w->Combo_Tone_Dev, Qt::Key_Down);
    EXPECT_EQ(Adj_Work[16][13], 3);

    for (const auto& [r, c] : Changed(before))
        EXPECT_TRUE((r == 31 && c < 12) || (r == 16 && c == 13)) << r << "," << c;
    EXPECT_TRUE(msgs.messages().empty());
}

TEST_F(AdjWindow, DefaultPutsTheFactoryTableBackAndShowsIt) {
    Tab(0);
    Type(w->Text_TXP_VHF[0], "5");
    Adj_Work[20][3] = 9;  // a row no control shows
    w->Label_tr_count->setText("old");
    QTest::mouseClick(w->Command_def, Qt::LeftButton);
    AdjTable want = Adj_Work;
    Adj_Work_From_Default();
    EXPECT_EQ(Adj_Work, want);
    EXPECT_EQ(Adj_Work[20][3], 0);
    EXPECT_EQ(w->Text_TXP_VHF[0]->text(), "60");
    EXPECT_EQ(w->Label_tr_count->text(), "");
}

TEST_F(AdjWindow, ThePollServesFileRequestsAndReportsRefusals) {
    QTemporaryDir dir;
    const std::string path = (dir.path() + "/set.adj").toStdString();
    Adj_Work[0][0] = 33;
    File_Name = path;
    Save_File_Req = true;
    clk.advance(499);
    EXPECT_TRUE(Save_File_Req);
    clk.advance(1);
    EXPECT_FALSE(Save_File_Req);
    EXPECT_EQ(msgs.texts(), std::vector<std::string>{"Complete storing optional parameters."});
    EXPECT_EQ(msgs.messages()[0].title, "Operate Prompt");

    Adj_Work_From_Default();
    Tab(0);
    Open_File_Req = true;
    w->Label_tr_count->setText("old");
    clk.advance(500);
    EXPECT_EQ(Adj_Work[0][0], 33);
    EXPECT_EQ(w->Text_TXP_VHF[0]->text(), "33");
    EXPECT_EQ(msgs.last_text(), "Succeed fold the optional parameters from file.");
    EXPECT_EQ(w->Label_tr_count->text(), "");

    // Both requests in one tick: the load first, then the save, on the one
    // name accepted last; the file is written back as it was read.
    const std::string saved = test_support::Read_All(path);
    Open_File_Req = Save_File_Req = true;
    msgs.clear();
    clk.advance(500);
    EXPECT_EQ(msgs.texts(), (std::vector<std::string>{"Succeed fold the optional parameters from file.",
                                                      "Complete storing optional parameters."}));
    EXPECT_EQ(test_support::Read_All(path), saved);

    const AdjTable before = Adj_Work;
    File_Name = path + ".missing";
    Open_File_Req = true;
    clk.advance(500);
    EXPECT_FALSE(Open_File_Req);
    EXPECT_EQ(Adj_Work, before);
    EXPECT_EQ(msgs.last_text(),
              "The adjustment file cannot be opened. The adjustment values are unchanged.");
}

// The window going while the message of a polled load is up (a real modal
// box): the save asked for in the same poll is not served by a dead window.
TEST_F(AdjWindow, AWindowGoingWhileTheLoadMessageIsUpServesNoMore) {
    const test_support::Scratch_Dir dir("frm_adj");
    const std::string path = (dir.path() / "a.adj").string();
    ASSERT_TRUE(Adj_File_Save(path).ok());
    File_Name = path;
    Open_File_Req = Save_File_Req = true;
    test_support::Modal_Boxes boxes;
    boxes.While_Up([this] { w.reset(); });
    clk.advance(500);
    EXPECT_EQ(w, nullptr);
    EXPECT_EQ(boxes.texts(),
              std::vector<std::string>{"Succeed fold the optional parameters from file."});
    EXPECT_TRUE(Save_File_Req);
}

TEST_F(AdjWindow, ReadFillsTheWholeAreaAndShowsIt) {
    for (int i = 0; i < 512; ++i) radio.memory[0x3C00 + i] = static_cast<std::uint8_t>(i * 5 + 1);
    std::vector<int> bar;
    w->engine().view.progress = [this, &bar](int v) {
        bar.push_back(v);
        w->ProgressBar1->setValue(v);
        w->ProgressBar1->show();
    };
    Tab(0);
    QTest::mouseClick(w->Command_read, Qt::LeftButton);
    EXPECT_EQ(w->Label_tr_count->text(), "Connecting with transceiver. ");
    Run_Transfer();
    for (int i = 0; i < 512; ++i) ASSERT_EQ(Adj_Work[i / 16][i % 16], radio.memory[0x3C00 + i]) << i;
    EXPECT_EQ(w->Text_TXP_VHF[1]->text(), QString::number(radio.memory[0x3C01]));
    EXPECT_EQ(sim.Sent(), (std::vector<std::string>{"S 3C00", "S 3C40", "S 3C80", "S 3CC0",
                                                     "S 3D00", "S 3D40", "S 3D80", "S 3DC0"}));
    EXPECT_EQ(bar, (std::vector<int>{0, 33, 44, 55, 66, 77, 88, 100, 100}));
    EXPECT_EQ(w->Label_tr_count->text(), "Read optional parameters in gear. ");
    EXPECT_EQ(msgs.texts(), std::vector<std::string>{"Complete reading the data from transceiver."});
    EXPECT_EQ(msgs.messages()[0].title, "Operate Prompt");
    EXPECT_EQ(Status_Get(Panel_Model), radio.identity.model);
}

// A list left open when the read ends was opened on the value the read
// replaced: the read's end closes it, so nothing picked in it is stored,
// and the page shows what the radio sent.
TEST_F(AdjWindow, TheReadsEndClosesAListLeftOpen) {
    for (int c = 0; c < 16; ++c) radio.memory[0x3C00 + 16 * adj::kSettingsRow + c] = 3;
    Tab(3);
    Click_Widget(w->Command_read);
    ASSERT_TRUE(w->Reading());
    Click_Widget(w->Combo_Voice_Dev);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    Run_Transfer();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(w->Combo_Voice_Dev->currentIndex(), 3);
    EXPECT_EQ(Adj_Work[adj::kSettingsRow][0], 3);
}

TEST_F(AdjWindow, WriteSendsTheFourBandRowsOnly) {
    const auto memory = radio.memory;
    for (int r = 24; r < 28; ++r)
        for (int c = 0; c < 16; ++c) Adj_Work[r][c] = static_cast<std::int16_t>(r * 3 + c);
    std::vector<std::string> shown;  // bar and label as each frame goes out
    w->engine().view.progress = [&shown](int v) { shown.push_back(std::to_string(v)); };
    w->engine().view.label = [&shown](const std::string& s) { shown.push_back(s); };
    QTest::mouseClick(w->Command_Write, Qt::LeftButton);
    Run_Transfer();
    EXPECT_EQ(sim.Sent(), (std::vector<std::string>{"W 3D80", "W 3D90", "W 3DA0", "W 3DB0"}));
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "Connecting with transceiver. ", "100", "89",
                                               "Writing  24  Data Block", "92",
                                               "Writing  25  Data Block", "96",
                                               "Writing  26  Data Block",
                                               "Complete writing optional parameters "}));
    for (int a = 0; a < sim::Radio_Sim::kMemSize; ++a) {
        const int r = (a - 0x3C00) / 16;
        const int want = a >= 0x3D80 && a < 0x3DC0 ? Adj_Work[r][a % 16] : memory[a];
        ASSERT_EQ(radio.memory[a], want) << std::hex << a;
    }
    EXPECT_EQ(msgs.texts(),
              std::vector<std::string>{"Complete writing optional parameters to the transceiver."});
}

// While the window's write sends the band rows no page takes an edit and
// Default is refused once; the tabs still turn the pages.  Editing works
// again once the write has ended.
TEST_F(AdjWindow, NoPageTakesAnEditWhileTheWriteSendsTheRows) {
    Click_Widget(w->Command_Write);
    ASSERT_TRUE(w->Writing());
    const AdjTable before = Adj_Work;
    Click_And_Type(w->Text_Freq_L[0], "150");
    Click_Widget(w->Check_Tx[0]);
    Click_And_Type(w->Text_user_PassWord, "9");
    Tab(0);
    Click_And_Type(w->Text_TXP_VHF[0], "5");
    Tab(3);
    Click_Widget(w->Combo_Voice_Dev);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    Tab(4);
    Click_Widget(w->Command_def);
    EXPECT_EQ(msgs.texts(), std::vector<std::string>{"Read-write operating with transceiver ."});
    EXPECT_EQ(Adj_Work, before);

    Run_Transfer();
    for (int a = 0x3D80; a < 0x3DC0; ++a)
        ASSERT_EQ(radio.memory[a], before[(a - 0x3C00) / 16][a % 16]) << a;
    Click_And_Type(w->Text_Freq_L[0], "150");
    Click_Widget(w->Check_Tx[0]);
    EXPECT_EQ(Adj_Work[24][1], 5);
    EXPECT_EQ(Adj_Work[24][7], 0);
}

// The password change sends the password row: while it runs (here to a
// radio that never answers) no page takes an edit, and Default and a polled
// file load are refused once each; an editor opened meanwhile is held too.
TEST_F(AdjWindow, ThePasswordWriteHoldsTheTableToo) {
    const test_support::Scratch_Dir dir("frm_adj_pw");
    const std::string path = (dir.path() / "a.adj").string();
    Adj_Work[0][0] = 7;
    ASSERT_TRUE(Adj_File_Save(path).ok());
    Adj_Work_From_Default();
    w->Data_Show();
    radio.add_fault({sim::Fault_Kind::Silence});
    Form_Write_PassWord pw;
    pw.show();
    Click_Widget(pw.Command_Write);
    clk.advance(100);
    ASSERT_TRUE(pw.engine().Busy());
    const AdjTable before = Adj_Work;

    Click_And_Type(w->Text_user_PassWord, "9");
    Click_Widget(w->Command_def);
    File_Name = path;
    Open_File_Req = true;
    clk.advance(500);
    EXPECT_FALSE(Open_File_Req);
    const std::string busy = "Read-write operating with transceiver .";
    EXPECT_EQ(msgs.texts(), (std::vector<std::string>{busy, busy}));
    EXPECT_EQ(Adj_Work, before);
    w = std::make_unique<frm_Adj_Txp>();
    w->show();
    Click_And_Type(w->Text_Freq_H[1], "250");
    EXPECT_FALSE(w->Frame_Other->isEnabled());
    EXPECT_EQ(Adj_Work, before);

    sim.Run([&pw] { return pw.engine().Busy(); });
    ASSERT_TRUE(pw.engine().state() == comm::Engine::State::Comm_Idle);
    Click_And_Type(w->Text_user_PassWord, "9");
    EXPECT_NE(Adj_Work[31], before[31]);
}

TEST_F(AdjWindow, APortThatDoesNotOpenStartsNothing) {
    Comm_Port = 3;  // no radio there
    QTest::mouseClick(w->Command_read, Qt::LeftButton);
    ASSERT_EQ(msgs.messages().size(), 1u);
    EXPECT_EQ(msgs.messages()[0].text, "Communication Port Open Error ！");
    EXPECT_EQ(msgs.messages()[0].title, "Operate Prompt");
    EXPECT_EQ(Port_Err, -1);
    EXPECT_FALSE(w->Busy());
    EXPECT_FALSE(w->ProgressBar1->isVisible());
    EXPECT_EQ(w->Label_tr_count->text(), "");
}

TEST_F(AdjWindow, WhileBusyDefaultCloseAndFileRequestsWait) {
    radio.add_fault({sim::Fault_Kind::Silence});
    QTemporaryDir dir;
    File_Name = (dir.path() + "/x.adj").toStdString();
    QTest::mouseClick(w->Command_read, Qt::LeftButton);
    ASSERT_TRUE(w->Reading());
    Adj_Work[0][0] = 1;
    const AdjTable before = Adj_Work;
    QTest::mouseClick(w->Command_def, Qt::LeftButton);
    QTest::mouseClick(w->Command_Write, Qt::LeftButton);
    QTest::mouseClick(w->Command_close, Qt::LeftButton);
    EXPECT_EQ(msgs.texts(), (std::vector<std::string>{"Read-write operating with transceiver .",
                                                      "Read-write operating with transceiver .",
                                                      "Read-write operating，don't close the window.,"}));
    for (const auto& m : msgs.messages()) EXPECT_EQ(m.title, "Operate prompt");
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(Adj_Work, before);
    Save_File_Req = true;
    clk.advance(600);
    EXPECT_TRUE(Save_File_Req) << "no file work during a transfer";

    // Silence: four attempts, then the give-up in the model panel only.
    msgs.clear();
    const auto t0 = clk.now_ms();
    clk.run_until([] { return Status_Get(Panel_Model) == "Communication fault."; }, 600000);
    EXPECT_EQ(clk.now_ms() - t0, 4 * (15 + 1000 + 2000) - 600);
    int attempts = 0;
    const comm::Bytes start(Start_Cmd.begin(), Start_Cmd.end());
    for (const auto& f : radio.transcript()) attempts += !f.from_radio && f.bytes == start;
    EXPECT_EQ(attempts, 4);
    EXPECT_EQ(Adj_Work, before);
    clk.advance(500);  // now the file request is served
    EXPECT_FALSE(Save_File_Req);
    EXPECT_EQ(msgs.texts(), std::vector<std::string>{"Complete storing optional parameters."});
}

TEST_F(AdjWindow, CloseUnloadsTheWindowAndTheMenuDialogs) {
    Load_Form("Form_open_menu");
    ASSERT_NE(Loaded_Form("Form_open_menu"), nullptr);
    QTest::mouseClick(w->Command_close, Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(Loaded_Form("Form_open_menu"), nullptr);
    EXPECT_TRUE(msgs.messages().empty());
}

TEST_F(AdjWindow, TheMenuItemLoadsOneWindow) {
    Load_Form("frm_Adj_Txp");
    QWidget* first = Loaded_Form("frm_Adj_Txp");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->windowTitle(), "Other ");
    Load_Form("frm_Adj_Txp");
    EXPECT_EQ(Loaded_Form("frm_Adj_Txp"), first);
    EXPECT_TRUE(Unload_Form("frm_Adj_Txp"));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
