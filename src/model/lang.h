#pragma once
// Every text the program shows exists in Chinese and English; Lang_Chn picks
// one at the moment the text is written.
#include <string>

#include "platform/message.h"

struct Text2 {
    const char* chn;
    const char* eng;
};

// The text of the current language.
std::string Tr(const Text2& t);

// The convention for messages: exclamation icon, title "操作提示" in Chinese,
// "Operate Prompt" (or, for some messages, "Operate prompt") in English.
enum class PromptTitle { Capital, Lower };
std::string Msg_Title(PromptTitle form = PromptTitle::Capital);
void Prompt(const Text2& text, PromptTitle form = PromptTitle::Capital);
