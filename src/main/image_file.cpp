#include "main/image_file.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

constexpr ImageFileResult kRefusals[] = {
    {ImageFileError::CannotCreate, Msg_Image_Cannot_Create},
    {ImageFileError::CannotWrite, Msg_Image_Cannot_Write},
    {ImageFileError::CannotOpen, Msg_Image_Cannot_Open},
    {ImageFileError::CannotRead, Msg_Image_Cannot_Read},
    {ImageFileError::TooShort, Msg_Image_Too_Short},
    {ImageFileError::NotANumber, Msg_Image_Not_A_Number},
    {ImageFileError::OutOfRange, Msg_Image_Out_Of_Range},
};

ImageFileResult Fail(ImageFileError e) {
    for (const ImageFileResult& r : kRefusals)
        if (r.error == e) return r;
    return {e, {"", ""}};
}

// " 255 ", "-1 ", " 0 ": sign character, digits, one blank.
void Append_Number(std::string& out, int v) {
    out += v < 0 ? '-' : ' ';
    out += std::to_string(v < 0 ? -v : v);
    out += ' ';
}

std::string Image_Text() {
    std::string out;
    out.reserve(100 * kMemRows);
    for (int k = 0; k < kMemRows; ++k) {
        Append_Number(out, k / 16);
        Append_Number(out, k % 16);
        Append_Number(out, k);
        for (int c = 0; c < 16; ++c) Append_Number(out, Radio_Mem[k][c]);
        out += "\r\n";
    }
    return out;
}

// Writes text to a new file beside target, under a name no other file has,
// and gives that name in tmp.  Nothing is left behind when it fails.
ImageFileError Write_Beside(const fs::path& target, const std::string& text, fs::path& tmp) {
    for (int n = 0; n < 100; ++n) {
        tmp = target;
        tmp += ".tmp" + std::to_string(n);
        std::FILE* f = std::fopen(tmp.c_str(), "wbx");  // "x": never an existing file
        if (!f && errno == EEXIST) continue;
        if (!f) break;
        const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size() &&
                             std::fflush(f) == 0 && !std::ferror(f);
        if (std::fclose(f) == 0 && written) return ImageFileError::None;
        std::error_code ec;
        fs::remove(tmp, ec);
        return ImageFileError::CannotWrite;
    }
    return ImageFileError::CannotCreate;
}

}  // namespace

ImageFileResult Image_File_Save(const std::string& path) {
    if (path.empty()) return Fail(ImageFileError::CannotCreate);
    std::error_code ec;
    fs::path target = path;
    // Replace what a link points to, not the link.
    if (fs::is_symlink(target, ec)) {
        const fs::path real = fs::canonical(target, ec);
        if (!ec) target = real;
    }
    const bool exists = fs::exists(target, ec);
    if (exists) {
        // A folder, a device or a read-only file is not ours to replace.
        std::FILE* f =
            fs::is_regular_file(target, ec) ? std::fopen(target.c_str(), "r+b") : nullptr;
        if (!f) return Fail(ImageFileError::CannotCreate);
        std::fclose(f);
    }
    fs::path tmp;
    if (const auto e = Write_Beside(target, Image_Text(), tmp); e != ImageFileError::None)
        return Fail(e);
    if (exists) fs::permissions(tmp, fs::status(target, ec).permissions(), ec);
    fs::rename(tmp, target, ec);
    if (ec) {
        fs::remove(tmp, ec);
        return Fail(ImageFileError::CannotWrite);
    }
    return ImageFileResult{ImageFileError::None, Msg_Save_Ok};
}

namespace {

// Reads the blank- and line-separated numbers of a file one at a time.
class NumberReader {
  public:
    explicit NumberReader(std::istream& in) : in_(in) {}

    // The next number in value (LLONG_MAX for one too long for it), or why
    // there is none.
    ImageFileError Next(long long& value) {
        int ch = in_.get();
        while (ch != EOF && Is_Separator(ch)) ch = in_.get();
        std::string text;
        for (; ch != EOF && !Is_Separator(ch); ch = in_.get()) {
            if (text.size() > 40) return ImageFileError::NotANumber;  // no number is that long
            text += static_cast<char>(ch);
        }
        if (in_.bad()) return ImageFileError::CannotRead;
        if (text.empty()) return ImageFileError::TooShort;
        // Digits with an optional "-", as the save writes them.
        const char* end = text.data() + text.size();
        const auto r = std::from_chars(text.data(), end, value);
        if (r.ptr != end) return ImageFileError::NotANumber;
        if (r.ec == std::errc::result_out_of_range) value = LLONG_MAX;
        return ImageFileError::None;
    }

  private:
    static bool Is_Separator(int ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; }

    std::istream& in_;
};

}  // namespace

ImageFileResult Image_File_Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail(ImageFileError::CannotOpen);
    NumberReader reader(in);
    MemTable image = Radio_Mem;  // column 16 stays as it is
    for (int k = 0; k < kMemRows; ++k) {
        for (int i = 0; i < 19; ++i) {
            long long v = 0;
            if (const auto e = reader.Next(v); e != ImageFileError::None) return Fail(e);
            if (i < 3) continue;  // the locating numbers are not checked
            if (v < 0 || v > 255) return Fail(ImageFileError::OutOfRange);
            image[k][i - 3] = static_cast<std::int16_t>(v);
        }
    }
    Radio_Mem = image;
    return ImageFileResult{ImageFileError::None, Msg_Load_Ok};
}
