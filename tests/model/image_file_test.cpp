#include "model/image_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "model/shared_state.h"
#include "support/fifo.h"
#include "support/file_text.h"

namespace fs = std::filesystem;
using test_support::Read_All;
using test_support::Write_All;

namespace {

// Columns 0..15 of every row, the part the file holds.
bool Same_Bytes(const MemTable& a, const MemTable& b) {
    for (int k = 0; k < kMemRows; ++k)
        for (int c = 0; c < 16; ++c)
            if (a[k][c] != b[k][c]) return false;
    return true;
}

class ImageFile : public ::testing::Test {
  protected:
    void SetUp() override {
        Shared_State_Reset();
        for (auto& row : Radio_Mem)
            for (int c = 0; c < 16; ++c) row[c] = 255;
    }

    // A saved file of an image whose every byte differs from its neighbours.
    std::string Patterned_File() {
        for (int k = 0; k < kMemRows; ++k)
            for (int c = 0; c < 16; ++c)
                Radio_Mem[k][c] = static_cast<std::int16_t>((k * 7 + c * 13) % 256);
        const fs::path p = dir_ / "pattern.dat";
        EXPECT_TRUE(Image_File_Save(p.string()).ok());
        return Read_All(p);
    }

    // Loads text as a file; the image before the load is all 255 with 77 in
    // the unused column.
    ImageFileResult Load_Text(const std::string& text) {
        for (auto& row : Radio_Mem) row.fill(255), row[16] = 77;
        const fs::path p = dir_ / "in.dat";
        Write_All(p, text);
        return Image_File_Load(p.string());
    }

    std::size_t Files_In_Dir() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), {}));
    }

    test_support::Scratch_Dir scratch_{"image_file_test"};
    const fs::path& dir_ = scratch_.path();
};

}  // namespace

TEST_F(ImageFile, SavedFileHasOneLinePerRowInTheSignedNumberFormat) {
    const fs::path p = dir_ / "image.dat";
    const ImageFileResult r = Image_File_Save(p.string());
    ASSERT_TRUE(r.ok());
    EXPECT_STREQ(r.message.eng, "Complete storing  parameter.");

    std::string file = Read_All(p);
    EXPECT_EQ(file.size(), 96489u);
    const std::string first = file.substr(0, file.find("\r\n"));
    EXPECT_EQ(first.size(), 89u);
    EXPECT_EQ(first,
              " 0  0  0  255  255  255  255  255  255  255  255  255  255  255  255  255  255  "
              "255  255 ");
    for (const char* start : {"\r\n 0  15  15  255 ", "\r\n 1  0  16  255 ", "\r\n 1  1  17  255 ",
                              "\r\n 64  0  1024  255 "})
        EXPECT_NE(file.find(start), std::string::npos) << start;
    EXPECT_EQ(file.substr(file.size() - 7), " 255 \r\n");

    for (int c = 0; c < 16; ++c) Radio_Mem[300][c] = static_cast<std::int16_t>(c);
    Radio_Mem[301][0] = -1;
    ASSERT_TRUE(Image_File_Save(p.string()).ok());
    file = Read_All(p);
    EXPECT_NE(
        file.find("\r\n 18  12  300  0  1  2  3  4  5  6  7  8  9  10  11  12  13  14  15 \r\n"),
        std::string::npos);
    EXPECT_NE(file.find("\r\n 18  13  301 -1  255 "), std::string::npos);
}

TEST_F(ImageFile, LoadGivesBackTheSavedImageAndLeavesTheRestAlone) {
    const MemTable saved = (Patterned_File(), Radio_Mem);
    Adj_Work[3][4] = 99;
    const ImageFileResult r = Load_Text(Read_All(dir_ / "pattern.dat"));
    ASSERT_TRUE(r.ok());
    EXPECT_STREQ(r.message.eng, "Succeed fold the parameter from file.");
    EXPECT_TRUE(Same_Bytes(Radio_Mem, saved));
    for (const auto& row : Radio_Mem) ASSERT_EQ(row[16], 77);
    EXPECT_EQ(Adj_Work[3][4], 99);
}

