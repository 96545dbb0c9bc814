// The signalling editors and the image they edit while other windows
// transfer: the bulk read's end redraws them and drops an edit opened on the
// old rows; while a write sends their rows they take no edit, and Default,
// Open and a signalling file are refused.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>
#include <memory>

#include "editors/signalling/frm_2tone.h"
#include "editors/signalling/frm_5tone.h"
#include "editors/signalling/frm_dtmf.h"
#include "editors/signalling/tone2_cells.h"
#include "editors/signalling/tone5_area.h"
#include "editors/signalling/tone5_codes.h"
#include "forms/forms.h"
#include "link/form_comm_read.h"
#include "link/form_comm_write.h"
#include "signal_test_util.h"
#include "support/grid_clicks.h"
#include "support/recorder.h"
#include "support/tab_ways.h"

using test_support::Click_Cell;

namespace {

// Keys go where a person's keys go: to the widget with the focus, if any.
void Type_Here(const QString& text) {
    if (QWidget* w = QApplication::focusWidget()) QTest::keyClicks(w, text);
}
void Key_Here(Qt::Key key) {
    if (QWidget* w = QApplication::focusWidget()) QTest::keyClick(w, key);
}

const std::string kBusy = "Read-write operating with transceiver .";

// Before the radio: the start state would undo its port.
struct Signal_State {
    Signal_State() {
        signal_test::Start_State();
        Tone5_Default_Load();
    }
};

class SignalImage : public ::testing::Test, Signal_State {
  protected:
    void Run(Link_Window& w) {
        sim.Run([&w] { return w.engine().state() != comm::Engine::State::Comm_Idle; });
    }
    // The bulk read pressed and under way, its rows not yet stored.
    void Read_Start() {
        read.show();
        QTest::mouseClick(read.Command_read, Qt::LeftButton);
        sim.clk->advance(300);
        ASSERT_TRUE(read.Reading());
    }
    bool Area_As_Radio(int first, int last) const {
        for (int a = 16 * first; a < 16 * (last + 1); ++a)
            if (Radio_Mem[a / 16][a % 16] != sim.radio.memory[a]) return false;
        return true;
    }

