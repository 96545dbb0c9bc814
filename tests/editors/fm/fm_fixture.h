#pragma once
// An FM editor window over the default image, a radio simulator on COM5
// under the virtual clock, every message captured, and helpers that click
// and type in the grid as a user does.
#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "editors/fm/fm_area.h"
#include "editors/fm/frm_fm.h"
#include "platform/screen.h"
#include "support/grid_clicks.h"
#include "support/image_checks.h"
#include "support/recorder.h"
#include "support/sim_radio.h"

class Fm_Test : public ::testing::Test, test_support::Blank_State {
  protected:
    Fm_Test() {
        FM_Default_Load();
        radio.memory.fill(0);  // an empty radio; each test writes what it needs
    }
    ~Fm_Test() override { w.reset(); }

    frm_FM& Open() {
        w = std::make_unique<frm_FM>();
        w->show();
        return *w;
    }

    void Click(int row, int col) { test_support::Click_Cell(w->MSF_Chann, row, col); }
    // Replaces the editor's text by typing, as a user would.
    void Type(const QString& text) {
        QTest::keyClick(w->Text_Edit, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(w->Text_Edit, Qt::Key_Delete);
        else
            QTest::keyClicks(w->Text_Edit, text);
    }
    // Types into a cell and leaves it for the channel number beside it.
    void Enter(int row, int col, const QString& text) {
        Click(row, col);
        Type(text);
        Click(row, 0);
    }
    std::string Cell(int row, int col) const { return w->MSF_Chann->textMatrix(row, col); }
    // Channel n's image row as hex.
    static std::string Hex(int channel) { return test_support::Row_Hex(Radio_Mem, 767 + channel); }

    // Runs the clock until the window's transfer is over and the cable quiet.
    void Run() {
        sim.Run([this] { return w->engine().state() != comm::Engine::State::Comm_Idle; });
    }

    platform::ScopedScreenSize screen{{1280, 800}};
    test_support::Sim_Radio sim;
    platform::ScopedVirtualClock& clk = sim.clk;
    sim::Radio_Sim& radio = sim.radio;
    test_support::MessageRecorder box;
    std::unique_ptr<frm_FM> w;
};
