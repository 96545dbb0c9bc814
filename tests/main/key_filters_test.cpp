// Every box with a key filter, driven as a keyboard does it: each key goes
// to the widget that has the focus, with the text X11 gives it (Delete
// carries U+007F, Ctrl+V the control code 0x16).  The filter judges typed
// characters only; Backspace, Delete, the moves, Tab, Enter and the
// shortcuts do their usual work in every box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <functional>

#include "editors/adjust/frm_adj_txp.h"
#include "editors/channel/frm_chann.h"
#include "editors/option/frm_option.h"
#include "editors/signalling/frm_2tone.h"
#include "editors/signalling/frm_5tone.h"
#include "editors/signalling/frm_dtmf.h"
#include "program_fixture.h"
#include "support/active_window.h"
#include "support/grid_clicks.h"
#include "support/pointer.h"
#include "support/tab_ways.h"

namespace {

using test_support::Click_Cell;
using test_support::Click_Tab;
using test_support::Click_Widget;

// A filtered box: its window, how a user reaches it (returns the widget that
// then has the focus), a character it refuses (none: it judges only length)
// and whether the window takes Enter itself.
struct Box_Case {
    const char* name;
    const char* window;
    std::function<QWidget*(QWidget*)> open;
    const char* refused;
    bool own_enter = false;
};

const Box_Case kBoxes[] = {
    {"5-tone code", "frm_5tone",
     [](QWidget* w) -> QWidget* {
         auto* f = static_cast<frm_5tone*>(w);
         Click_Tab(f->TabStrip1, 1);
         Click_Cell(f->MSF_Encode, 2, 1);
         return f->Text_Encode;
     },
     "g"},
    {"2-tone encode tone", "frm_2tone",
     [](QWidget* w) -> QWidget* {
         auto* f = static_cast<frm_2tone*>(w);
         Click_Cell(f->MSF_Encode, 2, 1);
         return f->Text_Encode;
     },
     "x"},
    {"2-tone decode tone", "frm_2tone",
     [](QWidget* w) -> QWidget* {
         auto* f = static_cast<frm_2tone*>(w);
         Click_Tab(f->TabStrip1, 1);
         Click_Widget(f->Text_A);
         return f->Text_A;
     },
     "x"},
    {"DTMF code", "frm_dtmf",
     [](QWidget* w) -> QWidget* {
         auto* f = static_cast<frm_dtmf*>(w);
         Click_Widget(f->Text_tx_Encode[0]);
         return f->Text_tx_Encode[0];
     },
     "x"},
    {"option frequency", "frm_option",
     [](QWidget* w) -> QWidget* {
         auto* f = static_cast<frm_option*>(w);
         Click_Widget(f->Text_Freq_a);
         return f->Text_Freq_a;
     },
     "x"},
    {"option power-on text", "frm_option",
     [](QWidget* w) -> QWidget* {
         auto* f = static_cast<frm_option*>(w);
         Click_Widget(f->Text_Pon_Msg[0]);
         return f->Text_Pon_Msg[0];
     },
     nullptr},
    {"adjustment band limit", "frm_Adj_Txp",
     [](QWidget* w) -> QWidget* {
         auto* f = static_cast<frm_Adj_Txp*>(w);
         Click_Tab(f->TabStrip1, f->TabStrip1->count() - 1);
         Click_Widget(f->Text_Freq_L[0]);
         return f->Text_Freq_L[0];
     },
     nullptr},
    {"channel tone list", "frm_chann",
     [](QWidget* w) -> QWidget* {
         auto* f = static_cast<frm_chann*>(w);
         Click_Cell(f->MSF_Chann, 1, 4);
         return f->Combo_edit;
     },
     "x", true},
};

// What a key leaves in a box that held "12" with the cursor between the two.
enum class After { Text, Cursor, Selected, Copied, Focus_Gone, Enter_Seen };
struct Key_Case {
    const char* name;
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
    const char* text;  // the text the key press carries
    After check;
    const char* want;  // the box's text, the selected or copied text
    int cursor = -1;
};

const Key_Case kKeys[] = {
    {"Delete", {{Qt::Key_Delete, {}}}, "\x7f", After::Text, "1"},
    {"Backspace", {{Qt::Key_Backspace, {}}}, "\b", After::Text, "2"},
    {"Left", {{Qt::Key_Left, {}}}, "", After::Cursor, "12", 0},
    {"Right", {{Qt::Key_Right, {}}}, "", After::Cursor, "12", 2},
    {"Home", {{Qt::Key_Home, {}}}, "", After::Cursor, "12", 0},
    {"End", {{Qt::Key_End, {}}}, "", After::Cursor, "12", 2},
    {"Tab", {{Qt::Key_Tab, {}}}, "\t", After::Focus_Gone, ""},
    {"Enter", {{Qt::Key_Return, {}}}, "\r", After::Enter_Seen, ""},
    {"Ctrl+A", {{Qt::Key_A, Qt::ControlModifier}}, "\x01", After::Selected, "12"},
    {"Ctrl+A Ctrl+C",
     {{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_C, Qt::ControlModifier}},
     "",
     After::Copied,
     "12"},
    {"Ctrl+V", {{Qt::Key_V, Qt::ControlModifier}}, "\x16", After::Text, "132"},
    {"a digit", {{Qt::Key_3, {}}}, "3", After::Text, "132"},
};

QLineEdit* Edit_Of(QWidget* box) {
    if (auto* combo = qobject_cast<QComboBox*>(box)) return combo->lineEdit();
    return qobject_cast<QLineEdit*>(box);
}

// Sends one key to the focus widget, as the keyboard does.
void Key_To_Focus(Qt::Key key, Qt::KeyboardModifiers mods, const QString& text) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::sendKeyEvent(QTest::Press, focus, key, text, mods);
    QTest::sendKeyEvent(QTest::Release, focus, key, text, mods);
}

