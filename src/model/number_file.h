#pragma once
// Text files of whole numbers, as the program's data files hold them: every
// number a sign character (blank or "-"), its digits and one blank.  Shared
// by the whole-image file, the adjustment file and the signalling file.
//
// Saving goes through a temporary file beside the target that replaces the
// target only when everything was written, so a failed save leaves the old
// file as it was.  Reading gives every number or says why it cannot.
#include <fstream>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

enum class FileError {
    None,
    CannotCreate,  // save: no such folder, no permission, read-only file
    CannotWrite,   // save: writing or replacing failed (disk full, ...)
    CannotOpen,    // load: missing file, no permission, or no regular file
    CannotRead,    // load: reading failed (a device error)
    TooShort,      // load: fewer numbers than the file must hold
    NotANumber,    // load: a field that is not a whole number
    OutOfRange,    // load: a value outside what the file may hold
};

// " 255 ", "-1 ", " 0 ": sign character, digits, one blank.
void Append_Number(std::string& out, long long v);

// Opens path for reading only when it is a regular file or a link to one.
// A FIFO would hold the open until some writer came, for ever; a device or
// a folder holds no numbers of ours either.
bool Open_Regular(std::ifstream& in, const std::string& path);

// Writes text as the file at path, replacing an existing regular file; a
// link is followed and its target replaced.  Nothing is left behind on
// failure.
FileError Write_File_Replacing(const std::string& path, const std::string& text);

// Blanks and line ends separate numbers; some files allow commas as well.
inline constexpr std::string_view kBlankSeparators = " \t\r\n";
inline constexpr std::string_view kBlankCommaSeparators = " \t\r\n,";

// Reads the separated numbers of a stream one at a time.
class NumberReader {
  public:
    NumberReader(std::istream& in, std::string_view separators = kBlankSeparators)
        : in_(in), separators_(separators) {}

    // The next number in value (LLONG_MAX for one too long for it), or why
    // there is none.
    FileError Next(long long& value);

  private:
    bool Is_Separator(int ch) const;

    std::istream& in_;
    std::string_view separators_;
};

// The first count numbers of the file at path; what follows them is not
// read.  No range check: that is the caller's.
FileError Read_Numbers(const std::string& path, std::size_t count, std::vector<long long>& out,
                       std::string_view separators = kBlankSeparators);
