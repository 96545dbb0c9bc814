#include "model/lang_texts.h"

#include "model/lang.h"

std::array<std::string, kLangTextCount> Lang_Text;

namespace {

constexpr Text2 kLangTexts[kLangTextCount] = {
    {"电台编程软件", "Radio Programming Software"},
    {"版本 1.0", "Version 1.0"},
    {"读取、编辑并写入四段车载电台的存储器。",
     "Reads, edits and writes the memory of a four-band vehicle radio."},
    {"警告：本程序受著作权法保护。未经授权复制或传播本程序或其任何部分，将承担法律责任。",
     "Warning: this program is protected by copyright law. Unauthorised copying or "
     "distribution of this program, or of any part of it, may result in legal action."},
    {"确定", "Confirm"},
    {"系统信息(&S)...", "System Information(&S)..."},
    {"0.无", "0.None"},
    {"1.提醒", "1.Alert"},
    {"2.回复", "2.Transpond"},
    {"3.提醒并回", "3.Alert+Transpond"},
    {"0.通话", "0.Open Speak"},
    {"1.主叫", "1.Primary Caller ID"},
    {"2.被叫", "2.Secondary Caller ID"},
    {"3.监听", "3.Monitor"},
    {"4.巡查", "4.Inspection "},  // the trailing blank belongs to the text
    {"5.报警", "5.Emergency"},
    {"6.遥晕", "6.Stun"},
    {"7.遥毙", "7.Kill"},
    {"8.开机", "8.Revive"},
};

}  // namespace

void Lang_Texts_Load() {
    for (int i = 0; i < kLangTextCount; ++i) Lang_Text[i] = Tr(kLangTexts[i]);
}
