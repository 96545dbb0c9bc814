#include "editors/adjust/adj_file.h"

#include <vector>

#include "editors/adjust/adj_area.h"

namespace {

constexpr int kNumbers = adj::kRows * 16;

constexpr AdjFileResult kRefusals[] = {
    {FileError::CannotCreate,
     {"无法创建调整参数文件，请检查文件夹是否存在以及是否有写入权限。调整参数未保存。",
      "The adjustment file cannot be created: check that the folder exists and that you may "
      "write there. Nothing was saved."}},
    {FileError::CannotWrite,
     {"写入调整参数文件失败（磁盘可能已满）。调整参数未保存，原有的同名文件没有改变。",
      "Writing the adjustment file failed (the disk may be full). Nothing was saved; an "
      "existing file of that name is unchanged."}},
    {FileError::CannotOpen,
     {"无法打开调整参数文件。调整参数未改变。",
      "The adjustment file cannot be opened. The adjustment values are unchanged."}},
    {FileError::CannotRead,
     {"无法读取调整参数文件。调整参数未改变。",
      "The adjustment file cannot be read. The adjustment values are unchanged."}},
    {FileError::TooShort,
     {"调整参数文件不完整，应有 512 个数值。调整参数未改变。",
      "The adjustment file is incomplete: it must hold 512 numbers. The adjustment values are "
      "unchanged."}},
    {FileError::NotANumber,
     {"调整参数文件中有不是整数的内容，不是调整参数文件。调整参数未改变。",
      "The file holds a field that is not a whole number, so it is no adjustment file. The "
      "adjustment values are unchanged."}},
    {FileError::OutOfRange,
     {"调整参数文件中有超出 0 到 255 的数值，不是调整参数文件。调整参数未改变。",
      "The file holds a value outside 0 to 255, so it is no adjustment file. The adjustment "
      "values are unchanged."}},
};

AdjFileResult Fail(FileError e) {
    for (const AdjFileResult& r : kRefusals)
        if (r.error == e) return r;
    return {e, {"", ""}};
}

}  // namespace

AdjFileResult Adj_File_Save(const std::string& path) {
    std::string text;
    for (int r = 0; r < adj::kRows; ++r) {
        for (int c = 0; c < 16; ++c) Append_Number(text, Adj_Work[r][c]);
        text += "\r\n";
    }
    if (const FileError e = Write_File_Replacing(path, text); e != FileError::None) return Fail(e);
    return {FileError::None, Msg_Adj_Save_Ok};
}

AdjFileResult Adj_File_Load(const std::string& path) {
    std::vector<long long> numbers;
    if (const FileError e = Read_Numbers(path, kNumbers, numbers, kBlankCommaSeparators);
        e != FileError::None)
        return Fail(e);
    AdjTable table = Adj_Work;  // row 32 and column 16 stay as they are
    for (int i = 0; i < kNumbers; ++i) {
        // Every cell is a radio byte: anything else would reach the radio cut short.
        if (numbers[i] < 0 || numbers[i] > 255) return Fail(FileError::OutOfRange);
        table[i / 16][i % 16] = static_cast<std::int16_t>(numbers[i]);
    }
    Adj_Work = table;
    return {FileError::None, Msg_Adj_Load_Ok};
}