// The control code that Ctrl with a letter types under X11.
QString Key_Text(const Key_Case& k, std::size_t i) {
    if (k.keys.size() == 1) return QString::fromLatin1(k.text);
    return QString(QChar(k.keys[i].first - Qt::Key_A + 1));
}

class KeyFilters : public Program_Test {
  protected:
    void SetUp() override {
        Program_Test::SetUp();
        // The whole screen, as the program takes it.
        win->showNormal();
        win->resize(1280, 800);
        ASSERT_TRUE(test_support::Make_Active(win.get()));
        ASSERT_TRUE(Unload_Form("frm_chann"));
    }

    // The window opened afresh and active, the box reached and holding "12"
    // with the cursor after the 1.
    QWidget* Open_Box(const Box_Case& b) {
        Reload_Form(b.window);
        QWidget* w = Loaded_Form(b.window);
        if (!w) return nullptr;
        if (!test_support::Make_Active(w)) return nullptr;
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
            win->Area->setActiveSubWindow(sub);
        QWidget* box = b.open(w);
        QLineEdit* edit = Edit_Of(box);
        edit->setText("12");
        edit->setCursorPosition(1);
        return box;
    }
};

TEST_F(KeyFilters, EditingKeysAndShortcutsWorkInEveryFilteredBox) {
    for (const Box_Case& b : kBoxes) {
        for (const Key_Case& k : kKeys) {
            if (k.check == After::Enter_Seen && b.own_enter) continue;
            SCOPED_TRACE(std::string(b.name) + ": " + k.name);
            QApplication::clipboard()->setText("3");
            QWidget* box = Open_Box(b);
            ASSERT_NE(box, nullptr);
            ASSERT_EQ(QApplication::focusWidget(), box);
            QLineEdit* edit = Edit_Of(box);
            QSignalSpy enter(edit, &QLineEdit::returnPressed);
            for (std::size_t i = 0; i < k.keys.size(); ++i)
                Key_To_Focus(k.keys[i].first, k.keys[i].second, Key_Text(k, i));
            switch (k.check) {
                case After::Text:
                    EXPECT_EQ(edit->text(), k.want);
                    break;
                case After::Cursor:
                    EXPECT_EQ(edit->text(), k.want);
                    EXPECT_EQ(edit->cursorPosition(), k.cursor);
                    break;
                case After::Selected:
                    EXPECT_EQ(edit->selectedText(), k.want);
                    break;
                case After::Copied:
                    EXPECT_EQ(QApplication::clipboard()->text(), k.want);
                    break;
                case After::Focus_Gone:
                    EXPECT_NE(QApplication::focusWidget(), box);
                    break;
                case After::Enter_Seen:
                    EXPECT_EQ(enter.count(), 1);
                    break;
            }
        }
        ASSERT_TRUE(Unload_Form(b.window));
    }
}

