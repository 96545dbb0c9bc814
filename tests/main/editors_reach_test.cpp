// Every control of every editor can be reached with the mouse, whatever the
// screen (1280 x 800 to 1920 x 1080) and the main window's size: each is
// the widget under its own centre once the main window's area has been
// scrolled to it, as a person scrolls to a window larger than the area.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>

#include "program_fixture.h"
#include "support/active_window.h"
#include "support/grid_clicks.h"
#include "support/screen_sizes.h"
#include "support/scroll_to.h"

namespace {

using test_support::Screen_Case;

// What a person clicks or types into: buttons, check boxes, lists, boxes.
bool Is_Control(QWidget* w) {
    if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w)) return true;
    return qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w->parentWidget());
}

class EditorsReach : public Program_Test, public ::testing::WithParamInterface<Screen_Case> {
  protected:
    void SetUp() override {
        Program_Test::SetUp();
        // The user's own size for the main window.
        win->showNormal();
        win->resize(GetParam().main_w, GetParam().main_h);
        ASSERT_TRUE(test_support::Make_Active(win.get()));
        QApplication::processEvents();
    }

    // The screen of the case, for the editors that size from it.
    platform::ScopedScreenSize case_screen{{GetParam().screen_w, GetParam().screen_h}};
};

}  // namespace

TEST_P(EditorsReach, EveryControlOfEveryEditorCanBeClicked) {
    for (const char* name : kEditors) {
        SCOPED_TRACE(name);
        QWidget* w = Open_Alone(name);
        ASSERT_NE(w, nullptr);
        int controls = 0;
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (!c->isVisible() || !Is_Control(c)) continue;
            ++controls;
            test_support::Scroll_To(c);
            const QPoint centre = c->mapToGlobal(c->rect().center());
            QWidget* under = test_support::Widget_At(c, centre);
            EXPECT_TRUE(under == c || c->isAncestorOf(under))
                << c->metaObject()->className() << " \"" << c->objectName().toStdString()
                << "\" lies under " << under->metaObject()->className();
        }
        EXPECT_GT(controls, 0);
        Unload_Form(name);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, EditorsReach, ::testing::ValuesIn(test_support::kScreen_Cases),
                         test_support::Screen_Case_Name());
