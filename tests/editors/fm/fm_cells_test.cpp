// The FM grid's texts of a record, the record from the texts, and the rules
// of a typed frequency or name.
#include "editors/fm/fm_cells.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>

namespace {

using Rec = std::array<std::int16_t, 16>;

Rec From_Hex(const std::string& hex) {
    Rec r{};
    std::istringstream in(hex);
    for (auto& b : r) {
        int v;
        in >> std::hex >> v;
        b = std::int16_t(v);
    }
    return r;
}

std::string Hex(const Rec& r) {
    std::string s;
    for (int i = 0; i < 16; ++i) {
        char buf[4];
        std::snprintf(buf, sizeof buf, "%02X", r[i] & 0xFF);
        s += (i ? " " : "") + std::string(buf);
    }
    return s;
}

TEST(FmCells, WhatTheGridShowsOfARecord) {
    const struct {
        const char* bytes;
        const char* freq;
        const char* name;
    } cases[] = {
        {"00 08 08 09 00 00 00 00 51 5A 4E 45 57 FF FF FF", "88.90000", "QZNEW"},
        {"01 00 03 09 00 00 00 00 FF FF 43 43 54 56 FF FF", "103.90000", "CCTV"},
        {"01 00 00 00 00 00 00 00 FF FF FF FF FF FF FF FF", "100.00000", ""},
        {"00 08 07 00 00 00 00 00 FF FF FF FF FF FF FF FF", "87.00000", ""},
        // Bytes 0..2 all 0: empty, whatever the rest holds.
        {"00 00 00 09 09 00 00 00 41 42 FF FF FF FF FF FF", "", ""},
        {"00 00 00 00 00 00 00 00 FF FF FF FF FF FF FF FF", "", ""},
        {"00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00", "", ""},  // cleared
        // Below 10 MHz keeps the five-decimal form.
        {"00 00 05 05 00 00 00 00 FF FF FF FF FF FF FF FF", "5.50000", ""},
        {"09 09 09 09 09 09 09 09 FF FF FF FF FF FF FF FF", "999.99999", ""},
        // Blanks inside a name are not shown.
        {"00 09 09 05 00 00 00 00 FF FF 41 20 42 FF FF FF", "99.50000", "AB"},
        // A byte that is no digit cannot be shown: empty, bytes kept.
        {"00 09 0A 05 00 00 00 00 FF FF 46 4D FF FF FF FF", "", "FM"},
        {"00 FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF", "", ""},
        // Unprintable codes and codes above 126 are left out.
        {"00 09 09 05 00 00 00 00 01 41 7F 80 42 00 FF FF", "99.50000", "AB"},
        // Eight characters from a file: all shown, but a store keeps six.
        {"00 09 09 05 00 00 00 00 41 42 43 44 45 46 47 48", "99.50000", "ABCDEFGH"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        const Rec rec = From_Hex(c.bytes);
        const fm::Cells cells = fm::Record_Cells(rec);
        EXPECT_EQ(cells.freq, c.freq);
        EXPECT_EQ(cells.name, c.name);
    }
}

TEST(FmCells, RecordWrittenFromTheTexts) {
    const struct {
        const char* freq;
        const char* name;
        const char* bytes;
    } cases[] = {
        {"99.50000", "", "00 09 09 05 00 00 00 00 FF FF FF FF FF FF FF FF"},
        {"103.90000", "FM", "01 00 03 09 00 00 00 00 FF FF FF 46 4D FF FF FF"},
        {"88.90000", "QZNEW", "00 08 08 09 00 00 00 00 FF 51 5A 4E 45 57 FF FF"},
        {"98.30000", "FJQX", "00 09 08 03 00 00 00 00 FF FF 46 4A 51 58 FF FF"},
        {"98.30000", "ABC", "00 09 08 03 00 00 00 00 FF FF 41 42 43 FF FF FF"},
        {"98.30000", "X", "00 09 08 03 00 00 00 00 FF FF FF 58 FF FF FF FF"},
        {"98.30000", "ABCDEF", "00 09 08 03 00 00 00 00 41 42 43 44 45 46 FF FF"},
        {"98.30000", "ABCDEFGH", "00 09 08 03 00 00 00 00 41 42 43 44 45 46 FF FF"},
        {"98.30000", "A B", "00 09 08 03 00 00 00 00 FF FF 41 20 42 FF FF FF"},
        {"100.87654", " ", "01 00 00 08 07 06 05 04 FF FF FF FF FF FF FF FF"},
        {"5.50000", "", "00 00 05 05 00 00 00 00 FF FF FF FF FF FF FF FF"},
        // No frequency: an empty channel, the name is not read.
        {"", "QZNEW", "00 00 00 00 00 00 00 00 FF FF FF FF FF FF FF FF"},
        {"  ", "", "00 00 00 00 00 00 00 00 FF FF FF FF FF FF FF FF"},
    };
    for (const auto& c : cases) {
        Rec rec;
        rec.fill(0x77);
        fm::Record_From_Cells({c.freq, c.name}, rec);
        EXPECT_EQ(Hex(rec), c.bytes) << c.freq << " / " << c.name;
    }
}

TEST(FmCells, TypedFrequencyWhenItsCellIsLeft) {
    const struct {
        const char* typed;
        const char* cell;
        bool out_of_range;
        bool empties;
    } cases[] = {
        {"87", "87.00000", false, false},
        {"108", "108.00000", false, false},
        {"100", "100.00000", false, false},
        {"87.5", "87.50000", false, false},
        {"99.5", "99.50000", false, false},
        {"99.876543", "99.87654", false, false},  // cut, not rounded
        {"100.8765432", "100.87654", false, false},
        {"107.999999", "107.99999", false, false},
        {" 95.5 ", "95.50000", false, false},
        {"95.", "95.00000", false, false},
        // Texts whose characters would land in the wrong digits if kept as
        // typed: the number they begin with is what counts.
        {"087.5", "87.50000", false, false},
        {"+95.5", "95.50000", false, false},
        {"1e2", "100.00000", false, false},
        {"95.5 6", "95.50000", false, false},
        {"95.5abc", "95.50000", false, false},
        {"86.99", "87.00000", true, false},
        {"108.01", "87.00000", true, false},
        {"abc", "87.00000", true, false},
        {"-95", "87.00000", true, false},
        {"", "", false, true},
        {"   ", "", false, true},
    };
    for (const auto& c : cases) {
        const fm::Freq_Entry e = fm::Freq_Commit(c.typed, 87, 108);
        EXPECT_EQ(e.cell, c.cell) << '"' << c.typed << '"';
        EXPECT_EQ(e.out_of_range, c.out_of_range) << '"' << c.typed << '"';
        EXPECT_EQ(e.empties, c.empties) << '"' << c.typed << '"';
    }
}

TEST(FmCells, TypedNameWhenItsCellIsLeft) {
    const struct {
        const char* typed;
        bool has_freq;
        const char* cell;
        bool too_long;
    } cases[] = {
        {"fm", true, "FM", false},         {"  qznew ", true, "QZNEW", false},
        {"abcdef", true, "ABCDEF", false}, {"abcdefgh", true, "ABCDEF", true},
        {"a b", true, "A B", false},       {"", true, "", false},
        {"fm", false, "", false},          {"abcdefgh", false, "", true},  // told, then dropped
    };
    for (const auto& c : cases) {
        const fm::Name_Entry e = fm::Name_Commit(c.typed, c.has_freq);
        EXPECT_EQ(e.cell, c.cell) << c.typed << " " << c.has_freq;
        EXPECT_EQ(e.too_long, c.too_long) << c.typed << " " << c.has_freq;
    }
}

}  // namespace
