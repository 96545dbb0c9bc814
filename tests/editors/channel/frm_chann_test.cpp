// The channel editor driven with real clicks and keys, offscreen, inside a
// main-window area as the program opens it.
#include "editors/channel/frm_chann.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "chann_fixture.h"
#include "editors/channel/channel_defaults.h"
#include "editors/channel/channel_records.h"
#include "forms/file_dialog.h"
#include "forms/forms.h"
#include "link/form_comm_read.h"
#include "link/form_comm_write.h"
#include "model/image_file.h"
#include "model/mem_rows.h"
#include "platform/screen.h"
#include "platform/twips.h"
#include "support/active_window.h"
#include "support/modal_boxes.h"
#include "support/recorder.h"

using namespace channel_test;
using platform::Twips_To_Px;

namespace {

const std::string kDefault0 = "00 25 50 15 00 25 50 15 9E 02 9E 02 00 00 00 04";

}  // namespace

TEST_F(ChannelEditor, OpensWithTheDefaultChannelsLaidOutFromTheMainWindow) {
    // A main window as large as the screen gives the designed 14500 x 9500 twips.
    EXPECT_EQ(f->parentWidget()->size(), QSize(Twips_To_Px(14500), Twips_To_Px(9500)));
    EXPECT_EQ(f->windowTitle(), "Channel Information");
    EXPECT_EQ(f->Command_read->y(), Twips_To_Px(8000));
    EXPECT_EQ(f->Command_close->y(), Twips_To_Px(8000));
    EXPECT_EQ(f->ProgressBar1->y(), Twips_To_Px(7200));
    EXPECT_FALSE(f->ProgressBar1->isVisible());
    EXPECT_FALSE(f->Text_Edit->isVisible());
    EXPECT_FALSE(f->Combo_edit->isVisible());
    const char* captions[] = {"Read", "Write", "Clear", "Default", "Save", "Open", "Close"};
    QPushButton* buttons[] = {f->Command_read, f->Command_Write, f->Command_Clear, f->Command_def,
                              f->Command_save, f->Command_open,  f->Command_close};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(buttons[i]->text(), captions[i]);

    EXPECT_EQ(f->MSF_Chann->rows(), 201);
    EXPECT_EQ(Cell(0, 1), "  Band  ");
    EXPECT_EQ(Cell(0, 15), "CH-Name");
    EXPECT_EQ(Cell(1, 0), "0");
    EXPECT_EQ(Cell(200, 0), "199");
    const char* row1[] = {"0",   "VHF/UHF ", "155.02500", "155.02500", "67.0", "67.0", "HIGH", "W",
                          "OFF", "OFF",      "ON",        "1",         "OFF",  "QT",   "OFF",  ""};
    for (int c = 0; c < 16; ++c) EXPECT_EQ(Cell(1, c), row1[c]) << c;
    EXPECT_EQ(Cell(7, 4), "D754I");
    EXPECT_EQ(Cell(8, 1), "");
    EXPECT_EQ(Cell(200, 2), "480.62500");
}

TEST_F(ChannelEditor, TypingFrequenciesWithEnterMakesANewChannel) {
    Click(8, 2);  // channel 7, empty
    ASSERT_TRUE(f->Text_Edit->isVisible());
    Type("145");  // no decimal point: still 145 MHz
    Key(Qt::Key_Return);
    EXPECT_EQ(Row(7), "00 00 50 14 00 00 50 14 00 00 00 00 00 00 00 04");
    EXPECT_EQ(Cell(8, 1), "VHF/UHF ");
    EXPECT_EQ(Cell(8, 2), "145.00000");
    EXPECT_EQ(Cell(8, 10), "ON");
    EXPECT_EQ(Current(), std::make_pair(8, 3));
    EXPECT_TRUE(f->Text_Edit->isVisible());
    EXPECT_EQ(f->Text_Edit->text(), "145.00000");

    f->Text_Edit->selectAll();
    Type("150.5");
    Key(Qt::Key_Return);
    EXPECT_EQ(Row(7), "00 00 50 14 00 00 05 15 00 00 00 00 00 00 00 04");
    EXPECT_EQ(Cell(8, 3), "150.50000");
    EXPECT_EQ(Current(), std::make_pair(8, 4));
    EXPECT_TRUE(f->Combo_edit->isVisible());
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(ChannelEditor, EnterOnTheTransmitCellOfAnEmptyRowGoesToTheNextBand) {
    Click(9, 3);
    Type("145");
    Key(Qt::Key_Return);
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"Please input the receive frequency in advance."});
    EXPECT_EQ(messages.messages()[0].title, "Operate prompt");
    EXPECT_EQ(Row(8), kFF);
    EXPECT_EQ(Current(), std::make_pair(10, 1));
    EXPECT_TRUE(f->Combo_edit->isVisible());
}

