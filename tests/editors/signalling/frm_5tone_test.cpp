// The 5-tone editor window driven by real clicks and keys (offscreen), its
// transfer against the simulated radio and its file poll on the virtual clock.
#include "editors/signalling/frm_5tone.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>

#include "editors/signalling/tone5_area.h"
#include "editors/signalling/tone5_sig_file.h"
#include "forms/forms.h"
#include "model/lang_texts.h"
#include "support/active_window.h"
#include "support/file_text.h"
#include "support/grid_clicks.h"
#include "support/image_checks.h"
#include "support/modal_boxes.h"
#include "support/recorder.h"
#include "support/sim_radio.h"

namespace fs = std::filesystem;
using test_support::Click_Cell;
using test_support::Double_Click_Cell;
using test_support::Same_Outside;

namespace {

// Picks item i the way a user does: opens the list and clicks the item.
void Pick(QComboBox* list, int i) {
    list->showPopup();
    QAbstractItemView* view = list->view();
    const QModelIndex index = view->model()->index(i, 0);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    list->hidePopup();
}

class Frm5Tone : public ::testing::Test, test_support::Blank_State {
  protected:
    Frm5Tone() {
        Lang_Texts_Load();
        Tone5_Default_Load();
        w = std::make_unique<frm_5tone>();
        w->show();
    }
    ~Frm5Tone() override { w.reset(); }

    void Encode_Page() {
        QTest::mouseClick(w->TabStrip1, Qt::LeftButton, {}, w->TabStrip1->tabRect(1).center());
        ASSERT_TRUE(w->Frame_Encode->isVisible());
    }

    void Run() {
        sim.Run([this] { return w->engine().state() != comm::Engine::State::Comm_Idle; });
    }

    // Addresses of the read requests the radio got, in order.
    std::vector<int> Requests() const {
        std::vector<int> out;
        for (const auto& f : radio.transcript())
            if (!f.from_radio && f.bytes.size() >= 4 && f.bytes[f.bytes.size() - 4] == 0x53)
                out.push_back(f.bytes[f.bytes.size() - 3] << 8 | f.bytes[f.bytes.size() - 2]);
        return out;
    }

    // Addresses of the row frames the radio got, in order.
    std::vector<int> Writes() const {
        std::vector<int> out;
        for (const auto& f : radio.transcript())
            if (!f.from_radio && f.bytes.size() == 20 && f.bytes[0] == 0x58)
                out.push_back(f.bytes[1] << 8 | f.bytes[2]);
        return out;
    }

    std::string Cell(platform::CellGrid* g, int r, int c) { return g->textMatrix(r, c); }

    // A signalling file whose first encode entry begins with a 9; the image
    // goes back to its defaults.
    static void Sig_File_Nine(const std::string& path) {
        Radio_Mem[592][0] = 9;
        ASSERT_TRUE(Sig_File_Save(path).ok());
        Tone5_Default_Load();
    }

