// The channel editor's own transfer against the simulated radio: the channel
// and name areas in turn, its texts and progress, its retries and give-up.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <cstdio>

#include "chann_fixture.h"
#include "model/mem_rows.h"

using namespace channel_test;
using sim::Fault;
using sim::Fault_Kind;

namespace {

constexpr int kNameBase = 0x1000;
constexpr int kChannRows = 200;

std::string Frame(char kind, int address) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%c %04X", kind, address);
    return buf;
}

// Channel block m, then name block m, for the 51 blocks of each area.
std::vector<std::string> Read_Sequence() {
    std::vector<std::string> out;
    for (int m = 0; m <= 50; ++m) {
        out.push_back(Frame('S', 64 * m));
        out.push_back(Frame('S', kNameBase + 64 * m));
    }
    return out;
}

// Fixed_Block, then name row n and channel row n for the 200 channels.
std::vector<std::string> Write_Sequence() {
    std::vector<std::string> out{Frame('W', 0x3B90)};
    for (int n = 0; n < kChannRows; ++n) {
        out.push_back(Frame('W', kNameBase + 16 * n));
        out.push_back(Frame('W', 16 * n));
    }
    return out;
}

// The last `n` entries of a list.
std::vector<std::string> Tail(const std::vector<std::string>& v, std::size_t n) {
    return {v.end() - static_cast<std::ptrdiff_t>(std::min(n, v.size())), v.end()};
}

class ChannelTransfer : public ChannelEditor {
  protected:
    void SetUp() override {
        ChannelEditor::SetUp();
        messages.clear();
        labels.clear();
        values.clear();
        // Every label text and progress value the transfer shows, in order.
        auto label = f->engine().view.label;
        f->engine().view.label = [this, label](const std::string& s) {
            labels.push_back(s);
            label(s);
        };
        auto progress = f->engine().view.progress;
        f->engine().view.progress = [this, progress](int v) {
            values.push_back(v);
            progress(v);
        };
    }

    // A fresh image, radio and window for the next case of a table.
    void Restart() {
        TearDown();
        SetUp();
    }
    std::uint8_t* Radio(int address) { return &sim->radio.memory[address]; }
    void Radio_Row(int address, const std::string& hex) {
        std::istringstream in(hex);
        int v = 0;
        while (in >> std::hex >> v) *Radio(address++) = static_cast<std::uint8_t>(v);
    }
    // The image with the radio's channel and name areas in place, as they
    // show: an empty channel (first byte 0xFF) keeps neither record bytes
    // nor a name.
    MemTable Image_After_Read(MemTable image) {
        for (int r = 0; r < kChannRows; ++r) {
            const bool empty = *Radio(16 * r) == 0xFF;
            for (int c = 0; c < 16; ++c) {
                image[r][c] = empty ? 0xFF : *Radio(16 * r + c);
                image[256 + r][c] = empty ? 0xFF : *Radio(kNameBase + 16 * r + c);
            }
        }
        return image;
    }
    int Attempts() {
        const comm::Bytes start(comm::kStart_Cmd.begin(), comm::kStart_Cmd.end());
        int n = 0;
        for (const auto& fr : sim->radio.transcript()) n += !fr.from_radio && fr.bytes == start;
        return n;
    }

    std::vector<std::string> labels;
    std::vector<int> values;
};

}  // namespace

