// Every editor opens whole on screens from 1280 x 800 to 1920 x 1080 and
// with main windows down to 640 x 480: on every page of the tabbed ones each
// button, box and list lies inside its window and on the screen (once the
// main window's area or the page has been scrolled to it), no window starts
// above or left of the screen or the main window's area, no page changes the
// size of its window, a button shows its whole caption and an open list its
// whole entries.  The status bar's panels
// never run into each other.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTimer>
#include <vector>

#include "platform/message.h"
#include "program_fixture.h"
#include "support/active_window.h"
#include "support/screen_sizes.h"
#include "support/scroll_to.h"
#include "support/tab_ways.h"

namespace {

using test_support::Screen_Case;
using test_support::Scroll_To;

// The channel editor's cases and the smallest main window a user restores.
std::vector<Screen_Case> Cases() {
    std::vector<Screen_Case> c(test_support::kScreen_Cases.begin(),
                               test_support::kScreen_Cases.end());
    c.push_back({1280, 800, 640, 480});
    c.push_back({1366, 768, 640, 480});
    return c;
}

bool Is_Control(QWidget* w) {
    if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w)) return true;
    return qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w->parentWidget());
}

QRect Global_Rect(const QWidget* w) { return {w->mapToGlobal(QPoint(0, 0)), w->size()}; }

std::string Name(const QWidget* w) {
    return std::string(w->metaObject()->className()) + " \"" + w->objectName().toStdString() + "\"";
}

// The caption fits the space the button draws it in.
void Expect_Whole_Caption(QAbstractButton* b) {
    if (b->text().isEmpty()) return;
    if (auto* push = qobject_cast<QPushButton*>(b)) {
        QStyleOptionButton opt;
        opt.initFrom(push);
        opt.text = push->text();
        const QRect room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, push);
        EXPECT_GE(room.width(), push->fontMetrics().horizontalAdvance(push->text()))
            << Name(b) << " cuts \"" << b->text().toStdString() << "\"";
    } else if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) {
        EXPECT_GE(b->width(), b->sizeHint().width())
            << Name(b) << " cuts \"" << b->text().toStdString() << "\"";
    }
}

// The open list is wide enough for its longest entry.
void Expect_Whole_Entries(QComboBox* c) {
    if (c->count() == 0) return;
    int longest = 0;
    for (int i = 0; i < c->count(); ++i)
        longest = std::max(longest, c->view()->fontMetrics().horizontalAdvance(c->itemText(i)));
    c->showPopup();
    QAbstractItemView* view = c->view();
    EXPECT_GE(view->viewport()->width(), longest) << Name(c) << " cuts its entries";
    c->hidePopup();
}

class EditorsWhole : public Program_Test, public ::testing::WithParamInterface<Screen_Case> {
  protected:
    void SetUp() override {
        Program_Test::SetUp();
        win->showNormal();
        win->move(0, 0);
        win->resize(GetParam().main_w, GetParam().main_h);
        ASSERT_TRUE(test_support::Make_Active(win.get()));
        QApplication::processEvents();
    }

    QRect Screen() const { return {0, 0, GetParam().screen_w, GetParam().screen_h}; }

    // Every control shown now lies inside each widget that holds it, the
    // window and its frame included, and on the screen.
    void Expect_Whole(QWidget* form) {
        int controls = 0;
        for (QWidget* c : form->findChildren<QWidget*>()) {
            if (!c->isVisible() || !Is_Control(c)) continue;
            ++controls;
            Scroll_To(c);
            const QRect at = Global_Rect(c);
            EXPECT_TRUE(Screen().contains(at)) << Name(c) << " leaves the screen";
            for (QWidget* p = c->parentWidget(); p; p = p->parentWidget()) {
                EXPECT_TRUE(Global_Rect(p).contains(at)) << Name(c) << " leaves " << Name(p);
                if (p->isWindow()) break;
            }
            if (auto* b = qobject_cast<QAbstractButton*>(c)) Expect_Whole_Caption(b);
            if (auto* l = qobject_cast<QComboBox*>(c)) Expect_Whole_Entries(l);
        }
        EXPECT_GT(controls, 0);
    }
};

}  // namespace

TEST_P(EditorsWhole, EveryEditorOpensWholeOnEveryPage) {
    for (const char* name : kEditors) {
        SCOPED_TRACE(name);
        QWidget* w = Open_Alone(name);
        ASSERT_NE(w, nullptr);
        // Where it opened, frame included: a child in the area's view, a
        // window on the screen.
        QWidget* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        if (!frame) frame = w;
        EXPECT_GE(frame->pos().x(), 0);
        EXPECT_GE(frame->pos().y(), 0);
        const QSize opened = frame->size();
        auto* tabs = w->findChild<QTabBar*>("TabStrip1");
        const int pages = tabs && tabs->isVisible() ? tabs->count() : 1;
        for (int page = 0; page < pages; ++page) {
            SCOPED_TRACE(page);
            if (tabs) {
                Scroll_To(tabs);
                test_support::Click_Tab(tabs, page);
                QApplication::processEvents();
                ASSERT_EQ(tabs->currentIndex(), page);
                EXPECT_EQ(frame->size(), opened) << "the page resized its window";
            }
            Expect_Whole(w);
        }
        Unload_Form(name);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The panels take their share of a main window as wide as the screen; a
// narrower one closes them up to their texts, and one too narrow for every
// text shortens each, but no panel ever runs into the next.
TEST_P(EditorsWhole, StatusPanelsNeverOverlap) {
    Status_Set(Panel_Sim, "Communication fault.");
    Status_Set(Panel_Mcu, "V1.00");
    Status_Set(Panel_BandA, " 136-- 174");
    QApplication::processEvents();
    win->statusBar()->layout()->activate();
    int texts = 0;
    for (int p = 1; p < kStatusPanels; ++p) texts += win->StatusBar1[p]->sizeHint().width();
    const bool room = texts + 8 * kStatusPanels < win->width();
    for (int p = 1; p <= kStatusPanels; ++p) {
        QLabel* panel = win->StatusBar1[p];
        SCOPED_TRACE(panel->objectName().toStdString());
        EXPECT_TRUE(win->statusBar()->rect().contains(panel->geometry()));
        if (p > 1) {
            EXPECT_GT(panel->x(), win->StatusBar1[p - 1]->geometry().right());
        }
        if (room && p != Panel_Suffix) {
            EXPECT_GE(panel->width(), panel->sizeHint().width());
        }
    }
}

// A message with a short text still shows its whole title.
TEST(MessageBox, IsWideEnoughForItsTitle) {
    test_support::MessageRecorder quiet;
    platform::set_message_sink({});  // the real modal box
    const QString title = "Operate Prompt\"";
    int width = 0, needed = 0;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        QFont bold = box->font();
        bold.setBold(true);
        width = box->width();
        needed = QFontMetrics(bold).horizontalAdvance(title);
        box->close();
    });
    platform::Msg_Box({"OK", title.toStdString()});
    EXPECT_GT(width, needed + 60);
}

INSTANTIATE_TEST_SUITE_P(Screens, EditorsWhole, ::testing::ValuesIn(Cases()),
                         test_support::Screen_Case_Name());
