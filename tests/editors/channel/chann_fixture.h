#pragma once
// The channel editor as the program opens it, inside a main-window area, over
// the default channels, with a simulated radio on COM5 under the virtual
// clock; driven with real clicks and keys, every message captured.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <optional>

#include "channel_test_util.h"
#include "editors/channel/channel_defaults.h"
#include "editors/channel/frm_chann.h"
#include "forms/forms.h"
#include "platform/screen.h"
#include "support/active_window.h"
#include "support/grid_clicks.h"
#include "support/recorder.h"
#include "support/sim_radio.h"

namespace channel_test {

class ChannelEditor : public ::testing::Test {
  protected:
    void SetUp() override {
        Fresh_Image();
        Chann_Default_Load();
        sim.emplace();
        area.resize(1280, 800);
        area.show();
        Forms_Set_Area(&area);
        Load_Form("frm_chann");
        f = qobject_cast<frm_chann*>(Loaded_Form("frm_chann"));
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(test_support::Make_Active(&area));
    }
    void TearDown() override {
        Forms_Close_Children();
        Forms_Set_Area(nullptr);
        // The closed window goes before the radio and the clock it used.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        sim.reset();
    }

    // A real click on cell (r, c) of the grid, scrolled into view first.
    void Click(int r, int c) { test_support::Click_Cell(f->MSF_Chann, r, c); }
    void Type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    void Key(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    void Press(QPushButton* b) { test_support::Click_Widget(b); }
    // The window system's queued activations and focus changes, each with
    // what it sets off.
    void Settle() {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
    std::string Cell(int r, int c) { return f->MSF_Chann->textMatrix(r, c); }
    std::pair<int, int> Current() { return {f->MSF_Chann->row(), f->MSF_Chann->col()}; }
    // Runs the virtual clock until the window's transfer, with its retries,
    // is over.
    void Run() {
        sim->Run([this] { return f->engine().state() != comm::Engine::State::Comm_Idle; });
    }

    platform::ScopedScreenSize screen{{1280, 800}};
    test_support::MessageRecorder messages;
    std::optional<test_support::Sim_Radio> sim;
    QMdiArea area;
    frm_chann* f = nullptr;
};

}  // namespace channel_test
