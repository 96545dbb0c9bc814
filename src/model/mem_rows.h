#pragma once
// Small writers for the byte tables (Radio_Mem, Adj_Default, ...): the default
// loaders describe their areas as rows of bytes and little-endian words.
#include <cstdint>
#include <initializer_list>

// Columns 0..15 of rows first..last := v.  Column 16 is never touched.
template <class T>
void Rows_Fill(T& table, int first, int last, int v) {
    for (int r = first; r <= last; ++r)
        for (int c = 0; c < 16; ++c) table[r][c] = static_cast<std::int16_t>(v);
}

// Bytes into one row from column col on.
template <class T, class Bytes>
void Row_Put(T& table, int row, int col, const Bytes& bytes) {
    for (auto b : bytes) table[row][col++] = static_cast<std::int16_t>(b);
}
template <class T>
void Row_Put(T& table, int row, int col, std::initializer_list<int> bytes) {
    Row_Put<T, std::initializer_list<int>>(table, row, col, bytes);
}

// A 16-bit value as low byte at col, high byte at col + 1.
template <class T>
void Word_Put(T& table, int row, int col, int value) {
    table[row][col] = static_cast<std::int16_t>(value & 0xFF);
    table[row][col + 1] = static_cast<std::int16_t>((value >> 8) & 0xFF);
}
