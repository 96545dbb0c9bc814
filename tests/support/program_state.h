#pragma once
// The program's state as at a fresh start, for tests that make a main
// window, and its taking down after them.
#include <QCoreApplication>
#include <QEvent>
#include <memory>

#include "forms/forms.h"
#include "main/mdi_main.h"
#include "model/shared_state.h"
#include "model/status_panels.h"
#include "platform/port_map.h"
#include "support/no_ports.h"

namespace test_support {

// Shared state and status panels at their start-up values, the program's own
// window table, and no serial port to find.
inline void Program_Reset() {
    Shared_State_Reset();
    Status_Reset();
    Forms_Reset_Table();
    Ports_None();
}

// The main window and every window it deleted later go, and the window
// table and the ports are the program's own again.
inline void Program_Take_Down(std::unique_ptr<MDImain>& win) {
    win.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Forms_Reset_Table();
    platform::Port_Map_Reset();
}

}  // namespace test_support
