#pragma once
// The signalling file (.sig): 256 lines of 16 numbers, each written as a sign
// character (blank or "-"), its digits and one blank, lines ended by CR LF.
//
//   rows   0..63   the built-in tone tables: row 16 t + s is table t (frequency
//                  low and high bytes, period low and high bytes) of standard s
//   rows  64..79   image rows 576..591; the first number of rows 64..78 is the
//                  standard's tone period in 10 ms, not its code (code + 2)
//   rows  80..95   image rows 592..607: encode entries and the settings row
//   rows  96..143  the rest of the editor's signalling image: encode standard
//                  names as digits, delays, the decode page and its flags
//   rows 144..255  not ours: a save keeps them from the file it replaces
//
// Load and save either complete or change nothing, and say why in a message
// the caller shows (title "Operate Prompt").
#include <string>

#include "editors/signalling/tone5_decode.h"
#include "model/lang.h"
#include "model/number_file.h"
#include "model/shared_state.h"

inline constexpr int kSigRows = 256, kSigCols = 16;
inline constexpr int kSigBuilt = 144;    // rows 0..143 come from the editor
inline constexpr int kSigImageRow = 64;  // rows 64..95 are image rows 576..607
inline constexpr int kSigImageRows = 32;
using Sig_Table = Table<kSigRows, kSigCols>;

// The contents of the last signalling file read or written; 0 at start.
extern Sig_Table Sig_Buf;

struct Sig_File_Result {
    FileError error = FileError::None;
    Text2 message;
    bool ok() const { return error == FileError::None; }
};

inline constexpr Text2 Msg_Sig_Loaded{"信令参数从文件调入成功 ！",
                                      "Succeed fold the Signal parameters from file."};
inline constexpr Text2 Msg_Sig_Saved{"信令参数保存完毕 ！", "Complete storing Signal parameters."};
inline constexpr Text2 Msg_Sig_Too_Short{
    "文件不完整，信令文件应有 256 行、每行 16 个数。参数未调入。",
    "The file is incomplete: a signalling file holds 256 lines of 16 numbers. Nothing was "
    "loaded."};
inline constexpr Text2 Msg_Sig_Not_A_Number{
    "文件中有不是整数的内容，不是信令文件。参数未调入。",
    "The file holds a field that is not a whole number, so it is no signalling file. Nothing "
    "was loaded."};
inline constexpr Text2 Msg_Sig_Out_Of_Range{
    "文件中有 5 音参数不能取的数值，不是信令文件。参数未调入。",
    "The file holds a value that no 5-tone setting can take, so it is no signalling file. "
    "Nothing was loaded."};
inline constexpr Text2 Msg_Sig_Old_Unreadable{
    "同名文件已存在，但不是可读的信令文件。该文件没有改变，参数未保存；请换一个文件名。",
    "A file of that name exists but is no readable signalling file. It was left unchanged and "
    "nothing was saved; choose another name."};

// Reads path into Sig_Buf and its rows 64..95 into image rows 576..607.
Sig_File_Result Sig_File_Load(const std::string& path);

// Writes rows 0..143 of the editor's image (Sig_Image_Build) and rows
// 144..255 of the file it replaces, or of Sig_Buf when there is none; Sig_Buf
// then holds what was written.  An existing file that cannot be read as a
// signalling file is not replaced.
Sig_File_Result Sig_File_Save(const std::string& path, const Tone5_Dec_Page& page = {});

// Rows 0..143 of buf from the built-in tone tables, image rows 576..607, the
// decode page and Dec_Flags.
void Sig_Image_Build(Sig_Table& buf, const Tone5_Dec_Page& page = {});
