#pragma once
// A tab strip whose pages follow it: the page shown must change however
// the current tab does (a click, the arrow keys on the strip, the wheel,
// Ctrl+Tab and Ctrl+Shift+Tab anywhere in the window), not on a click only.
#include <functional>

class QTabBar;

namespace platform {

// click(index) runs whenever the current tab changes, and on a click on the
// tab already current (the strip's own Click event).
void Follow_Tabs(QTabBar* bar, std::function<void(int)> click);

}  // namespace platform
