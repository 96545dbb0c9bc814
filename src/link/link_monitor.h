#pragma once
// The main window's link to the radio: the start-up port probe and the
// identity query that fills the status bar, at start-up and after the port
// dialog.  With no radio the query tries four times and then writes the
// fault texts into status panels 3 and 4.
#include <functional>

#include "link/engine.h"

// Tries COM12 down to COM1 and keeps the first that opens in Comm_Port
// (1 and Port_Err -1 when none does); the port is closed again.
void Port_Probe();

// Sets Start_Cmd, the bytes that open every exchange.  Start-up runs it
// before any exchange.
void Start_Cmd_Load();

class Link_Monitor {
public:
    Link_Monitor();

    // Link_Restart: drops whatever the query was doing, allows three retries
    // and starts a query.  Returns at once; the query runs on timers.
    void Start();
    // Opens the monitor's port on Comm_Port; on failure Port_Err -1 and the
    // short port message (the port dialog tests a port with it).
    bool Link_Port_Open();
    // The same without a message.
    bool Port_Try_Open();

    // An identity was accepted since the last Start.
    bool Identified() const { return identified_; }
    // Runs after every accepted identity (the main window enables menus).
    std::function<void()> On_Identity;
    comm::Engine& engine() { return engine_; }

private:
    void Link_Query_Start();

    comm::Engine engine_;
    comm::Plan plan_;
    bool identified_ = false;
};
