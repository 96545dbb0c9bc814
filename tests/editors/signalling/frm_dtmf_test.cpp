// The DTMF editor window driven as a user drives it: what it shows of the
// image, the bytes each edit writes, the lists, the buttons and the main
// window's menu.
#include "editors/signalling/frm_dtmf.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QMdiSubWindow>
#include <memory>

#include "editors/signalling/frm_2tone.h"
#include "forms/forms.h"
#include "main/mdi_main.h"
#include "model/status_panels.h"
#include "platform/screen.h"
#include "signal_test_util.h"
#include "support/image_checks.h"
#include "support/recorder.h"

using test_support::Row_Hex;

namespace {

const std::string kFF12 = " FF FF FF FF FF FF FF FF FF FF FF FF";

class DtmfWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        signal_test::Start_State();
        w = std::make_unique<frm_dtmf>();
        signal_test::Show_Active(w.get());
    }
    // Types into a code box after emptying it.
    void Type_Fresh(QLineEdit* box, const char* keys) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, keys);
    }
    void Leave() { w->Combo_Enc_ys1->setFocus(); }

    test_support::MessageRecorder messages;
    std::unique_ptr<frm_dtmf> w;
};

TEST_F(DtmfWindow, ShowsTheDefaultArea) {
    EXPECT_EQ(w->windowTitle(), "DTMF Encode/Decode ");
    EXPECT_EQ(w->Text_tx_Encode[0]->text(), "20202");
    EXPECT_EQ(w->Text_tx_Encode[14]->text(), "30303");
    for (int i = 1; i < 14; ++i) EXPECT_EQ(w->Text_tx_Encode[i]->text(), "") << i;
    EXPECT_EQ(w->Label_xh[14]->text(), "15");
    EXPECT_EQ(w->Combo_Enc_ys1->currentText(), "80");
    EXPECT_EQ(w->Combo_Enc_ys2->currentText(), "80");
    const std::pair<QLineEdit*, const char*> codes[] = {
        {w->Text_XC, "202"}, {w->Text_JT, "303"}, {w->Text_BJ, "119"},    {w->Text_YY, "505"},
        {w->Text_YB, "666"}, {w->Text_KJ, "777"}, {w->Text_MID, "60606"}, {w->Text_SID, "70707"}};
    for (auto [box, text] : codes) EXPECT_EQ(box->text(), text);
    for (int k = 0; k < 5; ++k) {
        EXPECT_TRUE(w->Check_M[k]->isChecked()) << k;
        EXPECT_EQ(w->Check_S[k]->isChecked(), k < 2) << k;
        EXPECT_TRUE(w->Check_M[k]->isEnabled());
    }
    EXPECT_TRUE(w->Check_Ctrl_En->isChecked());
    EXPECT_FALSE(w->Check_RX->isChecked());
    EXPECT_FALSE(w->Check_Tx->isChecked());
    EXPECT_EQ(w->Combo_Dec_qh->currentText(), "*");
    EXPECT_EQ(w->Combo_Dec_Space_Code->currentText(), "#");
    EXPECT_EQ(w->Combo_Dec_Proc_Ys->currentText(), "500");
    EXPECT_EQ(w->Combo_Dec_Res_Time->currentText(), "16000");
    EXPECT_FALSE(w->ProgressBar1->isVisible());
    EXPECT_EQ(w->Label_tr_count->text(), "");
}

TEST_F(DtmfWindow, EveryKeystrokeRewritesTheRecord) {
    Type_Fresh(w->Text_XC, "1");
    EXPECT_EQ(Row_Hex(Radio_Mem, 672), "01 FF FF FF" + kFF12);
    QTest::keyClicks(w->Text_XC, "2");
    EXPECT_EQ(Row_Hex(Radio_Mem, 672), "01 02 FF FF" + kFF12);
    QTest::keyClicks(w->Text_XC, "3");
    EXPECT_EQ(Row_Hex(Radio_Mem, 672), "01 02 03 FF" + kFF12);

    // Letters of either case, * and #; the box shows the stored form once left.
    Type_Fresh(w->Text_tx_Encode[4], "a1#");
    EXPECT_EQ(Row_Hex(Radio_Mem, 660), "0C 01 0B FF" + kFF12);
    Leave();
    EXPECT_EQ(w->Text_tx_Encode[4]->text(), "A1#");

    // Refused keys change nothing: other letters, blanks.
    QLineEdit* box = w->Text_tx_Encode[4];
    box->setFocus();
    QTest::keyClicks(box, "E -");
    EXPECT_EQ(box->text(), "A1#");
    EXPECT_EQ(Row_Hex(Radio_Mem, 660), "0C 01 0B FF" + kFF12);
    // Backspace and Delete remove a character and the record follows.
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(Row_Hex(Radio_Mem, 660), "0C 01 FF FF" + kFF12);
    QTest::keyClicks(box, "#");
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(Row_Hex(Radio_Mem, 660), "01 0B FF FF" + kFF12);
    // Emptying the box empties the record.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(Row_Hex(Radio_Mem, 660), "FF FF FF FF" + kFF12);
}

