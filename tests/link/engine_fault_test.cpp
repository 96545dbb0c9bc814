// The engine when the radio is silent, slow, or answers out of step.
#include "link_fixture.h"

#include "link/plans.h"

using comm::Bytes;
using comm::Engine;
using sim::Fault;
using sim::Fault_Kind;

namespace {

bool Image_Holds_Radio(const sim::Radio_Sim& radio, int rows) {
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 16; ++c)
            if (Radio_Mem[r][c] != radio.memory[16 * r + c]) return false;
    return true;
}

}  // namespace

TEST_F(Link_Test, SilenceGivesOnePlusRetriesAttemptsThenTheGiveUpTexts) {
    struct Case {
        const char* name;
        comm::Plan plan;
        int attempts;
        std::int64_t ms;  // from the press to the give-up
        bool bar_visible;
    } cases[] = {
        {"bulk read", comm::Bulk_Read_Plan(), 4, 4 * (15 + 1000 + 3000), true},
        {"bulk write", comm::Bulk_Write_Plan(), 1, 15 + 1000 + 5000, false},
    };
    radio.add_fault({Fault_Kind::Silence});
    const auto image = Radio_Mem;
    for (const auto& c : cases) {
        radio.clear_transcript();
        msgs.clear();
        labels.clear();
        const auto t0 = clk->now_ms();
        engine.Command_Start(c.plan);
        Run();
        EXPECT_EQ(Attempts(), c.attempts) << c.name;
        EXPECT_EQ(clk->now_ms() - t0, c.ms) << c.name;
        EXPECT_EQ(msgs.texts(), std::vector<std::string>{"Fail connect with transceiver."}) << c.name;
        EXPECT_EQ(msgs.messages()[0].title, "Operate prompt") << c.name;
        EXPECT_EQ(labels.back(), "Communication fault.") << c.name;
        EXPECT_EQ(progress.back(), 0) << c.name;
        EXPECT_EQ(bar_visible, c.bar_visible) << c.name;
        EXPECT_FALSE(engine.MSC().isOpen()) << c.name;
    }
    EXPECT_EQ(Radio_Mem, image);
}

TEST_F(Link_Test, ReadFailingHalfWayLeavesTheImageUntouched) {
    radio.add_fault({Fault_Kind::Silence, 50});
    const auto image = Radio_Mem;
    engine.Command_Start(comm::Bulk_Read_Plan());
    Run();
    EXPECT_EQ(Attempts(), 4);
    EXPECT_EQ(Radio_Mem, image);
    EXPECT_EQ(msgs.texts(), std::vector<std::string>{"Fail connect with transceiver."});
}

TEST_F(Link_Test, RepliesThatArriveLateOrInPiecesAreTaken) {
    struct Case {
        const char* name;
        Fault fault;
        int pace;
    } cases[] = {
        {"in five pieces", {Fault_Kind::Pieces, 0, -1, 5, 40}, 0},
        {"in pieces at 9600 baud", {Fault_Kind::Pieces, 0, -1, 3, 20}, sim::kPace9600},
        {"900 ms late", {Fault_Kind::Delay, 0, -1, 900}, 0},
        {"one byte too many", {Fault_Kind::Long, 0, -1, 1}, 0},
        {"'X' at byte 0", {Fault_Kind::X_Misplaced, 1, -1, 0}, 0},
    };
    for (const auto& c : cases) {
        radio.clear_faults();
        radio.clear_transcript();
        radio.add_fault(c.fault);
        cable.set_pace(c.pace);
        for (auto& row : Radio_Mem) row.fill(255);
        engine.Command_Start(comm::Bulk_Read_Plan());
        Run();
        EXPECT_EQ(Attempts(), 1) << c.name;
        EXPECT_TRUE(Image_Holds_Radio(radio, mem::kBulkReadLast + 1)) << c.name;
    }
}

TEST_F(Link_Test, RepliesOutOfStepOrShapeCountAsNoReply) {
    struct Case {
        const char* name;
        Fault fault;
    } cases[] = {
        {"another address", {Fault_Kind::Wrong_Address, 7, 1}},
        {"'X' at byte 2", {Fault_Kind::X_Misplaced, 7, 1, 2}},
        {"'X' at byte 5", {Fault_Kind::X_Misplaced, 7, 1, 5}},
        {"68 bytes", {Fault_Kind::Short, 7, 1, 1}},
        {"an identity without its mark", {Fault_Kind::Bad_Ident, 0, 1}},
    };
    for (const auto& c : cases) {
        radio = sim::Radio_Sim();
        for (int i = 0; i < sim::Radio_Sim::kMemSize; ++i) radio.memory[i] = static_cast<std::uint8_t>(i * 13);
        radio.add_fault(c.fault);
        for (auto& row : Radio_Mem) row.fill(255);
        engine.Command_Start(comm::Bulk_Read_Plan());
        Run();
        EXPECT_EQ(Attempts(), 2) << c.name;  // the watchdog, the pause, and a clean second attempt
        EXPECT_TRUE(Image_Holds_Radio(radio, mem::kBulkReadLast + 1)) << c.name;
        EXPECT_EQ(msgs.last_text(), "Complete reading data from the transceiver.") << c.name;
    }
}

