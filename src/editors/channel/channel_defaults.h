#pragma once
// The factory channel set: channels 0..6 and 199 used, every other channel
// of rows 0..199 empty.  The channel names (rows 256..455) are not touched.
#include <string>

// Empties all 200 channel records, then writes the eight default channels.
void Chann_Default_Load();

// A CTCSS tone in Hz as text ("67.0") into Radio_Mem(row, col) (low byte)
// and (row, col + 1) (high byte) as tone x 10; "FF" stores FF FF (off).
// A value of 0 or less, or 255 and above, stores nothing.
void Ctcss_Store(const std::string& text, int row, int col);