TEST_F(DtmfWindow, ACodeTakesSixteenDigitsAndNoMore) {
    Type_Fresh(w->Text_MID, "12345678901234567");
    EXPECT_EQ(w->Text_MID->text(), "1234567890123456");
    EXPECT_EQ(Row_Hex(Radio_Mem, 685), "01 02 03 04 05 06 07 08 09 00 01 02 03 04 05 06");
    // Typing over a selection in a full box is refused too.
    w->Text_MID->setSelection(0, 3);
    QTest::keyClicks(w->Text_MID, "9");
    EXPECT_EQ(w->Text_MID->text(), "1234567890123456");
}

TEST_F(DtmfWindow, PastedTextIsStoredWithoutItsNonDigitsAndNeverBeyondItsRecord) {
    const MemTable before = Radio_Mem;
    w->Text_JT->setFocus();
    w->Text_JT->selectAll();
    QApplication::clipboard()->setText("1E2-3");
    w->Text_JT->paste();
    EXPECT_EQ(Row_Hex(Radio_Mem, 673), "01 02 03 FF" + kFF12);
    Leave();
    EXPECT_EQ(w->Text_JT->text(), "123");

    w->Text_tx_Encode[0]->setFocus();
    w->Text_tx_Encode[0]->selectAll();
    QApplication::clipboard()->setText("  12345678901234567890 ");
    w->Text_tx_Encode[0]->paste();
    EXPECT_EQ(Row_Hex(Radio_Mem, 656), "01 02 03 04 05 06 07 08 09 00 01 02 03 04 05 06");
    EXPECT_EQ(Radio_Mem[657], before[657]);
}

TEST_F(DtmfWindow, CheckBoxesChangeOnlyTheirBit) {
    Radio_Mem[687][1] = 0xE3;
    w->Data_Show();
    QTest::mouseClick(w->Check_M[2], Qt::LeftButton);
    EXPECT_EQ(Radio_Mem[687][1], 0xE7);
    QTest::mouseClick(w->Check_M[0], Qt::LeftButton);
    EXPECT_EQ(Radio_Mem[687][1], 0xE6);
    QTest::mouseClick(w->Check_S[4], Qt::LeftButton);
    EXPECT_EQ(Radio_Mem[687][2], 0x13);
    QTest::mouseClick(w->Check_Tx, Qt::LeftButton);
    EXPECT_EQ(Radio_Mem[687][3], 0x02);
    QTest::mouseClick(w->Check_RX, Qt::LeftButton);
    EXPECT_EQ(Radio_Mem[687][3], 0x03);

    // Control by ID off: byte 0 is 0 and the ID controls are disabled, their bytes kept.
    const MemTable before = Radio_Mem;
    QTest::mouseClick(w->Check_Ctrl_En, Qt::LeftButton);
    EXPECT_EQ(Radio_Mem[687][0], 0);
    EXPECT_FALSE(w->Text_MID->isEnabled());
    EXPECT_FALSE(w->Text_SID->isEnabled());
    for (int k = 0; k < 5; ++k)
        EXPECT_FALSE(w->Check_M[k]->isEnabled() || w->Check_S[k]->isEnabled());
    EXPECT_EQ(Radio_Mem[685], before[685]);
    EXPECT_EQ(Radio_Mem[686], before[686]);
    EXPECT_EQ(Radio_Mem[687][1], before[687][1]);
    QTest::mouseClick(w->Check_Ctrl_En, Qt::LeftButton);
    EXPECT_EQ(Radio_Mem[687][0], 1);
    EXPECT_TRUE(w->Text_MID->isEnabled());
}