TEST_F(Link_Test, WriteAnswerOtherThanAckEndsTheBulkWriteWithoutRepeating) {
    for (int r = 0; r < kMemRows; ++r) Radio_Mem[r].fill(static_cast<std::int16_t>(r & 0x7F));
    const auto before = radio.memory;
    // Answers: 0 identity, 1 Fixed_Block, 2 + n row n.  Row 8 is refused.
    radio.add_fault({Fault_Kind::Nak, 10, 1, 0x15});
    engine.Command_Start(comm::Bulk_Write_Plan());
    Run();
    for (int a = 0; a < 16 * 8; ++a) ASSERT_EQ(radio.memory[a], Radio_Mem[a / 16][a % 16]) << a;
    for (int a = 16 * 8; a < 16 * 784; ++a) ASSERT_EQ(radio.memory[a], before[a]) << a;
    EXPECT_EQ(Attempts(), 1);
    EXPECT_EQ(radio.answers(), 11);
    EXPECT_EQ(msgs.texts(), std::vector<std::string>{"Fail connect with transceiver."});
    EXPECT_FALSE(bar_visible);
}

// No byte tells which frame it answers, but a refusal is never ambiguous: a
// 0x15 ends the attempt wherever it stands, before or after a 0x06, late or
// early.  Answers: 0 identity, 1 Fixed_Block, 2 + n row n; row 9 is refused.
TEST_F(Link_Test, ARefusalIsNeverTakenForAnAcknowledgement) {
    const Bytes burst{0x3A, comm::Ack_Byte, 0xC1, comm::Nak_Byte, 0x77};
    struct Case {
        const char* name;
        std::vector<Fault> faults;
    };
    const Case cases[] = {
        {"row 8 acknowledged twice, the second late; row 9 refused after it",
         {{Fault_Kind::Late_Ack, 10, 1, 40},
          {Fault_Kind::Nak, 11, 1, 0x15},
          {Fault_Kind::Delay, 11, 1, 60}}},
        {"row 9 refused before the late second acknowledgement of row 8",
         {{Fault_Kind::Late_Ack, 10, 1, 40}, {Fault_Kind::Nak, 11, 1, 0x15}}},
        {"a burst holding 0x06, then 0x15", {{Fault_Kind::Garbled, 11, 1, 0, 10, burst}}},
        {"the burst in pieces, the 0x15 before the next frame goes out",
         {{Fault_Kind::Garbled, 11, 1, 0, 10, burst}, {Fault_Kind::Pieces, 11, 1, 2, 5}}},
        {"the burst in pieces, the 0x15 while the next frame waits",
         {{Fault_Kind::Garbled, 11, 1, 0, 10, burst}, {Fault_Kind::Pieces, 11, 1, 2, 30}}},
    };
    for (int r = 0; r < kMemRows; ++r) Radio_Mem[r].fill(static_cast<std::int16_t>(r & 0x7F));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        radio = sim::Radio_Sim();
        for (const Fault& f : c.faults) radio.add_fault(f);
        const auto before = radio.memory;
        msgs.clear();
        engine.Command_Start(comm::Bulk_Write_Plan());
        Run();
        EXPECT_EQ(msgs.texts(), std::vector<std::string>{"Fail connect with transceiver."});
        EXPECT_EQ(Attempts(), 1);
        for (int a = 16 * 9; a < 16 * 10; ++a) ASSERT_EQ(radio.memory[a], before[a]) << a;
        EXPECT_LE(Sent(comm::Write_Cmd).size(), 1u + 12u);  // nothing after the refusal was seen
    }
}

// The last frame too: its answer may be the late second acknowledgement of
// the frame before, with its refusal following.  Answers: 0 identity,
// 1 Fixed_Block, 2 + n row n; row 1 is acknowledged twice, row 2 refused.
TEST_F(Link_Test, ARefusalOfTheLastFrameAfterALateAcknowledgementIsSeen) {
    radio.add_fault({Fault_Kind::Late_Ack, 3, 1, 40});
    radio.add_fault({Fault_Kind::Nak, 4, 1, 0x15});
    radio.add_fault({Fault_Kind::Delay, 4, 1, 60});
    comm::Plan plan = comm::Area_Write_Plan(0x0000, &Radio_Mem[0], 3, {"", "Done"}, {"", "Ok"});
    plan.retries = 0;
    engine.Command_Start(plan);
    Run();
    EXPECT_EQ(msgs.texts(), std::vector<std::string>{"Fail connect with transceiver."});
}

