// The simulator's paced line on the virtual clock: at 960 bytes/s both ways,
// an answer is complete exactly when a real 9600 baud line would have
// carried the frame to the radio and the answer back, byte by byte.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QTest>
#include <vector>

#include "link/link_monitor.h"
#include "link/protocol.h"
#include "model/shared_state.h"
#include "platform/port_map.h"
#include "platform/serial_port.h"
#include "platform/virtual_clock.h"
#include "sim/pty_link.h"
#include "sim/sim_cable.h"

namespace {

// Microseconds a paced line takes for n bytes (each arrival is rounded to
// the microsecond, so a figure may be one off).
std::int64_t Line_Us(int n) { return (n * 1000000LL + sim::kPace9600 / 2) / sim::kPace9600; }

TEST(Paced_Line, AnswersCompleteWhenTheLineHasCarriedEveryByteBothWays) {
    platform::ScopedVirtualClock clk;
    sim::Radio_Sim radio;
    sim::Sim_Cable cable(radio, "sim:paced", sim::kPace9600);
    platform::Port_Map_Set(5, "sim:paced");
    platform::Serial_Port port;
    port.setCommPort(5);
    ASSERT_TRUE(port.open());
    std::vector<std::int64_t> arrivals;  // one per receive event
    port.setOnComm([&] { arrivals.push_back(clk->now_us()); });

    const std::uint8_t data[16] = {};
    struct Case {
        const char* name;
        comm::Bytes frame;
        int answer;
    };
    const Case cases[] = {
        {"Start_Cmd, identity", comm::Bytes(comm::kStart_Cmd.begin(), comm::kStart_Cmd.end()), 50},
        {"write frame, its 0x06", comm::Write_Frame(0x0100, data, true), 1},
        {"read request, its reply", comm::Read_Req(0x0100, comm::kBlockLen, true), 69},
    };
    for (const Case& c : cases) {
        arrivals.clear();
        port.clearInput();
        const std::int64_t t0 = clk->now_us();
        port.output(c.frame.data(), c.frame.size());
        clk->run_until_idle();
        const int n = static_cast<int>(c.frame.size());
        ASSERT_EQ(port.inBufferCount(), c.answer) << c.name;
        // Each byte on its own, the first once the whole frame is in and
        // one byte more has crossed; the last when all have.
        ASSERT_EQ(static_cast<int>(arrivals.size()), c.answer) << c.name;
        EXPECT_NEAR(arrivals.front() - t0, Line_Us(n + 1), 1) << c.name;
        EXPECT_NEAR(arrivals.back() - t0, Line_Us(n + c.answer), 1) << c.name;
    }
    EXPECT_EQ(radio.memory[0x100], 0x00);  // the write frame was taken
    platform::Port_Map_Reset();
}

// A pseudo-terminal hands the program's bytes over at once; the radio must
// still hear them no faster than the line would bring them.
TEST(Paced_Line, OnAPseudoTerminalTheRadioHearsTheProgramAtTheLinesPace) {
    platform::ScopedVirtualClock clk;
    sim::Radio_Sim radio;
    sim::Pty_Link pty(radio, sim::kPace9600);
    ASSERT_TRUE(pty.open()) << "the real-port tests need a pseudo-terminal (/dev/ptmx)";
    const int fd = ::open(pty.path().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, comm::kStart_Cmd.data(), comm::kStart_Cmd.size()), 8);
    // The simulator takes them off the pseudo-terminal in the event loop.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !clk->idle(); }, 5000));
    clk->advance(8);  // seven bytes have crossed
    EXPECT_TRUE(radio.transcript().empty());
    clk->advance(1);  // the eighth, at 8.3 ms
    ASSERT_EQ(radio.transcript().size(), 2u);  // Start_Cmd heard, the identity given
    clk->advance(60);
    std::vector<std::uint8_t> got;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            std::uint8_t buf[64];
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n > 0) got.insert(got.end(), buf, buf + n);
            return got.size() >= 50;
        },
        5000));
    EXPECT_EQ(got, radio.transcript().back().bytes);
    ::close(fd);
}

}  // namespace
