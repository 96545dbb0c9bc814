// The port dialog on the link monitor: OK with a port that opens, with one
// that does not, with no radio behind it, and Cancel.
#include "link/form_setup.h"

#include <QApplication>
#include <QTest>

#include "link/plans.h"
#include "link_fixture.h"
#include "support/active_window.h"

namespace {

constexpr int kIdentityPanels[] = {Panel_Model, Panel_Sim,   Panel_Mcu,  Panel_BandA,
                                   Panel_BandB, Panel_BandC, Panel_BandD};

class Setup_Test : public Link_Test {
  protected:
    Setup_Test() {
        for (int p = 1; p <= kStatusPanels; ++p) Status_Set(p, "old " + std::to_string(p));
    }
    void Run_Monitor() {
        clk->run_until(
            [this] { return monitor.engine().state() == comm::Engine::State::Comm_Idle; }, 600000);
        clk->run_until_idle(10000);
    }
    // Opens the dialog, checks option k and presses OK.
    std::unique_ptr<Form_setup> Ok(int k) {
        auto dlg = std::make_unique<Form_setup>(monitor);
        dlg->show();
        QTest::mouseClick(dlg->Option[k], Qt::LeftButton);
        QTest::mouseClick(dlg->Command_ok, Qt::LeftButton);
        return dlg;
    }

