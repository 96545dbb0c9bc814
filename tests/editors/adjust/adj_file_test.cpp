// The adjustment file: its format, the round trip, and loads and saves that
// fail without changing anything.
#include "editors/adjust/adj_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "editors/adjust/adj_area.h"
#include "support/fifo.h"
#include "support/file_text.h"

using test_support::Lines;
using test_support::Read_All;
using test_support::Write_All;

namespace {

class AdjFile : public ::testing::Test {
  protected:
    void SetUp() override {
        Shared_State_Reset();
        Adj_Default_Load();
        Adj_Work_From_Default();
    }

    // Adj_Work with a different byte in every cell, and 99 in the unused row
    // and column.
    static void Fill_Pattern() {
        for (int r = 0; r < kAdjRows; ++r)
            for (int c = 0; c < kMemCols; ++c)
                Adj_Work[r][c] = static_cast<std::int16_t>(r >= 32 || c >= 16 ? 99 : (r * 16 + c) % 256);
    }

    test_support::Scratch_Dir scratch_{"adj_file_test"};
    const std::filesystem::path& dir_ = scratch_.path();
};

TEST_F(AdjFile, SaveWritesThirtyTwoLinesOfSixteenSignedNumbers) {
    const std::filesystem::path p = dir_ / "a.adj";
    const AdjFileResult r = Adj_File_Save(p.string());
    ASSERT_TRUE(r.ok());
    EXPECT_STREQ(r.message.eng, "Complete storing optional parameters.");
    EXPECT_STREQ(r.message.chn, "调整参数保存完毕 ！");
    const std::string text = Read_All(p);
    const auto lines = Lines(text);
    ASSERT_EQ(lines.size(), 32u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    EXPECT_EQ(lines[0], " 60  60  60  60  60  60  60  60  60  60  60  60  60  60  60  60 ");
    EXPECT_EQ(lines[16], " 60  21  16  9  15  15  15  12  12  2  2  2  3  50  0  0 ");
    std::string zeros;
    for (int i = 0; i < 16; ++i) zeros += " 0 ";
    for (int r : {17, 23, 28, 30}) EXPECT_EQ(lines[r], zeros) << r;
    EXPECT_EQ(lines[31], " 49  50  51  52  53  54  55  51  57  53  49  52  0  0  1  18 ");
}

TEST_F(AdjFile, RoundTripAndOtherLayoutsLoadTheSame) {
    Fill_Pattern();
    const AdjTable saved = Adj_Work;
    const std::filesystem::path p = dir_ / "a.adj";
    ASSERT_TRUE(Adj_File_Save(p.string()).ok());
    std::string numbers;
    for (int i = 0; i < 512; ++i) numbers += std::to_string(saved[i / 16][i % 16]) + ",";
    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"as saved", Read_All(p)},
        {"one line, commas", numbers},
        {"more than 512 numbers", Read_All(p) + " 1 2 3 abc\r\n"},
        {"tabs and bare line feeds", [&] {
             std::string s = Read_All(p);
             for (char& ch : s) ch = ch == '\r' ? '\t' : ch;
             return s;
         }()},
    };
    for (const auto& c : cases) {
        Adj_Default_Load();
        Adj_Work_From_Default();
        Adj_Work[32].fill(99);
        for (auto& row : Adj_Work) row[16] = 99;
        Write_All(dir_ / "in.adj", c.text);
        const AdjFileResult r = Adj_File_Load((dir_ / "in.adj").string());
        EXPECT_TRUE(r.ok()) << c.name;
        EXPECT_STREQ(r.message.eng, "Succeed fold the optional parameters from file.");
        EXPECT_EQ(Adj_Work, saved) << c.name;
    }
}

TEST_F(AdjFile, BadFilesAreRefusedAndLeaveTheTableAsItWas) {
    Fill_Pattern();
    const std::filesystem::path good = dir_ / "good.adj";
    ASSERT_TRUE(Adj_File_Save(good.string()).ok());
    const std::string text = Read_All(good);
    Adj_Default_Load();
    Adj_Work_From_Default();
    const AdjTable before = Adj_Work;
    auto with_last = [&](const std::string& field) {
        return text.substr(0, text.rfind("  ") + 1) + field + " \r\n";
    };
    struct Case {
        const char* name;
        std::string text;
        FileError error;
    } cases[] = {
        {"empty", "", FileError::TooShort},
        {"511 numbers", text.substr(0, text.rfind("  ") + 1), FileError::TooShort},
        {"word", with_last("abc"), FileError::NotANumber},
        {"fraction", with_last("1.5"), FileError::NotANumber},
        {"256", with_last("256"), FileError::OutOfRange},
        {"-1", with_last("-1"), FileError::OutOfRange},
        {"huge", with_last("99999999999999999999999"), FileError::OutOfRange},
        {"an image file line", " 0  0  0  255 ", FileError::TooShort},
    };
    for (const auto& c : cases) {
        Write_All(dir_ / "bad.adj", c.text);
        const AdjFileResult r = Adj_File_Load((dir_ / "bad.adj").string());
        EXPECT_EQ(r.error, c.error) << c.name;
        EXPECT_NE(std::string(r.message.eng).find("unchanged"), std::string::npos) << c.name;
        EXPECT_NE(std::string(r.message.chn), "") << c.name;
        EXPECT_EQ(Adj_Work, before) << c.name;
    }
    EXPECT_EQ(Adj_File_Load((dir_ / "missing.adj").string()).error, FileError::CannotOpen);
    // No regular file: a folder, and a FIFO, whose open would wait for a writer.
    test_support::Fifo fifo(dir_ / "pipe.adj");
    ASSERT_TRUE(fifo.made());
    for (const std::filesystem::path& p : {dir_, fifo.path()})
        EXPECT_EQ(Adj_File_Load(p.string()).error, FileError::CannotOpen) << p;
    EXPECT_FALSE(fifo.had_to_unblock());
    EXPECT_EQ(Adj_Work, before);
}

TEST_F(AdjFile, FailedSaveSaysSoAndLeavesTheOldFile) {
    EXPECT_EQ(Adj_File_Save((dir_ / "no" / "such" / "a.adj").string()).error,
              FileError::CannotCreate);
    EXPECT_EQ(Adj_File_Save(dir_.string()).error, FileError::CannotCreate);
    EXPECT_EQ(Adj_File_Save("").error, FileError::CannotCreate);
    const std::filesystem::path old = dir_ / "old.adj";
    Write_All(old, "keep me");
    std::filesystem::permissions(old, std::filesystem::perms::owner_read);
    if (::geteuid() != 0) {  // root may write anything
        const AdjFileResult r = Adj_File_Save(old.string());
        EXPECT_EQ(r.error, FileError::CannotCreate);
        EXPECT_NE(std::string(r.message.eng).find("Nothing was saved"), std::string::npos);
        EXPECT_EQ(Read_All(old), "keep me");
    }
    std::filesystem::permissions(old, std::filesystem::perms::owner_all);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1);  // no temporary left
}

}  // namespace
