#pragma once
// The data steps of start-up, in two groups that the main window's load
// handler runs in this order:
//
//   ... port probe
//   Startup_Tables_Load();   // channel count, tables, option offsets, band windows
//   identity query (Link_Restart)
//   Startup_Data_Load();     // the image and the adjustment tables
//   open the channel editor
//
// Neither shows anything or touches the serial port.

// Chann_Num := 200; Tone_Table_Load, Opt_Addr_Init, Band_Table_Load; then the
// band windows 136-174, 200-270, 400-520, 350-390 MHz (over Band_Table_Load's
// band 1) and Model_Index := 0.
void Startup_Tables_Load();

// Columns 0..15 of every Radio_Mem row := 255; the default loaders of the FM,
// option, DTMF, 2-tone, 5-tone and adjustment areas in that order; Adj_Work
// rows 0..31, columns 0..15 := Adj_Default; the default channels.
// Needs Startup_Tables_Load first (the option defaults go through its offsets).
void Startup_Data_Load();