// The cable gone during a read: the retry cannot open the port.  After the
// port's message the bar and label say the read is over, as after a give-up.
TEST_F(Link_Test, PortLostBeforeARetryEndsWithTheGiveUpTexts) {
    radio.add_fault({Fault_Kind::Silence, 50});
    const auto image = Radio_Mem;
    engine.Command_Start(comm::Bulk_Read_Plan());
    clk->run_until([this] { return engine.state() == Engine::State::Comm_Retry_Wait; }, 600000);
    Comm_Port = 1;
    Run();
    EXPECT_EQ(msgs.texts(), std::vector<std::string>{
                                "Communication port is error, please setting right communication port . ！"});
    EXPECT_EQ(labels.back(), "Communication fault.");
    EXPECT_EQ(progress.back(), 0);
    EXPECT_EQ(engine.state(), Engine::State::Comm_Idle);
    EXPECT_EQ(Radio_Mem, image);
}

TEST_F(Link_Test, PressDuringAnExchangeSaysBusyAndChangesNothing) {
    engine.Command_Start(comm::Bulk_Read_Plan());
    clk->advance(500);
    engine.Command_Start(comm::Bulk_Write_Plan());
    EXPECT_EQ(msgs.texts(), std::vector<std::string>{"Read-write operating with transceiver ."});
    EXPECT_TRUE(engine.Reading());
    EXPECT_EQ(engine.Retry_Left(), 3);
    Run();
    EXPECT_EQ(Attempts(), 1);
    EXPECT_EQ(msgs.last_text(), "Complete reading data from the transceiver.");
}

TEST_F(Link_Test, ExchangeStartedDuringThePauseKeepsItsSenderAndWatchdog) {
    radio.add_fault({Fault_Kind::Silence, 0, 1});
    engine.Command_Start(comm::Bulk_Read_Plan());
    clk->advance(15 + 1000 + 1500);  // halfway through the pause
    ASSERT_EQ(engine.state(), Engine::State::Comm_Retry_Wait);
    engine.Command_Start(comm::Bulk_Read_Plan());
    clk->advance(2000);  // past where the first pause would have ended
    EXPECT_EQ(engine.state(), Engine::State::Comm_Transfer);
    Run();
    EXPECT_EQ(Attempts(), 2);
    EXPECT_TRUE(Image_Holds_Radio(radio, mem::kBulkReadLast + 1));
    EXPECT_EQ(msgs.texts(), std::vector<std::string>{"Complete reading data from the transceiver."});

    // And silence after such a start still ends in a watchdog and retries.
    radio.add_fault({Fault_Kind::Silence});
    msgs.clear();
    engine.Command_Start(comm::Bulk_Read_Plan());
    clk->advance(15 + 1000 + 100);
    engine.Command_Start(comm::Bulk_Read_Plan());
    Run();
    EXPECT_EQ(msgs.texts(), std::vector<std::string>{"Fail connect with transceiver."});
}

TEST_F(Link_Test, TwoEnginesKeepTheirOwnRepliesAndBases) {
    sim::Radio_Sim other_radio;
    for (int i = 0; i < sim::Radio_Sim::kMemSize; ++i) other_radio.memory[i] = static_cast<std::uint8_t>(255 - i % 251);
    sim::Sim_Cable other_cable(other_radio, "sim:other");
    platform::Port_Map_Set(6, "sim:other");

    comm::Plan fm;  // 16 rows at 0x3000 into the image
    fm.steps = comm::Read_Steps(0x3000, 4, true);
    fm.store = {{&Radio_Mem[mem::kFmFirst], 0x3000, 16}};
    comm::Plan adj;  // 32 rows at 0x3C00 into the adjustment table
    adj.steps = comm::Read_Steps(kAdjBase, 8, false);
    adj.store = {{&Adj_Work[0], kAdjBase, 32}};

    Engine second;
    engine.Command_Start(fm);
    Comm_Port = 6;
    second.Command_Start(adj);
    Run();
    clk->run_until([&] { return second.state() == Engine::State::Comm_Idle; }, 60000);
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c) ASSERT_EQ(Radio_Mem[mem::kFmFirst + r][c], radio.memory[0x3000 + 16 * r + c]);
    for (int r = 0; r < 32; ++r)
        for (int c = 0; c < 16; ++c) ASSERT_EQ(Adj_Work[r][c], other_radio.memory[kAdjBase + 16 * r + c]);
    EXPECT_EQ(engine.replies().size(), 5u);
    EXPECT_EQ(second.replies().size(), 8u);
}

