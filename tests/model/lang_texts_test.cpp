#include "model/lang_texts.h"

#include <gtest/gtest.h>

#include "model/shared_state.h"

TEST(LangTexts, LoadFollowsTheLanguageFlag) {
    const struct {
        bool chn;
        int index;
        const char* text;
    } cases[] = {
        {false, 4, "Confirm"},
        {false, 5, "System Information(&S)..."},
        {false, 9, "3.Alert+Transpond"},
        {false, 14, "4.Inspection "},
        {false, 18, "8.Revive"},
        {true, 4, "确定"},
        {true, 6, "0.无"},
        {true, 18, "8.开机"},
    };
    for (const auto& c : cases) {
        Lang_Chn = c.chn;
        Lang_Texts_Load();
        EXPECT_EQ(Lang_Text[c.index], c.text) << c.index;
        for (const auto& t : Lang_Text) EXPECT_FALSE(t.empty());
    }
    Lang_Chn = false;
}
