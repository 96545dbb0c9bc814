#include "model/tone_tables.h"

#include <gtest/gtest.h>

#include "model/shared_state.h"

TEST(ToneTables, ToneNamesByIndex) {
    Tone_Table_Load();
    Tone_Table_Load();  // a second build changes nothing
    const struct {
        int index;
        const char* name;
    } cases[] = {
        {0, "OFF"},     {1, "67.0"},    {13, "100.0"},  {50, "254.1"},
        {51, "D023N"},  {99, "D266N"},  {100, "D271N"}, {155, "D754N"},
        {156, "D023I"}, {204, "D266I"}, {205, "D271I"}, {260, "D754I"},
    };
    for (const auto& c : cases) EXPECT_EQ(Tone_Name[c.index], c.name) << c.index;
}

TEST(ToneTables, ModelTableSetsBandOneOfTheChosenModel) {
    Shared_State_Reset();
    Model_Index = 3;
    Band_Table_Load();
    EXPECT_EQ(Band1_Low, 400);
    EXPECT_EQ(Band1_High, 471);
    EXPECT_EQ(Model_Name[0], "VHF0/UHF0");
    EXPECT_EQ(Model_Name[2], "VHF2/UHF2");
    EXPECT_EQ(Model_Name[3], "");
    EXPECT_EQ(Band_Lim[6][0], 66);
    EXPECT_EQ(Band_Lim[6][1], 89);
    EXPECT_EQ(Band_Lim[7][1], 0);

    Model_Index = 0;
    Band_Table_Load();
    EXPECT_EQ(Band1_Low, 130);
    EXPECT_EQ(Band1_High, 179);
}
