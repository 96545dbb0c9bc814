// The menu bar once left, as a person's pointer meets it: passing over the
// bar opens no menu, and one click opens the menu clicked.
#include <QMouseEvent>
#include <algorithm>
#include <utility>
#include <vector>

#include "desktop/desktop_fixture.h"

namespace desktop {
namespace {

// Whether the program has handled a pointer event of that type at a point
// of the screen, whichever widget took it: a menu open on the way takes the
// pointer's events in place of the bar.
class Pointer_Seen : public QObject {
  public:
    Pointer_Seen() { qApp->installEventFilter(this); }
    bool Seen(QEvent::Type type, QPoint global) const {
        return std::find(seen_.begin(), seen_.end(), std::pair{type, global}) != seen_.end();
    }

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseMove || e->type() == QEvent::MouseButtonRelease)
            seen_.emplace_back(e->type(), static_cast<QMouseEvent*>(e)->globalPosition().toPoint());
        return false;
    }

  private:
    std::vector<std::pair<QEvent::Type, QPoint>> seen_;
};

class Menu_Bar : public Desktop {
  protected:
    QMenu* Bar_Menu(const char* name) { return win->findChild<QMenu*>(name); }
    // The middle of an item's title in the bar, on the screen.
    QPoint Title(const char* item) {
        QMenuBar* bar = win->menuBar();
        return bar->mapToGlobal(bar->actionGeometry(win->Menu_Item(item)).center());
    }
    void Move_To(QPoint global) {
        test_support::X_Input(test_support::X_Pointer_To(global));
        EXPECT_TRUE(Eventually([&] { return seen.Seen(QEvent::MouseMove, global); }));
    }
    bool Opened(const char* menu) {
        return QApplication::activePopupWidget() == Bar_Menu(menu) && Shows_Centre(Bar_Menu(menu));
    }
    bool Bar_Out() { return !QApplication::activePopupWidget() && !win->menuBar()->activeAction(); }

    Pointer_Seen seen;
};

// However the bar was reached, by the pointer or the keyboard, and left, by
// Escape or a click in the window, it is as it was before: the pointer
// passing over File and Program opens nothing, and a click on Program opens
// its menu at once.
TEST_F(Menu_Bar, OnceLeftThePointerOpensNothingAndOneClickOpensAMenu) {
    const auto click_signal = [&] {
        test_support::X_Click(Title("sig_edit"));
        EXPECT_TRUE(Eventually([&] { return Opened("sig_edit"); }));
    };
    const auto f10 = [&] {
        test_support::X_Key("F10");
        EXPECT_TRUE(Eventually([&] { return Opened("File"); }));
    };
    const auto f10_to_exit = [&] {  // an item of the bar without a menu, lit
        f10();  // Left once the menu is seen open, as a person types it
        test_support::X_Key("Left");
        EXPECT_TRUE(Eventually([&] {
            return !QApplication::activePopupWidget() &&
                   win->menuBar()->activeAction() == win->Menu_Item("Menu_Exit");
        }));
    };
    const auto escape = [] { test_support::X_Key("Escape"); };
    const auto click_inside = [&] { test_support::X_Click_Widget(win->Area); };
    const struct {
        const char* way;
        std::function<void()> reach, leave;
    } ways[] = {
        {"a click on Signal, Escape", click_signal, escape},
        {"F10, Escape", f10, escape},
        {"F10 and Left to Exit, Escape", f10_to_exit, escape},
        {"F10 and Left to Exit, a click in the window", f10_to_exit, click_inside},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        // A click inside the window starts each way afresh, the keys going there.
        click_inside();
        ASSERT_TRUE(Eventually([&] { return win->isActiveWindow(); }));
        w.reach();
        w.leave();
        ASSERT_TRUE(Eventually([&] { return Bar_Out(); }));

        Move_To(Title("File"));
        Move_To(Title("Program"));
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

        test_support::X_Click(Title("Program"));
        EXPECT_TRUE(
            Eventually([&] { return seen.Seen(QEvent::MouseButtonRelease, Title("Program")); }));
        EXPECT_TRUE(Eventually([&] { return Opened("Program"); }));
        escape();
        EXPECT_TRUE(Eventually([&] { return Bar_Out(); }));
    }
}

}  // namespace
}  // namespace desktop
