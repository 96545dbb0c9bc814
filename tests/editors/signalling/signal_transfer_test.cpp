// The DTMF and 2-tone editors' own reads and writes against the simulated
// radio: the frames on the wire, what lands in the image and the radio, the
// finish and give-up texts, and the buttons while a transfer runs.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "editors/signalling/dtmf_codes.h"
#include "editors/signalling/frm_2tone.h"
#include "editors/signalling/frm_dtmf.h"
#include "editors/signalling/tone2_cells.h"
#include "signal_test_util.h"
#include "support/image_checks.h"
#include "support/recorder.h"

namespace {

struct Area_Case {
    const char* name;
    std::function<Signal_Window*()> make;
    int first_row, rows;
    std::vector<std::string> reads;  // the requests of a read, in order
    const char *read_ok, *write_done, *write_ok;
    int write_progress;  // the bar after the last frame
    // What one control shows, and what it should show of the image.
    std::function<QString(Signal_Window*)> shown;
    std::function<QString()> image;
};

void PrintTo(const Area_Case& c, std::ostream* os) { *os << c.name; }

std::vector<std::string> Reads(int base, int blocks) {
    std::vector<std::string> out;
    char buf[16];
    for (int m = -1; m < blocks; ++m) {
        std::snprintf(buf, sizeof buf, "S %04X", base + 64 * std::max(m, 0));
        out.push_back(buf);
    }
    return out;
}

std::vector<std::string> Writes(int base, int rows) {
    std::vector<std::string> out = {"W 3B90"};
    char buf[16];
    for (int n = 0; n < rows; ++n) {
        std::snprintf(buf, sizeof buf, "W %04X", base + 16 * n);
        out.push_back(buf);
    }
    return out;
}

const Area_Case kCases[] = {
    {"dtmf", [] { return new frm_dtmf; }, 656, 32, Reads(0x2900, 8),
     "Read DTMF Signal parameters in gear. ",
     "Complete Written DTMF Signal parameters to the transceiver.",
     "Complete Written DTMF Signal parameters ", 96,
     [](Signal_Window* w) { return static_cast<frm_dtmf*>(w)->Text_tx_Encode[0]->text(); },
     [] { return QString::fromStdString(Dtmf_Code_Text(656)); }},
    {"two_tone", [] { return new frm_2tone; }, 720, 48, Reads(0x2D00, 12),
     "Read Signal parameters in gear. ", "Complete Written Signal parameters to the transceiver.",
     "Complete Written Signal parameters ", 97,
     [](Signal_Window* w) {
         return QString::fromStdString(static_cast<frm_2tone*>(w)->MSF_Encode->textMatrix(1, 1));
     },
     [] { return QString::fromStdString(Enc_Tone_Text(Mem_Word(720, 0))); }},
};

class Signal_Transfer : public ::testing::TestWithParam<Area_Case> {
  protected:
    void SetUp() override {
        signal_test::Start_State();
        sim = std::make_unique<signal_test::Sim_Radio>();
        w.reset(GetParam().make());
        w->show();
        // Every label and bar value the engine shows, in order.
        comm::Engine_View& view = w->engine().view;
        view.label = [this, shown = view.label](const std::string& s) {
            labels.push_back(s), shown(s);
        };
        view.progress = [this, shown = view.progress](int v) { bars.push_back(v), shown(v); };
    }
    // Until the transfer is over, the retry pauses included.
    void Run() {
        sim->Run([this] { return w->engine().state() != comm::Engine::State::Comm_Idle; });
    }
    bool Area_Row(int r) const {
        return r >= GetParam().first_row && r < GetParam().first_row + GetParam().rows;
    }