    test_support::MessageRecorder messages;
    test_support::Sim_Radio sim;
    Form_Comm_Read read;
};

// An encode entry typed during the read, and then a tone typed during
// another: at the read's end each closes unstored and the window shows what
// the radio sent; leaving the box afterwards stores nothing.
TEST_F(SignalImage, TheBulkReadsEndDropsTheTwoToneEditsOpenedBeforeIt) {
    frm_2tone w;
    signal_test::Show_Active(&w);
    Read_Start();
    Click_Cell(w.MSF_Encode, 1, 1);
    ASSERT_TRUE(w.Text_Encode->isVisible());
    w.Text_Encode->selectAll();
    QTest::keyClicks(w.Text_Encode, "1500");
    Run(read);
    EXPECT_FALSE(w.Text_Encode->isVisible());
    EXPECT_EQ(w.MSF_Encode->textMatrix(1, 1), Enc_Tone_Text(Mem_Word(720, 0)));
    Click_Cell(w.MSF_Encode, 2, 0);
    EXPECT_TRUE(Area_As_Radio(mem::kTone2First, mem::kTone2Last));

    Tone2_Default_Load();
    w.Data_Show();
    test_support::Click_Tab(w.TabStrip1, 1);
    Read_Start();
    QTest::mouseClick(w.Text_A, Qt::LeftButton);
    w.Text_A->selectAll();
    QTest::keyClicks(w.Text_A, "1000");
    Run(read);
    EXPECT_EQ(w.Text_A->text().toStdString(), Dec_Tone_Text(Mem_Word(752, 0)));
    Click_Cell(w.MSF_Decode, 2, 0);
    EXPECT_TRUE(Area_As_Radio(mem::kTone2First, mem::kTone2Last));
}

// The 5-tone code editor opened during the read goes at its end, and the
// grid shows the radio's codes without a new activation.
TEST_F(SignalImage, TheBulkReadsEndClosesTheFiveToneCodeEditor) {
    frm_5tone w;
    signal_test::Show_Active(&w);
    QTest::mouseClick(w.TabStrip1, Qt::LeftButton, {}, w.TabStrip1->tabRect(1).center());
    Read_Start();
    Click_Cell(w.MSF_Encode, 1, 1);
    ASSERT_TRUE(w.Text_Encode->isVisible());
    Run(read);
    EXPECT_FALSE(w.Text_Encode->isVisible());
    EXPECT_EQ(w.MSF_Encode->textMatrix(1, 1), Enc_Frame_Text(1, 1));
    EXPECT_EQ(w.MSF_Chann->textMatrix(1, 1), Tone5_Period_Text(Radio_Mem[tone5::kStdRow][0]));
}

// Each editor, opened before the bulk write and opened while it runs.
struct Lock_Case {
    const char* name;
    std::function<Link_Window*()> make;
    // The frames that take no edit while the rows are sent.
    std::function<std::vector<QWidget*>(Link_Window*)> frames;
    // A user's edit in the window, as far as it goes.
    std::function<void(Link_Window*)> edit;
};

void PrintTo(const Lock_Case& c, std::ostream* os) { *os << c.name; }

const Lock_Case kLockCases[] = {
    {"dtmf", [] { return new frm_dtmf; },
     [](Link_Window* w) {
         auto* d = static_cast<frm_dtmf*>(w);
         return std::vector<QWidget*>{d->Frame_Encode, d->Frame_Decode};
     },
     [](Link_Window* w) {
         auto* d = static_cast<frm_dtmf*>(w);
         QTest::mouseClick(d->Text_tx_Encode[0], Qt::LeftButton);
         Type_Here("9");
         QTest::mouseClick(d->Check_RX, Qt::LeftButton);
     }},
    {"two_tone", [] { return new frm_2tone; },
     [](Link_Window* w) {
         auto* t = static_cast<frm_2tone*>(w);
         return std::vector<QWidget*>{t->Frame_Encode, t->Frame_Decode};
     },
     [](Link_Window* w) {
         auto* t = static_cast<frm_2tone*>(w);
         Click_Cell(t->MSF_Encode, 1, 1);
         Type_Here("1500");
         Click_Cell(t->MSF_Encode, 2, 0);
     }},
    {"five_tone", [] { return new frm_5tone; },
     [](Link_Window* w) {
         auto* f = static_cast<frm_5tone*>(w);
         return std::vector<QWidget*>{f->Frame_std, f->Frame_Encode};
     },
     [](Link_Window* w) {
         auto* f = static_cast<frm_5tone*>(w);
         Click_Cell(f->MSF_Chann, 1, 1);
         Key_Here(Qt::Key_Down);
         Click_Cell(f->MSF_Chann, 2, 0);
     }},
};

class SignalLock : public SignalImage, public ::testing::WithParamInterface<Lock_Case> {};

// What the radio gets is what the window shows: no control takes an edit,
// Default and Open are refused with one message each, and the window's own
// enabling is kept for when the write has ended.
TEST_P(SignalLock, NothingChangesTheAreaWhileTheBulkWriteSendsIt) {
    const Lock_Case& c = GetParam();
    std::unique_ptr<Link_Window> before(c.make());
    signal_test::Show_Active(before.get());
    Form_Comm_Write write;
    write.show();
    QTest::mouseClick(write.Command_Write, Qt::LeftButton);
    sim.clk->advance(300);
    ASSERT_TRUE(write.Writing());
    const MemTable at_press = Radio_Mem;
    std::unique_ptr<Link_Window> during(c.make());
    for (Link_Window* w : {before.get(), during.get()}) {
        signal_test::Show_Active(w);
        for (QWidget* frame : c.frames(w)) EXPECT_FALSE(frame->isEnabled());
        c.edit(w);
        QTest::mouseClick(w->Command_def, Qt::LeftButton);
        QTest::mouseClick(w->Command_open, Qt::LeftButton);
    }
    EXPECT_EQ(messages.texts(), std::vector<std::string>(4, kBusy));
    EXPECT_EQ(Radio_Mem, at_press);
    EXPECT_EQ(Loaded_Form("Form_open_chann"), nullptr);

    Run(write);
    EXPECT_TRUE(Area_As_Radio(0, mem::kBulkWriteLast));
    for (Link_Window* w : {before.get(), during.get()}) {
        for (QWidget* frame : c.frames(w)) EXPECT_TRUE(frame->isEnabled());
        c.edit(w);
    }
    EXPECT_NE(Radio_Mem, at_press);
}

INSTANTIATE_TEST_SUITE_P(Editors, SignalLock, ::testing::ValuesIn(kLockCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The DTMF window's own enabling of the control IDs outlives the lock.
TEST_F(SignalImage, TheDtmfIdBoxesKeepTheirOwnStateThroughAWrite) {
    frm_dtmf w;
    signal_test::Show_Active(&w);
    if (w.Check_Ctrl_En->isChecked()) QTest::mouseClick(w.Check_Ctrl_En, Qt::LeftButton);
    ASSERT_FALSE(w.Text_MID->isEnabled());
    QTest::mouseClick(w.Command_Write, Qt::LeftButton);
    sim.clk->advance(300);
    ASSERT_TRUE(w.Writing());
    EXPECT_FALSE(w.Check_Ctrl_En->isEnabled());
    Run(w);
    EXPECT_TRUE(w.Check_Ctrl_En->isEnabled());
    EXPECT_FALSE(w.Text_MID->isEnabled());
}

}  // namespace
