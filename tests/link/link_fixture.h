#pragma once
// A radio simulator on COM5 under the virtual clock, an engine whose bar and
// label are recorded, and every message captured.
#include <gtest/gtest.h>

#include <memory>

#include "link/engine.h"
#include "support/recorder.h"
#include "support/sim_radio.h"

class Link_Test : public ::testing::Test, test_support::Blank_State {
  protected:
    static constexpr int kSimPort = test_support::Sim_Radio::kSimPort;

    Link_Test() {
        engine.view.progress = [this](int v) { progress.push_back(v), bar_visible = true; };
        engine.view.hide_progress = [this] { bar_visible = false; };
        engine.view.label = [this](const std::string& s) { labels.push_back(s); };
    }

    // Runs the clock until the engine is idle and the cable quiet.
    void Run(comm::Engine& e) {
        sim.Run([&e] { return e.state() != comm::Engine::State::Comm_Idle; });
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

    test_support::Sim_Radio sim;
    platform::ScopedVirtualClock& clk = sim.clk;
    sim::Radio_Sim& radio = sim.radio;
    sim::Sim_Cable& cable = sim.cable;
    test_support::MessageRecorder msgs;
    comm::Engine engine;
    std::vector<int> progress;
    std::vector<std::string> labels;
    bool bar_visible = false;
};
