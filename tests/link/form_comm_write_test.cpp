// The bulk write dialog against the simulator: Fixed_Block and the image with
// fresh 5-tone tables, no retry, and no way to cut a running write off.
#include "link/form_comm_write.h"

#include <QTest>

#include "link_fixture.h"
#include "model/tone5_tables.h"

namespace {

class Write_Dialog_Test : public Link_Test {
protected:
    Write_Dialog_Test() {
        for (int r = 0; r < kMemRows; ++r)
            for (int c = 0; c < 16; ++c) Radio_Mem[r][c] = static_cast<std::int16_t>((r * 3 + c) & 0xFF);
        for (int r = mem::kTone5TabFirst; r <= mem::kTone5TabLast; ++r) Radio_Mem[r].fill(0x11);
        dlg.show();
    }
    void Click() { QTest::mouseClick(dlg.Command_Write, Qt::LeftButton); }
    std::string Label() const { return dlg.Label_tr_count->text().toStdString(); }

    Form_Comm_Write dlg;
};

TEST_F(Write_Dialog_Test, LoadsWithItsCaptions) {
    EXPECT_EQ(dlg.windowTitle().toStdString(), "Write Data to Radio");
    EXPECT_EQ(dlg.Command_Write->text().toStdString(), "Write");
    Lang_Chn = true;
    Form_Comm_Write chn;
    EXPECT_EQ(chn.windowTitle().toStdString(), "写数据到对讲机");
    EXPECT_EQ(chn.Command_Write->text().toStdString(), "写入");
    EXPECT_EQ(chn.Command_Cancel->text().toStdString(), "取消");
}

TEST_F(Write_Dialog_Test, WriteSendsFixedBlockThenRows0To783WithTheToneTablesRebuiltFirst) {
    const auto before = radio.memory;
    Click();
    EXPECT_EQ(Label(), "Connecting with transceiver. ");
    EXPECT_NE(Radio_Mem[tone5::kFLoRow][1], 0x11);  // rebuilt at the press
    EXPECT_EQ(Radio_Mem[tone5::kFLoRow + 15][0], 0x11);  // row 527 is not a table row
    Run(dlg.engine());

    const auto frames = Sent(comm::Write_Cmd);
    ASSERT_EQ(frames.size(), 1u + 784u);
    const comm::Bytes fixed = comm::Fixed_Block_Frame();
    EXPECT_EQ(frames[0], comm::Bytes(fixed.begin() + 1, fixed.end()));
    EXPECT_EQ(frames[784][1], 0x30);
    EXPECT_EQ(frames[784][2], 0xF0);
    for (int a = 0; a < 16 * 784; ++a) ASSERT_EQ(radio.memory[a], Radio_Mem[a / 16][a % 16]) << a;
    for (int a = 16 * 784; a < comm::kFixed_Block_Addr; ++a) ASSERT_EQ(radio.memory[a], before[a]) << a;
    EXPECT_EQ(msgs.texts(), std::vector<std::string>{"Complete Written the data to transceiver."});
    EXPECT_EQ(Label(), "Data Writed ！");
    EXPECT_EQ(dlg.ProgressBar1->value(), 99);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_FALSE(dlg.engine().MSC().isOpen());
}

// The user may open a file or load defaults while the write runs: the radio
// still gets the image of the press, whole, not a mixture of two.
TEST_F(Write_Dialog_Test, ImageChangedDuringTheWriteDoesNotMixIntoIt) {
    Click();
    const MemTable pressed = Radio_Mem;
    clk->advance(3000);
    ASSERT_TRUE(dlg.Busy());
    for (auto& row : Radio_Mem) row.fill(0x5A);
    Run(dlg.engine());
    EXPECT_EQ(msgs.texts(), std::vector<std::string>{"Complete Written the data to transceiver."});
    for (int a = 0; a < 16 * 784; ++a) ASSERT_EQ(radio.memory[a], pressed[a / 16][a % 16]) << a;
}

TEST_F(Write_Dialog_Test, PortThatDoesNotOpenStillGetsTheTablesRebuilt) {
    Comm_Port = 1;
    Click();
    EXPECT_EQ(msgs.texts(), std::vector<std::string>{
                                "Communication port is error, please setting right communication port . ！"});
    EXPECT_EQ(Port_Err, -1);
    EXPECT_NE(Radio_Mem[tone5::kFLoRow][1], 0x11);
    EXPECT_EQ(Label(), "");
    EXPECT_FALSE(dlg.Busy());
}

TEST_F(Write_Dialog_Test, SilentRadioGivesUpOnceWithTheBarHidden) {
    radio.add_fault({sim::Fault_Kind::Silence});
    Click();
    const auto t0 = clk->now_ms();
    Run(dlg.engine());
    EXPECT_EQ(Attempts(), 1);
    EXPECT_EQ(clk->now_ms() - t0, 15 + 1000 + 5000);
    EXPECT_EQ(msgs.texts(), std::vector<std::string>{"Fail connect with transceiver."});
    EXPECT_EQ(Label(), "Communication fault.");
    EXPECT_FALSE(dlg.ProgressBar1->isVisible());
}

// A radio that acknowledges a frame twice: a second 0x06 that came before
// the next frame went out is no answer to it, and one that came after is
// taken for its answer, but the refusal of that frame that follows still
// ends the write with the give-up, never with the success.
TEST_F(Write_Dialog_Test, OnlyAnAnswerAfterItsFrameCounts) {
    using sim::Fault_Kind;
    struct Case {
        const char* name;
        std::vector<sim::Fault> faults;  // answers: 0 identity, 1 Fixed_Block, 2 + n row n
        std::size_t frames;              // write frames sent
        const char* message;
    } cases[] = {
        {"row 5 twice, row 6 refused",
         {{Fault_Kind::Double_Ack, 7, 1}, {Fault_Kind::Nak, 8, 1, 0x15}},
         1 + 7,
         "Fail connect with transceiver."},
        {"row 5 twice, the second after row 6 went out and before its refusal",
         {{Fault_Kind::Late_Ack, 7, 1, 40},
          {Fault_Kind::Nak, 8, 1, 0x15},
          {Fault_Kind::Delay, 8, 1, 60}},
         1 + 9,
         "Fail connect with transceiver."},
        {"row 6 answered by a burst holding 0x06, then 0x15",
         {{Fault_Kind::Garbled, 8, 1, 0, 10, {0x3A, 0x06, 0xC1, 0x15, 0x77}}},
         1 + 7,
         "Fail connect with transceiver."},
        {"Fixed_Block twice, row 0 refused",
         {{Fault_Kind::Double_Ack, 1, 1}, {Fault_Kind::Nak, 2, 1, 0x15}},
         1 + 1,
         "Fail connect with transceiver."},
        {"the last row but one twice, the last refused",
         {{Fault_Kind::Double_Ack, 784, 1}, {Fault_Kind::Nak, 785, 1, 0x15}},
         1 + 784,
         "Fail connect with transceiver."},
        {"every frame twice",
         {{Fault_Kind::Double_Ack, 1}},
         1 + 784,
         "Complete Written the data to transceiver."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        radio = sim::Radio_Sim();
        for (const sim::Fault& f : c.faults) radio.add_fault(f);
        msgs.clear();
        Click();
        Run(dlg.engine());
        EXPECT_EQ(Sent(comm::Write_Cmd).size(), c.frames);
        EXPECT_EQ(msgs.texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(Attempts(), 1);
    }
}

// Write, Cancel and the close box during a write: each refused with its
// message, and the write runs to its end.
TEST_F(Write_Dialog_Test, NothingCutsARunningWriteOff) {
    Click();
    clk->advance(3000);
    ASSERT_TRUE(dlg.Busy());
    Click();
    QTest::mouseClick(dlg.Command_Cancel, Qt::LeftButton);
    EXPECT_FALSE(dlg.close());
    EXPECT_EQ(msgs.texts(), (std::vector<std::string>{"Read-write operating with transceiver .",
                                                      "Read-write operating，don't close the window. ,",
                                                      "Read-write operating，don't close the window. ,"}));
    EXPECT_TRUE(dlg.isVisible());
    Run(dlg.engine());
    EXPECT_EQ(Attempts(), 1);
    EXPECT_EQ(Sent(comm::Write_Cmd).size(), 785u);
    EXPECT_EQ(msgs.last_text(), "Complete Written the data to transceiver.");
    EXPECT_TRUE(dlg.close());  // idle again
}

}  // namespace
