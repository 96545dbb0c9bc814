// Over a real serial device: QSerialPort on a pseudo-terminal, mostly
// served by the simulator.  Real I/O needs the real clock; the test waits on
// events, bounded, never for a fixed time.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <QTest>

#include "link/link_monitor.h"
#include "link/plans.h"
#include "model/shared_state.h"
#include "model/status_panels.h"
#include "platform/port_map.h"
#include "sim/pty_link.h"
#include "support/recorder.h"

TEST(Pty, RealSerialPortIdentifiesReadsWritesAndReadsBack) {
    Shared_State_Reset();
    Status_Reset();
    Start_Cmd_Load();
    test_support::MessageRecorder msgs;
    sim::Radio_Sim radio;
    for (int i = 0; i < sim::Radio_Sim::kMemSize; ++i) radio.memory[i] = static_cast<std::uint8_t>(i * 5 + 1);
    sim::Pty_Link pty(radio);
    ASSERT_TRUE(pty.open()) << "the real-port tests need a pseudo-terminal (/dev/ptmx)";
    platform::Port_Map_Set(9, pty.path());
    Comm_Port = 9;

    comm::Engine engine;
    // The simulator answers through this process's own event loop, which a
    // loaded machine may hold up for a while: the watchdog waits longer
    // than the test does, so only a missing answer fails the exchange.
    auto run = [&](comm::Plan plan) {
        plan.watchdog_byte_ms = plan.watchdog_last_ms = 60000;
        ASSERT_TRUE(engine.Start(plan));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !engine.Busy(); }, 30000));
    };
    auto read_into = [](int first_row) {
        comm::Plan p;
        p.retries = 0;
        p.steps = comm::Read_Steps(0x0100, 1, false);
        p.store = {{&Radio_Mem[first_row], 0x0100, 4}};
        return p;
    };

    run(read_into(16));
    EXPECT_EQ(Status_Get(Panel_Model), "SIM-4B");
    EXPECT_EQ(Status_Get(Panel_BandA), " 136-- 174");
    for (int a = 0; a < 64; ++a) ASSERT_EQ(Radio_Mem[16 + a / 16][a % 16], radio.memory[0x100 + a]) << a;

    for (int c = 0; c < 16; ++c) Radio_Mem[16][c] = static_cast<std::int16_t>(0xA0 + c);
    comm::Plan write;
    write.write = true;
    write.retries = 0;
    write.fixed_block = true;
    write.steps = comm::Write_Steps(0x0100, &Radio_Mem[16], 1);
    run(write);
    EXPECT_EQ(radio.memory[0x100], 0xA0);
    EXPECT_EQ(radio.memory[0x10F], 0xAF);

    run(read_into(20));
    for (int a = 0; a < 64; ++a) ASSERT_EQ(Radio_Mem[20 + a / 16][a % 16], Radio_Mem[16 + a / 16][a % 16]) << a;
    EXPECT_TRUE(msgs.messages().empty());
    EXPECT_FALSE(engine.MSC().isOpen());
    platform::Port_Map_Reset();
}

// A hang-up makes QSerialPort report a read error over and over; the port
// must close at the first one.  Two ways: the other end goes away (reads
// fail), or the line itself is hung up as when a USB cable is pulled (reads
// return nothing; this one needs the right to hang up a terminal).
TEST(Pty, PortClosesAtOnceWhenTheLineHangsUp) {
    for (const bool vhangup : {false, true}) {
        sim::Radio_Sim radio;
        auto pty = std::make_unique<sim::Pty_Link>(radio);
        ASSERT_TRUE(pty->open()) << "the real-port tests need a pseudo-terminal (/dev/ptmx)";
        platform::Port_Map_Set(9, pty->path());
        platform::Serial_Port port;
        port.setCommPort(9);
        ASSERT_TRUE(port.open());
        if (vhangup) {
            const int fd = ::open(pty->path().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
            const bool hung = fd >= 0 && ::ioctl(fd, TIOCVHANGUP) == 0;
            if (fd >= 0) ::close(fd);
            if (!hung) {
                port.close();
                continue;  // not allowed here
            }
        } else {
            pty.reset();
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return !port.isOpen(); }, 5000)) << vhangup;
        EXPECT_FALSE(platform::Serial_Port::Device_Held(platform::Port_Device(9))) << vhangup;
    }
    platform::Port_Map_Reset();
}

// While a reply is under way the program has nothing to do until it is
// whole: the terminal is told so, and the receive event comes once, when
// the reply is in, however the bytes trickle across the line.
TEST(Pty, ReceiveEventWaitsForTheThresholdAndTheLineIsToldSo) {
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_TRUE(master >= 0 && ::grantpt(master) == 0 && ::unlockpt(master) == 0)
        << "the real-port tests need a pseudo-terminal (/dev/ptmx)";
    const std::string slave = ::ptsname(master);
    platform::Port_Map_Set(9, slave);
    platform::Serial_Port port;
    port.setCommPort(9);
    int events = 0;
    port.setOnComm([&] { ++events; });
    ASSERT_TRUE(port.open());
    // The settings are read through the master, which reports the line's
    // own: the port holds the slave exclusively, and a second open of it is
    // refused to anyone but root.
    auto vmin = [&] {
        termios t{};
        return ::tcgetattr(master, &t) == 0 ? int(t.c_cc[VMIN]) : -1;
    };

    port.setRThreshold(8);
    EXPECT_EQ(vmin(), 8);
    const std::uint8_t b = 0x55;
    for (int i = 0; i < 7; ++i) {
        ASSERT_EQ(::write(master, &b, 1), 1);
        QTest::qWait(2);  // let each byte cross on its own
    }
    EXPECT_EQ(events, 0);
    ASSERT_EQ(::write(master, &b, 1), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return events > 0; }, 10000));
    EXPECT_EQ(events, 1);
    EXPECT_EQ(port.inBufferCount(), 8);

    port.clearInput();
    port.setRThreshold(1);
    EXPECT_EQ(vmin(), 1);
    ASSERT_EQ(::write(master, &b, 1), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return events == 2; }, 10000));
    port.close();
    ::close(master);
    platform::Port_Map_Reset();
}