    Link_Monitor monitor;
};

TEST_F(Setup_Test, OpensWithTheCurrentPortCheckedAndEachDeviceInItsTooltip) {
    for (int current : {0, 1, 5, 12, 13}) {
        Comm_Port = static_cast<std::int16_t>(current);
        Form_setup dlg(monitor);
        for (int k = 1; k <= 12; ++k) {
            EXPECT_EQ(dlg.Option[k]->isChecked(), k == current) << current << " " << k;
            EXPECT_EQ(dlg.Option[k]->text().toStdString(), "COM" + std::to_string(k));
            EXPECT_EQ(dlg.Option[k]->toolTip().toStdString(), platform::Port_Device(k));
        }
    }
    platform::Port_Map_Reset();
    Form_setup dlg(monitor);
    EXPECT_EQ(dlg.Option[12]->toolTip().toStdString(), "/dev/ttyUSB3");
    EXPECT_EQ(dlg.windowTitle().toStdString(), "Communication Port Setup");
    EXPECT_EQ(dlg.Frame1->title().toStdString(), "Port Setup");
    EXPECT_EQ(dlg.Command_ok->text().toStdString(), "Confirm");
    EXPECT_EQ(dlg.Command1->text().toStdString(), "Cancel");
    Lang_Chn = true;
    Form_setup chn(monitor);
    EXPECT_EQ(chn.windowTitle().toStdString(), "通讯端口设置");
    EXPECT_EQ(chn.Command_ok->text().toStdString(), "确 定");
    EXPECT_EQ(chn.Command1->text().toStdString(), "取 消");
}

TEST_F(Setup_Test, OkWithAPortThatOpensClosesAndIdentifiesTheRadioThere) {
    Comm_Port = 7;
    auto dlg = Ok(kSimPort);
    EXPECT_EQ(Comm_Port, kSimPort);
    for (int p : kIdentityPanels) EXPECT_EQ(Status_Get(p), "") << p;
    EXPECT_EQ(Status_Get(Panel_Sim_Label), "old 3");  // captions stay
    EXPECT_FALSE(dlg->isVisible());
    Run_Monitor();
    EXPECT_TRUE(monitor.Identified());
    EXPECT_EQ(Status_Get(Panel_Model), "SIM-4B");
    EXPECT_EQ(Status_Get(Panel_BandD), " 350-- 390");
    EXPECT_TRUE(msgs.messages().empty());
}

TEST_F(Setup_Test, OkWithAPortThatDoesNotOpenKeepsTheDialogAndTheNewNumber) {
    auto dlg = Ok(3);
    EXPECT_EQ(msgs.texts(), std::vector<std::string>{"Communication Port Open Error ！"});
    EXPECT_EQ(msgs.messages()[0].title, "Operate Prompt");
    EXPECT_EQ(Comm_Port, 3);
    EXPECT_EQ(Port_Err, -1);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_TRUE(dlg->Option[3]->isChecked());
    for (int p : kIdentityPanels) EXPECT_EQ(Status_Get(p), "") << p;
}

TEST_F(Setup_Test, OkWithNoRadioEndsInTheMonitorsFaultTextsAndNoStaleBands) {
    radio.add_fault({sim::Fault_Kind::Silence});
    auto dlg = Ok(kSimPort);
    Run_Monitor();
    EXPECT_EQ(Status_Get(Panel_Sim_Label), "Stat:");
    EXPECT_EQ(Status_Get(Panel_Sim), "Communication fault.");
    EXPECT_EQ(Status_Get(Panel_BandC), "");
    EXPECT_EQ(Status_Get(Panel_BandD), "");
}

TEST_F(Setup_Test, OkWhileTheQueryHoldsThePortRestartsItThere) {
    radio.add_fault({sim::Fault_Kind::Silence, 0, 1});
    monitor.Start();
    clk->advance(1000);  // Start_Cmd out, the port held for the answer
    ASSERT_TRUE(monitor.engine().MSC().isOpen());
    auto dlg = Ok(kSimPort);
    EXPECT_TRUE(msgs.messages().empty());
    EXPECT_FALSE(dlg->isVisible());
    Run_Monitor();
    EXPECT_TRUE(monitor.Identified());
}

// A read of another window holds the port: OK says so and changes nothing,
// and the read goes on to its end.
TEST_F(Setup_Test, OkWhileAnotherWindowTransfersChangesNothing) {
    Comm_Port = kSimPort;
    engine.Command_Start(comm::Bulk_Read_Plan());
    clk->advance(1000);
    ASSERT_TRUE(engine.Busy());
    auto dlg = Ok(3);
    EXPECT_EQ(msgs.texts(), std::vector<std::string>{"Read-write operating with transceiver ."});
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(Comm_Port, kSimPort);
    EXPECT_EQ(Status_Get(Panel_Model), "SIM-4B");  // as the read found it, not blanked
    Run();
    EXPECT_EQ(msgs.texts().back(), "Complete reading data from the transceiver.");
    // Once it has ended the port may change again.
    msgs.clear();
    QTest::mouseClick(dlg->Option[kSimPort], Qt::LeftButton);
    QTest::mouseClick(dlg->Command_ok, Qt::LeftButton);
    EXPECT_TRUE(msgs.messages().empty());
    EXPECT_FALSE(dlg->isVisible());
}

// Cancel, the close box and Escape (wherever the focus is) all close the
// dialog and change nothing.
TEST_F(Setup_Test, CancelTheCloseBoxAndEscapeChangeNothing) {
    Comm_Port = 7;
    enum Way { Cancel, Close_Box, Escape_On_Option, Escape_On_Ok };
    for (Way way : {Cancel, Close_Box, Escape_On_Option, Escape_On_Ok}) {
        Form_setup dlg(monitor);
        dlg.show();
        ASSERT_TRUE(test_support::Make_Active(&dlg));
        QTest::mouseClick(dlg.Option[2], Qt::LeftButton);
        if (way == Close_Box) dlg.close();
        if (way == Cancel) QTest::mouseClick(dlg.Command1, Qt::LeftButton);
        if (way == Escape_On_Option) dlg.Option[2]->setFocus();
        if (way == Escape_On_Ok) dlg.Command_ok->setFocus();
        if (way >= Escape_On_Option) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(dlg.isVisible()) << way;
    }
    EXPECT_EQ(Comm_Port, 7);
    EXPECT_EQ(Status_Get(Panel_Model), "old 2");
    clk->run_until_idle(10000);
    EXPECT_TRUE(radio.transcript().empty());
}

}  // namespace