    test_support::Sim_Radio sim;
    platform::ScopedVirtualClock& clk = sim.clk;
    sim::Radio_Sim& radio = sim.radio;
    test_support::MessageRecorder msgs;
    std::unique_ptr<frm_5tone> w;
};

TEST_F(Frm5Tone, ShowsTheDefaultsAndShowingWritesNothing) {
    EXPECT_EQ(w->windowTitle().toStdString(), "5 Tone Encode/Decode ");
    EXPECT_EQ(w->TabStrip1->count(), 2);
    EXPECT_TRUE(w->Frame_std->isVisible());
    EXPECT_FALSE(w->Frame_Encode->isVisible());
    const struct {
        int row;
        const char* name;
        const char* period;
    } periods[] = {{1, "CCIR1", "100"}, {12, "EURO", "100"}, {10, "EEA", "40"},
                   {15, "MODAT", "40"}, {11, "EIA", "30"},   {2, "CCIR2", "70"}};
    for (const auto& p : periods) {
        EXPECT_EQ(Cell(w->MSF_Chann, p.row, 0), p.name);
        EXPECT_EQ(Cell(w->MSF_Chann, p.row, 1), p.period) << p.name;
        EXPECT_EQ(Cell(w->MSF_Chann, p.row, 2), "A");
        EXPECT_EQ(Cell(w->MSF_Chann, p.row, 3), "E");
    }
    const std::vector<std::string> entry1 = {"1", "12345", "34567", "56789", "CCIR1"};
    const std::vector<std::string> entry2 = {"2", "     ", "     ", "     ", ""};
    const std::vector<std::string> entry15 = {"15", "23456", "45678", "67890", "MODAT"};
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(Cell(w->MSF_Encode, 1, c), entry1[c]);
        EXPECT_EQ(Cell(w->MSF_Encode, 2, c), entry2[c]);
        EXPECT_EQ(Cell(w->MSF_Encode, 15, c), entry15[c]);
    }
    EXPECT_EQ(w->Combo_Enc_ys1->currentText(), "200");
    EXPECT_EQ(w->Combo_enc_ys3->currentText(), "200");
    EXPECT_EQ(w->Combo_Enc_ys4->currentText(), "0");
    EXPECT_EQ(w->Combo_Decode_Std->currentText(), "CCIR1");
    EXPECT_EQ(w->Combo_Dec_Res_Time->currentText(), "6000");
    EXPECT_TRUE(w->Check_Decode_HJ[0]->isChecked());
    EXPECT_FALSE(w->Check_Decode_HJ[1]->isChecked());
    EXPECT_FALSE(w->Check_Decode_Disp[0]->isChecked());
    EXPECT_TRUE(w->Check_Decode_Disp[1]->isChecked());
    EXPECT_TRUE(w->Check_Decode_Disp[2]->isChecked());
    EXPECT_EQ(w->Label_freq[0]->text(), "1981.0");

    // Bits the editor does not edit survive a showing.
    Radio_Mem[607][9] = 0xF9;
    const MemTable before = Radio_Mem;
    w->Data_Show();
    EXPECT_TRUE(Same_Outside(before, Radio_Mem, -1, -1));
    EXPECT_TRUE(msgs.messages().empty());
}

TEST_F(Frm5Tone, ValuesBeyondTheirListsShowAndStayAsTheyAre) {
    Radio_Mem[576][0] = 255;  // period code from a radio
    Radio_Mem[577][1] = 0xFF;
    Radio_Mem[592][15] = 0xEE;
    Radio_Mem[607][0] = 0xFF;
    Radio_Mem[607][8] = 15;
    Radio_Mem[607][11] = 200;
    const MemTable before = Radio_Mem;
    w->Data_Show();
    EXPECT_EQ(Cell(w->MSF_Chann, 1, 1), "2570");
    EXPECT_EQ(Cell(w->MSF_Chann, 2, 2), " ");
    EXPECT_EQ(Cell(w->MSF_Encode, 1, 4), "");
    EXPECT_EQ(w->Combo_Enc_ys1->currentIndex(), -1);
    EXPECT_EQ(w->Combo_Decode_Std->currentIndex(), -1);
    EXPECT_EQ(w->Combo_Dec_Res_Time->currentIndex(), -1);

    // Opening and leaving the period cell's chooser changes neither cell nor byte.
    Click_Cell(w->MSF_Chann, 1, 1);
    ASSERT_TRUE(w->Combo_edit->isVisible());
    EXPECT_EQ(w->Combo_edit->currentIndex(), -1);
    Click_Cell(w->MSF_Chann, 4, 0);
    EXPECT_FALSE(w->Combo_edit->isVisible());
    EXPECT_EQ(Cell(w->MSF_Chann, 1, 1), "2570");
    Encode_Page();
    Click_Cell(w->MSF_Encode, 1, 4);
    ASSERT_TRUE(w->Combo_Encode->isVisible());
    EXPECT_EQ(w->Combo_Encode->currentIndex(), -1);
    Click_Cell(w->MSF_Encode, 1, 0);
    EXPECT_TRUE(Same_Outside(before, Radio_Mem, -1, -1));
}

