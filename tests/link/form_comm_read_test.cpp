// The bulk read dialog against the simulator: the whole image, the give-up,
// and what its buttons and close box do while a read runs.
#include <QTest>

#include "link/form_comm_read.h"
#include "link_fixture.h"

namespace {

class Read_Dialog_Test : public Link_Test {
protected:
    Read_Dialog_Test() {
        dlg.show();
        // See every label text go by, not only the last.
        auto show = dlg.engine().view.label;
        dlg.engine().view.label = [this, show](const std::string& s) {
            labels.push_back(s);
            show(s);
        };
    }
    void Click() { QTest::mouseClick(dlg.Command_read, Qt::LeftButton); }
    std::string Label() const { return dlg.Label_tr_count->text().toStdString(); }

    Form_Comm_Read dlg;
};

TEST_F(Read_Dialog_Test, LoadsWithItsCaptionsAnEmptyLabelAndTheBarAtZero) {
    EXPECT_EQ(dlg.windowTitle().toStdString(), "Read Data From Radio");
    EXPECT_EQ(dlg.Command_read->text().toStdString(), "Read");
    EXPECT_EQ(dlg.Command_Cancel->text().toStdString(), "Cancel");
    EXPECT_EQ(dlg.Command_Help->text().toStdString(), "Help");
    EXPECT_EQ(Label(), "");
    EXPECT_EQ(dlg.ProgressBar1->value(), 0);
    Lang_Chn = true;
    Form_Comm_Read chn;
    EXPECT_EQ(chn.windowTitle().toStdString(), "从对讲机读取数据");
    EXPECT_EQ(chn.Command_read->text().toStdString(), "读取");
    EXPECT_EQ(chn.Command_Cancel->text().toStdString(), "取消");
    EXPECT_EQ(chn.Command_Help->text().toStdString(), "帮助");
}

// The line gone half-way (the radio falls silent, then its port cannot be
// opened) and Read pressed again in the pause before the retry: the port
// message, then the bar and label of a read given up, not of one under way.
TEST_F(Read_Dialog_Test, ReadAgainWhenThePortNoLongerOpensShowsTheGiveUp) {
    radio.add_fault({sim::Fault_Kind::Silence, 50});
    Click();
    clk->run_until([this] { return dlg.engine().state() == comm::Engine::State::Comm_Retry_Wait; },
                   600000);
    ASSERT_EQ(Label(), "Reading 49 Data Block");
    Comm_Port = 1;  // nothing there any more
    msgs.clear();
    Click();
    EXPECT_EQ(msgs.texts(),
              std::vector<std::string>{
                  "Communication port is error, please setting right communication port . ！"});
    EXPECT_EQ(Label(), "Communication fault.");
    EXPECT_EQ(dlg.ProgressBar1->value(), 0);
    EXPECT_EQ(dlg.engine().state(), comm::Engine::State::Comm_Idle);
    clk->advance(10000);  // and nothing comes back
    EXPECT_EQ(msgs.texts().size(), 1u);
    EXPECT_EQ(Label(), "Communication fault.");
}

TEST_F(Read_Dialog_Test, ReadFillsImageRows0To787AndTheStatusBarAndNothingElse) {
    for (auto& row : Radio_Mem) row[16] = 7;
    const auto before = Radio_Mem;
    Click();
    EXPECT_EQ(Label(), "Connecting with transceiver. ");
    Run(dlg.engine());
    for (int r = 0; r < kMemRows; ++r)
        for (int c = 0; c < kMemCols; ++c) {
            const int expect = (r <= mem::kBulkReadLast && c < 16) ? radio.memory[16 * r + c] : before[r][c];
            ASSERT_EQ(Radio_Mem[r][c], expect) << r << "," << c;
        }
    EXPECT_EQ(Status_Get(Panel_Model), "SIM-4B");
    EXPECT_EQ(Status_Get(Panel_Mcu), "V1.00 ");
    EXPECT_EQ(Status_Get(Panel_BandA), " 136-- 174");
    EXPECT_EQ(Status_Get(Panel_BandD), " 350-- 390");
    EXPECT_EQ(Band3_High, 520);
    EXPECT_EQ(msgs.texts(), std::vector<std::string>{"Complete reading data from the transceiver."});
    EXPECT_EQ(msgs.messages()[0].title, "Operate prompt");
    EXPECT_EQ(labels[1], "Reading 1 Data Block");
    EXPECT_EQ(labels[labels.size() - 2], "Reading 200 Data Block");
    EXPECT_EQ(Label(), "Read Data is Ok ！");
    EXPECT_EQ(dlg.ProgressBar1->value(), 99);
    EXPECT_FALSE(dlg.engine().MSC().isOpen());
    EXPECT_EQ(Attempts(), 1);
}

TEST_F(Read_Dialog_Test, SilentRadioGivesUpAfterFourAttempts) {
    radio.add_fault({sim::Fault_Kind::Silence});
    const auto before = Radio_Mem;
    Click();
    const auto t0 = clk->now_ms();
    Run(dlg.engine());
    EXPECT_EQ(Attempts(), 4);
    EXPECT_EQ(clk->now_ms() - t0, 4 * (15 + 1000 + 3000));
    EXPECT_EQ(msgs.texts(), std::vector<std::string>{"Fail connect with transceiver."});
    EXPECT_EQ(Label(), "Communication fault.");
    EXPECT_EQ(dlg.ProgressBar1->value(), 0);
    EXPECT_EQ(Radio_Mem, before);
}

TEST_F(Read_Dialog_Test, ReadAndCancelDuringAReadAreRefusedAndTheReadRunsOn) {
    Click();
    clk->advance(500);
    Click();
    QTest::mouseClick(dlg.Command_Cancel, Qt::LeftButton);
    EXPECT_EQ(msgs.texts(), (std::vector<std::string>{"Read-write operating with transceiver .",
                                                      "Read-write operating，don't close the window. ,"}));
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.engine().Retry_Left(), 3);
    Run(dlg.engine());
    EXPECT_EQ(Attempts(), 1);
    EXPECT_EQ(msgs.last_text(), "Complete reading data from the transceiver.");

    QTest::mouseClick(dlg.Command_Help, Qt::LeftButton);  // does nothing
    EXPECT_TRUE(dlg.isVisible());
    QTest::mouseClick(dlg.Command_Cancel, Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
}

TEST_F(Read_Dialog_Test, ClosingTheWindowDuringAReadDropsItAndLeavesTheImage) {
    const auto before = Radio_Mem;
    Click();
    clk->advance(2000);
    ASSERT_TRUE(dlg.Busy());
    EXPECT_TRUE(dlg.close());
    const auto frames = radio.transcript().size();
    clk->run_until_idle(60000);
    EXPECT_EQ(radio.transcript().size(), frames);  // nothing more goes out
    EXPECT_FALSE(dlg.Busy());
    EXPECT_FALSE(platform::Serial_Port::Device_Held("sim:radio"));
    EXPECT_EQ(Radio_Mem, before);
    EXPECT_TRUE(msgs.messages().empty());
}

}  // namespace
