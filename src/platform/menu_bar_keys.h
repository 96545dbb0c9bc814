#pragma once
// The menu bar from the keyboard, as desktop programs on Linux answer it:
// F10, or Alt pressed and released with no other key or click in between,
// opens the bar's first menu with its first item lit.  The arrow keys then
// walk the menus and the bar (an item of the bar without a menu is lit and
// taken with Enter), and Escape leaves the bar at once, the focus where it
// was.  Only keys typed in the window itself or in its child windows count:
// a modal box, an open list or another top-level window keeps its keys.
//
// QMenuBar answers a lone Alt only on some styles, and where it does it
// only lights the first item, which most styles do not even draw; so the
// bar's own Alt handling is kept out and this class answers the keys.
#include <QObject>

class QAction;
class QKeyEvent;
class QMainWindow;
class QMenuBar;

namespace platform {

class Menu_Bar_Keys : public QObject {
  public:
    // Watches the application's events for `window`, which owns it.
    explicit Menu_Bar_Keys(QMainWindow* window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QMenuBar* Bar() const;
    // A key typed in the window or one of its child windows, with no box,
    // list or menu of its own in front.
    bool In_Window(QObject* watched) const;
    // An item of the bar is lit from the keyboard while no menu is open:
    // the keys go to the bar.
    bool Bar_Lit();
    bool Bar_Key(const QKeyEvent* key);
    void Open();
    void Leave();

    QMainWindow* window_;
    bool alt_alone_ = false;  // Alt is down, and nothing else has happened since
    bool walking_ = false;    // the person walks the bar from the keyboard
};

}  // namespace platform
