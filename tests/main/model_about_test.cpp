// The model-select dialog and the About box.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "main/form_type.h"
#include "main/frm_about.h"
#include "model/shared_state.h"
#include "model/tone_tables.h"
#include "support/recorder.h"

namespace {

class ModelSelect : public ::testing::Test {
  protected:
    void SetUp() override {
        Shared_State_Reset();
        Band_Table_Load();
        Band1_Low = 136, Band1_High = 174;
    }
    test_support::MessageRecorder messages;
};

TEST_F(ModelSelect, OpeningAppliesTheCurrentModelEvenWhenCancelled) {
    Form_type d;
    EXPECT_EQ(d.windowTitle(), "Model Select");
    ASSERT_EQ(d.Combo_type->count(), 7);
    EXPECT_EQ(d.Combo_type->itemText(1), "VHF1/UHF1");
    EXPECT_EQ(d.Combo_type->itemText(6), "");
    EXPECT_EQ(d.Label_band->text(), "  130 --  179");
    QTest::mouseClick(d.Command_Cancel, Qt::LeftButton);
    EXPECT_EQ(Band1_Low, 130);
    EXPECT_EQ(Band1_High, 179);
    EXPECT_EQ(Model_Index, 0);
}

TEST_F(ModelSelect, APickShowsItsRangeAndOkTakesIt) {
    struct Case {
        int pick;
        const char* label;
        double low, high;
    };
    for (const Case c : {Case{1, "  136 --  174", 136, 174}, Case{3, "  400 --  471", 400, 471}}) {
        Model_Index = 0;
        Form_type d;
        d.Combo_type->setCurrentIndex(c.pick);
        emit d.Combo_type->activated(c.pick);
        EXPECT_EQ(d.Label_band->text().toStdString(), c.label);
        EXPECT_EQ(Band1_Low, 130);  // nothing changes before OK
        QTest::mouseClick(d.Command_enter, Qt::LeftButton);
        EXPECT_EQ(Band1_Low, c.low);
        EXPECT_EQ(Band1_High, c.high);
        EXPECT_EQ(Model_Index, c.pick);
        EXPECT_FALSE(d.isVisible());
    }
}

TEST_F(ModelSelect, TypingIntoTheListGivesBackThePickedText) {
    Model_Index = 2;
    Form_type d;
    d.show();
    EXPECT_EQ(d.Type_Text, "VHF2/UHF2");
    QTest::keyClicks(d.Combo_type->lineEdit(), "zz");
    EXPECT_EQ(d.Combo_type->currentText(), "VHF2/UHF2");
}

TEST(AboutBox, ShowsTheTextsOfTheCurrentLanguage) {
    Shared_State_Reset();
    frmAbout en;
    EXPECT_EQ(en.cmdOk->text(), "Confirm");
    EXPECT_EQ(en.cmdSysInfo->text(), "System Information(&S)...");
    EXPECT_FALSE(en.lblTitle->text().isEmpty());
    EXPECT_FALSE(en.lblDisclaimer->text().isEmpty());
    EXPECT_TRUE(en.windowTitle().isEmpty());
    Lang_Chn = true;
    frmAbout zh;
    EXPECT_EQ(zh.cmdOk->text(), "确定");
    EXPECT_EQ(zh.cmdSysInfo->text(), "系统信息(&S)...");
    Lang_Chn = false;
}

TEST(AboutBox, SystemInformationIsNotFoundOnThisSystem) {
    Shared_State_Reset();
    test_support::MessageRecorder messages;
    frmAbout box;
    box.show();
    QTest::mouseClick(box.cmdSysInfo, Qt::LeftButton);
    ASSERT_EQ(messages.messages().size(), 1u);
    const platform::Message& m = messages.messages()[0];
    EXPECT_EQ(m.text, "此时系统信息不可用");  // it has no English form
    EXPECT_EQ(m.title, "");
    EXPECT_EQ(m.icon, platform::MsgIcon::None);
    EXPECT_TRUE(box.isVisible());
    QTest::mouseClick(box.cmdOk, Qt::LeftButton);
    EXPECT_FALSE(box.isVisible());
}

}  // namespace
