#pragma once
// The adjustment file (.adj): Adj_Work rows 0..31 as 32 lines of 16 numbers,
// each number a sign character, its digits and one blank, every line ended
// by CR LF.  Blanks, commas and line ends all separate numbers on reading,
// so the line structure does not matter; the first 512 numbers are read.
//
// A load takes the file over only when all 512 numbers are there and each
// is a byte (0..255); otherwise Adj_Work stays as it was.  A save replaces
// the file only when it was written completely.  Neither shows a message:
// the caller shows the result's message, titled "Operate Prompt".
#include <string>

#include "model/lang.h"
#include "model/number_file.h"

struct AdjFileResult {
    FileError error = FileError::None;
    Text2 message;  // what to tell the user, success included
    bool ok() const { return error == FileError::None; }
};

inline constexpr Text2 Msg_Adj_Load_Ok{"调整参数从文件调入成功 ！",
                                       "Succeed fold the optional parameters from file."};
inline constexpr Text2 Msg_Adj_Save_Ok{"调整参数保存完毕 ！",
                                       "Complete storing optional parameters."};

AdjFileResult Adj_File_Save(const std::string& path);
AdjFileResult Adj_File_Load(const std::string& path);
