// The engine against the simulator, on the virtual clock.
#include "link_fixture.h"

#include "link/plans.h"

using comm::Bytes;
using comm::Engine;
using sim::Fault;
using sim::Fault_Kind;

namespace {

Bytes Start() { return Bytes(comm::kStart_Cmd.begin(), comm::kStart_Cmd.end()); }

Bytes Ident_B(const sim::Identity& id) {
    Bytes r = comm::Ident_Record(id.low, id.high, id.model, id.version);
    r.insert(r.begin(), comm::Ack_Byte);
    return r;
}

Bytes Reply_Of(const sim::Radio_Sim& radio, int address) {
    return comm::Read_Reply(comm::Ack_Byte, address, &radio.memory[address], comm::kBlockLen);
}

Bytes Row_Frame(int address, const std::int16_t* row) {
    std::uint8_t d[16];
    for (int c = 0; c < 16; ++c) d[c] = static_cast<std::uint8_t>(row[c]);
    return comm::Write_Frame(address, d, true);
}

using Transcript = std::vector<std::pair<bool, Bytes>>;

// The simulator's transcript equals `want`; on a difference, says where.
void Expect_Transcript(const sim::Radio_Sim& radio, const Transcript& want) {
    const auto& got = radio.transcript();
    const std::size_t n = std::min(got.size(), want.size());
    for (std::size_t i = 0; i < n; ++i) {
        ASSERT_EQ(got[i].from_radio, want[i].first) << "frame " << i;
        ASSERT_EQ(got[i].bytes, want[i].second) << "frame " << i;
    }
    EXPECT_EQ(got.size(), want.size());
}

}  // namespace

TEST_F(Link_Test, BulkReadExactTranscriptAndImage) {
    const auto before = Radio_Mem;
    engine.Command_Start(comm::Bulk_Read_Plan());
    Run();

    // Start_Cmd, identity, then 201 requests (the base twice), each reply acknowledged.
    Transcript want = {{false, Start()}, {true, Ident_B(radio.identity)}};
    for (int k = 0; k <= 200; ++k) {
        const int address = k == 0 ? 0 : 64 * (k - 1);
        want.push_back({false, {comm::Ack_Byte}});
        want.push_back({false, comm::Read_Req(address, 64, false)});
        want.push_back({true, Reply_Of(radio, address)});
    }
    want.push_back({false, {comm::Ack_Byte}});
    Expect_Transcript(radio, want);

    for (int r = 0; r < kMemRows; ++r)
        for (int c = 0; c < kMemCols; ++c) {
            const int expect = (r <= mem::kBulkReadLast && c < 16) ? radio.memory[16 * r + c] : before[r][c];
            ASSERT_EQ(Radio_Mem[r][c], expect) << r << "," << c;
        }
    EXPECT_EQ(msgs.texts(), std::vector<std::string>{"Complete reading data from the transceiver."});
    ASSERT_EQ(labels.size(), 202u);
    EXPECT_EQ(labels[0], "Connecting with transceiver. ");
    EXPECT_EQ(labels[1], "Reading 1 Data Block");
    EXPECT_EQ(labels[200], "Reading 200 Data Block");
    EXPECT_EQ(labels.back(), "Read Data is Ok ！");
    EXPECT_EQ(progress.back(), 99);
    EXPECT_FALSE(engine.MSC().isOpen());
}

TEST_F(Link_Test, BulkWriteExactTranscript) {
    for (int r = 0; r < kMemRows; ++r)
        for (int c = 0; c < 16; ++c) Radio_Mem[r][c] = static_cast<std::int16_t>((r + 3 * c) & 0xFF);
    const auto before = radio.memory;
    engine.Command_Start(comm::Bulk_Write_Plan());
    Run();

    Transcript want = {{false, Start()}, {true, Ident_B(radio.identity)}};
    // The frame's leading 0x06 is the sim's one-byte acknowledgement frame.
    auto sent = [&](const Bytes& f) {
        want.push_back({false, {f[0]}});
        want.push_back({false, Bytes(f.begin() + 1, f.end())});
        want.push_back({true, {comm::Ack_Byte}});
    };
    sent(comm::Fixed_Block_Frame());
    for (int n = 0; n <= mem::kBulkWriteLast; ++n) sent(Row_Frame(16 * n, Radio_Mem[n].data()));
    Expect_Transcript(radio, want);

    for (int a = 0; a < 16 * (mem::kBulkWriteLast + 1); ++a)
        ASSERT_EQ(radio.memory[a], Radio_Mem[a / 16][a % 16]) << a;
    // Nothing beyond row 783 but the fixed block, which carries zeros in bytes 8..14.
    EXPECT_EQ(radio.memory[16 * 784], before[16 * 784]);
    EXPECT_EQ(radio.memory[comm::kFixed_Block_Addr + 8], 0);
    EXPECT_EQ(labels[1], "Writing  0  Data Block");
    EXPECT_EQ(labels[784], "Writing  783  Data Block");
    EXPECT_EQ(labels.back(), "Data Writed ！");
    EXPECT_EQ(progress.back(), 99);
    EXPECT_EQ(msgs.texts(), std::vector<std::string>{"Complete Written the data to transceiver."});
}

// A write sends the rows as they were when its plan was made: the image
// changed while it runs (a file opened, defaults loaded) does not mix in.
TEST_F(Link_Test, WritePlansSendTheRowsOfThePress) {
    constexpr int kFirst = mem::kOptFirst, kRows = 16;
    struct Case {
        const char* name;
        std::function<comm::Plan()> plan;
        int first, rows;
    } cases[] = {
        {"bulk", [] { return comm::Bulk_Write_Plan(); }, 0, mem::kBulkWriteLast + 1},
        {"area",
         [] {
             return comm::Area_Write_Plan(16 * kFirst, &Radio_Mem[kFirst], kRows, {"d", "d"},
                                          {"o", "o"});
         },
         kFirst, kRows},
    };
    for (const auto& c : cases) {
        for (auto& row : Radio_Mem) row.fill(0x21);
        const auto pressed = Radio_Mem;
        engine.Command_Start(c.plan());
        radio.clear_transcript();
        while (engine.Busy() && Sent(comm::Write_Cmd).size() < 4) clk->advance(5);
        ASSERT_TRUE(engine.Busy()) << c.name;
        for (auto& row : Radio_Mem) row.fill(0x5A);
        Run();
        for (int a = 16 * c.first; a < 16 * (c.first + c.rows); ++a)
            ASSERT_EQ(radio.memory[a], pressed[a / 16][a % 16]) << c.name << " " << a;
    }
}