TEST_F(Frm5Tone, StandardsGridShowsAndStoresPicks) {
    Click_Cell(w->MSF_Chann, 12, 0);  // EURO, column 0: no chooser
    EXPECT_EQ(w->Combo_stxh->currentText(), "EURO");
    EXPECT_FALSE(w->Combo_edit->isVisible());
    const char* euro[] = {"979.8", "903.1", "832.5", "767.4", "707.4", "652.0", "601.0",  "554.0",
                          "510.7", "470.8", "0.0",   "0.0",   "0.0",   "0.0",   "1062.9", "0.0"};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(w->Label_freq[i]->text().toStdString(), euro[i]) << i;

    const MemTable before = Radio_Mem;
    Click_Cell(w->MSF_Chann, 3, 1);
    EXPECT_EQ(w->Combo_stxh->currentText(), "PCCIR");
    ASSERT_TRUE(w->Combo_edit->isVisible());
    EXPECT_EQ(w->Combo_edit->currentText(), "70");
    Pick(w->Combo_edit, 18);
    EXPECT_EQ(Radio_Mem[578][0], 18);  // 200 ms
    Click_Cell(w->MSF_Chann, 3, 2);
    EXPECT_EQ(Cell(w->MSF_Chann, 3, 1), "200");
    Pick(w->Combo_edit, 15);
    EXPECT_EQ(Radio_Mem[578][1], 15);
    Click_Cell(w->MSF_Chann, 3, 0);
    EXPECT_FALSE(w->Combo_edit->isVisible());
    EXPECT_EQ(Cell(w->MSF_Chann, 3, 2), "F");

    MemTable expected = before;
    expected[578][0] = 18;
    expected[578][1] = 15;
    // The header row holds no standard: a click there opens nothing.
    QHeaderView* head = w->MSF_Chann->horizontalHeader();
    QTest::mouseClick(head->viewport(), Qt::LeftButton, {},
                      QPoint(head->sectionViewportPosition(1) + 5, head->height() / 2));
    EXPECT_FALSE(w->Combo_edit->isVisible());
    EXPECT_EQ(w->Combo_stxh->currentText(), "PCCIR");
    EXPECT_TRUE(Same_Outside(expected, Radio_Mem, -1, -1));
    // Typing into a list picks nothing.
    QTest::keyClicks(w->Combo_stxh, "Z");
    EXPECT_EQ(w->Combo_stxh->currentText(), "PCCIR");
}

TEST_F(Frm5Tone, TypedCodesGoStraightIntoTheImage) {
    Encode_Page();
    Click_Cell(w->MSF_Encode, 1, 1);
    ASSERT_TRUE(w->Text_Encode->isVisible());
    EXPECT_EQ(w->Text_Encode->text(), "12345");
    const MemTable before = Radio_Mem;
    QTest::keyClick(w->Text_Encode, '6');  // a sixth character
    QTest::keyClick(w->Text_Encode, 'g');
    EXPECT_EQ(w->Text_Encode->text(), "12345");
    w->Text_Encode->selectAll();
    QTest::keyClick(w->Text_Encode, Qt::Key_Backspace);
    QTest::keyClicks(w->Text_Encode, "1a2B3");
    EXPECT_EQ(w->Text_Encode->text(), "1a2B3");
    EXPECT_EQ(test_support::Row_Hex(Radio_Mem, 592).substr(0, 14), "01 0A 02 0B 03");
    Click_Cell(w->MSF_Encode, 1, 2);
    EXPECT_EQ(Cell(w->MSF_Encode, 1, 1), "1a2B3");  // as typed until the next showing
    w->Data_Show();
    EXPECT_EQ(Cell(w->MSF_Encode, 1, 1), "1A2B3");

    // Too short a code is stored as typed and refused on leaving: its editor stays.
    Click_Cell(w->MSF_Encode, 3, 1);
    QTest::keyClicks(w->Text_Encode, "12");
    EXPECT_EQ(test_support::Row_Hex(Radio_Mem, 594).substr(0, 14), "01 02 FF FF FF");
    EXPECT_TRUE(msgs.messages().empty());
    Click_Cell(w->MSF_Encode, 5, 3);
    ASSERT_EQ(msgs.texts(), std::vector<std::string>{"Encode Digit is 5 Bits."});
    EXPECT_EQ(msgs.messages()[0].title, "Operate Prompt\"");
    EXPECT_TRUE(w->Text_Encode->isVisible());
    EXPECT_EQ(w->MSF_Encode->row(), 3);
    EXPECT_EQ(w->MSF_Encode->col(), 1);
    // Before a real (modal) box the click that follows the leave never comes;
    // the editor's cell is current again all the same.
    w->MSF_Encode->setCell(7, 2);
    EXPECT_EQ(msgs.texts().size(), 2u);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->MSF_Encode->row(), 3);
    EXPECT_EQ(w->MSF_Encode->col(), 1);
    EXPECT_TRUE(w->Text_Encode->isVisible());
    // Further typing still goes to that frame and nowhere else.
    QTest::keyClicks(w->Text_Encode, "345");
    EXPECT_EQ(test_support::Row_Hex(Radio_Mem, 594).substr(0, 14), "01 02 03 04 05");
    Click_Cell(w->MSF_Encode, 5, 0);
    EXPECT_FALSE(w->Text_Encode->isVisible());

    MemTable expected = before;
    for (int c = 0; c < 5; ++c) expected[592][c] = std::vector<int>{1, 10, 2, 11, 3}[c];
    for (int c = 0; c < 5; ++c) expected[594][c] = c + 1;
    EXPECT_TRUE(Same_Outside(expected, Radio_Mem, -1, -1));
}

