#pragma once
// The program started as a user starts it, with no serial port to find: a
// main window on a 1280 x 800 screen, the virtual clock, every message
// captured; everything taken down again after the test.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>

#include "forms/forms.h"
#include "main/mdi_main.h"
#include "model/shared_state.h"
#include "model/status_panels.h"
#include "platform/port_map.h"
#include "platform/screen.h"
#include "platform/virtual_clock.h"
#include "support/no_ports.h"
#include "support/recorder.h"

// Every editor the main window opens, by its window name.
inline constexpr const char* kEditors[] = {"frm_chann", "frm_option", "frm_dtmf",   "frm_2tone",
                                           "frm_5tone", "frm_FM",     "frm_Adj_Txp"};

class Program_Test : public ::testing::Test {
  protected:
    void SetUp() override {
        Shared_State_Reset();
        Status_Reset();
        Forms_Reset_Table();
        test_support::Ports_None();
        win = std::make_unique<MDImain>();
    }
    void TearDown() override {
        win.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Forms_Reset_Table();
        platform::Port_Map_Reset();
    }

    // Opens one editor by itself (the channel editor, open from the start,
    // goes first) and gives the window, or nullptr.
    static QWidget* Open_Alone(const char* name) {
        Unload_Form("frm_chann");
        Load_Form(name);
        QCoreApplication::processEvents();
        return Loaded_Form(name);
    }

    platform::ScopedVirtualClock clk;
    platform::ScopedScreenSize screen{{1280, 800}};
    test_support::MessageRecorder messages;
    std::unique_ptr<MDImain> win;
};
