#include "link/protocol.h"

#include <algorithm>

namespace comm {
namespace {

// Offsets of the limits (three digits each) and texts in the record.
constexpr int kLowAt[4] = {0, 16, 32, 40};
constexpr int kHighAt[4] = {3, 19, 35, 43};
constexpr int kModelAt = 10, kVersionAt = 26, kTextLen = 6;

double Digits3(const std::uint8_t* p) { return 100.0 * p[0] + 10.0 * p[1] + p[2]; }

void Put_Digits3(std::uint8_t* p, int v) {
    p[0] = static_cast<std::uint8_t>(v / 100 % 10);
    p[1] = static_cast<std::uint8_t>(v / 10 % 10);
    p[2] = static_cast<std::uint8_t>(v % 10);
}

void Put_Text6(std::uint8_t* p, const std::string& s) {
    for (int i = 0; i < kTextLen; ++i)
        p[i] = i < static_cast<int>(s.size()) ? static_cast<std::uint8_t>(s[i]) : 0x20;
}

void Put_Address(Bytes& f, int address) {
    f.push_back(static_cast<std::uint8_t>((address >> 8) & 0xFF));
    f.push_back(static_cast<std::uint8_t>(address & 0xFF));
}

}  // namespace

std::string Latin1_Text(const std::uint8_t* p, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) {
        const std::uint8_t c = p[i];
        if (c < 0x80) {
            s.push_back(static_cast<char>(c));
        } else {
            s.push_back(static_cast<char>(0xC0 | (c >> 6)));
            s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return s;
}

std::optional<Ident> Ident_Reply_Parse(const std::uint8_t* b) {
    const std::uint8_t* rec = nullptr;
    if (b[0] == 0x01 && b[48] == Ident_End)
        rec = b;
    else if (b[0] == Ack_Byte && b[49] == Ident_End)
        rec = b + 1;
    if (!rec) return std::nullopt;
    Ident id;
    for (int k = 0; k < 4; ++k) {
        id.low[k] = Digits3(rec + kLowAt[k]);
        id.high[k] = Digits3(rec + kHighAt[k]);
    }
    id.model = Latin1_Text(rec + kModelAt, kTextLen);
    id.version = Latin1_Text(rec + kVersionAt, kTextLen);
    return id;
}

Bytes Ident_Record(const int low[4], const int high[4], const std::string& model,
                   const std::string& version) {
    Bytes r(kIdentLen, 0);
    for (int k = 0; k < 4; ++k) {
        Put_Digits3(&r[kLowAt[k]], low[k]);
        Put_Digits3(&r[kHighAt[k]], high[k]);
    }
    Put_Text6(&r[kModelAt], model);
    Put_Text6(&r[kVersionAt], version);
    r[48] = Ident_End;
    return r;
}

Bytes Read_Req(int address, int length, bool lead_ack) {
    Bytes f;
    if (lead_ack) f.push_back(Ack_Byte);
    f.push_back(Read_Cmd);
    Put_Address(f, address);
    f.push_back(static_cast<std::uint8_t>(length));
    return f;
}

std::optional<int> Read_Reply_Data(const std::uint8_t* reply, int n, int address, int length) {
    // The lead byte is not examined, so it may itself be 0x58: try both places.
    for (int x = 0; x <= 1; ++x) {
        const int data = x + 4;
        if (data + length > n || reply[x] != Write_Cmd) continue;
        if (reply[x + 1] == ((address >> 8) & 0xFF) && reply[x + 2] == (address & 0xFF) &&
            reply[x + 3] == length)
            return data;
    }
    return std::nullopt;
}

Bytes Read_Reply(std::uint8_t lead, int address, const std::uint8_t* data, int length) {
    Bytes f{lead, Write_Cmd};
    Put_Address(f, address);
    f.push_back(static_cast<std::uint8_t>(length));
    f.insert(f.end(), data, data + length);
    return f;
}

Bytes Write_Frame(int address, const std::uint8_t* data16, bool lead_ack) {
    Bytes f;
    if (lead_ack) f.push_back(Ack_Byte);
    f.push_back(Write_Cmd);
    Put_Address(f, address);
    f.push_back(kRowLen);
    f.insert(f.end(), data16, data16 + kRowLen);
    return f;
}

Bytes Fixed_Block_Frame() { return Write_Frame(kFixed_Block_Addr, kFixed_Block.data(), true); }

}  // namespace comm
