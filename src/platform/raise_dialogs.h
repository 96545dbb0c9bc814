#pragma once
// A click on one window of the program brings every dialog back in front of
// another application's window that came over them, in their order: some
// window managers raise only the window clicked.
#include <vector>

class QWidget;

namespace platform {

// `dialogs` in their order, the one in front last; `program` every window
// of the program on the screen.  Only while one of them has the keys:
// another application's window brought up meanwhile stays in front.
void Raise_Dialogs_Over_Others(const std::vector<QWidget*>& dialogs,
                               const std::vector<QWidget*>& program);

}  // namespace platform