// Escape leaves a cell's editor unstored.  A code typed into an encode cell,
// which goes into the image key by key, is taken back: the entry is as it
// was when the box opened.  A choice from a list, stored as it is made,
// stays and shows.  The keys go back to the grid.
TEST_F(Frm5Tone, EscapeLeavesACellEditUnstored) {
    const auto escape = [](QWidget* editor, platform::CellGrid* grid) {
        ASSERT_EQ(QApplication::focusWidget(), editor);
        QTest::keyClick(editor, Qt::Key_Escape);
        EXPECT_FALSE(editor->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), grid);
    };
    Click_Cell(w->MSF_Chann, 3, 1);
    Pick(w->Combo_edit, 18);
    escape(w->Combo_edit, w->MSF_Chann);
    EXPECT_EQ(Cell(w->MSF_Chann, 3, 1), "200");
    EXPECT_EQ(Radio_Mem[578][0], 18);

    Encode_Page();
    const MemTable before = Radio_Mem;
    Click_Cell(w->MSF_Encode, 1, 1);
    w->Text_Encode->selectAll();
    QTest::keyClick(w->Text_Encode, Qt::Key_Backspace);
    QTest::keyClicks(w->Text_Encode, "9");
    ASSERT_EQ(Radio_Mem[592][1], 0xFF);
    escape(w->Text_Encode, w->MSF_Encode);
    EXPECT_EQ(Radio_Mem, before);
    EXPECT_EQ(Cell(w->MSF_Encode, 1, 1), "12345");
    Click_Cell(w->MSF_Encode, 2, 0);
    EXPECT_EQ(Radio_Mem, before);

    Click_Cell(w->MSF_Encode, 5, 4);
    Pick(w->Combo_Encode, 3);
    const std::string chosen = w->Combo_Encode->currentText().toStdString();
    escape(w->Combo_Encode, w->MSF_Encode);
    EXPECT_EQ(Cell(w->MSF_Encode, 5, 4), chosen);
    EXPECT_EQ(Radio_Mem[596][15], 3);
    EXPECT_TRUE(msgs.messages().empty());
}

