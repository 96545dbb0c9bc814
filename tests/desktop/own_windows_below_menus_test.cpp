// A window of its own opens below the main window's menu bar, its frame as
// the window manager really drew it, so the menus stay in reach of a click;
// on a short screen it gets shorter rather than rising over the bar; one
// that opens over another leaves that one's title bar in sight.
#include <QScreen>
#include <algorithm>
#include <vector>

#include "desktop/desktop_fixture.h"
#include "support/x_windows.h"

namespace desktop {
namespace {

using Own_Windows = Desktop;

TEST_F(Own_Windows, OpenBelowTheMenuBarWhichStillTakesAClick) {
    for (const Own_Window& o : kOwnWindows) {
        SCOPED_TRACE(o.name);
        QWidget* own = Open_Own(o);
        ASSERT_NE(own, nullptr);
        const QMenuBar* bar = win->menuBar();
        QRect room = own->screen()->availableGeometry();
        room.setTop(bar->mapToGlobal(QPoint(0, bar->height())).y());
        const QRect frame = test_support::X_Frame(own->winId());
        EXPECT_TRUE(room.contains(frame))
            << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
            << frame.height() << ", room below the menu bar from y " << room.top() << " to "
            << room.bottom();
        // Asked for again from the menu, it stays as it is: the click on the
        // menu's title opens the menu.
        Menu(o.item);
        EXPECT_EQ(Loaded_Form(o.name), own);
        Unload_Form(o.name);
    }
}

// Whichever opens first, the one opened over it leaves some of its title bar
// in sight, by which a person brings it up again.
TEST_F(Own_Windows, OneOpeningOverAnotherLeavesItsTitleBarInSight) {
    for (const bool reversed : {false, true}) {
        std::vector<Own_Window> order(std::begin(kOwnWindows), std::end(kOwnWindows));
        if (reversed) std::reverse(order.begin(), order.end());
        SCOPED_TRACE(std::string(order.front().name) + " first");
        std::vector<QWidget*> open;
        for (const Own_Window& o : order) {
            QWidget* own = Open_Own(o);
            ASSERT_NE(own, nullptr);
            open.push_back(own);
        }
        for (const QWidget* own : open)
            EXPECT_TRUE(Eventually([own] { return Title_In_Sight(own); }))
                << "the title bar of " << own->objectName().toStdString()
                << " is hidden:" << Frames(open);
        for (const Own_Window& o : order) Unload_Form(o.name);
    }
}

}  // namespace
}  // namespace desktop
