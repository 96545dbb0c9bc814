// The tab strips of the 2-tone and 5-tone editors: the page shown follows
// the current tab however it changes (click, arrow keys, Ctrl+Tab, wheel),
// and a tone typed on the 2-tone decode page is taken or refused before the
// page is drawn anew.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTimer>
#include <memory>

#include "editors/signalling/frm_2tone.h"
#include "editors/signalling/frm_5tone.h"
#include "editors/signalling/tone5_area.h"
#include "signal_test_util.h"
#include "support/grid_clicks.h"
#include "support/image_checks.h"
#include "support/modal_boxes.h"
#include "support/recorder.h"
#include "support/tab_ways.h"

using test_support::Change_Tab;
using test_support::Click_Cell;
using test_support::Click_Tab;
using test_support::kTabWays;
using test_support::Row_Hex;
using test_support::Tab_Way;
using test_support::Tab_Way_Name;

namespace {

class TabStrips : public ::testing::Test {
  protected:
    void SetUp() override {
        signal_test::Start_State();
        Tone5_Default_Load();
    }
    test_support::MessageRecorder messages;
};

TEST_F(TabStrips, FiveTonePagesFollowTheTab) {
    for (const auto way : kTabWays) {
        SCOPED_TRACE(Tab_Way_Name(way));
        frm_5tone w;
        signal_test::Show_Active(&w);
        Change_Tab(w.TabStrip1, 1, way);
        ASSERT_EQ(w.TabStrip1->currentIndex(), 1);
        EXPECT_TRUE(w.Frame_Encode->isVisible());
        EXPECT_FALSE(w.Frame_std->isVisible());
        // An encode cell editor open when the tab changes goes with its page.
        Click_Cell(w.MSF_Encode, 2, 1);
        ASSERT_TRUE(w.Text_Encode->isVisible());
        Change_Tab(w.TabStrip1, 0, way);
        ASSERT_EQ(w.TabStrip1->currentIndex(), 0);
        EXPECT_TRUE(w.Frame_std->isVisible());
        EXPECT_FALSE(w.Frame_Encode->isVisible());
        EXPECT_FALSE(w.Text_Encode->isVisible());
    }
}

TEST_F(TabStrips, TwoTonePagesFollowTheTab) {
    for (const auto way : kTabWays) {
        SCOPED_TRACE(Tab_Way_Name(way));
        frm_2tone w;
        signal_test::Show_Active(&w);
        Click_Cell(w.MSF_Encode, 2, 1);  // a cell editor open on the encode page
        Change_Tab(w.TabStrip1, 1, way);
        ASSERT_EQ(w.TabStrip1->currentIndex(), 1);
        EXPECT_TRUE(w.Frame_Decode->isVisible());
        EXPECT_FALSE(w.Frame_Encode->isVisible());
        EXPECT_FALSE(w.Text_Encode->isVisible());
        EXPECT_EQ(w.Frame_Dec_xx->title(), "1 Decode 2 Tone Frequency");
        Change_Tab(w.TabStrip1, 0, way);
        ASSERT_EQ(w.TabStrip1->currentIndex(), 0);
        EXPECT_TRUE(w.Frame_Encode->isVisible());
        EXPECT_FALSE(w.Frame_Decode->isVisible());
    }
    EXPECT_TRUE(messages.texts().empty());
}

// Code 3's tone A typed and the Decode tab clicked again (or Encode): the
// tone goes into code 3, or is refused with the range message; back on the
// Decode tab the boxes then show code 1 and edit code 1.
TEST_F(TabStrips, TwoToneToneTypedBeforeATabChangeIsTakenOrRefused) {
    const struct {
        const char* typed;
        int tab;
        bool taken;
    } cases[] = {{"1500", 1, true}, {"1500", 0, true}, {"12", 1, false}, {"12", 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " then tab " + std::to_string(c.tab));
        signal_test::Start_State();
        messages.clear();
        frm_2tone w;
        signal_test::Show_Active(&w);
        Click_Tab(w.TabStrip1, 1);
        Click_Cell(w.MSF_Decode, 3, 0);
        const auto code3 = Radio_Mem[tone2::kSetRow + 2];
        test_support::Click_Widget(w.Text_A);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), c.typed);
        Click_Tab(w.TabStrip1, c.tab);
        if (c.taken) {
            EXPECT_TRUE(messages.texts().empty());
            EXPECT_EQ(Row_Hex(Radio_Mem, tone2::kSetRow + 2).substr(0, 5), "DC 05");  // 1500.0
        } else {
            EXPECT_EQ(messages.texts(),
                      std::vector<std::string>{"Frequency range 300Hz to 3000Hz"});
            EXPECT_EQ(Radio_Mem[tone2::kSetRow + 2], code3);
        }
        if (c.tab == 1) {
            EXPECT_EQ(w.Dec_Entry, 0);
            EXPECT_EQ(w.Text_A->text(), "1981.0");  // code 1's tone
        }
    }
}

