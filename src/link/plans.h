#pragma once
// Plans of the link's own windows, and the helpers every window uses to lay
// out its steps.  A window takes a plan, adds its hooks (Data_Show after the
// store, a password check) and hands it to its own Engine.
#include "link/engine.h"

namespace comm {

// Requests for `blocks` blocks of 64 bytes from base on; with base_twice the
// base block is asked for twice, as the radio's read exchange has it.
std::vector<Step> Read_Steps(int base, int blocks, bool base_twice);
// One frame per row: rows first_row.. of a table to base + 16 n.
std::vector<Step> Write_Steps(int base, const Table_Row* first_row, int rows);
// From step `from` on, step i shows the number n = i + n_offset in its label
// and Int(n * 100 / denom) in the progress bar.
void Number_Steps(std::vector<Step>& steps, std::size_t from, int n_offset, int denom);

// An editor's area from the radio: the base block twice, then `blocks`
// blocks of 64 bytes; the label and the bar count the blocks from 2 as each
// next request goes out.  `rows` rows from `first_row` are stored at the
// finish, when the bar shows 100 and the label `read_ok` before the box.
Plan Area_Read_Plan(int base, int blocks, Table_Row* first_row, int rows, const Text2& read_ok);
// The write plans send the rows as they are when the plan is made (at the
// press): a file opened or defaults loaded during the write do not mix in.
// An editor's area to the radio: Fixed_Block, then one frame per row; the
// label counts the frames from 0, the bar keeps its last value at the
// finish, and the label `write_ok` follows the box `write_done`.
Plan Area_Write_Plan(int base, const Table_Row* first_row, int rows, const Text2& write_done,
                     const Text2& write_ok);

// The main window's identity query: one byte per tick, long waits, no data.
Plan Identity_Plan();
// The whole image from the radio: 201 requests from 0, rows 0..787 stored.
Plan Bulk_Read_Plan();
// The whole image to the radio: Fixed_Block, then rows 0..783.
Plan Bulk_Write_Plan();
// The password change: the 64 bytes at 0x3DC0, whose last 16 are the
// password record, then `record` (16 values, taken when the frame is built)
// back to 0x3DF0 in a 20-byte frame whose answer, whatever it is, ends the
// exchange with End_Byte.  One byte per tick and no retry.  The window adds
// the check of the old password.
Plan PassWord_Plan(const std::int16_t* record);

}  // namespace comm