TEST_F(Frm5Tone, EncodeStandardAndRowClear) {
    Click_Cell(w->MSF_Chann, 2, 1);  // the standards grid's editor, left open
    Encode_Page();
    Click_Cell(w->MSF_Encode, 1, 0);  // the entry numbers close it
    EXPECT_TRUE(w->Combo_edit->isHidden());
    Click_Cell(w->MSF_Encode, 5, 4);
    ASSERT_TRUE(w->Combo_Encode->isVisible());
    const MemTable before = Radio_Mem;
    Pick(w->Combo_Encode, 3);
    Click_Cell(w->MSF_Encode, 6, 0);
    EXPECT_EQ(Radio_Mem[596][15], 3);
    MemTable expected = before;
    expected[596][15] = 3;
    EXPECT_TRUE(Same_Outside(expected, Radio_Mem, -1, -1));

    // A double click in the number column clears the row on screen only.
    Click_Cell(w->MSF_Encode, 1, 0);
    Double_Click_Cell(w->MSF_Encode, 1, 0);
    EXPECT_EQ(Cell(w->MSF_Encode, 1, 1), "");
    EXPECT_EQ(Cell(w->MSF_Encode, 1, 4), "");
    Click_Cell(w->MSF_Encode, 1, 2);  // frame 1 is empty: no editor for frame 2
    EXPECT_FALSE(w->Text_Encode->isVisible());
    EXPECT_TRUE(Same_Outside(expected, Radio_Mem, -1, -1));
    w->Data_Show();
    EXPECT_EQ(Cell(w->MSF_Encode, 1, 1), "12345");
}

TEST_F(Frm5Tone, SettingsListsAndFrameBoxes) {
    Encode_Page();
    Pick(w->Combo_Enc_ys1, 5);
    EXPECT_EQ(Radio_Mem[607][0], 5);
    Pick(w->Combo_Dec_Res_Time, 199);
    EXPECT_EQ(Radio_Mem[607][11], 199);
    Pick(w->Combo_Decode_Std, 14);
    EXPECT_EQ(Radio_Mem[607][8], 14);

    Radio_Mem[607][9] = 0xFF;
    w->Data_Show();
    QTest::mouseClick(w->Check_Decode_HJ[1], Qt::LeftButton);
    EXPECT_EQ(Radio_Mem[607][9], 0xFD);
    QTest::mouseClick(w->Check_Decode_HJ[1], Qt::LeftButton);
    EXPECT_EQ(Radio_Mem[607][9], 0xFF);
    Radio_Mem[607][10] = 0;
    w->Data_Show();
    QTest::mouseClick(w->Check_Decode_Disp[2], Qt::LeftButton);
    EXPECT_EQ(Radio_Mem[607][10], 0x04);

    const MemTable before = Radio_Mem;
    for (QComboBox* list : {w->Combo_Dec_Res_Time, w->Combo_Decode_Std, w->Combo_Enc_ys2})
        QTest::keyClicks(list, "7");
    EXPECT_TRUE(Same_Outside(before, Radio_Mem, -1, -1));
}

TEST_F(Frm5Tone, ReadFetchesTheRecordsOnly) {
    const MemTable before = Radio_Mem;
    QTest::mouseClick(w->Command_read, Qt::LeftButton);
    EXPECT_EQ(w->Label_tr_count->text(), "Connecting with transceiver. ");
    Run();
    const std::vector<int> want = {0x2400, 0x2400, 0x2440, 0x2480, 0x24C0,
                                   0x2500, 0x2540, 0x2580, 0x25C0};
    EXPECT_EQ(Requests(), want);
    for (int r = mem::kTone5First; r <= mem::kTone5Last; ++r)
        for (int c = 0; c < 16; ++c)
            ASSERT_EQ(Radio_Mem[r][c], radio.memory[16 * r + c]) << r << "," << c;
    EXPECT_TRUE(Same_Outside(before, Radio_Mem, mem::kTone5First, mem::kTone5Last));
    EXPECT_EQ(Cell(w->MSF_Chann, 1, 1), std::to_string(10 * radio.memory[0x2400] + 20));
    EXPECT_EQ(w->ProgressBar1->value(), 100);
    EXPECT_TRUE(w->ProgressBar1->isVisible());
    EXPECT_EQ(w->Label_tr_count->text(), "Read Signal parameters in gear. ");
    EXPECT_EQ(msgs.texts(),
              std::vector<std::string>{"Complete reading the data from transceiver."});
    EXPECT_EQ(msgs.messages()[0].title, "Operate Prompt");
}

