#include "editors/signalling/tone5_sig_file.h"

#include <filesystem>
#include <fstream>
#include <limits>

#include "editors/signalling/tone5_codes.h"
#include "main/image_file.h"

Sig_Table Sig_Buf{};

namespace {

// The file keeps a standard's period in 10 ms, the image its code.
inline constexpr int kPeriodFileOffset = 2;  // (20 + 10 code) / 10 = code + 2
inline constexpr int kStdFileRow = kSigImageRow;
inline constexpr int kEncFileRow = kSigImageRow + (tone5::kEncRow - tone5::kStdRow);  // 80
inline constexpr int kSettingsFileRow = kEncFileRow + tone5::kEntries;                // 95
inline constexpr int kEncNameRow = 96;   // rows 96..110: the standard names as digits
inline constexpr int kDelaysRow = 111;   // and 127
inline constexpr int kDecCodeRow = 112;  // rows 112..126: decode codes, standards
inline constexpr int kDecFuncRow = 128;  // rows 128..142: reply codes, functions, flags
inline constexpr int kResetRow = 143;
inline constexpr int kNone = 255;
static_assert(kSettingsFileRow == kSigImageRow + kSigImageRows - 1);

Sig_File_Result Result(FileError e, const Text2& loading) {
    switch (e) {
        case FileError::None:
            return {e, loading};
        case FileError::CannotCreate:
            return {e, Msg_Image_Cannot_Create};
        case FileError::CannotWrite:
            return {e, Msg_Image_Cannot_Write};
        case FileError::CannotOpen:
            return {e, Msg_Image_Cannot_Open};
        case FileError::CannotRead:
            return {e, Msg_Image_Cannot_Read};
        case FileError::TooShort:
            return {e, Msg_Sig_Too_Short};
        case FileError::NotANumber:
            return {e, Msg_Sig_Not_A_Number};
        case FileError::OutOfRange:
            return {e, Msg_Sig_Out_Of_Range};
    }
    return {e, {"", ""}};
}

bool Is_Period_Cell(int row, int col) {
    return col == tone5::kStdPeriod && row >= kStdFileRow && row < kStdFileRow + tone5::kEntries;
}

// The 4096 numbers of path in buf; buf is whole only when None comes back.
FileError Read_Table(const std::string& path, Sig_Table& buf) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return FileError::CannotOpen;
    NumberReader reader(in, kBlankCommaSeparators);
    for (auto& row : buf)
        for (std::int16_t& cell : row) {
            long long v = 0;
            if (const FileError e = reader.Next(v); e != FileError::None) return e;
            if (v < std::numeric_limits<std::int16_t>::min() ||
                v > std::numeric_limits<std::int16_t>::max())
                return FileError::OutOfRange;
            cell = static_cast<std::int16_t>(v);
        }
    return FileError::None;
}

std::string Sig_Text(const Sig_Table& buf) {
    std::string out;
    out.reserve(90 * kSigRows);
    for (const auto& row : buf) {
        for (std::int16_t v : row) Append_Number(out, v);
        out += "\r\n";
    }
    return out;
}

}  // namespace

Sig_File_Result Sig_File_Load(const std::string& path) {
    Sig_Table buf{};
    if (const FileError e = Read_Table(path, buf); e != FileError::None)
        return Result(e, Msg_Sig_Loaded);
    MemTable image = Radio_Mem;
    for (int r = 0; r < kSigImageRows; ++r)
        for (int c = 0; c < kSigCols; ++c) {
            const int row = kSigImageRow + r;
            const int v = buf[row][c] - (Is_Period_Cell(row, c) ? kPeriodFileOffset : 0);
            if (v < 0 || v > 255) return Result(FileError::OutOfRange, Msg_Sig_Loaded);
            image[tone5::kStdRow + r][c] = static_cast<std::int16_t>(v);
        }
    Sig_Buf = buf;
    Radio_Mem = image;
    return Result(FileError::None, Msg_Sig_Loaded);
}

Sig_File_Result Sig_File_Save(const std::string& path) {
    Sig_Table buf = Sig_Buf;
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        const FileError e = Read_Table(path, buf);
        if (e == FileError::CannotOpen || e == FileError::CannotRead)
            return Result(FileError::CannotCreate, Msg_Sig_Saved);
        if (e != FileError::None) return {e, Msg_Sig_Old_Unreadable};
    }
    Sig_Image_Build(buf);
    if (const FileError e = Write_File_Replacing(path, Sig_Text(buf)); e != FileError::None)
        return Result(e, Msg_Sig_Saved);
    Sig_Buf = buf;
    return Result(FileError::None, Msg_Sig_Saved);
}

void Sig_Image_Build(Sig_Table& buf) {
    using namespace tone5;
    const Tone5_Byte_Table* const tables[] = {&Tone5_F_Lo, &Tone5_F_Hi, &Tone5_P_Lo, &Tone5_P_Hi};
    for (int t = 0; t < 4; ++t)
        for (int s = 0; s < 16; ++s) buf[16 * t + s] = (*tables[t])[s];

    // The rows a load takes back: the image as it is, the period as the file keeps it.
    for (int r = 0; r < kSigImageRows; ++r)
        for (int c = 0; c < kSigCols; ++c) buf[kSigImageRow + r][c] = Radio_Mem[kStdRow + r][c];
    for (int k = 0; k < kEntries; ++k)
        buf[kStdFileRow + k][kStdPeriod] =
            static_cast<std::int16_t>(Radio_Mem[kStdRow + k][kStdPeriod] + kPeriodFileOffset);

    const auto& settings = Radio_Mem[kSettingsRow];
    for (int n = 0; n < kEntries; ++n) {
        // The first five letters of the entry's standard read as digits, then
        // the frames' last ten digits and the standard once more.
        std::string name = Tone5_Std_Name(Radio_Mem[kEncRow + n][kEncStd]);
        name.resize(kFrameDigits, ' ');
        auto& row = buf[kEncNameRow + n];
        for (int c = 0; c < kSigCols; ++c)
            row[c] = c < kFrameDigits ? static_cast<std::int16_t>(Hex_Digit(name[c]))
                                      : buf[kEncFileRow + n][c];
        // The decode page, which this editor does not offer, is empty: no
        // codes, standards, reply codes or functions, no flags.
        buf[kDecCodeRow + n].fill(kNone);
        buf[kDecFuncRow + n].fill(kNone);
        for (int p = 8; p < 14; ++p) buf[kDecFuncRow + n][p] = 0;
    }
    for (int row : {kDelaysRow, kDelaysRow + 16}) {
        buf[row].fill(0);
        for (int c = kDelay1; c <= kFirstToneExt; ++c) buf[row][c] = settings[c];
    }
    buf[kResetRow].fill(0);
    buf[kResetRow][0] = settings[kDecReset];
    buf[kResetRow][3] = kNone;  // reply delay: the decode page has none
}
