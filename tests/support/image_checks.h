#pragma once
// Checks of byte tables (Radio_Mem, Adj_Default, ...) for the area tests.
#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>

namespace test_support {

// Every element, column 16 included, := a value no loader ever writes (not
// a byte value) that differs by row and column, so any write shows.
template <class T>
void Fill_Pattern(T& table) {
    for (std::size_t r = 0; r < table.size(); ++r)
        for (std::size_t c = 0; c < table[r].size(); ++c)
            table[r][c] = static_cast<std::int16_t>(1000 + 17 * r + c);
}

// Columns 0..15 of a row as "01 1F FF ...", for readable comparisons.
template <class T>
std::string Row_Hex(const T& table, int row) {
    std::string s;
    for (int c = 0; c < 16; ++c) {
        char buf[16];
        const int v = table[row][c];
        std::snprintf(buf, sizeof buf, (v >= 0 && v <= 255) ? "%02X" : "<%d>", v);
        if (c) s += ' ';
        s += buf;
    }
    return s;
}

// All 17 columns of every row outside first..last are equal in a and b.
template <class T>
::testing::AssertionResult Same_Outside(const T& a, const T& b, int first, int last) {
    for (int r = 0; r < static_cast<int>(a.size()); ++r) {
        if (r >= first && r <= last) continue;
        if (a[r] != b[r])
            return ::testing::AssertionFailure()
                   << "row " << r << " changed: " << Row_Hex(a, r) << " -> " << Row_Hex(b, r);
    }
    return ::testing::AssertionSuccess();
}

// A row's expected bytes, as Row_Hex writes them.
struct Golden_Row {
    int row;
    std::string hex;
};
template <class T>
void Expect_Rows(const T& table, std::initializer_list<Golden_Row> rows) {
    for (const auto& r : rows) EXPECT_EQ(Row_Hex(table, r.row), r.hex) << "row " << r.row;
}

// Running load once more leaves table as it is (call it after a first run).
template <class T, class Load>
::testing::AssertionResult Same_On_Second_Run(T& table, Load load) {
    const T once = table;
    load();
    for (std::size_t r = 0; r < table.size(); ++r)
        if (table[r] != once[r])
            return ::testing::AssertionFailure() << "row " << r << " changed: " << Row_Hex(once, r)
                                                 << " -> " << Row_Hex(table, r);
    return ::testing::AssertionSuccess();
}

}  // namespace test_support
