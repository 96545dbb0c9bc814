#pragma once
// Start-up services of the radio link used by the main window: the port probe
// and the identity query that fills the status bar.
// (Placeholders until the transfer engine lands: they do nothing yet.)

// Tries COM12 down to COM1 and keeps the first that opens in Comm_Port.
void Port_Probe();

// The main window's link monitor: one identity query at a time.
class Link_Monitor {
public:
    void Start() {}
};
