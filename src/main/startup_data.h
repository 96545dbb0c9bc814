#pragma once
// The data steps of start-up that fill the memory image and the adjustment
// tables.  The main window's load handler runs them after the identity query
// has been armed and before it opens the channel editor; by then it has run
// Opt_Addr_Init (the option defaults go through its offsets).  Shows nothing
// and touches no port.

// Columns 0..15 of every Radio_Mem row := 255; the default loaders of the FM,
// option, DTMF, 2-tone, 5-tone and adjustment areas in that order; Adj_Work
// rows 0..31, columns 0..15 := Adj_Default; the default channels.
void Startup_Data_Load();