// An entry refused as the page is left: while its message is up the strip
// still names the page on screen; then both go to the tab asked for.  (The
// arrow keys first take the focus to the strip, which leaves the entry and
// shows the message before any tab changes.)
TEST(TwoToneTabStrip, StripAndPageAgreeWhileARefusalIsUp) {
    for (const auto way : {Tab_Way::Click, Tab_Way::Ctrl_Tab, Tab_Way::Wheel}) {
        for (const int from : {0, 1}) {
            SCOPED_TRACE(std::string(Tab_Way_Name(way)) + " from tab " + std::to_string(from));
            signal_test::Start_State();
            const MemTable before = Radio_Mem;
            frm_2tone w;
            signal_test::Show_Active(&w);
            if (from == 1) {
                Click_Tab(w.TabStrip1, 1);
                test_support::Click_Widget(w.Text_A);
            } else {
                Click_Cell(w.MSF_Encode, 2, 1);
            }
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), "12");
            // Once the box is up, the strip's tab and the page on screen.
            int tab_up = -1;
            bool encode_up = false, decode_up = false;
            test_support::Modal_Boxes boxes;
            boxes.While_Up([&] {
                tab_up = w.TabStrip1->currentIndex();
                encode_up = w.Frame_Encode->isVisible();
                decode_up = w.Frame_Decode->isVisible();
            });
            Change_Tab(w.TabStrip1, 1 - from, way);
            QApplication::processEvents();
            EXPECT_EQ(boxes.texts(), std::vector<std::string>{"Frequency range 300Hz to 3000Hz"});
            EXPECT_EQ(tab_up, from);
            EXPECT_EQ(encode_up, from == 0);
            EXPECT_EQ(decode_up, from == 1);
            EXPECT_EQ(w.TabStrip1->currentIndex(), 1 - from);
            EXPECT_EQ(w.Frame_Encode->isVisible(), from == 1);
            EXPECT_EQ(w.Frame_Decode->isVisible(), from == 0);
            EXPECT_TRUE(Radio_Mem == before);
        }
    }
}

}  // namespace

// The window going while the refusal of a tab change is up: the tab change
// stops there, and nothing touches the window afterwards.
TEST(TwoToneTabStrip, AWindowGoingWhileARefusalIsUpEndsTheTabChange) {
    for (const int from : {0, 1}) {
        SCOPED_TRACE("from tab " + std::to_string(from));
        signal_test::Start_State();
        auto w = std::make_unique<frm_2tone>();
        signal_test::Show_Active(w.get());
        if (from == 1) {
            Click_Tab(w->TabStrip1, 1);
            test_support::Click_Widget(w->Text_A);
        } else {
            Click_Cell(w->MSF_Encode, 2, 1);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), "12");
        test_support::Modal_Boxes boxes;
        boxes.While_Up([&w] { w.reset(); });
        Change_Tab(w->TabStrip1, 1 - from, Tab_Way::Ctrl_Tab);
        QApplication::processEvents();
        EXPECT_EQ(w, nullptr);
        EXPECT_EQ(boxes.texts(), std::vector<std::string>{"Frequency range 300Hz to 3000Hz"});
    }
}
