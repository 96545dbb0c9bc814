// The FM editor's read and write against the simulated radio, with the
// password check that comes first.
#include <QApplication>
#include <QProgressBar>

#include "fm_fixture.h"
#include "link/form_comm_read.h"

using sim::Fault;
using sim::Fault_Kind;
using test_support::Same_Outside;

namespace {

constexpr int kArea = 0x3000, kPassWord = 0x3DF0;

class Fm_Transfer : public Fm_Test {
  protected:
    Fm_Transfer() {
        for (int i = 0; i < 256; ++i) radio.memory[kArea + i] = std::uint8_t(i * 5 + 1);
        Radio_Password("      ", "888888");
    }
    void Radio_Password(const std::string& user, const std::string& super) {
        for (int i = 0; i < 6; ++i) {
            radio.memory[kPassWord + i] = std::uint8_t(user[i]);
            radio.memory[kPassWord + 6 + i] = std::uint8_t(super[i]);
        }
    }
    void Box_Password(const QString& text) {
        w->Text_PassWord->selectAll();
        if (text.isEmpty())
            QTest::keyClick(w->Text_PassWord, Qt::Key_Delete);
        else
            QTest::keyClicks(w->Text_PassWord, text);
    }
    // Every progress value shown, in order.
    void Watch_Progress() {
        QObject::connect(w->ProgressBar1, &QProgressBar::valueChanged,
                         [this](int v) { progress.push_back(v); });
    }
    bool Area_Equals_Radio() const {
        for (int i = 0; i < 256; ++i)
            if (Radio_Mem[768 + i / 16][i % 16] != radio.memory[kArea + i]) return false;
        return true;
    }
    // The read requests the program sent, as addresses.
    std::vector<int> Requests() const {
        std::vector<int> out;
        for (const auto& f : radio.transcript()) {
            const comm::Bytes& b = f.bytes;
            const std::size_t at = !b.empty() && b[0] == comm::Ack_Byte ? 1 : 0;
            if (!f.from_radio && b.size() == at + 4 && b[at] == comm::Read_Cmd)
                out.push_back(b[at + 1] << 8 | b[at + 2]);
        }
        return out;
    }
    int Attempts() const {
        const comm::Bytes start(comm::kStart_Cmd.begin(), comm::kStart_Cmd.end());
        int n = 0;
        for (const auto& f : radio.transcript()) n += !f.from_radio && f.bytes == start;
        return n;
    }