TEST_F(ChannelEditor, ShowingAndArrowKeysAndUntouchedEditorsChangeNoByte) {
    Set_Row(0, "00 25 50 15 00 00 60 15 9E 02 E8 03 00 00 00 04");    // split frequencies
    Set_Row(256, "41 FF 42 FF FF FF FF FF FF FF FF FF FF FF FF FF");  // a name with a gap
    Set_Row(20, "FF 12 34 56 00 00 00 00 00 00 00 00 00 00 00 04");   // empty, as a file had it
    Set_Row(276, "41 42 FF FF FF FF FF FF FF FF FF FF FF FF FF FF");  // with a stale name
    MemTable before = Radio_Mem;
    f->Form_Activate();
    for (int c = 1; c < 16; ++c) EXPECT_EQ(Cell(21, c), "") << c;
    // Showing an empty channel empties its record and its name, nothing else.
    Rows_Fill(before, 20, 20, 0xFF);
    Rows_Fill(before, 276, 276, 0xFF);
    EXPECT_TRUE(Radio_Mem == before);

    Click(1, 0);
    f->MSF_Chann->setFocus();
    for (int i = 0; i < 15; ++i) Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    for (int i = 0; i < 15; ++i) Key(Qt::Key_Left);
    // Open every kind of editor and leave it as it opened.
    for (int c : {2, 3, 15, 4, 5, 6, 13, 1, 2}) Click(1, c);
    Click(2, 0);
    EXPECT_TRUE(Radio_Mem == before);
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(Cell(1, 3), "156.00000");
}

TEST_F(ChannelEditor, LeavingByAClickCommitsAndOutOfRangeTakesTheLowerLimit) {
    Set_Row(0, "00 25 50 15 00 00 60 15 9E 02 E8 03 00 00 00 04");
    f->Form_Activate();
    Click(1, 2);
    f->Text_Edit->selectAll();
    Type("600");
    Click(2, 2);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Over the range of receive frequency ."});
    EXPECT_EQ(Row(0), "00 00 60 13 00 00 60 15 9E 02 E8 03 00 00 00 04");  // transmit kept
    EXPECT_EQ(Cell(1, 2), "136.00000");
    EXPECT_EQ(Current(), std::make_pair(2, 2));

    // A blank receive frequency empties the channel and its name.
    Set_Row(257, "41 42 FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
    f->Text_Edit->clear();
    Click(3, 2);
    EXPECT_EQ(Row(1), kFF);
    EXPECT_EQ(Row(257), kFF);
    for (int c = 1; c < 16; ++c) EXPECT_EQ(Cell(2, c), "") << c;
}

TEST_F(ChannelEditor, EnterInTheNameBoxStoresTheNameAsTheBytesHoldIt) {
    const MemTable before = Radio_Mem;
    Click(1, 15);
    Type("ab-1cd2ef");
    Key(Qt::Key_Return);
    // The box hid with the focus in it: the commit went to its own cell only,
    // and the grid's current cell stays, also through a Tab.
    EXPECT_TRUE(test_support::Same_Outside(before, Radio_Mem, 256, 256));
    f->MSF_Chann->setFocus();
    Key(Qt::Key_Tab);
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"A channel name holds at most 8 characters ."});
    EXPECT_EQ(Row(256), "41 42 FF 31 43 44 32 45 FF FF FF FF FF FF FF FF");
    EXPECT_EQ(Cell(1, 15), "AB1CD2E");
    EXPECT_FALSE(f->Text_Edit->isVisible());
    EXPECT_EQ(Current(), std::make_pair(1, 15));

    // A row without a band keeps no name.
    Click(9, 15);
    Type("XY");
    Click(10, 15);
    EXPECT_EQ(Row(264), kFF);
    EXPECT_EQ(Cell(9, 15), "");
}

