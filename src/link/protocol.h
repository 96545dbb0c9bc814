#pragma once
// The radio's serial frames, byte by byte, and the constant bytes that open
// an exchange.  Standard C++ only: the engine, the simulator and the tests
// build and parse frames here and nowhere else.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace comm {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::uint8_t Ack_Byte = 0x06;
inline constexpr std::uint8_t Nak_Byte = 0x15;   // the radio refuses a write frame
inline constexpr std::uint8_t End_Byte = 0x45;   // 'E'
inline constexpr std::uint8_t Read_Cmd = 0x53;   // 'S'
inline constexpr std::uint8_t Write_Cmd = 0x58;  // 'X', also the mark of a reply
inline constexpr std::uint8_t Ident_End = 0x55;

inline constexpr int kIdentLen = 49;   // the record
inline constexpr int kIdentTake = 50;  // what the receiver takes: record plus one byte
inline constexpr int kBlockLen = 0x40; // read unit
inline constexpr int kRowLen = 0x10;   // write unit
inline constexpr int kReplyHead = 5;   // lead byte, 'X', address high, low, length

// Opens every exchange; the radio answers with its identity.  Placeholders
// of our own: the radio's bytes are not known here, and a radio that expects
// others stays silent until they are set here.  The simulator answers these.
inline constexpr std::array<std::uint8_t, 8> kStart_Cmd = {0x02, 0x52, 0x50, 0x4C,
                                                           0x49, 0x4E, 0x4B, 0x03};

// Data of the block that opens a write; bytes 8..14 are sent as zeros.  The
// constant bytes are placeholders of our own, like kStart_Cmd's.
inline constexpr int kFixed_Block_Addr = 0x3B90;
inline constexpr std::array<std::uint8_t, 16> kFixed_Block = {
    0x46, 0x42, 0x4C, 0x4B, 0x00, 0x01, 0x00, 0x00, 0, 0, 0, 0, 0, 0, 0, 0xA5};

// The identity record decoded: band limits in MHz, model and version texts.
struct Ident {
    double low[4] = {};
    double high[4] = {};
    std::string model;    // six bytes as Latin-1, in UTF-8
    std::string version;  // six bytes as Latin-1, in UTF-8
};

// Tests the 50 bytes taken after Start_Cmd: form A (b0 = 0x01, b48 = 0x55)
// or form B (b0 = 0x06, b49 = 0x55, the record one place on).  Anything
// else is no identity.
std::optional<Ident> Ident_Reply_Parse(const std::uint8_t* b50);

// The 49-byte record for given limits (whole MHz, three digits each) and
// texts (padded or cut to six bytes); for the simulator and tests.
Bytes Ident_Record(const int low[4], const int high[4], const std::string& model,
                   const std::string& version);

// Read request: [0x53, high, low, length], with a leading 0x06 when asked.
Bytes Read_Req(int address, int length, bool lead_ack);

// Checked decoder of a reply to a read request of `length` bytes at
// `address`: the 'X' must stand at byte 0 or 1 and be followed by the
// echoed address and length, and the data must lie within the n bytes
// received.  Returns the index of the first data byte, or nothing.
std::optional<int> Read_Reply_Data(const std::uint8_t* reply, int n, int address, int length);

// A well-formed reply (lead byte, 'X', address, length, data).
Bytes Read_Reply(std::uint8_t lead, int address, const std::uint8_t* data, int length);

// Write frame: [0x06?, 0x58, high, low, 0x10, 16 data bytes].
Bytes Write_Frame(int address, const std::uint8_t* data16, bool lead_ack);
Bytes Fixed_Block_Frame();

// Addresses of read block m and write row n from a base.
constexpr int Read_Block_Address(int base, int m) { return base + kBlockLen * m; }
constexpr int Write_Row_Address(int base, int n) { return base + kRowLen * n; }

// Bytes as Latin-1 characters, in UTF-8.
std::string Latin1_Text(const std::uint8_t* p, int n);

}  // namespace comm
