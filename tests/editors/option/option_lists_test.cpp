#include "editors/option/option_lists.h"

#include <gtest/gtest.h>

#include <set>

#include "model/tone_tables.h"

namespace {

struct List_Case {
    Opt_List list;
    std::size_t count;
    int item;
    const char* eng;
    const char* chn;
};

// Counts and telling items of every list, in both languages.
const List_Case kCases[] = {
    {Opt_List::Tdr, 15, 0, "OFF", "关闭"},
    {Opt_List::Tdr, 15, 14, "M+A+B+C+D", "M+A+B+C+D"},
    {Opt_List::Sql, 10, 9, "9", "9"},
    {Opt_List::Tot, 40, 0, "15", "15"},
    {Opt_List::Tot, 40, 39, "600", "600"},
    {Opt_List::Apo, 11, 1, "30", "30"},
    {Opt_List::Apo, 11, 10, "300", "300"},
    {Opt_List::Abr, 51, 0, "OFF", "关"},
    {Opt_List::Abr, 51, 50, "50", "50"},
    {Opt_List::Off_On, 2, 1, "ON", "开启"},
    {Opt_List::Dtmfst, 4, 0, "OFF All ", "关闭"},
    {Opt_List::Dtmfst, 4, 3, "KB DTMFST + Send ANI DTMFST", "按键侧音+发身份码侧音"},
    {Opt_List::Sc_Rev, 3, 2, "SE", "搜索"},
    {Opt_List::Ptt_Id, 4, 3, "BOTH", "两者均发"},
    {Opt_List::Ptt_Lt, 31, 30, "30", "30"},
    {Opt_List::Emc_Tp, 3, 1, "Transpond", "远程"},
    {Opt_List::Emc_Ch, 200, 7, "CH-007", "CH-007"},
    {Opt_List::Emc_Ch, 200, 199, "CH-199", "CH-199"},
    {Opt_List::Ring, 11, 0, "OFF", "关"},
    {Opt_List::Mdf, 3, 2, "Channel+Name", "信道名称+信道号"},
    {Opt_List::Language, 2, 1, "Chinese", "中文"},
    {Opt_List::Colour, 9, 6, "Indigo", "青色"},
    {Opt_List::Tx_Disp, 2, 1, "MIC Volume ", "话咪音量"},
    {Opt_List::Ani_L, 3, 2, "5", "5"},
    {Opt_List::Rep_S, 4, 2, "1750Hz", "1750Hz"},
    {Opt_List::Rep_M, 5, 0, "OFF", "关"},
    {Opt_List::Rep_M, 5, 4, "DTMF", "DTMF"},
    {Opt_List::Tdr_Ab, 51, 10, "10", "10"},
    {Opt_List::Rp_Ste, 11, 0, "OFF", "关闭"},
    {Opt_List::Rpt_Dl, 11, 10, "10", "10"},
    {Opt_List::Dtmf_Gain, 61, 60, "60", "60"},
    {Opt_List::Txp, 3, 1, "MID", "中功率"},
    {Opt_List::Tone, 261, 0, "OFF", "关"},
    {Opt_List::Tone, 261, 1, "67.0", "67.0"},
    {Opt_List::Tone, 261, 50, "254.1", "254.1"},
    {Opt_List::Tone, 261, 51, "D023N", "D023N"},
    {Opt_List::Tone, 261, 155, "D754N", "D754N"},
    {Opt_List::Tone, 261, 156, "D023I", "D023I"},
    {Opt_List::Tone, 261, 260, "D754I", "D754I"},
    {Opt_List::Wn, 2, 1, "NARROR", "窄带"},
    {Opt_List::Sft_D, 3, 2, "-", "减频"},
    {Opt_List::Offset, 2000, 0, "00.000MHZ", "00.000MHZ"},
    {Opt_List::Offset, 2000, 1, "00.050MHZ", "00.050MHZ"},
    {Opt_List::Offset, 2000, 21, "01.050MHZ", "01.050MHZ"},
    {Opt_List::Offset, 2000, 1999, "99.950MHZ", "99.950MHZ"},
    {Opt_List::Step, 6, 5, "25.00 KHZ", "25.00 KHZ"},
    {Opt_List::Optsig, 4, 0, "OFF", "关"},
    {Opt_List::S_Info, 15, 14, "15", "15"},
    {Opt_List::Spmute, 3, 2, "QT/DQT OR OPTSIG", "哑音或可选信令"},
};

}  // namespace

TEST(OptionLists, ItemsByLanguage) {
    Tone_Table_Load();
    for (const List_Case& c : kCases) {
        SCOPED_TRACE(testing::Message()
                     << "list " << static_cast<int>(c.list) << " item " << c.item);
        const auto eng = Opt_List_Items(c.list, false);
        const auto chn = Opt_List_Items(c.list, true);
        ASSERT_EQ(eng.size(), c.count);
        ASSERT_EQ(chn.size(), c.count);
        EXPECT_EQ(eng[c.item], c.eng);
        EXPECT_EQ(chn[c.item], c.chn);
    }
}

TEST(OptionLists, OffsetItemsAreDistinct) {
    const auto items = Opt_List_Items(Opt_List::Offset, false);
    EXPECT_EQ(std::set<std::string>(items.begin(), items.end()).size(), items.size());
}