TEST_F(ChannelEditor, TonesAreTypedOrChosenAndListsStoreAtOnce) {
    Click(1, 4);
    ASSERT_TRUE(f->Combo_edit->isVisible());
    EXPECT_EQ(f->Combo_edit->count(), 261);
    EXPECT_EQ(f->Combo_edit->currentText(), "");
    Type("d023!");
    Key(Qt::Key_Backspace);  // typing is filtered; Backspace edits
    Type("3n");
    EXPECT_EQ(f->Combo_edit->currentText(), "D023N");
    Key(Qt::Key_Return);
    EXPECT_EQ(Row(0).substr(24, 11), "01 00 01 00");  // the transmit tone follows
    EXPECT_EQ(Cell(1, 4), "D023N");
    EXPECT_EQ(Cell(1, 5), "D023N");
    EXPECT_EQ(Current(), std::make_pair(1, 5));

    Type("76.75");
    Click(1, 6);
    EXPECT_EQ(Row(0).substr(24, 11), "01 00 00 03");  // 767.5 rounds to the word 768
    EXPECT_EQ(Cell(1, 5), "76.8");

    // A fixed list stores the choice at once and shows it on leaving.
    EXPECT_EQ(f->Combo_edit->currentText(), "HIGH");
    Key(Qt::Key_Down);
    EXPECT_EQ(Row(0).substr(42, 2), "01");
    Click(1, 0);
    EXPECT_EQ(Cell(1, 6), "MID");
    EXPECT_FALSE(f->Combo_edit->isVisible());

    // A receive tone chosen from the list.
    Click(2, 4);
    Key(Qt::Key_Down);  // "OFF", the first item
    EXPECT_EQ(Row(1).substr(24, 11), "00 00 00 00");
    Key(Qt::Key_Down);
    EXPECT_EQ(Row(1).substr(24, 11), "9E 02 9E 02");
    EXPECT_EQ(Cell(2, 5), "67.0");
    EXPECT_TRUE(messages.messages().empty());
}

