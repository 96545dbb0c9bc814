#include "model/image_file.h"

#include <vector>

namespace {

constexpr int kRowNumbers = 19;  // three locating numbers, then the 16 values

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

}  // namespace

ImageFileResult Image_File_Save(const std::string& path) {
    if (const FileError e = Write_File_Replacing(path, Image_Text()); e != FileError::None)
        return Fail(e);
    return ImageFileResult{ImageFileError::None, Msg_Save_Ok};
}

ImageFileResult Image_File_Load(const std::string& path) {
    std::vector<long long> numbers;
    if (const FileError e = Read_Numbers(path, std::size_t{kRowNumbers} * kMemRows, numbers);
        e != FileError::None)
        return Fail(e);
    MemTable image = Radio_Mem;  // column 16 stays as it is
    for (int k = 0; k < kMemRows; ++k)
        for (int i = 3; i < kRowNumbers; ++i) {  // the locating numbers are not checked
            const long long v = numbers[std::size_t(k) * kRowNumbers + i];
            if (v < 0 || v > 255) return Fail(ImageFileError::OutOfRange);
            image[k][i - 3] = static_cast<std::int16_t>(v);
        }
    Radio_Mem = image;
    return ImageFileResult{ImageFileError::None, Msg_Load_Ok};
}
