#include "editors/signalling/tone5_sig_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "editors/signalling/tone5_area.h"
#include "support/fifo.h"
#include "support/file_text.h"
#include "support/image_checks.h"

namespace fs = std::filesystem;
using test_support::Lines;
using test_support::Read_All;
using test_support::Write_All;

namespace {

// A file of 256 lines whose numbers are value(row, col).
template <class F>
std::string Sig_Text(F value) {
    std::string text;
    for (int r = 0; r < kSigRows; ++r) {
        for (int c = 0; c < kSigCols; ++c) text += " " + std::to_string(value(r, c)) + " ";
        text += "\r\n";
    }
    return text;
}

class SigFile : public ::testing::Test {
  protected:
    void SetUp() override {
        Shared_State_Reset();
        Sig_Buf = {};
        for (auto& row : Radio_Mem) row.fill(255);
        Tone5_Default_Load();
    }

    std::string Path(const char* name) const { return (dir_ / name).string(); }

    test_support::Scratch_Dir scratch_{"tone5_sig_file_test"};
    const fs::path& dir_ = scratch_.path();
};

TEST_F(SigFile, NewFileLayout) {
    ASSERT_TRUE(Sig_File_Save(Path("new.sig")).ok());
    const std::string text = Read_All(Path("new.sig"));
    const std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(lines.size(), 256u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    for (int r = 0; r < kSigRows; ++r) {
        std::istringstream in(lines[r]);
        int n = 0;
        for (long v; in >> v;) ++n;
        EXPECT_EQ(n, 16) << "line " << r;
    }
    // Tone table of CCIR1: frequency low bytes of 1981 Hz and 1124 Hz.
    EXPECT_EQ(lines[0].substr(0, 10), " 189  100 ");
    // CCIR1's standard record: 100 ms is written as 10, then the group and repeat tones.
    EXPECT_EQ(lines[64].substr(0, 15), " 10  10  14  25");
    // Encode entry 1 and the settings row, as the image holds them.
    EXPECT_EQ(lines[80], " 1  2  3  4  5  3  4  5  6  7  5  6  7  8  9  0 ");
    EXPECT_EQ(lines[95].substr(0, 44), " 20  20  20  0  255  255  255  255  0  1  6 ");
    // Encode entry 1 once more with the first letters of "CCIR1" as digits.
    EXPECT_EQ(lines[96].substr(0, 24), " 12  12  255  255  1  3 ");
    EXPECT_EQ(lines[111].substr(0, 17), " 20  20  20  0  0");
    EXPECT_EQ(lines[143].substr(0, 17), " 59  0  0  255  0");
    // A first save of the run writes 0 where no file held anything.
    for (int r = kSigBuilt; r < kSigRows; ++r)
        EXPECT_EQ(lines[r], " 0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0 ") << r;
}

TEST_F(SigFile, DecodeRowsAsThePageHoldsThem) {
    // Cells as the page can hold them: codes kept as typed, names with blanks
    // around, texts that are no standard, functions in either language.
    Tone5_Dec_Page page;
    page.cells[0] = {"", " EEA ", "ab c1", "8.Revive", "", "", "98765", "0.通话", "F0F0F"};
    page.cells[1] = {"", "ccir1", "12345", "", "", "4.Inspection ", "", "", ""};
    page.reply_delay = 3;
    Dec_Flags[0] = {15, 31, 1, 2, 4, 8, 99};  // position 6 is no frame's
    Dec_Flags[2][0] = 7;
    const MemTable image = Radio_Mem;
    Sig_Table buf{};
    Sig_Image_Build(buf, page);
    auto row = [&](int r) { return std::vector<int>(buf[r].begin(), buf[r].end()); };
    using V = std::vector<int>;
    EXPECT_EQ(row(112), (V{10, 11, 255, 12, 1, 255, 255, 255, 255, 255, 9, 8, 7, 6, 5, 9}));
    EXPECT_EQ(row(113), (V{1, 2, 3, 4, 5, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255}));
    EXPECT_EQ(row(128), (V{15, 0, 15, 0, 15, 8, 255, 0, 15, 31, 1, 2, 4, 8, 5, 9}));
    EXPECT_EQ(row(129), (V{255, 255, 255, 255, 255, 255, 4, 255, 0, 0, 0, 0, 0, 0, 255, 255}));
    EXPECT_EQ(row(130), (V{255, 255, 255, 255, 255, 255, 255, 255, 7, 0, 0, 0, 0, 0, 255, 255}));
    EXPECT_EQ(row(143), (V{59, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(test_support::Same_Outside(image, Radio_Mem, -1, -1));
}

TEST_F(SigFile, SaveAndLoadGiveBackTheFiveToneRecords) {
    // Every byte of rows 576..607 different, periods out of the list included.
    for (int r = tone5::kStdRow; r <= tone5::kSettingsRow; ++r)
        for (int c = 0; c < 16; ++c)
            Radio_Mem[r][c] = static_cast<std::int16_t>((r * 7 + c * 3) % 256);
    Radio_Mem[tone5::kStdRow][0] = 255;
    const MemTable saved = Radio_Mem;
    ASSERT_TRUE(Sig_File_Save(Path("a.sig")).ok());

    for (int r = tone5::kStdRow; r <= tone5::kSettingsRow; ++r)
        for (int c = 0; c < 16; ++c) Radio_Mem[r][c] = 0;
    Radio_Mem[100].fill(77);
    const Sig_File_Result r = Sig_File_Load(Path("a.sig"));
    ASSERT_TRUE(r.ok());
    EXPECT_STREQ(r.message.eng, "Succeed fold the Signal parameters from file.");
    for (int row = tone5::kStdRow; row <= tone5::kSettingsRow; ++row)
        EXPECT_EQ(Radio_Mem[row], saved[row]) << "row " << row;
    MemTable outside = saved;
    outside[100].fill(77);
    EXPECT_TRUE(
        test_support::Same_Outside(outside, Radio_Mem, tone5::kStdRow, tone5::kSettingsRow));
}

TEST_F(SigFile, LoadTakesLines64To95AndKeepsTheWholeFile) {
    // A file as the save writes it: periods in 10 ms.
    auto value = [](int r, int c) {
        if (r >= 64 && r <= 78 && c == 0) return 2 + (r - 64);  // 20, 30, .. ms
        return (r * 16 + c) % 256;
    };
    Write_All(Path("in.sig"), Sig_Text(value));
    const MemTable before = Radio_Mem;
    ASSERT_TRUE(Sig_File_Load(Path("in.sig")).ok());
    for (int r = 0; r < 32; ++r)
        for (int c = 0; c < 16; ++c)
            EXPECT_EQ(Radio_Mem[576 + r][c], (r < 15 && c == 0) ? r : value(64 + r, c))
                << r << "," << c;
    EXPECT_TRUE(test_support::Same_Outside(before, Radio_Mem, 576, 607));
    EXPECT_EQ(Sig_Buf[200][3], value(200, 3));

    // A save to another name writes the loaded file's lines 144..255.
    ASSERT_TRUE(Sig_File_Save(Path("out.sig")).ok());
    const auto in = Lines(Read_All(Path("in.sig"))), out = Lines(Read_All(Path("out.sig")));
    for (int r = kSigBuilt; r < kSigRows; ++r) EXPECT_EQ(out[r], in[r]) << r;
}

TEST_F(SigFile, SaveOverAFileKeepsItsLastLines) {
    Write_All(Path("old.sig"), Sig_Text([](int r, int c) { return r * 100 + c - 5000; }));
    const auto old = Lines(Read_All(Path("old.sig")));
    ASSERT_TRUE(Sig_File_Save(Path("old.sig")).ok());
    const auto now = Lines(Read_All(Path("old.sig")));
    for (int r = kSigBuilt; r < kSigRows; ++r) EXPECT_EQ(now[r], old[r]) << r;
    EXPECT_NE(now[80], old[80]);
    EXPECT_EQ(Sig_Buf[255][15], 255 * 100 + 15 - 5000);
}

TEST_F(SigFile, BadFilesChangeNothing) {
    const std::string good =
        Sig_Text([](int r, int c) { return r >= 64 && r <= 78 && c == 0 ? 5 : c; });
    const struct {
        const char* name;
        std::string text;
        FileError error;
    } cases[] = {
        {"empty", "", FileError::TooShort},
        {"one number short", good.substr(0, good.rfind(" 15 ")), FileError::TooShort},
        {"word", " x " + good, FileError::NotANumber},
        {"decimal", " 1.5 " + good, FileError::NotANumber},
        {"beyond 16 bits", " 40000 " + good, FileError::OutOfRange},
        {"record byte above 255", Sig_Text([](int r, int) { return r == 90 ? 256 : 0; }),
         FileError::OutOfRange},
        {"negative record byte", Sig_Text([](int r, int) { return r == 95 ? -1 : 2; }),
         FileError::OutOfRange},
        {"period below 20 ms", Sig_Text([](int, int) { return 1; }), FileError::OutOfRange},
    };
    Sig_Buf[3][3] = 33;
    const Sig_Table buf = Sig_Buf;
    const MemTable image = Radio_Mem;
    for (const auto& c : cases) {
        Write_All(Path("bad.sig"), c.text);
        const Sig_File_Result r = Sig_File_Load(Path("bad.sig"));
        EXPECT_EQ(r.error, c.error) << c.name;
        EXPECT_NE(std::string(r.message.eng).find("Nothing was loaded."), std::string::npos)
            << c.name;
        EXPECT_EQ(Sig_Buf, buf) << c.name;
        EXPECT_TRUE(test_support::Same_Outside(image, Radio_Mem, -1, -1)) << c.name;
    }
    EXPECT_EQ(Sig_File_Load(Path("missing.sig")).error, FileError::CannotOpen);
    // No regular file: a folder, and a FIFO, whose open would wait for a
    // writer; a save over the FIFO, which reads the file it replaces, too.
    test_support::Fifo fifo(dir_ / "pipe.sig");
    ASSERT_TRUE(fifo.made());
    for (const fs::path& p : {dir_, fifo.path()}) {
        EXPECT_EQ(Sig_File_Load(p.string()).error, FileError::CannotOpen) << p;
        EXPECT_EQ(Sig_File_Save(p.string()).error, FileError::CannotCreate) << p;
        EXPECT_EQ(Sig_Buf, buf) << p;
        EXPECT_TRUE(test_support::Same_Outside(image, Radio_Mem, -1, -1)) << p;
    }
    EXPECT_TRUE(fs::is_fifo(fifo.path()));
    EXPECT_FALSE(fifo.had_to_unblock());
    // Commas separate numbers too; what follows number 4096 is not read.
    std::string commas = good;
    for (char& ch : commas)
        if (ch == ' ') ch = ',';
    Write_All(Path("commas.sig"), commas + " trailing words");
    EXPECT_TRUE(Sig_File_Load(Path("commas.sig")).ok());
    EXPECT_EQ(Radio_Mem[582][0], 3);  // line 70: 50 ms
}

TEST_F(SigFile, SaveThatCannotWriteIsRefused) {
    Sig_Buf[200][0] = 9;
    const Sig_Table buf = Sig_Buf;
    const Sig_File_Result r = Sig_File_Save((dir_ / "no_such_folder" / "x.sig").string());
    EXPECT_EQ(r.error, FileError::CannotCreate);
    EXPECT_NE(std::string(r.message.eng).find("Nothing was saved."), std::string::npos);
    EXPECT_EQ(Sig_Buf, buf);

    // A file of that name that is no signalling file stays as it was.
    Write_All(Path("notes.sig"), "shopping list");
    const Sig_File_Result old = Sig_File_Save(Path("notes.sig"));
    EXPECT_FALSE(old.ok());
    EXPECT_STREQ(old.message.eng, Msg_Sig_Old_Unreadable.eng);
    EXPECT_EQ(Read_All(Path("notes.sig")), "shopping list");
    EXPECT_EQ(Sig_Buf, buf);
}

}  // namespace
