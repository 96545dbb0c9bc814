#include "model/number_file.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

void Append_Number(std::string& out, long long v) {
    out += v < 0 ? '-' : ' ';
    out += std::to_string(v < 0 ? -v : v);
    out += ' ';
}

namespace {

// Writes text to a new file beside target, under a name no other file has,
// and gives that name in tmp.  Nothing is left behind when it fails.
FileError Write_Beside(const fs::path& target, const std::string& text, fs::path& tmp) {
    for (int n = 0; n < 100; ++n) {
        tmp = target;
        tmp += ".tmp" + std::to_string(n);
        std::FILE* f = std::fopen(tmp.c_str(), "wbx");  // "x": never an existing file
        if (!f && errno == EEXIST) continue;
        if (!f) break;
        const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size() &&
                             std::fflush(f) == 0 && !std::ferror(f);
        if (std::fclose(f) == 0 && written) return FileError::None;
        std::error_code ec;
        fs::remove(tmp, ec);
        return FileError::CannotWrite;
    }
    return FileError::CannotCreate;
}

}  // namespace

FileError Write_File_Replacing(const std::string& path, const std::string& text) {
    if (path.empty()) return FileError::CannotCreate;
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
        if (!f) return FileError::CannotCreate;
        std::fclose(f);
    }
    fs::path tmp;
    if (const FileError e = Write_Beside(target, text, tmp); e != FileError::None) return e;
    if (exists) fs::permissions(tmp, fs::status(target, ec).permissions(), ec);
    fs::rename(tmp, target, ec);
    if (ec) {
        fs::remove(tmp, ec);
        return FileError::CannotWrite;
    }
    return FileError::None;
}

bool NumberReader::Is_Separator(int ch) const {
    return separators_.find(static_cast<char>(ch)) != std::string_view::npos;
}

FileError NumberReader::Next(long long& value) {
    int ch = in_.get();
    while (ch != EOF && Is_Separator(ch)) ch = in_.get();
    std::string text;
    for (; ch != EOF && !Is_Separator(ch); ch = in_.get()) {
        if (text.size() > 40) return FileError::NotANumber;  // no number is that long
        text += static_cast<char>(ch);
    }
    if (in_.bad()) return FileError::CannotRead;
    if (text.empty()) return FileError::TooShort;
    // Digits with an optional "-", as the save writes them.
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, value);
    if (r.ptr != end) return FileError::NotANumber;
    if (r.ec == std::errc::result_out_of_range) value = LLONG_MAX;
    return FileError::None;
}

bool Open_Regular(std::ifstream& in, const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return false;  // follows a link
    in.open(path, std::ios::binary);
    return in.is_open();
}

FileError Read_Numbers(const std::string& path, std::size_t count, std::vector<long long>& out,
                       std::string_view separators) {
    std::ifstream in;
    if (!Open_Regular(in, path)) return FileError::CannotOpen;
    NumberReader reader(in, separators);
    out.assign(count, 0);
    for (long long& v : out)
        if (const FileError e = reader.Next(v); e != FileError::None) return e;
    return FileError::None;
}
