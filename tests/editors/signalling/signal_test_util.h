#pragma once
// What the widget tests of the signalling editors share: a start state with
// the area defaults, choosing from a list as a user does, typing and leaving.
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editors/signalling/dtmf_area.h"
#include "editors/signalling/tone2_area.h"
#include "link/link_monitor.h"
#include "main/lang_texts.h"
#include "main/mem_rows.h"
#include "main/shared_state.h"
#include "main/status_panels.h"
#include "platform/port_map.h"
#include "platform/virtual_clock.h"
#include "sim/radio_sim.h"
#include "sim/sim_cable.h"

namespace signal_test {

// The image as start-up leaves the signalling areas, in English.
inline void Start_State() {
    Shared_State_Reset();
    Lang_Chn = false;
    Lang_Texts_Load();
    Rows_Fill(Radio_Mem, 0, kMemRows - 1, 0xFF);
    Dtmf_Default_Load();
    Tone2_Default_Load();
}

// Picks entry index with the keyboard (Home, then Down), the way a user
// steps through a closed list; each step is a choice.
inline void Choose(QComboBox* list, int index) {
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < index; ++i) QTest::keyClick(list, Qt::Key_Down);
}

// Shows w as the active window, so that focus moves as it does for a user.
inline void Show_Active(QWidget* w) {
    w->show();
    QApplication::setActiveWindow(w);
    w->activateWindow();
}

// A simulated radio on COM5 under the virtual clock, the other ports absent.
class Sim_Radio {
  public:
    static constexpr int kSimPort = 5;
    Sim_Radio() {
        Status_Reset();
        Start_Cmd_Load();
        for (int p = platform::kFirstPort; p <= platform::kLastPort; ++p)
            platform::Port_Map_Set(p, "/nonexistent/tty" + std::to_string(p));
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

}  // namespace signal_test