// A pasted tone goes in as typed: d, n and i made upper case, the
// characters typing refuses dropped, and stored with Enter.
TEST_F(ChannelEditor, APastedToneIsTakenAsTypedOne) {
    const struct {
        const char* pasted;
        const char* shown;
        const char* bytes;  // record bytes 8..11
    } cases[] = {
        {"d023n", "D023N", "01 00 01 00"},
        {"d0 23n!", "D023N", "01 00 01 00"},
        {" 88,5x ", "885", "01 00 01 00"},  // as typing "885": no tone, nothing stored
        {"100", "100", "E8 03 E8 03"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pasted);
        Click(1, 0);
        Click(1, 4);
        QApplication::clipboard()->setText(c.pasted);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(f->Combo_edit->currentText().toStdString(), c.shown);
        Key(Qt::Key_Return);
        EXPECT_EQ(Row(0).substr(24, 11), c.bytes);
    }
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(ChannelEditor, CellsThatOpenNoEditorHideBothAndScrollingHidesTheTextBox) {
    Click(8, 1);
    EXPECT_TRUE(f->Combo_edit->isVisible());
    Click(8, 6);  // no band: no list here
    EXPECT_FALSE(f->Combo_edit->isVisible());
    EXPECT_FALSE(f->Text_Edit->isVisible());
    Click(1, 2);
    EXPECT_TRUE(f->Text_Edit->isVisible());
    f->MSF_Chann->verticalScrollBar()->setValue(5);
    EXPECT_FALSE(f->Text_Edit->isVisible());
    Click(1, 0);
    Click(1, 7);
    f->MSF_Chann->verticalScrollBar()->setValue(10);
    EXPECT_TRUE(f->Combo_edit->isVisible());

    // The wheel over the open list scrolls the grid and chooses nothing.
    const std::string before = Row(0);
    test_support::Wheel_At(f, f->Combo_edit->mapToGlobal(QPoint(5, 5)), -120);
    EXPECT_EQ(Row(0), before);
    EXPECT_EQ(f->Combo_edit->currentText(), "W");
    EXPECT_GT(f->MSF_Chann->verticalScrollBar()->value(), 10);
}

TEST_F(ChannelEditor, ClearEmptiesBothAreasAndDefaultBringsBackTheFactoryChannels) {
    Set_Row(256, "41 42 FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
    const MemTable before = Radio_Mem;
    Press(f->Command_Clear);
    for (int ch = 0; ch < 200; ++ch) {
        EXPECT_EQ(Row(ch), kFF);
        EXPECT_EQ(Row(256 + ch), kFF);
    }
    EXPECT_TRUE(test_support::Same_Outside(before, Radio_Mem, 0, 455));
    for (int r = 1; r <= 200; r += 199) {
        EXPECT_EQ(Cell(r, 0), std::to_string(r - 1));
        for (int c = 1; c < 16; ++c) EXPECT_EQ(Cell(r, c), "") << r << "," << c;
    }

    Set_Row(256, "41 42 FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
    Press(f->Command_def);
    EXPECT_EQ(Row(0), kDefault0);
    EXPECT_EQ(Cell(1, 2), "155.02500");
    EXPECT_EQ(Cell(1, 15), "AB");  // names stay
    EXPECT_EQ(Cell(200, 2), "480.62500");
    EXPECT_EQ(Current(), std::make_pair(200, 0));
    EXPECT_TRUE(messages.messages().empty());
}

// Escape leaves a cell's editor as in every desktop program: what was
// typed is not stored and the cell shows what its record holds (a choice
// from a list is stored as it is made); the keys go back to the grid, and
// leaving the cell afterwards stores nothing.
TEST_F(ChannelEditor, EscapeLeavesACellEditUnstored) {
    const struct {
        const char* what;
        int col;
        const char* typed;  // else one Down in the list: its next item chosen
        const char* cell;
        const char* record;  // channel 0 afterwards
    } cases[] = {
        {"frequency typed", 2, "146.5", "155.02500",
         "00 25 50 15 00 25 50 15 9E 02 9E 02 00 00 00 04"},
        {"tone typed", 5, "100", "67.0", "00 25 50 15 00 25 50 15 9E 02 9E 02 00 00 00 04"},
        {"tone chosen", 5, nullptr, "OFF", "00 25 50 15 00 25 50 15 9E 02 00 00 00 00 00 04"},
        {"power chosen", 6, nullptr, "MID", "00 25 50 15 00 25 50 15 9E 02 9E 02 00 00 01 04"},
        {"name typed", 15, "ab", "", "00 25 50 15 00 25 50 15 9E 02 9E 02 00 00 00 04"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Set_Row(0, kDefault0);
        f->Form_Activate();
        Click(1, c.col);
        if (c.typed)
            Type(c.typed);
        else
            Key(Qt::Key_Down);
        Key(Qt::Key_Escape);
        EXPECT_FALSE(f->Text_Edit->isVisible());
        EXPECT_FALSE(f->Combo_edit->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), f->MSF_Chann);
        EXPECT_EQ(Cell(1, c.col), c.cell);
        EXPECT_EQ(Row(0), c.record);
        Click(2, c.col);
        Click(2, 0);
        EXPECT_EQ(Cell(1, c.col), c.cell);
        EXPECT_EQ(Row(0), c.record);
        EXPECT_EQ(Row(256), kFF);
    }
    EXPECT_TRUE(messages.messages().empty());
}

// While the write sends the channels nothing changes them: the grid, drawn
// locked, opens no cell, and typing into it is told; the buttons that would
// start another transfer, take the image elsewhere, clear it, load the
// defaults or close the window are refused, each with one message.  What
// the radio gets is what the grid shows, and editing works again once the
// write has ended.
TEST_F(ChannelEditor, NothingChangesTheChannelsWhileTheWriteSendsThem) {
    Press(f->Command_Write);
    sim->clk->advance(300);
    ASSERT_TRUE(f->Writing() && f->engine().Linked());
    EXPECT_TRUE(f->MSF_Chann->locked());
    const MemTable before = Radio_Mem;
    Click(1, 2);
    EXPECT_FALSE(f->Text_Edit->isVisible());
    Type("146");
    Click(1, 6);
    EXPECT_FALSE(f->Combo_edit->isVisible());
    for (QPushButton* b : {f->Command_read, f->Command_Write, f->Command_open, f->Command_save,
                           f->Command_Clear, f->Command_def, f->Command_close})
        Press(b);
    const std::string busy = "Read-write operating with transceiver .";
    EXPECT_EQ(messages.texts(),
              (std::vector<std::string>{busy, busy, busy, busy, busy,
                                        "Read-write operating，don't clear operate .,", busy,
                                        "Read-write operating，don't close the window. ,"}));
    EXPECT_TRUE(Radio_Mem == before);
    EXPECT_EQ(Loaded_Form("frm_chann"), f);
    EXPECT_EQ(Loaded_Form("Form_open_chann"), nullptr);
    EXPECT_TRUE(f->Writing());

    messages.clear();
    Run();
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"Complete writing the data to transceiver."});
    for (int a = 0; a < 16; ++a) EXPECT_EQ(sim->radio.memory[a], before[0][a]) << a;
    EXPECT_FALSE(f->MSF_Chann->locked());
    Click(1, 2);
    EXPECT_TRUE(f->Text_Edit->isVisible());
}

// A person typing into the locked grid, or double-clicking a cell, hears of
// it once for each attempt: a burst of keys gives one real box, not one per
// key, and the next attempt is told again.
TEST_F(ChannelEditor, TheLockedGridTellsEachAttemptOnce) {
    Press(f->Command_Write);
    sim->clk->advance(300);
    ASSERT_TRUE(f->Writing());
    const MemTable before = Radio_Mem;
    Click(5, 2);
    test_support::Modal_Boxes boxes;
    Type("146.5");
    const std::string busy = "Read-write operating with transceiver .";
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{busy});
    test_support::Double_Click_Cell(f->MSF_Chann, 6, 15);
    EXPECT_EQ(boxes.texts(), (std::vector<std::string>{busy, busy}));
    EXPECT_FALSE(f->Text_Edit->isVisible());
    EXPECT_FALSE(f->Combo_edit->isVisible());
    EXPECT_TRUE(Radio_Mem == before);
    EXPECT_TRUE(f->Writing());
}

