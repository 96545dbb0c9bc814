#pragma once
// A radio simulator on COM5 under the virtual clock, an engine whose bar and
// label are recorded, and every message captured.
#include <gtest/gtest.h>

#include <memory>

#include "link/engine.h"
#include "link/link_monitor.h"
#include "main/shared_state.h"
#include "main/status_panels.h"
#include "platform/port_map.h"
#include "platform/virtual_clock.h"
#include "sim/radio_sim.h"
#include "sim/sim_cable.h"
#include "support/recorder.h"

class Link_Test : public ::testing::Test {
protected:
    static constexpr int kSimPort = 5;

    Link_Test() {
        Shared_State_Reset();
        Status_Reset();
        Start_Cmd_Load();
        for (auto& row : Radio_Mem) row.fill(255);
        for (int p = platform::kFirstPort; p <= platform::kLastPort; ++p)
            platform::Port_Map_Set(p, "/nonexistent/tty" + std::to_string(p));
        platform::Port_Map_Set(kSimPort, "sim:radio");
        Comm_Port = kSimPort;
        for (int i = 0; i < sim::Radio_Sim::kMemSize; ++i)
            radio.memory[i] = static_cast<std::uint8_t>((i * 7 + i / 256) & 0xFF);
        engine.view.progress = [this](int v) { progress.push_back(v), bar_visible = true; };
        engine.view.hide_progress = [this] { bar_visible = false; };
        engine.view.label = [this](const std::string& s) { labels.push_back(s); };
    }
    ~Link_Test() override { platform::Port_Map_Reset(); }

    // Runs the clock until the engine is idle and the cable quiet.
    void Run(comm::Engine& e) {
        clk->run_until([&e] { return e.state() == comm::Engine::State::Comm_Idle; }, 600000);
        clk->run_until_idle(10000);
    }
    void Run() { Run(engine); }

    // Frames the program sent that begin with `first` (the leading 0x06 of a
    // frame reaches the radio as a frame of its own).
    std::vector<comm::Bytes> Sent(std::uint8_t first) const {
        std::vector<comm::Bytes> out;
        for (const auto& f : radio.transcript())
            if (!f.from_radio && !f.bytes.empty() && f.bytes[0] == first) out.push_back(f.bytes);
        return out;
    }

    // Frames the program sent that open an exchange.
    int Attempts() const {
        int n = 0;
        const comm::Bytes start(comm::kStart_Cmd.begin(), comm::kStart_Cmd.end());
        for (const auto& f : radio.transcript()) n += (!f.from_radio && f.bytes == start);
        return n;
    }

    platform::ScopedVirtualClock clk;
    test_support::MessageRecorder msgs;
    sim::Radio_Sim radio;
    sim::Sim_Cable cable{radio, "sim:radio"};
    comm::Engine engine;
    std::vector<int> progress;
    std::vector<std::string> labels;
    bool bar_visible = false;
};
