#pragma once
// Waiting for the window manager to catch up with what reached it before.
#include <QObject>
#include <functional>

namespace platform {

// Runs `then` (with `context` still there) once the window manager has acted
// on all that reached it before now: it takes its events in order, so a
// request sent now is answered only after those.  A person's click on
// another program that a busy window manager has not yet acted on is then
// seen before the program asks for anything.  Where no window manager runs,
// the X server answers at once; where the one that runs answers nothing
// (stopped, or ended as the request came), `then` runs after kGive_Up_Ms.
void After_Window_Manager(QObject* context, std::function<void()> then);

constexpr int kGive_Up_Ms = 3000;

}  // namespace platform