TEST_F(Frm5Tone, WriteSendsTheWholeArea) {
    Radio_Mem[600][3] = 0x42;
    QTest::mouseClick(w->Command_Write, Qt::LeftButton);
    Run();
    std::vector<int> want = {0x3B90};  // Fixed_Block first
    for (int n = 0; n < 96; ++n) want.push_back(0x2000 + 16 * n);
    EXPECT_EQ(Writes(), want);
    for (int r = mem::kTone5TabFirst; r <= mem::kTone5Last; ++r)
        for (int c = 0; c < 16; ++c)
            ASSERT_EQ(radio.memory[16 * r + c], Radio_Mem[r][c]) << r << "," << c;
    EXPECT_EQ(radio.memory[0x2000 - 1], (0x1FFF * 7 + 0x1FFF / 256) & 0xFF);  // nothing before
    EXPECT_EQ(radio.memory[0x2600], (0x2600 * 7 + 0x2600 / 256) & 0xFF);      // nor after
    // The bar stays shown at the last frame's value.
    EXPECT_EQ(w->ProgressBar1->value(), 98);
    EXPECT_TRUE(w->ProgressBar1->isVisible());
    EXPECT_EQ(w->Label_tr_count->text(), "Complete Written Signal parameters ");
    EXPECT_EQ(msgs.texts(),
              std::vector<std::string>{"Complete Written Signal parameters to the transceiver."});
}

TEST_F(Frm5Tone, BusyWindowRefusesEverythingAndNoRadioGivesUp) {
    radio.add_fault({sim::Fault_Kind::Silence});
    QTest::mouseClick(w->Command_read, Qt::LeftButton);
    ASSERT_TRUE(w->Reading());
    const MemTable before = Radio_Mem;
    for (QPushButton* b : {w->Command_read, w->Command_Write, w->Command_def, w->Command_open,
                           w->Command_save, w->Command_close})
        QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_FALSE(w->close());
    ASSERT_EQ(msgs.texts().size(), 7u);
    for (const auto& m : msgs.messages()) {
        EXPECT_EQ(m.text, "Read-write operating with transceiver .");
        EXPECT_EQ(m.title, "Operate prompt");
    }
    EXPECT_TRUE(w->isVisible());

    msgs.clear();
    Run();
    EXPECT_EQ(msgs.texts(), std::vector<std::string>{"Fail connect with transceiver."});
    EXPECT_EQ(w->Label_tr_count->text(), "Communication fault.");
    EXPECT_EQ(w->ProgressBar1->value(), 0);
    EXPECT_TRUE(Same_Outside(before, Radio_Mem, -1, -1));

    msgs.clear();
    Comm_Port = 7;  // nothing there
    QTest::mouseClick(w->Command_Write, Qt::LeftButton);
    EXPECT_EQ(msgs.texts(), std::vector<std::string>{"Communication Port Open Error ！"});
    EXPECT_FALSE(w->Writing());
}

TEST_F(Frm5Tone, DefaultRestoresTheArea) {
    QTest::mouseClick(w->Command_read, Qt::LeftButton);
    Run();
    msgs.clear();
    QTest::mouseClick(w->Command_def, Qt::LeftButton);
    EXPECT_FALSE(w->ProgressBar1->isVisible());
    EXPECT_EQ(w->Label_tr_count->text(), "");
    EXPECT_EQ(Cell(w->MSF_Encode, 1, 1), "12345");
    EXPECT_EQ(Radio_Mem[607][11], 59);
    EXPECT_TRUE(msgs.messages().empty());
}

TEST_F(Frm5Tone, FilePollLoadsThenSaves) {
    const test_support::Scratch_Dir dir("frm_5tone");
    const std::string path = (dir.path() / "a.sig").string();
    Sig_File_Nine(path);

    File_Name = path;
    Open_Sig_Req = Save_Sig_Req = true;
    clk->advance(499);
    EXPECT_TRUE(Open_Sig_Req);
    clk->advance(1);
    EXPECT_FALSE(Open_Sig_Req);
    EXPECT_FALSE(Save_Sig_Req);
    EXPECT_EQ(Radio_Mem[592][0], 9);
    EXPECT_EQ(Cell(w->MSF_Encode, 1, 1), "92345");
    EXPECT_EQ(msgs.texts(),
              (std::vector<std::string>{"Succeed fold the Signal parameters from file.",
                                        "Complete storing Signal parameters."}));

    msgs.clear();
    std::ofstream(path, std::ios::binary) << " 1 2 3";
    File_Name = path + ".missing";
    Open_Sig_Req = true;
    clk->advance(500);
    EXPECT_EQ(msgs.texts(),
              std::vector<std::string>{"The file cannot be opened. Nothing was loaded."});
    EXPECT_EQ(Radio_Mem[592][0], 9);
}