TEST_F(ChannelTransfer, ReadAsksChannelAndNameBlocksInTurnAndStoresOnlyTheTwoAreas) {
    Radio_Row(0x50, "00 00 60 14 00 00 60 14 E8 03 E8 03 00 00 00 04");    // channel 5
    Radio_Row(0x1050, "11 12 FB 01 FF FF FF FF FF FF FF FF FF FF FF FF");  // its name, radio codes
    Radio_Row(0x60, "00 00 60 14 FF FF FF FF 00 00 00 00 00 00 00 04");    // channel 6
    Radio_Row(0x1060, "48 49 FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
    Radio_Row(0x70, "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF");    // channel 7, empty
    Radio_Row(0x1070, "41 42 FF FF FF FF FF FF FF FF FF FF FF FF FF FF");  // with a stale name
    const MemTable before = Radio_Mem;

    Press(f->Command_read);
    EXPECT_EQ(f->Retry_Left(), 3);
    EXPECT_TRUE(f->Reading());
    EXPECT_TRUE(Radio_Mem == before);
    Run();

    EXPECT_EQ(sim->Sent(), Read_Sequence());
    EXPECT_EQ(Attempts(), 1);
    // Block 50 of each area came in too (rows 200..203 and 456..459) but is
    // not stored; nothing outside the two areas changes.
    EXPECT_TRUE(Radio_Mem == Image_After_Read(before));
    EXPECT_EQ(Row(200), kFF);
    EXPECT_EQ(Row(256 + 7), kFF);  // channel 7's stale name is gone

    // Labels 2, 2, 3, 3, ... 51, 51, 52; the bar follows them to 100.
    std::vector<std::string> want_labels{"Connecting with transceiver. "};
    std::vector<int> want_values{0};
    for (int n = 2; n <= 52; ++n)
        for (int twice = n < 52 ? 2 : 1; twice > 0; --twice) {
            want_labels.push_back("Reading " + std::to_string(n) + " Data Block");
            want_values.push_back(n * 100 / 52);
        }
    want_labels.push_back("Read Channel Data is Ok ！");
    EXPECT_EQ(labels, want_labels);
    EXPECT_EQ(values, want_values);
    EXPECT_EQ(f->ProgressBar1->value(), 100);
    EXPECT_EQ(f->Label_tr_count->text(), "Read Channel Data is Ok ！");
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].text, "Complete reading data from the transceiver.");
    EXPECT_EQ(messages.messages()[0].title, "Operate prompt");
    EXPECT_EQ(Status_Get(Panel_Model), "SIM-4B");

    // On screen at once: the names as the radio sent them, an empty channel
    // with an empty name.
    EXPECT_EQ(Cell(6, 2), "146.00000");
    EXPECT_EQ(Cell(6, 4), "100.0");
    EXPECT_EQ(Cell(6, 15), "AB+1");
    EXPECT_EQ(Cell(7, 15), "HI");
    EXPECT_EQ(Cell(8, 2), "");
    EXPECT_EQ(Cell(8, 15), "");
    EXPECT_FALSE(f->Reading());
}

// The cells stay editable while a read runs.  Its end replaces the two
// areas, edits made meanwhile included, and closes an editor opened on the
// old rows: leaving that cell afterwards writes nothing over what came in.
TEST_F(ChannelTransfer, AReadEndingReplacesEditsMadeDuringIt) {
    Radio_Row(16 * 10, "00 00 60 14 00 00 60 14 E8 03 E8 03 00 00 00 04");  // channel 10
    Radio_Row(kNameBase + 16 * 10, "48 49 FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
    const MemTable before = Radio_Mem;
    ASSERT_EQ(Cell(11, 2), "");  // empty before the read
    Press(f->Command_read);
    sim->clk->advance(300);
    ASSERT_TRUE(f->Reading());
    Click(2, 2);
    ASSERT_TRUE(f->Text_Edit->isVisible());
    f->Text_Edit->selectAll();
    Type("146");
    Click(11, 1);  // stores the edit; the band list opens on the empty channel
    EXPECT_EQ(Row(1).substr(0, 11), "00 00 60 14");
    ASSERT_TRUE(f->Combo_edit->isVisible());
    Run();

    EXPECT_FALSE(f->Combo_edit->isVisible());
    EXPECT_TRUE(Radio_Mem == Image_After_Read(before));
    EXPECT_EQ(Cell(11, 2), "146.00000");
    EXPECT_EQ(Cell(11, 15), "HI");
    Click(11, 3);
    Click(12, 0);
    EXPECT_TRUE(Radio_Mem == Image_After_Read(before));
    EXPECT_EQ(Cell(11, 1), "VHF/UHF ");
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"Complete reading data from the transceiver."});
}