TEST_F(KeyFilters, RefusedCharactersLeaveTheBoxAsItWas) {
    for (const Box_Case& b : kBoxes) {
        if (!b.refused) continue;
        SCOPED_TRACE(b.name);
        QWidget* box = Open_Box(b);
        ASSERT_NE(box, nullptr);
        Key_To_Focus(Qt::Key_unknown, {}, QString::fromLatin1(b.refused));
        EXPECT_EQ(Edit_Of(box)->text(), "12");
        ASSERT_TRUE(Unload_Form(b.window));
    }
}

// A paste, or the text an input method commits, goes in as typing the same
// characters would, whichever way it comes: the refused characters dropped,
// letters turned as typing turns them, the box's length kept, and on
// leaving the same messages said.
TEST_F(KeyFilters, APasteGoesInAsTypingWould) {
    const QString text = "d0 23n!x9.1234567890\t12345678901";
    enum class Way { Ctrl_V, Shift_Insert, Context_Menu, Input_Method };
    const std::pair<Way, const char*> ways[] = {{Way::Ctrl_V, "Ctrl+V"},
                                                {Way::Shift_Insert, "Shift+Insert"},
                                                {Way::Context_Menu, "menu"},
                                                {Way::Input_Method, "input method"}};
    for (const Box_Case& b : kBoxes) {
        SCOPED_TRACE(b.name);
        QWidget* box = Open_Box(b);
        ASSERT_NE(box, nullptr);
        messages.clear();
        for (const QChar ch : text)
            if (ch != '\t') Key_To_Focus(Qt::Key_unknown, {}, QString(ch));
        const std::string typed = Edit_Of(box)->text().toStdString();
        // Leaving the box checks what it holds: the same messages either way.
        auto leave = [] {
            Key_To_Focus(Qt::Key_Tab, {}, "\t");
            QApplication::processEvents();
        };
        leave();
        const std::vector<std::string> said = messages.texts();
        for (const auto& [way, way_name] : ways) {
            SCOPED_TRACE(way_name);
            box = Open_Box(b);
            QApplication::clipboard()->setText(text);
            messages.clear();
            QLineEdit* edit = Edit_Of(box);
            switch (way) {
                case Way::Ctrl_V:
                    Key_To_Focus(Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
                    break;
                case Way::Shift_Insert:
                    Key_To_Focus(Qt::Key_Insert, Qt::ShiftModifier, "");
                    break;
                case Way::Context_Menu: {
                    test_support::Right_Click_Widget(edit);
                    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                    ASSERT_NE(menu, nullptr);
                    QAction* paste = nullptr;
                    for (QAction* a : menu->actions())
                        if (a->text().startsWith("&Paste")) paste = a;
                    ASSERT_NE(paste, nullptr);
                    QTest::mouseClick(menu, Qt::LeftButton, {},
                                      menu->actionGeometry(paste).center());
                    break;
                }
                case Way::Input_Method: {
                    QInputMethodEvent commit;
                    commit.setCommitString(text);
                    QApplication::sendEvent(QApplication::focusWidget(), &commit);
                    break;
                }
            }
            EXPECT_EQ(edit->text().toStdString(), typed);
            leave();
            EXPECT_EQ(messages.texts(), said);
        }
        ASSERT_TRUE(Unload_Form(b.window));
    }
}

}  // namespace
