#pragma once
// Texts that more than one window needs, in the language of the last load:
// 0..5 the About box, 6..9 the 2-tone response names, 10..18 the 5-tone
// decode function names.
#include <array>
#include <string>

inline constexpr int kLangTextCount = 19;
inline constexpr int kAboutTextFirst = 0;     // About_Text 0..5
inline constexpr int kRespNameFirst = 6;      // Resp_Name 6..9
inline constexpr int kDecFuncNameFirst = 10;  // Dec_Func_Name 10..18

extern std::array<std::string, kLangTextCount> Lang_Text;

// Fills Lang_Text in the language Lang_Chn chooses.
void Lang_Texts_Load();