// Closing it another way than Close is not refused, and cuts the write short.
TEST_F(ChannelEditor, TheCloseBoxEndsAWriteWithItsWarning) {
    Press(f->Command_Write);
    sim->clk->advance(300);
    ASSERT_TRUE(f->Writing());
    f->parentWidget()->close();
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"Read-write operating，don't close the window.,"});
    EXPECT_EQ(Loaded_Form("frm_chann"), nullptr);
}

// During the window's own read the cells stay editable and Default runs:
// the read stores only at its end, and then every row shows what the radio
// sent, an edit still open closing unstored.
TEST_F(ChannelEditor, DefaultAndEditingRunDuringARead) {
    Set_Row(0, "00 00 60 14 00 00 60 14 E8 03 E8 03 00 00 00 04");
    f->Form_Activate();
    const std::uint8_t radio0[] = {0x00, 0x25, 0x60, 0x14, 0x00, 0x25, 0x60, 0x14};
    std::copy(std::begin(radio0), std::end(radio0), sim->radio.memory.begin());
    Press(f->Command_read);
    sim->clk->advance(300);
    ASSERT_TRUE(f->Reading());
    Press(f->Command_def);
    EXPECT_EQ(Row(0), kDefault0);
    EXPECT_EQ(Cell(1, 2), "155.02500");
    Click(1, 2);
    ASSERT_TRUE(f->Text_Edit->isVisible());
    Type("146");
    Run();
    EXPECT_FALSE(f->Text_Edit->isVisible());
    for (int a = 0; a < 16; ++a) EXPECT_EQ(Radio_Mem[0][a], sim->radio.memory[a]) << a;
    EXPECT_EQ(Cell(1, 2), "146.02500");
}

// The bulk read ends while the channel editor is the active window, an edit
// opened before the end still open: the grid shows the radio's rows at
// once, and the edit, opened on the rows the read replaced, is not stored.
TEST_F(ChannelEditor, TheBulkReadShowsAtOnceAndDropsAnEditOpenedBeforeItsEnd) {
    ASSERT_EQ(Cell(11, 2), "");  // channel 10 is empty before the read
    const std::uint8_t channel10[] = {0x00, 0x25, 0x60, 0x14, 0x00, 0x25, 0x60, 0x14,
                                      0x9E, 0x02, 0x9E, 0x02, 0x00, 0x00, 0x00, 0x04};
    std::copy(std::begin(channel10), std::end(channel10), sim->radio.memory.begin() + 16 * 10);
    Load_Form("Form_Comm_Read");
    auto* read = qobject_cast<Form_Comm_Read*>(Loaded_Form("Form_Comm_Read"));
    ASSERT_NE(read, nullptr);
    Press(read->Command_read);
    sim->clk->advance(300);
    ASSERT_TRUE(read->Busy());
    area.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(f->parentWidget()));
    Click(11, 15);
    ASSERT_TRUE(f->Text_Edit->isVisible());
    Type("qq");
    sim->Run([read] { return read->Busy(); });
    EXPECT_FALSE(f->Text_Edit->isVisible());
    EXPECT_EQ(Cell(11, 2), "146.02500");
    for (int a = 0; a < 16; ++a) {
        EXPECT_EQ(Radio_Mem[10][a], channel10[a]) << a;
        EXPECT_EQ(Radio_Mem[mem::kNameFirst + 10][a],
                  sim->radio.memory[16 * (mem::kNameFirst + 10) + a])
            << a;
    }
    // Leaving the cell now stores nothing.
    Click(11, 2);
    Click(12, 2);
    for (int a = 0; a < 16; ++a) EXPECT_EQ(Radio_Mem[10][a], channel10[a]) << a;
}

