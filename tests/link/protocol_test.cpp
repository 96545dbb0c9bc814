#include <gtest/gtest.h>

#include "link/protocol.h"

using namespace comm;

namespace {

Bytes Record(int low1 = 136, int high1 = 174) {
    const int low[4] = {low1, 200, 400, 350};
    const int high[4] = {high1, 270, 520, 390};
    return Ident_Record(low, high, "MODEL1", "V2.03 ");
}

Bytes Form_B(Bytes r) {
    r.insert(r.begin(), Ack_Byte);
    return r;
}

Bytes Form_A(Bytes r) {
    r.push_back(0x77);
    return r;
}

}  // namespace

TEST(Ident_Reply, AcceptsFormsAAndBOnly) {
    Bytes bad_end = Form_B(Record());
    bad_end[49] = 0x54;
    Bytes end_at_48 = Form_B(Record());
    end_at_48[48] = Ident_End, end_at_48[49] = 0;
    struct Case {
        const char* name;
        Bytes b50;
        bool accepted;
    } cases[] = {
        {"form B", Form_B(Record()), true},
        {"form A", Form_A(Record()), true},
        {"form A from 200 MHz (b0 = 0x02)", Form_A(Record(200, 270)), false},
        {"form B from 200 MHz", Form_B(Record(200, 270)), true},
        {"form B without its end mark", bad_end, false},
        {"form B with the mark one place early", end_at_48, false},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(c.b50.size(), 50u) << c.name;
        EXPECT_EQ(Ident_Reply_Parse(c.b50.data()).has_value(), c.accepted) << c.name;
    }
}

TEST(Ident_Reply, DecodesLimitsAndTexts) {
    const auto b = Form_B(Record());
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 7), (Bytes{0x06, 0x01, 0x03, 0x06, 0x01, 0x07, 0x04}));
    const auto id = Ident_Reply_Parse(b.data());
    ASSERT_TRUE(id);
    EXPECT_EQ(id->low[0], 136);
    EXPECT_EQ(id->high[0], 174);
    EXPECT_EQ(id->low[2], 400);
    EXPECT_EQ(id->high[3], 390);
    EXPECT_EQ(id->model, "MODEL1");
    EXPECT_EQ(id->version, "V2.03 ");

    // A digit byte above 9 enters the sum as it is; text bytes are Latin-1.
    Bytes a = Form_A(Record());
    a[1] = 12;
    a[10] = 0xE9;
    const auto odd = Ident_Reply_Parse(a.data());
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->low[0], 100 + 120 + 6);
    EXPECT_EQ(odd->model, "\xC3\xA9ODEL1");
}

TEST(Frames, Addressing) {
    EXPECT_EQ(Read_Req(Read_Block_Address(0, 0), kBlockLen, true), (Bytes{0x06, 0x53, 0x00, 0x00, 0x40}));
    EXPECT_EQ(Read_Req(Read_Block_Address(0, 5), kBlockLen, false), (Bytes{0x53, 0x01, 0x40, 0x40}));
    EXPECT_EQ(Read_Req(Read_Block_Address(0, 199), kBlockLen, false), (Bytes{0x53, 0x31, 0xC0, 0x40}));
    std::uint8_t row[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    const Bytes w = Write_Frame(Write_Row_Address(0, 783), row, true);
    ASSERT_EQ(w.size(), 21u);
    EXPECT_EQ(Bytes(w.begin(), w.begin() + 6), (Bytes{0x06, 0x58, 0x30, 0xF0, 0x10, 1}));
    EXPECT_EQ(Write_Frame(0x3DF0, row, false).size(), 20u);
    EXPECT_EQ(Write_Row_Address(0x2D00, 47), 0x2FF0);
}

TEST(Frames, FixedBlockCarriesZerosInBytes8To14) {
    const Bytes f = Fixed_Block_Frame();
    ASSERT_EQ(f.size(), 21u);
    EXPECT_EQ(Bytes(f.begin(), f.begin() + 5), (Bytes{0x06, 0x58, 0x3B, 0x90, 0x10}));
    for (int d = 8; d <= 14; ++d) EXPECT_EQ(f[5 + d], 0) << d;
}

TEST(Read_Reply, CheckedDecoder) {
    std::uint8_t data[64];
    for (int i = 0; i < 64; ++i) data[i] = static_cast<std::uint8_t>(i);
    const Bytes good = Read_Reply(0x06, 0x1240, data, 64);  // 'X' at byte 1
    auto x_at = [&](int pos) {
        Bytes r(pos, 0x06);
        r.insert(r.end(), good.begin() + 1, good.end());
        r.resize(69, 0);
        return r;
    };
    Bytes lead_x = good;
    lead_x[0] = 0x58;
    Bytes wrong_len = good;
    wrong_len[4] = 0x10;
    struct Case {
        const char* name;
        Bytes reply;
        int address;
        std::optional<int> data_at;
    } cases[] = {
        {"well formed", good, 0x1240, 5},
        {"'X' at byte 0", x_at(0), 0x1240, 4},
        {"lead byte 0x58 as well", lead_x, 0x1240, 5},
        {"'X' at byte 2", x_at(2), 0x1240, std::nullopt},
        {"'X' at byte 5", x_at(5), 0x1240, std::nullopt},
        {"no 'X'", Bytes(69, 0x06), 0x1240, std::nullopt},
        {"another address", good, 0x1280, std::nullopt},
        {"another length", wrong_len, 0x1240, std::nullopt},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(c.reply.size(), 69u) << c.name;
        EXPECT_EQ(Read_Reply_Data(c.reply.data(), 69, c.address, 64), c.data_at) << c.name;
    }
    // Never past the bytes received.
    EXPECT_FALSE(Read_Reply_Data(good.data(), 68, 0x1240, 64));
}
