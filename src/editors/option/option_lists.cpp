#include "editors/option/option_lists.h"

#include <cstdio>

#include "model/tone_tables.h"

namespace {

// A list is its leading items by language, then a run of numbers the same in
// both languages (first, last, step; step 0: no run).
struct List_Def {
    Opt_List list;
    std::vector<const char*> chn, eng;
    int first = 0, last = 0, step = 0;
};

const List_Def kLists[] = {
    {Opt_List::Tdr,
     {"关闭", "M+A", "M+B", "M+C", "M+D", "M+A+B", "M+A+C", "M+A+D", "M+B+C", "M+B+D", "M+C+D",
      "M+A+B+C", "M+A+B+D", "M+B+C+D", "M+A+B+C+D"},
     {"OFF", "M+A", "M+B", "M+C", "M+D", "M+A+B", "M+A+C", "M+A+D", "M+B+C", "M+B+D", "M+C+D",
      "M+A+B+C", "M+A+B+D", "M+B+C+D", "M+A+B+C+D"}},
    {Opt_List::Sql, {}, {}, 0, 9, 1},
    {Opt_List::Tot, {}, {}, 15, 600, 15},
    {Opt_List::Apo, {"关闭"}, {"OFF"}, 30, 300, 30},
    {Opt_List::Abr, {"关"}, {"OFF"}, 1, 50, 1},
    {Opt_List::Off_On, {"关闭", "开启"}, {"OFF", "ON"}},
    {Opt_List::Dtmfst,
     {"关闭", "按键侧音", "发身份码侧音", "按键侧音+发身份码侧音"},
     {"OFF All ", "KB DTMF Side Tone", "Send ANI DTMF Side Tone", "KB DTMFST + Send ANI DTMFST"}},
    {Opt_List::Sc_Rev, {"时间", "载波", "搜索"}, {"TO", "CO", "SE"}},
    {Opt_List::Ptt_Id, {"关", "按下发码", "松开发码", "两者均发"}, {"OFF", "BOT", "EOT", "BOTH"}},
    {Opt_List::Ptt_Lt, {}, {}, 0, 30, 1},
    {Opt_List::Emc_Tp, {"现场", "远程", "现场+远程"}, {"Alarm", "Transpond", "Both"}},
    {Opt_List::Emc_Ch, {}, {}},  // generated
    {Opt_List::Ring, {"关"}, {"OFF"}, 1, 10, 1},
    {Opt_List::Mdf,
     {"频率+信道号", "信道号", "信道名称+信道号"},
     {"Channel+Frequency", "Channel", "Channel+Name"}},
    {Opt_List::Language, {"英文", "中文"}, {"English", "Chinese"}},
    {Opt_List::Colour,
     {"黑色", "白色", "红色", "蓝色", "绿色", "黄色", "青色", "紫色", "灰色"},
     {"Black", "White", "Red", "Blue", "Green", "Yellow", "Indigo", "Purple", "Gray"}},
    {Opt_List::Tx_Disp, {"功率", "话咪音量"}, {"Power", "MIC Volume "}},
    {Opt_List::Ani_L, {}, {}, 3, 5, 1},
    {Opt_List::Rep_S,
     {"1000Hz", "1450Hz", "1750Hz", "2100Hz"},
     {"1000Hz", "1450Hz", "1750Hz", "2100Hz"}},
    {Opt_List::Rep_M,
     {"关", "CARRI", "CTDCS", "TONE", "DTMF"},
     {"OFF", "CARRI", "CTDCS", "TONE", "DTMF"}},
    {Opt_List::Tdr_Ab, {"关"}, {"OFF"}, 1, 50, 1},
    {Opt_List::Rp_Ste, {"关闭"}, {"OFF"}, 1, 10, 1},
    {Opt_List::Rpt_Dl, {"关闭"}, {"OFF"}, 1, 10, 1},
    {Opt_List::Dtmf_Gain, {}, {}, 0, 60, 1},
    {Opt_List::Txp, {"高功率", "中功率", "低功率"}, {"HIGH", "MID", "LOW"}},
    {Opt_List::Tone, {"关"}, {"OFF"}},  // then the tone names
    {Opt_List::Wn, {"宽带", "窄带"}, {"WIDE", "NARROR"}},
    {Opt_List::Sft_D, {"关", "加频", "减频"}, {"OFF", "+", "-"}},
    {Opt_List::Offset, {}, {}},  // generated
    {Opt_List::Step,
     {"2.50 KHZ", "5.00 KHZ", "6.25 KHZ", "10.00 KHZ", "12.50 KHZ", "25.00 KHZ"},
     {"2.50 KHZ", "5.00 KHZ", "6.25 KHZ", "10.00 KHZ", "12.50 KHZ", "25.00 KHZ"}},
    {Opt_List::Optsig, {"关", "DTMF", "2TONE", "5TONE"}, {"OFF", "DTMF", "2TONE", "5TONE"}},
    {Opt_List::S_Info, {}, {}, 1, 15, 1},
    {Opt_List::Spmute,
     {"哑音", "哑音与可选信令", "哑音或可选信令"},
     {"QT/DQT", "QT/DQT AND OPTSIG", "QT/DQT OR OPTSIG"}},
};

std::string Format(const char* fmt, int a, int b = 0) {
    char buf[32];
    std::snprintf(buf, sizeof buf, fmt, a, b);
    return buf;
}

}  // namespace

std::vector<std::string> Opt_List_Items(Opt_List list, bool chn) {
    std::vector<std::string> items;
    for (const List_Def& d : kLists) {
        if (d.list != list) continue;
        for (const char* s : chn ? d.chn : d.eng) items.emplace_back(s);
        if (d.step > 0)
            for (int v = d.first; v <= d.last; v += d.step) items.push_back(std::to_string(v));
        break;
    }
    switch (list) {
        case Opt_List::Emc_Ch:
            for (int k = 0; k < 200; ++k) items.push_back(Format("CH-%03d", k));
            break;
        case Opt_List::Offset:
            for (int k = 0; k < kOffsetItems; ++k) {
                const int khz = kOffsetStepKhz * k;
                items.push_back(Format("%02d.%03dMHZ", khz / 1000, khz % 1000));
            }
            break;
        case Opt_List::Tone:
            for (int k = 1; k < kToneCount; ++k) items.push_back(Tone_Name[k]);
            break;
        default:
            break;
    }
    return items;
}