// The bulk write runs while the channel editor is open: a cell takes no
// edit until it ends, so the radio gets what the grid shows and the success
// message is true.
TEST_F(ChannelEditor, TheBulkWriteSendsWhatTheGridShows) {
    Load_Form("Form_Comm_Write");
    auto* write = qobject_cast<Form_Comm_Write*>(Loaded_Form("Form_Comm_Write"));
    ASSERT_NE(write, nullptr);
    Press(write->Command_Write);
    sim->clk->advance(300);
    ASSERT_TRUE(write->Busy());
    area.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(f->parentWidget()));
    const std::string shown = Cell(200, 2);
    Click(200, 2);
    EXPECT_FALSE(f->Text_Edit->isVisible());
    Type("150.125");
    Click(199, 2);
    sim->Run([write] { return write->Busy(); });
    EXPECT_EQ(messages.texts(),
              (std::vector<std::string>{"Read-write operating with transceiver .",
                                        "Complete Written the data to transceiver."}));
    EXPECT_EQ(Cell(200, 2), shown);
    for (int a = 0; a < 16; ++a) EXPECT_EQ(sim->radio.memory[16 * 199 + a], Radio_Mem[199][a]) << a;
    Click(200, 2);
    EXPECT_TRUE(f->Text_Edit->isVisible());
}

// Close refused by a held edit leaves the transfer as it was: a read
// waiting to retry a silent radio goes on to its give-up.
TEST_F(ChannelEditor, ACloseRefusedByAHeldEditLeavesTheRetryAlone) {
    sim->radio.add_fault({sim::Fault_Kind::Silence, 0});
    Press(f->Command_read);
    sim->clk->run_until(
        [this] { return f->engine().state() == comm::Engine::State::Comm_Retry_Wait; }, 10000);
    ASSERT_EQ(f->engine().state(), comm::Engine::State::Comm_Retry_Wait);
    Click(9, 2);
    Type("600");
    Press(f->Command_close);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Over the range of receive frequency ."});
    EXPECT_EQ(Loaded_Form("frm_chann"), f);
    EXPECT_EQ(f->engine().state(), comm::Engine::State::Comm_Retry_Wait);
    QTest::keyClick(f->Text_Edit, Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_Delete);
    Click(9, 0);
    messages.clear();
    Run();
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Fail connect with transceiver."});
    EXPECT_NE(f->Label_tr_count->text(), "Connecting with transceiver.");
}

TEST_F(ChannelEditor, WriteAndCloseFirstCommitAnEditStillOpen) {
    Click(1, 15);
    Type("xy");
    Press(f->Command_Write);
    EXPECT_EQ(Row(256).substr(0, 8), "58 59 FF");
    EXPECT_FALSE(f->Text_Edit->isVisible());
    Run();
    EXPECT_EQ(sim->radio.memory[0x1000], 0x58);

    Click(2, 2);
    f->Text_Edit->selectAll();
    Type("146");
    Press(f->Command_close);
    EXPECT_EQ(Row(1).substr(0, 23), "00 00 60 14 00 00 60 14");
    EXPECT_EQ(Loaded_Form("frm_chann"), nullptr);
}

// A pending frequency its commit would refuse stops Write, Save and Close
// and keeps its box open: nothing goes out or closes with the lower limit
// the user never typed.  Corrected, the command goes through.
TEST_F(ChannelEditor, ARefusedPendingEditStopsTheCommand) {
    const struct {
        int row, col;
        const char* typed;
        const char* message;
    } edits[] = {
        {2, 2, "600", "Over the range of receive frequency ."},
        {2, 3, "99", "Over the range of transmit frequency ."},
        {9, 3, "146", "Please input the receive frequency in advance."},
    };
    QPushButton* commands[] = {f->Command_Write, f->Command_save, f->Command_close};
    for (const auto& e : edits) {
        for (QPushButton* command : commands) {
            SCOPED_TRACE(command->text().toStdString() + " " + e.typed);
            const MemTable before = Radio_Mem;
            Click(e.row, e.col);
            Type(e.typed);
            Press(command);
            Settle();
            EXPECT_EQ(messages.texts(), std::vector<std::string>{e.message});
            messages.clear();
            EXPECT_TRUE(Radio_Mem == before);
            EXPECT_FALSE(f->Busy());
            EXPECT_EQ(Loaded_Form("Form_save_chann"), nullptr);
            EXPECT_EQ(Loaded_Form("frm_chann"), f);
            EXPECT_TRUE(f->Text_Edit->isVisible());
            EXPECT_TRUE(f->Text_Edit->hasFocus());
            EXPECT_EQ(f->Text_Edit->text(), e.typed);
            EXPECT_EQ(Current(), std::make_pair(e.row, e.col));
            // Typed back as it was, the box stores nothing when left.
            f->Text_Edit->selectAll();
            Key(Qt::Key_Delete);
            Type(QString::fromStdString(Cell(e.row, e.col)));
            Click(e.row, 0);
            EXPECT_TRUE(Radio_Mem == before);
        }
    }
    EXPECT_TRUE(sim->radio.transcript().empty());

    // The File menu's Save As: its dialog taking over gets the same answer,
    // and the channel window comes back with the box open.
    const MemTable before = Radio_Mem;
    Click(2, 2);
    Type("600");
    Reload_Form("Form_save_chann");
    Settle();
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Over the range of receive frequency ."});
    EXPECT_EQ(area.activeSubWindow(), f->parentWidget());
    EXPECT_TRUE(f->Text_Edit->hasFocus());
    EXPECT_TRUE(Radio_Mem == before);

    // The window's close box holds it as Close does.
    messages.clear();
    EXPECT_FALSE(f->parentWidget()->close());
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Over the range of receive frequency ."});
    EXPECT_EQ(Loaded_Form("frm_chann"), f);
    EXPECT_TRUE(f->Text_Edit->hasFocus());
    EXPECT_EQ(f->Text_Edit->text(), "600");

    // Corrected, the edit is stored and Write sends it.
    messages.clear();
    f->Text_Edit->selectAll();
    Type("146");
    Press(f->Command_Write);
    Run();
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"Complete writing the data to transceiver."});
    EXPECT_EQ(Row(1).substr(0, 11), "00 00 60 14");
    EXPECT_EQ(sim->radio.memory[16 + 3], 0x14);
}

