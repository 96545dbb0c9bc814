#include "editors/signalling/tone5_sig_file.h"

#include <filesystem>
#include <fstream>
#include <limits>

#include "editors/signalling/tone5_codes.h"
#include "model/image_file.h"
#include "platform/numbers.h"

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
inline constexpr int kDecFuncNumCol = 5;  // rows 128..142: function numbers of frames 1..3
inline constexpr int kDecFlagsCol = 8;    // and Dec_Flags positions 0..5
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

// Five characters of a code or name, trimmed and padded with blanks, as hex
// digits from column col on; 255 for a blank or any other character.
void Put_Digits(std::array<std::int16_t, kSigCols>& row, int col, const std::string& text) {
    std::string t = platform::Trim(text);
    t.resize(tone5::kFrameDigits, ' ');
    for (int i = 0; i < tone5::kFrameDigits; ++i)
        row[col + i] = static_cast<std::int16_t>(Hex_Digit(t[i]));
}

// The number a function cell starts with ("3.Monitor" gives 3), 255 for an
// empty cell.
int Dec_Func_Number(const std::string& cell) {
    return !cell.empty() && cell[0] >= '0' && cell[0] <= '9' ? cell[0] - '0' : kNone;
}

bool Is_Period_Cell(int row, int col) {
    return col == tone5::kStdPeriod && row >= kStdFileRow && row < kStdFileRow + tone5::kEntries;
}

// The 4096 numbers of path in buf; buf is whole only when None comes back.
FileError Read_Table(const std::string& path, Sig_Table& buf) {
    std::ifstream in;
    if (!Open_Regular(in, path)) return FileError::CannotOpen;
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

Sig_File_Result Sig_File_Save(const std::string& path, const Tone5_Dec_Page& page) {
    Sig_Table buf = Sig_Buf;
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        const FileError e = Read_Table(path, buf);
        if (e == FileError::CannotOpen || e == FileError::CannotRead)
            return Result(FileError::CannotCreate, Msg_Sig_Saved);
        if (e != FileError::None) return {e, Msg_Sig_Old_Unreadable};
    }
    Sig_Image_Build(buf, page);
    if (const FileError e = Write_File_Replacing(path, Sig_Text(buf)); e != FileError::None)
        return Result(e, Msg_Sig_Saved);
    Sig_Buf = buf;
    return Result(FileError::None, Msg_Sig_Saved);
}

void Sig_Image_Build(Sig_Table& buf, const Tone5_Dec_Page& page) {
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
        auto& row = buf[kEncNameRow + n];
        row = buf[kEncFileRow + n];
        Put_Digits(row, 0, Tone5_Std_Name(Radio_Mem[kEncRow + n][kEncStd]));

        // Decode entry n + 1: its three codes and standard, then its reply
        // code, the numbers of its functions, its flags, and once more the
        // last digit of frame 3 and the standard.
        const auto& cells = page.cells[n];
        auto& codes = buf[kDecCodeRow + n];
        for (int f = 1; f <= kFrames; ++f)
            Put_Digits(codes, Enc_Frame_Col(f), cells[Dec_Code_Col(f)]);
        std::string name = cells[kDecStdCol];
        codes[kEncStd] = static_cast<std::int16_t>(Tone5_Std_Index(name));
        auto& funcs = buf[kDecFuncRow + n];
        Put_Digits(funcs, 0, cells[kDecReplyCol]);
        for (int f = 1; f <= kFrames; ++f)
            funcs[kDecFuncNumCol + f - 1] =
                static_cast<std::int16_t>(Dec_Func_Number(cells[Dec_Func_Col(f)]));
        for (int p = 0; p < kDecFlagPositions; ++p) funcs[kDecFlagsCol + p] = Dec_Flags[n][p];
        for (int c = kDecFlagsCol + kDecFlagPositions; c < kSigCols; ++c) funcs[c] = codes[c];
    }
    for (int row : {kDelaysRow, kDelaysRow + 16}) {
        buf[row].fill(0);
        for (int c = kDelay1; c <= kFirstToneExt; ++c) buf[row][c] = settings[c];
    }
    auto& reset = buf[kResetRow];
    reset = buf[kDelaysRow + 16];
    reset[0] = settings[kDecReset];
    reset[1] = page.reply;
    reset[2] = page.reply_idle;
    // The reply-delay list has no items, so no position: 255.
    reset[3] = static_cast<std::int16_t>(page.reply_delay >= 0 ? page.reply_delay : kNone);
}
