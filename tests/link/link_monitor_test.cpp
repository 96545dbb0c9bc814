// The main window's identity query and the start-up port probe.
#include "link_fixture.h"
#include "support/no_ports.h"

using sim::Fault;
using sim::Fault_Kind;

namespace {

struct Monitor_Test : Link_Test {
    void Run_Monitor() {
        clk->run_until([this] { return monitor.engine().state() == comm::Engine::State::Comm_Idle; }, 600000);
        clk->run_until_idle(10000);
    }
    Link_Monitor monitor;
};

}  // namespace

TEST_F(Monitor_Test, AcceptedIdentityFillsPanelsAndBandWindows) {
    struct Case {
        bool form_b;
        int low1, high1;
    } cases[] = {{true, 136, 174}, {false, 144, 148}, {true, 220, 260}};
    for (const auto& c : cases) {
        radio.identity.form_b = c.form_b;
        radio.identity.low[0] = c.low1;
        radio.identity.high[0] = c.high1;
        radio.identity.model = "UV4-X9";
        radio.identity.version = "1.2.3b";
        Status_Set(Panel_Sim, "old");
        monitor.Start();
        Run_Monitor();
        ASSERT_TRUE(monitor.Identified()) << c.low1;
        EXPECT_EQ(Status_Get(Panel_BandA), " " + std::to_string(c.low1) + "-- " + std::to_string(c.high1));
        EXPECT_EQ(Status_Get(Panel_BandB), " 200-- 270");
        EXPECT_EQ(Status_Get(Panel_BandC), " 400-- 520");
        EXPECT_EQ(Status_Get(Panel_BandD), " 350-- 390");
        EXPECT_EQ(Status_Get(Panel_Model), "UV4-X9");
        EXPECT_EQ(Status_Get(Panel_Sim), "");
        EXPECT_EQ(Status_Get(Panel_Mcu), "1.2.3b");
        EXPECT_EQ(Band1_Low, c.low1);
        EXPECT_EQ(Band1_High, c.high1);
        EXPECT_EQ(Band4_High, 390);
        EXPECT_FALSE(monitor.engine().MSC().isOpen());
    }
    // The query acknowledges nothing: Start_Cmd is all it ever sends.
    for (const auto& f : radio.transcript()) {
        if (!f.from_radio) {
            EXPECT_EQ(f.bytes, comm::Bytes(comm::kStart_Cmd.begin(), comm::kStart_Cmd.end()));
        }
    }
    EXPECT_TRUE(msgs.messages().empty());
}

TEST_F(Monitor_Test, UnacceptedAnswersEndInTheFaultTextsAfterFourAttempts) {
    struct Case {
        const char* name;
        std::function<void(sim::Radio_Sim&)> setup;
    } cases[] = {
        {"silence", [](sim::Radio_Sim& r) { r.add_fault({Fault_Kind::Silence}); }},
        {"49 bytes", [](sim::Radio_Sim& r) { r.add_fault({Fault_Kind::Short, 0, -1, 1}); }},
        {"form A from 200 MHz",
         [](sim::Radio_Sim& r) { r.identity.form_b = false, r.identity.low[0] = 200; }},
        {"broken end mark", [](sim::Radio_Sim& r) { r.add_fault({Fault_Kind::Bad_Ident}); }},
    };
    for (const auto& c : cases) {
        radio = sim::Radio_Sim();
        c.setup(radio);
        Status_Reset();
        const auto t0 = clk->now_ms();
        monitor.Start();
        Run_Monitor();
        EXPECT_FALSE(monitor.Identified()) << c.name;
        EXPECT_EQ(Attempts(), 4) << c.name;
        EXPECT_EQ(Status_Get(Panel_Sim_Label), "Stat:") << c.name;
        EXPECT_EQ(Status_Get(Panel_Sim), "Communication fault.") << c.name;
        EXPECT_EQ(Status_Get(Panel_BandA), "") << c.name;
        // Eight bytes 10 ms apart after 15 ms, 5 s of waiting, 1.5 s of pause, four times.
        EXPECT_EQ(clk->now_ms() - t0, 4 * (85 + 5000 + 1500)) << c.name;
    }
    EXPECT_TRUE(msgs.messages().empty());
}

TEST_F(Monitor_Test, RestartDuringThePauseRunsAFreshQuery) {
    radio.add_fault({Fault_Kind::Silence, 0, 1});
    monitor.Start();
    clk->advance(85 + 5000 + 100);  // first attempt timed out, pause pending
    ASSERT_EQ(monitor.engine().state(), comm::Engine::State::Comm_Retry_Wait);
    monitor.Start();
    Run_Monitor();
    EXPECT_TRUE(monitor.Identified());
    EXPECT_EQ(Attempts(), 2);
    EXPECT_EQ(monitor.engine().Retry_Left(), 3);
}

