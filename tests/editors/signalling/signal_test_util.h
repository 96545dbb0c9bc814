#pragma once
// What the widget tests of the signalling editors share: a start state with
// the area defaults, choosing from a list as a user does, typing and leaving.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <string>
#include <vector>

#include "editors/signalling/dtmf_area.h"
#include "editors/signalling/tone2_area.h"
#include "model/lang_texts.h"
#include "model/mem_rows.h"
#include "model/shared_state.h"
#include "support/active_window.h"
#include "support/sim_radio.h"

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
    ASSERT_TRUE(test_support::Make_Active(w));
}

using test_support::Sim_Radio;

}  // namespace signal_test
