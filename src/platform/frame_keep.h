#pragma once
// A window's frame as its window manager really draws and places it, which
// the program learns only once the window is on the screen: the frame may
// be larger than the one it guessed (borders a maximised window lacks, a
// taller title bar), and some window managers place a window themselves.
#include <QMargins>
#include <QPoint>
#include <QRect>

class QWidget;

namespace platform {

// Call before `window` first shows.  Once the window is on the screen and
// its frame lies outside `room`, the window moves into the room, smaller
// where the room is smaller; once the frame stands inside, the window is
// left to go where a person moves it.  Does nothing where the window manager
// is not X11's.
void Keep_Frame_In(QWidget* window, const QRect& room);

// The same, for a window placed with its frame's corner at `corner` on the
// screen: some window managers read that point as the window's own corner,
// or place the window themselves.  Once on the screen, its frame goes to
// `corner` as far as `room` (empty: the screen) allows.  Call before or as
// it shows.
void Keep_Frame_At(QWidget* window, QPoint corner, QRect room = {});

// The frame of `window` on the screen and its margins round the window, in
// Qt's pixels, as the X server holds them: Qt's own may lag behind where a
// window manager moved the frame by itself.  Qt's where there is no X11.
struct Frame_Now {
    QRect frame;
    QMargins margins;
};
Frame_Now Frame_Of(const QWidget* window);

}  // namespace platform