// The window going while the message of a polled load is up (a real modal
// box): the save asked for in the same poll is not served by a dead window.
TEST_F(Frm5Tone, AWindowGoingWhileTheLoadMessageIsUpServesNoMore) {
    const test_support::Scratch_Dir dir("frm_5tone");
    const std::string loaded = (dir.path() / "in.sig").string();
    Sig_File_Nine(loaded);
    File_Name = loaded;
    Open_Sig_Req = true;
    Save_Sig_Req = true;
    test_support::Modal_Boxes boxes;
    boxes.While_Up([this] { w.reset(); });
    clk->advance(500);
    EXPECT_EQ(w, nullptr);
    EXPECT_EQ(boxes.texts(),
              std::vector<std::string>{"Succeed fold the Signal parameters from file."});
    EXPECT_TRUE(Save_Sig_Req);
}

// While a write sends the area the file poll refuses a load, once, and
// still serves a save; the radio gets the area as it was at the press, and
// a load once the write has ended is served again.
TEST_F(Frm5Tone, FilePollRefusesALoadWhileTheWriteSendsTheArea) {
    const test_support::Scratch_Dir dir("frm_5tone");
    const std::string loaded = (dir.path() / "in.sig").string();
    Sig_File_Nine(loaded);
    const MemTable at_press = Radio_Mem;

    test_support::Click_Widget(w->Command_Write);
    File_Name = loaded;
    Open_Sig_Req = true;
    clk->advance(500);
    ASSERT_TRUE(w->Writing());
    EXPECT_FALSE(Open_Sig_Req);
    EXPECT_EQ(Radio_Mem, at_press);
    EXPECT_EQ(Cell(w->MSF_Encode, 1, 1), "12345");
    File_Name = (dir.path() / "out.sig").string();
    Save_Sig_Req = true;
    clk->advance(500);
    ASSERT_TRUE(w->Writing());
    EXPECT_FALSE(Save_Sig_Req);
    EXPECT_TRUE(fs::exists(File_Name));
    EXPECT_EQ(msgs.texts(), (std::vector<std::string>{"Read-write operating with transceiver .",
                                                      "Complete storing Signal parameters."}));

    Run();
    for (int r = mem::kTone5TabFirst; r <= mem::kTone5Last; ++r)
        for (int c = 0; c < 16; ++c)
            ASSERT_EQ(radio.memory[16 * r + c], at_press[r][c]) << r << "," << c;
    EXPECT_EQ(msgs.last_text(), "Complete Written Signal parameters to the transceiver.");
    File_Name = loaded;
    Open_Sig_Req = true;
    clk->advance(500);
    EXPECT_EQ(Cell(w->MSF_Encode, 1, 1), "92345");
}

TEST_F(Frm5Tone, ComingBackShowsAnImageLoadedMeanwhile) {
    Radio_Mem[592][0] = 7;  // as a whole-image load or a bulk read would leave it
    Radio_Mem[607][0] = 10;
    EXPECT_EQ(Cell(w->MSF_Encode, 1, 1), "12345");
    ASSERT_TRUE(test_support::Make_Active(w.get()));
    EXPECT_EQ(Cell(w->MSF_Encode, 1, 1), "72345");
    EXPECT_EQ(w->Combo_Enc_ys1->currentText(), "100");
}

TEST_F(Frm5Tone, MenuLoadsOneSeparateWindow) {
    Load_Form("frm_5tone");
    QWidget* first = Loaded_Form("frm_5tone");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isWindow());
    Load_Form("frm_5tone");
    EXPECT_EQ(Loaded_Form("frm_5tone"), first);
    EXPECT_TRUE(Unload_Form("frm_5tone"));
    EXPECT_EQ(Loaded_Form("frm_5tone"), nullptr);
}

}  // namespace