    std::vector<int> progress;
};

TEST_F(Fm_Transfer, ReadChecksThePasswordThenFillsTheAreaAndTheGrid) {
    Open();
    Watch_Progress();
    const MemTable before = Radio_Mem;
    QTest::mouseClick(w->Command_read, Qt::LeftButton);
    EXPECT_TRUE(w->Reading());
    EXPECT_TRUE(w->ProgressBar1->isVisible());
    EXPECT_EQ(w->Label_tr_count->text(), "Connecting with transceiver. ");
    Run();

    EXPECT_EQ(Requests(), (std::vector<int>{kPassWord, 0x3000, 0x3040, 0x3080, 0x30C0}));
    EXPECT_TRUE(Area_Equals_Radio());
    EXPECT_TRUE(Same_Outside(before, Radio_Mem, 768, 783));
    EXPECT_EQ(progress, (std::vector<int>{60, 80, 100}));
    EXPECT_EQ(w->Label_tr_count->text(), "Read FM Radio parameters in gear. ");
    ASSERT_EQ(box.messages().size(), 1u);
    EXPECT_EQ(box.messages()[0].text, "Complete reading the data from transceiver.");
    EXPECT_EQ(box.messages()[0].title, "Operate Prompt");
    // The grid already shows what was read.
    const std::string shown = Cell(2, 1) + "|" + Cell(2, 2);
    w->Data_Show();
    EXPECT_EQ(Cell(2, 1) + "|" + Cell(2, 2), shown);
    EXPECT_EQ(Status_Get(Panel_Model), "SIM-4B");
    EXPECT_FALSE(w->Busy());
}

// An edit still open is stored first and goes out with the rest.  While
// the write sends the area nothing changes it: no cell opens, Default and
// Clear are refused with one message each.
TEST_F(Fm_Transfer, WriteSendsTheAreaAsItWasWhenPressed) {
    Radio_Password("739514", "888888");
    Open();  // the box shows 739514 and that is what is checked
    Watch_Progress();
    Click(3, 1);
    Type("101.1");
    QTest::mouseClick(w->Command_Write, Qt::LeftButton);
    EXPECT_TRUE(w->Writing());
    EXPECT_EQ(Cell(3, 1), "101.10000");
    const MemTable pressed = Radio_Mem;
    EXPECT_EQ(Hex(3).substr(0, 23), "01 00 01 01 00 00 00 00");
    clk->advance(200);
    // The grid, drawn locked, opens nothing; typing into it and a double
    // click on a cell are each told once.
    EXPECT_TRUE(w->MSF_Chann->locked());
    Click(1, 1);
    EXPECT_FALSE(w->Text_Edit->isVisible());
    QTest::keyClicks(QApplication::focusWidget(), "99.5");
    test_support::Double_Click_Cell(w->MSF_Chann, 2, 2);
    QTest::mouseClick(w->Command_def, Qt::LeftButton);
    QTest::mouseClick(w->Command_Clear, Qt::LeftButton);
    const std::string busy = "Read-write operating with transceiver .";
    EXPECT_EQ(box.texts(), (std::vector<std::string>{
                               busy, busy, busy, "Read-write operating，don't clear operate .,"}));
    EXPECT_FALSE(w->Text_Edit->isVisible());
    EXPECT_EQ(Radio_Mem, pressed);
    EXPECT_EQ(Cell(3, 1), "101.10000");
    box.clear();
    ASSERT_TRUE(w->Writing());
    Run();

    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(radio.memory[kArea + i], pressed[768 + i / 16][i % 16]) << i;
    EXPECT_EQ(Requests(), (std::vector<int>{kPassWord}));
    // Sixteen row frames in order, 0x3000 to 0x30F0.
    std::vector<int> rows;
    for (const auto& f : radio.transcript()) {
        const comm::Bytes& b = f.bytes;
        if (!f.from_radio && b.size() >= 20 && b[b.size() - 20] == comm::Write_Cmd)
            rows.push_back(b[b.size() - 19] << 8 | b[b.size() - 18]);
    }
    std::vector<int> want;
    for (int n = 0; n < 16; ++n) want.push_back(kArea + 16 * n);
    EXPECT_EQ(rows, want);
    EXPECT_EQ(progress,
              (std::vector<int>{6, 12, 18, 25, 31, 37, 43, 50, 56, 62, 68, 75, 81, 87, 93, 100}));
    ASSERT_EQ(box.messages().size(), 1u);
    EXPECT_EQ(box.messages()[0].text, "Complete Written FM parameters to the transceiver.");
    EXPECT_EQ(box.messages()[0].title, "Operate Prompt");
    EXPECT_EQ(w->Label_tr_count->text(), "Complete Written FM parameters ");
    EXPECT_FALSE(w->MSF_Chann->locked());
    Click(1, 1);
    EXPECT_TRUE(w->Text_Edit->isVisible());
}

TEST_F(Fm_Transfer, PasswordDecidesWhetherDataMove) {
    const std::string ff(6, '\xFF');
    const struct {
        std::string user, super;
        QString box;
        bool passes;
    } cases[] = {
        {"      ", "888888", "", true},       {ff, "888888", "wrong", true},
        {"739514", "888888", "739514", true}, {"739514", "888888", "888888", true},
        {"ABC   ", "888888", "ABC", true},    {"739514", "888888", "739515", false},
        {"ABC   ", "888888", "abc", false},
    };
    for (bool write : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.user + " / " + c.box.toStdString() + (write ? " write" : " read"));
            for (int i = 0; i < 256; ++i) radio.memory[kArea + i] = std::uint8_t(i * 5 + 1);
            FM_Default_Load();
            radio.clear_transcript();
            box.clear();
            Radio_Password(c.user, c.super);
            Open();
            Box_Password(c.box);
            const MemTable image = Radio_Mem;
            const auto radio_before = radio.memory;
            QTest::mouseClick(write ? w->Command_Write : w->Command_read, Qt::LeftButton);
            Run();
            EXPECT_EQ(Attempts(), 1);  // a wrong password is not retried
            if (c.passes) {
                EXPECT_TRUE(Area_Equals_Radio());
                EXPECT_EQ(box.messages().size(), 1u);
            } else {
                EXPECT_EQ(Radio_Mem, image);
                EXPECT_EQ(radio.memory, radio_before);
                ASSERT_EQ(box.messages().size(), 1u);
                EXPECT_EQ(box.messages()[0].text, "PassWord Error, Reading Stop");
                EXPECT_EQ(box.messages()[0].title, "Operate Prompt");
                EXPECT_EQ(Requests(), (std::vector<int>{kPassWord}));
                EXPECT_EQ(Status_Get(Panel_Model), "SIM-4B");  // identity already shown
            }
            EXPECT_FALSE(w->Busy());
        }
    }
}