TEST_F(Monitor_Test, NoPortGivesOneMessageAndNothingMore) {
    Comm_Port = 1;
    monitor.Start();
    Run_Monitor();
    EXPECT_EQ(msgs.texts(), std::vector<std::string>{"Communication Port Open Error ！"});
    EXPECT_EQ(msgs.messages()[0].title, "Operate Prompt");
    EXPECT_EQ(Port_Err, -1);
    EXPECT_EQ(Status_Get(Panel_Sim), "");
    EXPECT_TRUE(radio.transcript().empty());
}

// While the query holds the port, or waits to take it again after a silent
// attempt, another window's open takes nothing from it and says the
// program is busy, not that the port is wrong; once the query is over the
// port opens.
TEST_F(Monitor_Test, AnOpenDuringTheQueryIsBusyAndThePortIsFreeAfterIt) {
    struct Case {
        const char* moment;
        bool silent_first;
        int after_ms;
        comm::Engine::State state;
    } cases[] = {
        {"the query holds the port", false, 20, comm::Engine::State::Comm_Linking},
        {"the query waits to retry", true, 85 + 5000 + 100, comm::Engine::State::Comm_Retry_Wait},
    };
    for (const Case& c : cases) {
        radio = sim::Radio_Sim();
        if (c.silent_first) radio.add_fault({Fault_Kind::Silence, 0, 1});
        msgs.clear();
        monitor.Start();
        clk->advance(c.after_ms);
        ASSERT_EQ(monitor.engine().state(), c.state) << c.moment;
        comm::Engine other;
        EXPECT_FALSE(other.Comm_Open(&comm::Msg_Port_Err_Long)) << c.moment;
        EXPECT_FALSE(other.MSC().isOpen()) << c.moment;
        EXPECT_EQ(Port_Err, -1) << c.moment;
        EXPECT_EQ(msgs.texts(), std::vector<std::string>{"Read-write operating with transceiver ."})
            << c.moment;
        // The monitor's own open fails on the port its query holds.
        if (!c.silent_first) {
            EXPECT_FALSE(monitor.Link_Port_Open());
        }
        Run_Monitor();
        EXPECT_TRUE(monitor.Identified()) << c.moment;
        EXPECT_TRUE(other.Comm_Open(nullptr)) << c.moment;
        EXPECT_EQ(Port_Err, 0) << c.moment;
    }
}

TEST(Port_Probe, ChoosesTheHighestPortThatOpens) {
    platform::ScopedVirtualClock clk;
    sim::Radio_Sim a, b;
    sim::Sim_Cable cable_a(a, "sim:a"), cable_b(b, "sim:b");
    struct Case {
        std::vector<std::pair<int, std::string>> open;
        int port;
        int err;
    } cases[] = {
        {{{3, "sim:a"}, {12, "sim:b"}}, 12, 0},
        {{{3, "sim:a"}, {11, "sim:b"}}, 11, 0},
        {{{1, "sim:a"}}, 1, 0},
        {{}, 1, -1},
    };
    for (const auto& c : cases) {
        test_support::Ports_None();
        for (const auto& [port, device] : c.open) platform::Port_Map_Set(port, device);
        Port_Probe();
        EXPECT_EQ(Comm_Port, c.port);
        EXPECT_EQ(Port_Err, c.err);
        EXPECT_FALSE(platform::Serial_Port::Device_Held("sim:a"));
        EXPECT_FALSE(platform::Serial_Port::Device_Held("sim:b"));
    }
    platform::Port_Map_Reset();
}

TEST(Port_Map, FixedDevices) {
    platform::Port_Map_Reset();
    EXPECT_EQ(platform::Port_Device(1), "/dev/ttyS0");
    EXPECT_EQ(platform::Port_Device(4), "/dev/ttyS3");
    EXPECT_EQ(platform::Port_Device(5), "/dev/ttyACM0");
    EXPECT_EQ(platform::Port_Device(9), "/dev/ttyUSB0");
    EXPECT_EQ(platform::Port_Device(12), "/dev/ttyUSB3");
    EXPECT_EQ(platform::Port_Device(0), "");
    EXPECT_EQ(platform::Port_Device(13), "");
}

TEST(Serial_Port, SecondOpenOfADeviceIsRefused) {
    platform::ScopedVirtualClock clk;
    sim::Radio_Sim r;
    sim::Sim_Cable cable(r, "sim:x");
    platform::Port_Map_Set(7, "sim:x");
    platform::Serial_Port first, second;
    first.setCommPort(7);
    second.setCommPort(7);
    ASSERT_TRUE(first.open());
    EXPECT_FALSE(first.open());  // already open
    EXPECT_FALSE(second.open());
    first.close();
    EXPECT_TRUE(second.open());
    platform::Port_Map_Reset();
}
