#pragma once
// The whole memory image as a text file (.dat): 1025 lines, one per row of
// Radio_Mem, each " k/16  k%16  k  v0 ... v15 " ended by CR LF, every number
// a sign character (blank or "-"), its digits and one blank.
//
// Both operations either complete or change nothing: a save writes a
// temporary file next to the target and renames it over the target only when
// everything was written; a load reads into a copy and takes it over only
// when the whole file was good.  Neither shows a message: the caller shows
// the result's message with the title "Operate prompt".
#include <string>

#include "model/lang.h"
#include "model/number_file.h"
#include "model/shared_state.h"

using ImageFileError = FileError;

struct ImageFileResult {
    ImageFileError error = ImageFileError::None;
    Text2 message;  // what to tell the user, success included
    bool ok() const { return error == ImageFileError::None; }
};

inline constexpr Text2 Msg_Save_Ok{"参数保存完毕 ！", "Complete storing  parameter."};
inline constexpr Text2 Msg_Load_Ok{"参数从文件调入成功 ！",
                                   "Succeed fold the parameter from file."};
inline constexpr Text2 Msg_Image_Cannot_Create{
    "无法创建文件，请检查文件夹是否存在以及是否有写入权限。参数未保存。",
    "The file cannot be created: check that the folder exists and that you may write there. "
    "Nothing was saved."};
inline constexpr Text2 Msg_Image_Cannot_Write{
    "写入文件失败（磁盘可能已满）。参数未保存，原有的同名文件没有改变。",
    "Writing the file failed (the disk may be full). Nothing was saved; an existing file of "
    "that name is unchanged."};
inline constexpr Text2 Msg_Image_Cannot_Open{"无法打开文件。参数未调入。",
                                             "The file cannot be opened. Nothing was loaded."};
inline constexpr Text2 Msg_Image_Cannot_Read{"无法读取文件。参数未调入。",
                                             "The file cannot be read. Nothing was loaded."};
inline constexpr Text2 Msg_Image_Too_Short{
    "文件不完整，数据少于一个完整的存储映像。参数未调入。",
    "The file is incomplete: it holds fewer numbers than a whole memory image. Nothing was "
    "loaded."};
inline constexpr Text2 Msg_Image_Not_A_Number{
    "文件中有不是整数的内容，不是存储映像文件。参数未调入。",
    "The file holds a field that is not a whole number, so it is no memory image file. "
    "Nothing was loaded."};
inline constexpr Text2 Msg_Image_Out_Of_Range{
    "文件中有超出 0 到 255 的数值，不是存储映像文件。参数未调入。",
    "The file holds a value outside 0 to 255, so it is no memory image file. Nothing was "
    "loaded."};

// Writes Radio_Mem (columns 0..15 of every row) to path, replacing the file.
ImageFileResult Image_File_Save(const std::string& path);

// Reads path into Radio_Mem columns 0..15.  The three locating numbers of a
// row are read but not compared, line breaks do not matter, and whatever
// follows the 19,475th number is ignored.
ImageFileResult Image_File_Load(const std::string& path);
