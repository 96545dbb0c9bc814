#pragma once
// The data steps of start-up that fill the memory image and the adjustment
// tables.  The main window's load handler runs them after the identity query
// has been armed and before it opens the channel editor; by then it has run
// Opt_Addr_Init (the option defaults go through its offsets).  Shows nothing
// and touches no port.
#include <cstdint>
#include <span>

// Columns 0..15 of every Radio_Mem row := 255; the default loaders of the FM,
// option, DTMF, 2-tone, 5-tone and adjustment areas in that order; Adj_Work
// rows 0..31, columns 0..15 := Adj_Default; the default channels.
void Startup_Data_Load();

// The image the program starts with, laid out as a radio's memory: a radio
// as it leaves the factory, for the simulator.  Byte 16 * row + column holds
// Radio_Mem's, the adjustment table stands from kAdjBase on; what lies past
// the end of memory is left out.  Runs Opt_Addr_Init and Startup_Data_Load.
void Startup_Memory(std::span<std::uint8_t> memory);
