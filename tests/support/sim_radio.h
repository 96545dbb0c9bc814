#pragma once
// A simulated radio on COM5 under the virtual clock, for the tests of every
// window that talks to the radio.
#include <cstdio>
#include <string>
#include <vector>

#include "link/link_monitor.h"
#include "model/shared_state.h"
#include "model/status_panels.h"
#include "platform/port_map.h"
#include "platform/virtual_clock.h"
#include "sim/radio_sim.h"
#include "sim/sim_cable.h"
#include "support/no_ports.h"

namespace test_support {

// Shared state at its start-up values and every image byte 0xFF; a fixture
// derives from it so that this comes before its Sim_Radio member is built.
struct Blank_State {
    Blank_State() {
        Shared_State_Reset();
        for (auto& row : Radio_Mem) row.fill(255);
    }
};

// A simulated radio on COM5 under the virtual clock, the other ports absent.
class Sim_Radio {
  public:
    static constexpr int kSimPort = 5;
    Sim_Radio() {
        Status_Reset();
        Start_Cmd_Load();
        test_support::Ports_None();
        platform::Port_Map_Set(kSimPort, "sim:radio");
        Comm_Port = kSimPort;
        for (int i = 0; i < sim::Radio_Sim::kMemSize; ++i)
            radio.memory[i] = static_cast<std::uint8_t>((i * 7 + i / 256) & 0xFF);
    }
    ~Sim_Radio() { platform::Port_Map_Reset(); }

    // Runs the clock until busy() turns false and the cable is quiet.
    template <class Busy>
    void Run(Busy busy) {
        clk->run_until([&] { return !busy(); }, 600000);
        clk->run_until_idle(10000);
    }
    // Answer n to a write acknowledged twice, the second 0x06 40 ms late,
    // when the next frame has gone out; the next frame refused with 0x15
    // 60 ms after it came, so that the late 0x06 comes first.
    void Late_Ack_Then_Refusal(int n) {
        radio.add_fault({sim::Fault_Kind::Late_Ack, n, 1, 40});
        radio.add_fault({sim::Fault_Kind::Nak, n + 1, 1, comm::Nak_Byte});
        radio.add_fault({sim::Fault_Kind::Delay, n + 1, 1, 60});
    }
    // Frames the program sent, as "address length" for reads ("S 2900"),
    // "W 2900" for writes.
    std::vector<std::string> Sent() const {
        std::vector<std::string> out;
        for (const auto& f : radio.transcript()) {
            if (f.from_radio) continue;
            const comm::Bytes& b = f.bytes;
            const std::size_t n = b.size();
            char buf[16];
            if (n >= 4 && b[n - 4] == 0x53) {
                std::snprintf(buf, sizeof buf, "S %02X%02X", b[n - 3], b[n - 2]);
                out.push_back(buf);
            } else if (n >= 20 && b[n - 20] == 0x58) {
                std::snprintf(buf, sizeof buf, "W %02X%02X", b[n - 19], b[n - 18]);
                out.push_back(buf);
            }
        }
        return out;
    }

    platform::ScopedVirtualClock clk;
    sim::Radio_Sim radio;
    sim::Sim_Cable cable{radio, "sim:radio"};
};

}  // namespace test_support