// A plan with the extra steps of a password exchange: one byte per tick, a
// read of the password record, a check, a 20-byte write and End_Byte.
class Password_Plan_Test : public Link_Test {
protected:
    comm::Plan Plan(bool accept) {
        comm::Plan p;
        p.write = true;
        p.sender = comm::Sender_Form::Byte_Per_Tick;
        p.retries = 0;
        p.pause_ms = 5000;
        p.end_byte = true;
        p.steps = {{comm::Step::Kind::Read, 0x3DC0},
                   {comm::Step::Kind::Write, 0x3DF0, comm::kRowLen, record.data(), true}};
        p.check = [this, accept](std::size_t step, const std::uint8_t* data, int) {
            checked.push_back(step);
            for (int i = 0; i < 16; ++i) record[i] = data[48 + i];
            record[0] = 'N';
            return accept;
        };
        p.refused = [this] { refused = true; };
        p.after_store = [this] { answer = engine.last_answer(); };
        return p;
    }
    std::array<std::int16_t, 17> record{};
    std::vector<std::size_t> checked;
    bool refused = false;
    int answer = -1;
};

TEST_F(Password_Plan_Test, ReadCheckWriteAndEnd) {
    engine.Start(Plan(true));
    Run();
    const auto& t = radio.transcript();
    ASSERT_EQ(t.size(), 9u);
    EXPECT_EQ(t[3].bytes, (Bytes{0x53, 0x3D, 0xC0, 0x40}));
    EXPECT_EQ(t[5].bytes, Bytes{comm::Ack_Byte});
    ASSERT_EQ(t[6].bytes.size(), 20u);  // no leading 0x06: the acknowledgement went just before
    EXPECT_EQ(Bytes(t[6].bytes.begin(), t[6].bytes.begin() + 5), (Bytes{0x58, 0x3D, 0xF0, 0x10, 'N'}));
    EXPECT_EQ(t[7].bytes, Bytes{comm::Ack_Byte});
    EXPECT_EQ(t[8].bytes, Bytes{comm::End_Byte});
    EXPECT_EQ(checked, std::vector<std::size_t>{0});
    EXPECT_EQ(answer, comm::Ack_Byte);
    EXPECT_EQ(radio.memory[0x3DF0], 'N');
    EXPECT_FALSE(refused);
}

TEST_F(Password_Plan_Test, RefusalEndsWithoutWritingOrRetrying) {
    const auto before = radio.memory;
    engine.Start(Plan(false));
    Run();
    EXPECT_TRUE(refused);
    EXPECT_EQ(radio.transcript().back().bytes, Bytes{comm::End_Byte});
    EXPECT_EQ(radio.memory, before);
    EXPECT_EQ(Attempts(), 1);
    EXPECT_FALSE(engine.Busy());
    EXPECT_FALSE(engine.MSC().isOpen());
    EXPECT_TRUE(msgs.messages().empty());
}

// The one-byte answer of the password frame: a 0x15 among the bytes is the
// answer even after a 0x06; a 0x15 in the record read before is data.
TEST_F(Password_Plan_Test, ARefusalAmongTheAnswerBytesIsTheAnswer) {
    radio.add_fault({Fault_Kind::Garbled, 2, 1, 0, 10, {comm::Ack_Byte, comm::Nak_Byte}});
    engine.Start(Plan(true));
    Run();
    EXPECT_EQ(answer, comm::Nak_Byte);

    radio = sim::Radio_Sim();
    for (int a = 0x3DC0; a < 0x3E00; ++a) radio.memory[a] = comm::Nak_Byte;
    answer = -1;
    engine.Start(Plan(true));
    Run();
    EXPECT_EQ(answer, comm::Ack_Byte);
    EXPECT_EQ(radio.memory[0x3DF0], 'N');
    EXPECT_EQ(radio.memory[0x3DF1], comm::Nak_Byte);
}

// A write waiting to retry still counts as writing (Exit must not cut it
// off); a read waiting to retry does not.
TEST_F(Link_Test, AWriteWaitingToRetryStillCountsAsWriting) {
    radio.add_fault({Fault_Kind::Silence});
    for (const bool write : {true, false}) {
        SCOPED_TRACE(write ? "write" : "read");
        engine.Command_Start(write ? comm::Bulk_Write_Plan() : comm::Bulk_Read_Plan());
        EXPECT_EQ(Engine::Any_Writing(), write);
        clk->run_until([this] { return engine.state() == Engine::State::Comm_Retry_Wait; }, 600000);
        EXPECT_EQ(Engine::Any_Writing(), write);
        Run();
        EXPECT_FALSE(Engine::Any_Writing());
    }
}
