// A message the program shows as it starts, before the window manager has
// its main window in hand (no port to open, say), comes up in the middle of
// the screen and stays there once it stands on the main window: not at the
// screen's corner, over the main window's title and menu bar.
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>

#include "desktop/desktop_fixture.h"
#include "support/modal_boxes.h"
#include "support/x_windows.h"

namespace desktop {
namespace {

using Start_Up_Message = Desktop;

QWidget* Main_Window() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "MDImain") return w;
    return nullptr;
}

TEST_F(Start_Up_Message, ComesUpInTheMiddleClearOfTheMenuBar) {
    test_support::Program_Take_Down(win);
    test_support::Program_Reset();  // no port: the start-up says so in a box
    test_support::Modal_Boxes boxes;
    bool checked = false;
    boxes.While_Up([&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        auto* main = qobject_cast<QMainWindow*>(Main_Window());
        ASSERT_NE(main, nullptr);
        // Once the box stands on the main window, in its window manager's
        // hands, where it is to stay.
        ASSERT_TRUE(Eventually([&] {
            return test_support::X_Numbers(box->winId(), "WM_TRANSIENT_FOR") ==
                       std::vector<std::uint32_t>{std::uint32_t(main->winId())} &&
                   test_support::X_Is_Managed(box->winId()) &&
                   test_support::X_Is_Managed(main->winId());
        })) << "the box never stood on the main window";
        ASSERT_TRUE(Placed(box));
        const QRect frame = test_support::X_Frame(box->winId());
        const QRect screen = box->screen()->geometry();
        const QRect middle = screen.adjusted(screen.width() / 4, screen.height() / 4,
                                             -screen.width() / 4, -screen.height() / 4);
        EXPECT_TRUE(middle.contains(frame.center()))
            << "the box stands at " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
            << frame.height();
        const QMenuBar* bar = main->menuBar();
        EXPECT_FALSE(frame.intersects(QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size())))
            << "the box covers the menu bar";
        checked = true;
    });
    win = std::make_unique<MDImain>();
    EXPECT_TRUE(checked);
    ASSERT_TRUE(Placed(win.get()));
}

}  // namespace
}  // namespace desktop
