#include "model/shared_state.h"

MemTable Radio_Mem{};
AdjTable Adj_Work{};
AdjTable Adj_Default{};

std::int16_t Comm_Port = 0;
std::int16_t Port_Err = 0;
std::int16_t Chann_Num = 0;
std::int16_t Model_Index = 0;

double Band1_Low = 0, Band1_High = 0, Band2_Low = 0, Band2_High = 0;
double Band3_Low = 0, Band3_High = 0, Band4_Low = 0, Band4_High = 0;

bool Lang_Chn = false;

std::string File_Name;
bool Open_File_Req = false, Save_File_Req = false;
bool Open_Sig_Req = false, Save_Sig_Req = false;

std::array<std::uint8_t, 8> Start_Cmd{};
std::array<std::uint8_t, 17> PassWord_Block{};
std::array<std::int16_t, 17> New_PassWord{}, Old_PassWord{};
std::array<std::int16_t, 17> PassWord_Asc_Buf{};

std::string Title_Chn, Title_Eng, Title_Suffix_Chn, Title_Suffix_Eng;

DecFlagTable Dec_Flags{};
std::int16_t Dec_Entry = 0;

void Shared_State_Reset() {
    Radio_Mem = {};
    Adj_Work = {};
    Adj_Default = {};
    Comm_Port = Port_Err = Chann_Num = Model_Index = 0;
    Band1_Low = Band1_High = Band2_Low = Band2_High = 0;
    Band3_Low = Band3_High = Band4_Low = Band4_High = 0;
    Lang_Chn = false;
    File_Name.clear();
    Open_File_Req = Save_File_Req = Open_Sig_Req = Save_Sig_Req = false;
    Start_Cmd = {};
    PassWord_Block = {};
    New_PassWord = {};
    Old_PassWord = {};
    PassWord_Asc_Buf = {};
    Title_Chn.clear();
    Title_Eng.clear();
    Title_Suffix_Chn.clear();
    Title_Suffix_Eng.clear();
    Dec_Flags = {};
    Dec_Entry = 0;
}