TEST_F(ChannelEditor, AnImageLoadedThroughTheOpenDialogShowsOnReturn) {
    QTemporaryDir tmp;
    Set_Row(10, "00 00 60 14 00 00 60 14 E8 03 E8 03 00 00 00 04");
    Set_Row(266, "48 49 FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
    ASSERT_TRUE(Image_File_Save((tmp.path() + "/image.dat").toStdString()).ok());
    Chann_Default_Load();
    Rows_Fill(Radio_Mem, 266, 266, 0xFF);
    f->Form_Activate();
    EXPECT_EQ(Cell(11, 2), "");

    Press(f->Command_open);
    auto* open = qobject_cast<File_Dialog*>(Loaded_Form("Form_open_chann"));
    ASSERT_NE(open, nullptr);
    ASSERT_TRUE(open->Dir1->set_path(tmp.path()));
    open->Text1->setText("image.dat");
    QTest::mouseClick(open->Command_enter, Qt::LeftButton);
    EXPECT_EQ(Loaded_Form("Form_open_chann"), nullptr);
    EXPECT_EQ(Cell(11, 2), "146.00000");
    EXPECT_EQ(Cell(11, 4), "100.0");
    EXPECT_EQ(Cell(11, 15), "HI");
}

// Another window taking the focus (a second child window, a window of its
// own, another window's message box) takes nothing from an edit still open
// and asks nothing: the box is there on return, and a command stores it.
TEST_F(ChannelEditor, AnotherWindowTakingTheFocusLeavesAnEditOpen) {
    auto* mine = qobject_cast<QMdiSubWindow*>(f->parentWidget());
    area.setActiveSubWindow(mine);
    const std::string name_before = Row(256);
    Click(1, 15);
    Type("qq");
    QMdiSubWindow* other = area.addSubWindow(new QLabel("other"));
    other->show();
    area.setActiveSubWindow(other);
    QLineEdit separate;
    separate.show();
    ASSERT_TRUE(test_support::Make_Active(&separate));
    separate.setFocus();
    QMessageBox box;
    box.show();
    ASSERT_TRUE(test_support::Make_Active(&box));
    box.setFocus();
    box.close();
    Settle();
    EXPECT_EQ(Row(256), name_before);

    ASSERT_TRUE(test_support::Make_Active(&area));
    area.setActiveSubWindow(mine);
    EXPECT_TRUE(f->Text_Edit->isVisible());
    EXPECT_EQ(f->Text_Edit->text(), "qq");
    EXPECT_EQ(Current(), std::make_pair(1, 15));
    Reload_Form("Form_save_chann");
    EXPECT_NE(Loaded_Form("Form_save_chann"), nullptr);
    EXPECT_EQ(Row(256).substr(0, 8), "51 51 FF");
    EXPECT_EQ(Cell(1, 15), "QQ");
    Unload_Form("Form_save_chann");

    // A list's own drop-down is no other window.
    Click(2, 6);
    f->Combo_edit->showPopup();
    EXPECT_TRUE(f->Combo_edit->isVisible());
    f->Combo_edit->hidePopup();
    EXPECT_TRUE(messages.messages().empty());
}

TEST(ChannelEditorCaptions, ChineseCaptionsAndHeaders) {
    Fresh_Image();
    Lang_Chn = true;
    frm_chann w;
    Lang_Chn = false;
    EXPECT_EQ(w.windowTitle(), "信道参数编辑");
    EXPECT_EQ(w.Command_def->text(), "出厂值");
    EXPECT_EQ(w.Command_close->text(), "关 闭");
    EXPECT_EQ(w.MSF_Chann->textMatrix(0, 2), "接收频率(MHZ)");
    EXPECT_EQ(w.MSF_Chann->textMatrix(0, 15), "信 道 名 称");
    EXPECT_EQ(w.MSF_Chann->horizontalHeaderItem(15)->textAlignment(),
              int(Qt::AlignLeft | Qt::AlignVCenter));
    EXPECT_EQ(w.MSF_Chann->horizontalHeaderItem(1)->textAlignment(), int(Qt::AlignCenter));
}

// A window of its own (the main window has closed) deleted while one of its
// controls has the focus: that control's deletion emits the application's
// focusChanged after the window's own part is gone, which must not reach it.
// Only an address and undefined-behaviour sanitizer build shows the fault.
TEST(ChannelEditorAlone, GoesCleanlyWhileOneOfItsControlsHasTheFocus) {
    Fresh_Image();
    auto* w = new frm_chann;
    w->show();
    ASSERT_TRUE(test_support::Make_Active(w));
    w->MSF_Chann->setFocus();
    ASSERT_TRUE(w->isAncestorOf(QApplication::focusWidget()));
    delete w;
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

// The fixed lists take picks only: a typed letter selects nothing, stores
// nothing and leaves the cell as it was.
TEST_F(ChannelEditor, TypingInAFixedListPicksNothing) {
    const struct {
        int row, col;
        const char* typed;
        const char* cell;
    } cases[] = {
        {1, 6, "L", "HIGH"}, {1, 7, "N", "W"},   {1, 8, "B", "OFF"},  {1, 11, "9", "1"},
        {1, 12, "D", "OFF"}, {1, 13, "O", "QT"}, {1, 14, "O", "OFF"}, {9, 1, "V", ""},
    };
    const MemTable before = Radio_Mem;
    for (const auto& c : cases) {
        Click(c.row, c.col);
        ASSERT_TRUE(f->Combo_edit->isVisible()) << c.col;
        Type(c.typed);
        EXPECT_EQ(f->Combo_edit->currentText(), QString(c.cell).trimmed()) << c.col;
        Click(c.row, 0);
        EXPECT_EQ(Cell(c.row, c.col), c.cell) << c.col;
    }
    EXPECT_TRUE(Radio_Mem == before);
    // A pick still stores.
    Click(1, 6);
    Key(Qt::Key_Down);
    EXPECT_EQ(Row(0).substr(42, 2), "01");
}

// An editor opens only where it can be seen: Enter that moves the edit past
// the visible rows, or to a cell the wheel has scrolled away, brings that
// cell into view first.
TEST_F(ChannelEditor, AnEditorNeverOpensOutOfSight) {
    auto* grid = f->MSF_Chann;
    auto in_view = [&](QWidget* editor) {
        const QRect seen(grid->viewport()->mapToGlobal(QPoint(0, 0)), grid->viewport()->size());
        const QRect at(editor->mapToGlobal(QPoint(0, 0)), editor->size());
        return editor->isVisible() && seen.contains(at) &&
               test_support::Widget_At(f, at.center()) == editor;
    };
    // The transmit cell of the last whole row: Enter goes to the band of the
    // next row, below the visible ones.
    const int last = grid->rowAt(grid->viewport()->height() - 1);  // the row cut by the edge
    ASSERT_GT(last, 8);
    Click(last, 3);
    Key(Qt::Key_Return);
    EXPECT_EQ(Current(), std::make_pair(last + 1, 1));
    EXPECT_TRUE(in_view(f->Combo_edit));

    // A list open on channel 0, the grid wheeled away under it, then Enter.
    Click(1, 6);
    for (int i = 0; i < 5; ++i)
        test_support::Wheel_At(f, f->Combo_edit->mapToGlobal(QPoint(5, 5)), -120);
    ASSERT_GT(grid->rowAt(0), 2);
    Key(Qt::Key_Return);
    EXPECT_EQ(Current(), std::make_pair(1, 7));
    EXPECT_TRUE(in_view(f->Combo_edit));
    // On to the name column at the right edge.
    for (int c = 7; c < 15; ++c) Key(Qt::Key_Return);
    EXPECT_EQ(Current(), std::make_pair(1, 15));
    EXPECT_TRUE(in_view(f->Text_Edit));
    Type("ABC");
    Click(2, 0);
    EXPECT_EQ(Cell(1, 15), "ABC");
    EXPECT_TRUE(messages.messages().empty());

    // Bringing the window back to the front scrolls nothing.
    grid->verticalScrollBar()->setValue(0);
    f->Form_Activate();
    EXPECT_EQ(grid->verticalScrollBar()->value(), 0);
}