TEST_F(Fm_Transfer, SilentRadioGivesUpAfterThreeRetries) {
    radio.add_fault({Fault_Kind::Silence});
    Open();
    const MemTable before = Radio_Mem;
    QTest::mouseClick(w->Command_read, Qt::LeftButton);
    Run();
    EXPECT_EQ(Attempts(), 4);
    // Each attempt: 15 ms to send, 1000 ms watchdog, 3000 ms pause.
    EXPECT_EQ(clk->now_ms(), 4 * (15 + 1000 + 3000));
    ASSERT_EQ(box.messages().size(), 1u);
    EXPECT_EQ(box.messages()[0].text, "Fail connect with transceiver.");
    EXPECT_EQ(box.messages()[0].title, "Operate prompt");
    EXPECT_EQ(w->ProgressBar1->value(), 0);
    EXPECT_EQ(w->Label_tr_count->text(), "Communication fault.");
    EXPECT_EQ(Radio_Mem, before);
}

TEST_F(Fm_Transfer, PortThatDoesNotOpenStartsNothing) {
    Comm_Port = 3;
    Open();
    QTest::mouseClick(w->Command_Write, Qt::LeftButton);
    ASSERT_EQ(box.messages().size(), 1u);
    EXPECT_EQ(box.messages()[0].text,
              "Communication port is error, please setting right communication port . ！");
    EXPECT_EQ(box.messages()[0].title, "Operate prompt");
    EXPECT_EQ(Port_Err, -1);
    EXPECT_FALSE(w->Busy());
    EXPECT_FALSE(w->ProgressBar1->isVisible());
    EXPECT_EQ(w->Label_tr_count->text(), "");
}

// The bulk read ending while an edit is open: the grid shows what the
// radio sent at once, and the edit, opened on the rows the read replaced,
// closes unstored.
TEST_F(Fm_Transfer, AnEditOpenWhenTheBulkReadEndsIsDropped) {
    const FM_Digits digits = FM_Freq_Digits(100.5);
    for (int i = 0; i < 8; ++i) radio.memory[kArea + 32 + i] = std::uint8_t(digits[i]);
    Open();
    Form_Comm_Read read;
    read.show();
    QTest::mouseClick(read.Command_read, Qt::LeftButton);
    clk->advance(300);
    ASSERT_TRUE(read.Reading());
    Click(3, 1);
    Type("101.1");
    sim.Run([&read] { return read.engine().state() != comm::Engine::State::Comm_Idle; });
    EXPECT_FALSE(w->Text_Edit->isVisible());
    EXPECT_EQ(Cell(3, 1), "100.50000");
    Click(3, 0);
    EXPECT_TRUE(Area_Equals_Radio());
    EXPECT_EQ(Cell(3, 1), "100.50000");
}

// While a transfer runs the file buttons, Clear, Close and the close box
// only warn; Default still works during a read.
TEST_F(Fm_Transfer, BusyWindowRefusesAllButDefault) {
    radio.add_fault({Fault_Kind::Silence});
    Open();
    QTest::mouseClick(w->Command_read, Qt::LeftButton);
    ASSERT_TRUE(w->Busy());
    Enter(1, 1, "95");
    const MemTable edited = Radio_Mem;
    box.clear();
    for (QPushButton* b : {w->Command_open, w->Command_save, w->Command_Clear, w->Command_close,
                           w->Command_read, w->Command_Write})
        QTest::mouseClick(b, Qt::LeftButton);
    w->close();
    EXPECT_EQ(box.texts(), (std::vector<std::string>{
                               "Read-write operating with transceiver .",
                               "Read-write operating with transceiver .",
                               "Read-write operating，don't clear operate .,",
                               "Read-write operating，don't close the window. ,",
                               "Read-write operating with transceiver .",
                               "Read-write operating with transceiver .",
                               "Read-write operating，don't close the window.,",
                           }));
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->Busy());
    EXPECT_EQ(Radio_Mem, edited);
    QTest::mouseClick(w->Command_def, Qt::LeftButton);
    EXPECT_EQ(Cell(1, 1), "88.90000");
    Run();
    EXPECT_FALSE(w->Busy());
}

}  // namespace