TEST_F(ChannelTransfer, WriteSendsNameAndChannelRowsInTurnAsTheyWereWhenPressed) {
    const std::array<std::uint8_t, sim::Radio_Sim::kMemSize> radio_before = sim->radio.memory;
    Press(f->Command_Write);
    EXPECT_EQ(f->Retry_Left(), 1);
    const MemTable pressed = Radio_Mem;
    // The image changes under the write (a file loaded meanwhile): the
    // radio still gets what was pressed.
    sim->clk->advance(300);
    Rows_Fill(Radio_Mem, 199, 199, 0x00);
    Run();

    EXPECT_EQ(sim->Sent(), Write_Sequence());
    for (int a = 0; a < sim::Radio_Sim::kMemSize; ++a) {
        const int row = a / 16, col = a % 16;
        const bool chann = row < kChannRows, name = row >= 256 && row < 256 + kChannRows;
        const int want = chann || name               ? pressed[row][col]
                         : a >= 0x3B90 && a < 0x3BA0 ? comm::kFixed_Block[a - 0x3B90]
                                                     : radio_before[a];
        ASSERT_EQ(sim->radio.memory[a], want) << std::hex << a;
    }

    std::vector<std::string> want_labels{"Connecting with transceiver. "};
    std::vector<int> want_values{0};
    for (int n = 0; n < kChannRows; ++n) {
        want_labels.push_back("Writeing  " + std::to_string(n) + "  Channel");
        want_values.push_back((n + 1) / 2);
    }
    want_labels.push_back("Channel Data Writed ！");
    EXPECT_EQ(labels, want_labels);
    EXPECT_EQ(values, want_values);
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"Complete writing the data to transceiver."});
    EXPECT_FALSE(f->Writing());
}

// A radio that acknowledges a frame twice and refuses the next one: the
// second 0x06 came before that frame went out and is no answer to it.  The
// refusal ends each attempt, and after the retry the write gives up.
TEST_F(ChannelTransfer, AnAcknowledgementBeforeItsFrameIsNoAnswerToIt) {
    // Answers of an attempt: identity, Fixed_Block, then the rows; the
    // first attempt ends at its sixth answer, so the retry's start at 6.
    for (int first : {0, 6}) {
        sim->radio.add_fault({Fault_Kind::Double_Ack, first + 4, 1});
        sim->radio.add_fault({Fault_Kind::Nak, first + 5, 1, 0x15});
    }
    Press(f->Command_Write);
    Run();
    EXPECT_EQ(Attempts(), 2);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Fail connect with transceiver."});
    EXPECT_EQ(Status_Get(Panel_Model), "Communication fault.");
}