// The reader takes 19 numbers per row in file order, whatever the lines.
TEST_F(ImageFile, LoadToleratesOtherLayoutsWrongLocatorsAndTrailingData) {
    const std::string good = Patterned_File();
    const MemTable saved = Radio_Mem;
    auto replace_all = [](std::string s, const std::string& from, const std::string& to) {
        for (std::size_t at = 0; (at = s.find(from, at)) != std::string::npos; at += to.size())
            s.replace(at, from.size(), to);
        return s;
    };
    std::string wrong_locators = good;
    wrong_locators.replace(0, 8, " 9  9  9");  // row 0's " 0  0  0"
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"one line", replace_all(good, "\r\n", " ")},
        {"number per line", replace_all(good, "  ", "\n")},
        {"tabs and LF", replace_all(replace_all(good, "  ", "\t"), "\r\n", "\n")},
        {"wrong locators", wrong_locators},
        {"trailing data", good + " 1  2  3 trailing words\r\n"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Load_Text(c.text).ok()) << c.name;
        EXPECT_TRUE(Same_Bytes(Radio_Mem, saved)) << c.name;
    }
}

// A bad file is refused as a whole: not one byte of the image changes.
TEST_F(ImageFile, RefusedFilesLeaveTheImageUntouched) {
    const std::string good = Patterned_File();
    const std::size_t row5 = good.find("\r\n 0  5  5 ") + 2;
    auto with_field = [&](const std::string& field) {  // row 5's first value replaced
        std::string t = good;
        const std::size_t at = row5 + 9;
        t.replace(at, t.find(' ', at + 1) - at, " " + field);
        return t;
    };
    const struct {
        const char* name;
        std::string text;
        ImageFileError error;
    } cases[] = {
        {"empty", "", ImageFileError::TooShort},
        {"last number missing", good.substr(0, good.rfind("  ") + 1), ImageFileError::TooShort},
        {"half a file", good.substr(0, good.size() / 2), ImageFileError::TooShort},
        {"word", with_field("abc"), ImageFileError::NotANumber},
        {"fraction", with_field("12.5"), ImageFileError::NotANumber},
        {"plain sign", with_field("-"), ImageFileError::NotANumber},
        {"locator word", "x" + good.substr(2), ImageFileError::NotANumber},
        {"256", with_field("256"), ImageFileError::OutOfRange},
        {"-1", with_field("-1"), ImageFileError::OutOfRange},
        {"huge", with_field("99999999999999999999999"), ImageFileError::OutOfRange},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0", 10), ImageFileError::NotANumber},
    };
    for (const auto& c : cases) {
        const ImageFileResult r = Load_Text(c.text);
        EXPECT_EQ(r.error, c.error) << c.name;
        EXPECT_NE(std::string(r.message.eng).find("Nothing was loaded."), std::string::npos)
            << c.name;
        for (const auto& row : Radio_Mem) {
            for (int col = 0; col < 16; ++col) ASSERT_EQ(row[col], 255) << c.name;
            ASSERT_EQ(row[16], 77) << c.name;
        }
    }
    for (auto& row : Radio_Mem) row.fill(255);
    EXPECT_EQ(Image_File_Load((dir_ / "missing.dat").string()).error, ImageFileError::CannotOpen);
    // No regular file: a folder, and a FIFO, whose open would wait for a writer.
    test_support::Fifo fifo(dir_ / "pipe.dat");
    ASSERT_TRUE(fifo.made());
    for (const fs::path& p : {dir_, fifo.path()})
        EXPECT_EQ(Image_File_Load(p.string()).error, ImageFileError::CannotOpen) << p;
    EXPECT_FALSE(fifo.had_to_unblock());
    for (const auto& row : Radio_Mem)
        for (int col = 0; col < 16; ++col) ASSERT_EQ(row[col], 255);
}

TEST_F(ImageFile, FailedSaveIsReportedAndKeepsTheOldFile) {
    const fs::path p = dir_ / "old.dat";
    Write_All(p, "old content");
    EXPECT_EQ(Image_File_Save((dir_ / "no_such_folder" / "x.dat").string()).error,
              ImageFileError::CannotCreate);
    EXPECT_EQ(Image_File_Save(dir_.string()).error, ImageFileError::CannotCreate);

    // A full disk, made by a file size limit far below an image file.
    struct rlimit old_limit;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    struct rlimit small = old_limit;
    small.rlim_cur = 4096;
    auto old_handler = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const ImageFileResult r = Image_File_Save(p.string());
    setrlimit(RLIMIT_FSIZE, &old_limit);
    signal(SIGXFSZ, old_handler);

    EXPECT_EQ(r.error, ImageFileError::CannotWrite);
    EXPECT_STREQ(r.message.chn, Msg_Image_Cannot_Write.chn);
    EXPECT_EQ(Read_All(p), "old content");
    EXPECT_EQ(Files_In_Dir(), 1u);  // no temporary file left behind

    // Without the limit the same save replaces the file.
    ASSERT_TRUE(Image_File_Save(p.string()).ok());
    EXPECT_EQ(Read_All(p).size(), 96489u);
    EXPECT_EQ(Files_In_Dir(), 1u);
}
