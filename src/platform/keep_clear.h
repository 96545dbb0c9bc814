#pragma once
// Where a dialog opens among those already open: as near as it can to where
// it was meant to open, but never over what another must keep in sight (its
// title bar, by which a person brings it up again, what a window was told to
// keep in sight such as the menu bar, and a running transfer's progress
// bar).  So no dialog hides another wholly, and a running transfer's
// progress bar stays whole in sight whichever of them a person brings to the
// front.
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace platform {

// A dialog on the screen, frame included, and what of it stays in sight.
struct Standing {
    QRect frame;
    QRect title;              // for the others to leave in sight
    std::vector<QRect> bars;  // running transfers' progress bars: in sight above all else
};

struct Place {
    QPoint at;         // the top left corner of the frame
    bool bars_clear;   // no progress bar hidden
    bool titles_kept;  // no title bar hidden wholly
};

// The place for the new dialog: `wanted` is where it was meant to stand,
// `open` the dialogs already there, `room` the screen's free area.  Where no
// place leaves everything clear, the one that hides least, a progress bar
// counting far above a title bar.
Place Clear_Place(const Standing& wanted, const std::vector<Standing>& open, const QRect& room);

// Clear_Place, and where that hides a progress bar or a title bar wholly, a
// shorter frame, down to `least` high, that hides neither: its top just
// below a title bar or a bar, the tallest that fits.  The frame's place and
// size.
QRect Clear_Frame(const Standing& wanted, const std::vector<Standing>& open, const QRect& room,
                  int least);

// A part of a window that dialogs leave in sight: always, as a title bar,
// or while `running` says so, as a progress bar.
struct Sight {
    QPointer<QWidget> window;
    QPointer<QWidget> part;
    std::function<bool()> running;
};

// Moves the dialog `w`, about to show, clear of the dialogs `open` (on the
// screen) and of the `sights`.  Where a small screen leaves no room beside a
// running transfer, that transfer's dialog first goes up as far as it takes.
// Returns the corner its frame was moved to, if it was moved.
std::optional<QPoint> Open_Clear(QWidget* w, const std::vector<QWidget*>& open,
                                 const std::vector<Sight>& sights);

}  // namespace platform