// A lost, short or out-of-step answer ends the attempt; the retry runs the
// whole exchange again from the start and completes it.
TEST_F(ChannelTransfer, AFaultyAnswerIsRetriedFromTheStart) {
    struct Case {
        bool write;
        Fault fault;
    };
    const Case cases[] = {
        {false, {Fault_Kind::Wrong_Address, 40, 1}}, {false, {Fault_Kind::X_Misplaced, 41, 1, 3}},
        {false, {Fault_Kind::Short, 1, 1, 1}},       {true, {Fault_Kind::Silence, 150, 1}},
        {true, {Fault_Kind::Nak, 1, 1, 0x15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.write ? "write" : "read");
        Restart();
        sim->radio.add_fault(c.fault);
        const MemTable before = Radio_Mem;
        Press(c.write ? f->Command_Write : f->Command_read);
        Run();
        EXPECT_EQ(Attempts(), 2);
        const std::vector<std::string> full = c.write ? Write_Sequence() : Read_Sequence();
        EXPECT_GT(sim->Sent().size(), full.size());
        EXPECT_EQ(Tail(sim->Sent(), full.size()), full);
        if (c.write) {
            for (int a = 0; a < 16 * kChannRows; ++a)
                ASSERT_EQ(sim->radio.memory[a], before[a / 16][a % 16]) << a;
        } else {
            EXPECT_TRUE(Radio_Mem == Image_After_Read(before));
        }
        EXPECT_EQ(messages.texts().size(), 1u);
    }
}

// Silence gives up after four read attempts or two write attempts, each
// 1000 ms of waiting and a 1500 ms pause; the image and the grid keep what
// they held, the window keeps its last texts, and status panel 2 tells.
TEST_F(ChannelTransfer, ASilentRadioGivesUpAndLeavesTheImageUntouched) {
    struct Case {
        bool write;
        int silent_from;  // answers before it are given
        int attempts;
    };
    for (const Case& c : {Case{false, 0, 4}, Case{false, 30, 4}, Case{true, 0, 2}}) {
        SCOPED_TRACE(std::to_string(c.write) + " " + std::to_string(c.silent_from));
        Restart();
        sim->radio.add_fault({Fault_Kind::Silence, c.silent_from});
        const MemTable before = Radio_Mem;
        Press(c.write ? f->Command_Write : f->Command_read);
        Run();

        EXPECT_EQ(Attempts(), c.attempts);
        std::vector<std::int64_t> starts;
        for (const auto& fr : sim->radio.transcript())
            if (!fr.from_radio && fr.bytes.size() == comm::kStart_Cmd.size())
                starts.push_back(fr.time_ms);
        for (std::size_t i = 1; i < starts.size() && c.silent_from == 0; ++i)
            EXPECT_EQ(starts[i] - starts[i - 1], 15 + 1000 + 1500);
        EXPECT_EQ(messages.texts(), std::vector<std::string>{"Fail connect with transceiver."});
        EXPECT_EQ(Status_Get(Panel_Model), "Communication fault.");
        EXPECT_TRUE(Radio_Mem == before);
        EXPECT_EQ(Cell(1, 2), "155.02500");
        EXPECT_EQ(Cell(200, 2), "480.62500");
        EXPECT_EQ(f->Label_tr_count->text().toStdString(), labels.back());
        if (c.silent_from == 0) {
            EXPECT_EQ(labels, std::vector<std::string>{"Connecting with transceiver. "});
        }
        EXPECT_TRUE(f->ProgressBar1->isVisible());
        EXPECT_FALSE(f->Reading() || f->Writing());
    }
}

TEST_F(ChannelTransfer, APortThatDoesNotOpenStartsNothing) {
    Comm_Port = 3;
    for (QPushButton* b : {f->Command_read, f->Command_Write}) Press(b);
    const std::string err =
        "Communication port is error, please setting right communication port . ！";
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{err, err}));
    EXPECT_EQ(Port_Err, -1);
    EXPECT_FALSE(f->ProgressBar1->isVisible());
    EXPECT_EQ(f->Label_tr_count->text(), "");
    EXPECT_TRUE(labels.empty());
}

// A user's round trip: a channel typed into the grid goes to the radio,
// the editor is cleared, and a read brings the channel and its name back.
TEST_F(ChannelTransfer, AnEditedChannelGoesToTheRadioAndComesBackAfterClear) {
    Click(9, 2);  // channel 8, empty
    Type("146.5");
    Key(Qt::Key_Return);
    Click(9, 15);
    Type("q7");
    Key(Qt::Key_Return);
    ASSERT_EQ(Cell(9, 15), "Q7");
    const std::string chann = Row(8), name = Row(264);

    Press(f->Command_Write);
    Run();
    Press(f->Command_Clear);
    EXPECT_EQ(Cell(9, 2), "");
    EXPECT_EQ(Row(8), kFF);
    Press(f->Command_read);
    Run();

    EXPECT_EQ(Row(8), chann);
    EXPECT_EQ(Row(264), name);
    EXPECT_EQ(Cell(9, 1), "VHF/UHF ");
    EXPECT_EQ(Cell(9, 2), "146.50000");
    EXPECT_EQ(Cell(9, 3), "146.50000");
    EXPECT_EQ(Cell(9, 15), "Q7");
    EXPECT_EQ(Cell(1, 2), "155.02500");  // the defaults came back too
    EXPECT_EQ(messages.texts(),
              (std::vector<std::string>{"Complete writing the data to transceiver.",
                                        "Complete reading data from the transceiver."}));
}