TEST_F(DtmfWindow, ListsStoreTheirChoiceAndIgnoreTyping) {
    struct Case {
        QComboBox* list;
        int index;
        int row, col, value;
    };
    const Case cases[] = {
        {w->Combo_Enc_ys1, 3, 671, 0, 3},          // 80 ms
        {w->Combo_Enc_ys2, 195, 671, 1, 195},      // 2000 ms
        {w->Combo_Dec_qh, 2, 687, 4, 12},          // "A"
        {w->Combo_Dec_Space_Code, 1, 687, 5, 11},  // "#"
        {w->Combo_Dec_Proc_Ys, 4, 687, 6, 4},      // 500 ms
        {w->Combo_Dec_Res_Time, 199, 687, 7, 199},
    };
    for (const Case& c : cases) {
        signal_test::Choose(c.list, c.index);
        EXPECT_EQ(Radio_Mem[c.row][c.col], c.value) << c.row << "," << c.col;
        const MemTable before = Radio_Mem;
        QTest::keyClicks(c.list, "5#A");
        EXPECT_EQ(c.list->currentIndex(), c.index);
        EXPECT_EQ(Radio_Mem, before);
    }
}

TEST_F(DtmfWindow, ValuesBeyondTheListsShowNothingAndStayInTheImage) {
    Radio_Mem[671][0] = 200;  // on time past 2000 ms
    Radio_Mem[687][0] = 5;    // control by ID, not the editor's own 1
    Radio_Mem[687][4] = 5;    // a digit as group-call code
    Radio_Mem[687][5] = 0x40;
    Radio_Mem[687][6] = 45;
    Radio_Mem[687][7] = 250;
    Row_Put(Radio_Mem, 672, 0, {1, 0xFF, 2});  // a code with a gap
    const MemTable before = Radio_Mem;

    w->Data_Show();
    EXPECT_EQ(w->Combo_Enc_ys1->currentIndex(), -1);
    EXPECT_EQ(w->Combo_Dec_qh->currentIndex(), -1);
    EXPECT_EQ(w->Combo_Dec_qh->placeholderText(), "5");
    EXPECT_EQ(w->Combo_Dec_Space_Code->placeholderText(), "");
    EXPECT_EQ(w->Combo_Dec_Proc_Ys->currentIndex(), -1);
    EXPECT_EQ(w->Combo_Dec_Res_Time->currentIndex(), -1);
    EXPECT_TRUE(w->Check_Ctrl_En->isChecked());
    EXPECT_EQ(w->Text_XC->text(), "12");
    // Passing through a code box shows the area again, and still writes nothing.
    w->Text_XC->setFocus();
    Leave();
    EXPECT_EQ(Radio_Mem, before);
}

TEST_F(DtmfWindow, DefaultRestoresTheAreaAndCloseUnloads) {
    Type_Fresh(w->Text_XC, "99");
    Radio_Mem[687][3] = 3;
    QTest::mouseClick(w->Command_def, Qt::LeftButton);
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(Row_Hex(Radio_Mem, 672), "02 00 02 FF" + kFF12);
    EXPECT_EQ(Radio_Mem[687][3], 0);
    EXPECT_EQ(w->Text_XC->text(), "202");
    EXPECT_FALSE(w->Check_RX->isChecked());
    QTest::mouseClick(w->Command_close, Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
}

TEST(SignalWindowsInMainWindow, MenuOpensOneWindowEachThatShowsTheImageWhenActivatedAgain) {
    signal_test::Start_State();
    Status_Reset();
    Forms_Reset_Table();
    platform::ScopedScreenSize screen{{1280, 800}};
    test_support::MessageRecorder messages;
    MDImain main;
    main.show();
    main.Menu_Item("Sig_dtmf")->trigger();
    auto* dtmf = qobject_cast<frm_dtmf*>(Loaded_Form("frm_dtmf"));
    ASSERT_NE(dtmf, nullptr);
    main.Menu_Item("Sig_dtmf")->trigger();
    EXPECT_EQ(Loaded_Form("frm_dtmf"), dtmf);
    main.Menu_Item("Sig_2tone")->trigger();
    auto* two = qobject_cast<frm_2tone*>(Loaded_Form("frm_2tone"));
    ASSERT_NE(two, nullptr);

    // An image changed elsewhere (a file opened) shows once a window is active again.
    Row_Put(Radio_Mem, 672, 0, {4, 4, 0xFF});
    Word_Put(Radio_Mem, 720, 0, 1500);
    main.Area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(dtmf->parentWidget()));
    EXPECT_EQ(dtmf->Text_XC->text(), "44");
    main.Area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(two->parentWidget()));
    EXPECT_EQ(two->MSF_Encode->textMatrix(1, 1), "1500.0");

    main.Toolbar_Button("edit_dtmf")->trigger();
    EXPECT_EQ(Loaded_Form("frm_chann"), nullptr);
    EXPECT_EQ(Loaded_Form("frm_dtmf"), dtmf);
}

}  // namespace
