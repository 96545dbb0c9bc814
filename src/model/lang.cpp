#include "model/lang.h"

#include "model/shared_state.h"

std::string Tr(const Text2& t) { return Lang_Chn ? t.chn : t.eng; }

std::string Msg_Title(PromptTitle form) {
    if (Lang_Chn) return "操作提示";
    return form == PromptTitle::Capital ? "Operate Prompt" : "Operate prompt";
}

void Prompt(const Text2& text, PromptTitle form) {
    platform::Msg_Box({Tr(text), Msg_Title(form), platform::MsgIcon::Exclamation,
                       platform::MsgButtons::Ok});
}