    test_support::MessageRecorder messages;
    std::unique_ptr<signal_test::Sim_Radio> sim;
    std::unique_ptr<Signal_Window> w;
    std::vector<std::string> labels;
    std::vector<int> bars;
};

TEST_P(Signal_Transfer, ReadStoresTheAreaAtTheFinishAndShowsIt) {
    const Area_Case& c = GetParam();
    const MemTable before = Radio_Mem;
    QTest::mouseClick(w->Command_read, Qt::LeftButton);
    EXPECT_EQ(w->Label_tr_count->text(), "Connecting with transceiver. ");
    EXPECT_TRUE(w->ProgressBar1->isVisible());
    Run();

    EXPECT_EQ(sim->Sent(), c.reads);
    for (int r = 0; r < kMemRows; ++r)
        for (int col = 0; col < kMemCols; ++col) {
            const bool stored = Area_Row(r) && col < 16;
            ASSERT_EQ(Radio_Mem[r][col], stored ? sim->radio.memory[16 * r + col] : before[r][col])
                << r << "," << col;
        }
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"Complete reading the data from transceiver."});
    EXPECT_EQ(messages.messages().back().title, "Operate Prompt");
    EXPECT_EQ(w->Label_tr_count->text(), c.read_ok);
    EXPECT_EQ(w->ProgressBar1->value(), 100);
    EXPECT_EQ(c.shown(w.get()), c.image());
    // The label counts the blocks 2..n+1 as the next requests go out, the bar
    // follows up to 100.
    const int blocks = c.rows / 4;
    ASSERT_EQ(labels.size(), blocks + 2u);
    EXPECT_EQ(labels[1], "Reading 2 Data Block");
    EXPECT_EQ(labels[blocks], "Reading " + std::to_string(blocks + 1) + " Data Block");
    ASSERT_EQ(bars.size(), blocks + 2u);
    EXPECT_EQ(bars[1], 200 / (blocks + 1));
    EXPECT_EQ(bars[blocks], 100);
}

TEST_P(Signal_Transfer, WriteSendsTheFixedBlockThenTheAreaRowByRow) {
    const Area_Case& c = GetParam();
    for (int r = c.first_row; r < c.first_row + c.rows; ++r)
        for (int col = 0; col < 16; ++col)
            Radio_Mem[r][col] = static_cast<std::int16_t>((r + 5 * col) & 0xFF);
    const MemTable before = Radio_Mem;
    QTest::mouseClick(w->Command_Write, Qt::LeftButton);
    Run();

    const int base = 16 * c.first_row;
    EXPECT_EQ(sim->Sent(), Writes(base, c.rows));
    for (int a = base; a < base + 16 * c.rows; ++a)
        ASSERT_EQ(sim->radio.memory[a], Radio_Mem[a / 16][a % 16]) << a;
    EXPECT_EQ(Radio_Mem, before);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{c.write_done});
    EXPECT_EQ(messages.messages().back().title, "Operate Prompt");
    EXPECT_EQ(w->Label_tr_count->text(), c.write_ok);
    EXPECT_EQ(w->ProgressBar1->value(), c.write_progress);
    // Connecting, one label per frame from 0, the finish text.
    ASSERT_EQ(labels.size(), c.rows + 2u);
    EXPECT_EQ(labels[1], "Writing  0  Data Block");
    EXPECT_EQ(labels[c.rows], "Writing  " + std::to_string(c.rows - 1) + "  Data Block");
    EXPECT_EQ(bars[1], 0);
    EXPECT_EQ(bars.back(), c.write_progress);
}

TEST_P(Signal_Transfer, ButtonsRefuseWhileATransferRunsAndClosingEndsIt) {
    const MemTable before = Radio_Mem;
    QTest::mouseClick(w->Command_read, Qt::LeftButton);
    sim->clk->advance(50);
    ASSERT_TRUE(w->Reading());
    for (QPushButton* b : {w->Command_read, w->Command_Write, w->Command_def, w->Command_open,
                           w->Command_save, w->Command_close})
        QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>(6, "Read-write operating with transceiver ."));
    EXPECT_EQ(messages.messages().back().title, "Operate prompt");
    EXPECT_TRUE(w->isVisible());

    messages.clear();
    w->close();
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"Read-write operating，don't close the window.,"});
    EXPECT_FALSE(w->engine().Busy());
    EXPECT_FALSE(w->engine().MSC().isOpen());
    sim->clk->run_until_idle(10000);
    EXPECT_EQ(Radio_Mem, before);
}

TEST_P(Signal_Transfer, NoAnswerGivesUpAfterFourAttemptsAndLeavesTheImage) {
    sim->radio.add_fault({sim::Fault_Kind::Silence});
    const MemTable before = Radio_Mem;
    QTest::mouseClick(w->Command_read, Qt::LeftButton);
    Run();
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Fail connect with transceiver."});
    EXPECT_EQ(w->Label_tr_count->text(), "Communication fault.");
    EXPECT_EQ(w->ProgressBar1->value(), 0);
    EXPECT_EQ(w->engine().Retry_Left(), 0);
    EXPECT_EQ(Radio_Mem, before);
}

INSTANTIATE_TEST_SUITE_P(Areas, Signal_Transfer, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
