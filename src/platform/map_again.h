#pragma once
// Taking a window of the program off the screen and mapping it again, as
// window managers read a window's owner and type, and stack it above that
// owner, only as they map it.  The X side of how the windows stand
// (in_front.h says where each must stand; this brings it there).
//
// A window goes off as a client withdraws one (unmapped, and the root told
// so), and comes back once its window manager has let it go (put it back on
// the root window; a map before that would only show it inside its old
// frame).  The X server tells when, so nothing waits: a busy window manager
// only keeps it off the screen a while.  Windows come back in the order they
// went, each where it stood, and the keys go back to where they were.
#include <QAbstractNativeEventFilter>
#include <QDeadlineTimer>
#include <QLoggingCategory>
#include <QPoint>
#include <QPointer>
#include <QWindow>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/x_connection.h"

class QWidget;

namespace platform {

// What the program does to stand its windows, for one who follows it on a
// desktop of their own: QT_LOGGING_RULES="radioprog.stand=true".
Q_DECLARE_LOGGING_CATEGORY(kStandLog)

QWidget* Widget_Of(const QObject* window);
// The program's top-level window with the X id `id`, or none.
QWidget* Widget_With_Id(xcb_window_t id);
// The window w is transient for, as Qt holds it.
QWidget* Owner_Of(const QWidget* w);
bool On_Screen_Now(const QWidget* w);
// w, or a window it stands on, is minimised as the X server holds it now:
// Qt learns of it later.
bool Minimised_Now(const QWidget* w);

// Where a window of the program has the keys and another application's
// window stands over w, which the person brought up, that one came after:
// a window manager acted on a request of the program after the person's.
// It gets the keys back; true if it did.
bool Keys_Back_Over(const QWidget* w);

// The keys still on `from` a moment after they were handed on to `to`, and
// the window manager names a window of the program active: one that took
// the person's click on `from` for `to` may leave them where the click put
// them (KWin).  The program moves them on itself, as a client whose window
// has the keys may; true if it did.
bool Keys_On_From(const QWidget* from, const QWidget* to);

// The keys on no window while the window manager names a window of the
// program active: they are put there; true if they were.
bool Keys_To_The_Active();

// Names the owner on the Qt side only: Qt writes it as it maps the window.
void Name_Owner(QWidget* window, QWidget* owner);

// Once a message has gone, Qt may take no window for active while the X
// server's keys are on one of the program's (given to it while the message
// held it, which Qt ignored): Qt is told, as the X server tells a window
// that it got the keys.
void Tell_Qt_The_Keys();

class Map_Again : public QAbstractNativeEventFilter {
  public:
    // A moment for a window manager to act on what it has been sent.
    static constexpr int kSettle_Ms = 100;
    // How long a window put on the screen counts as on it, whatever its
    // window manager writes of it as it frames it, which a busy machine
    // stretches.
    static constexpr int kShown_Now_Ms = 3000;

    // Called once a window manager has taken one of the program's windows
    // in hand (WM_STATE written), once another window manager took over
    // the screen, which found the windows in an order of its own,
    // whenever the window manager restacked windows, and whenever it named
    // another window active.
    std::function<void()> on_managed, on_new_window_manager, on_restacked, on_active;
    // Called as one of the program's windows gets the keys from the X server,
    // and as a person presses a mouse button on one, whatever Qt makes of it.
    std::function<void(xcb_window_t)> on_focus_in, on_press;

    // Takes w off the screen to be mapped again; `focus` is the window the
    // keys go back to once every window taken off is back.  One a window
    // manager may still be taking in hand (shown, not yet in its frame)
    // goes off only once it is framed: withdrawn meanwhile, it could be left
    // unmanaged or unmapped.
    void Add(QWindow* w, QWidget* focus);

    // Names the window `window` is transient for (nullptr: none), also while
    // it is on the screen, where Qt itself names it only as it maps a
    // window; there it is mapped again.  True when it is.
    bool Set_Owner(QWidget* window, QWidget* owner, QWidget* focus);

    // w is about to be mapped at `asked`, where the program placed it, or
    // where the window manager places it (none): that holds until its
    // window manager has placed it.
    void Showing(QWindow* w, std::optional<QPoint> asked);

    // Its window manager has had w in hand since Qt last showed it (or no
    // window manager runs to take it): a window it can stack others on.
    bool Managed(const QWidget* w) const;
    // Taken off, or about to be, and not yet back.
    bool Going(const QWidget* w) const;
    // Another application's window has the keys, as the window manager
    // names the active window: the person brought it up.  Not one that
    // got them as the program took the window that had them off.
    bool Other_Has_Focus() const;
    // Every window taken off is back.
    bool Idle() const { return going_.empty(); }

    // The person has typed or clicked into `on`: where the focus goes is
    // theirs.
    void Input(const QWidget* on);

    // A window mapped again has taken the focus by itself: true where it
    // did, and the keys go back.  Else w has them by the person's choice (or
    // the window manager's), and they go back to w from now on.
    bool Took_Focus(QWidget* w);

    // Reads which window manager runs now: another that starts later is
    // told by on_new_window_manager.
    void Watch();

    // Maps anew those of `shown` that stand unmapped on the root window:
    // the X server drops a map it passed on to a window manager that ended
    // before it framed the window, which would stay off the screen for good.
    void Map_Lost(const std::vector<QWidget*>& shown);

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override;

  private:
    struct Going_Off {
        QPointer<QWindow> window;
        xcb_window_t id = XCB_WINDOW_NONE;
        std::optional<QPoint> at;  // its frame's corner; none: the window manager places it
        std::vector<std::uint32_t> states;  // _NET_WM_STATE's it keeps
        bool off = false;          // unmapped, and the window manager told
        bool let_go = false;       // back on the root window, free to be mapped again
    };

    void Take_Off(xcb_connection_t* c, Going_Off& g);
    static void Tell_Withdrawn(xcb_connection_t* c, xcb_window_t id);
    void Map_Later();
    void Map_Ready();
    void Give_Back_Focus();
    void Ask_Keys_Caught_Up();
    bool Ask_Keys(xcb_window_t id);  // true where it asked
    void Keys_Back_To_Other();
    void Other_Back_In_Front();
    void End_Round_When_Placed();
    void Keys_Moved(const xcb_generic_event_t* e);
    void Judge_Other();
    bool Taken_Off(xcb_window_t id) const;  // going off, or mapped again in this round

    std::vector<Going_Off> going_;         // in the order they went
    std::set<xcb_window_t> framed_;        // the program's windows in a window manager's frame
    std::set<xcb_window_t> placed_by_wm_;  // WM_STATE written since it was shown
    // Put on the screen, not minimised, in the last few seconds: each
    // until when.
    std::map<xcb_window_t, QDeadlineTimer> shown_now_;
    std::map<xcb_window_t, QPoint> asked_at_;  // where the program placed it as it showed
    std::vector<std::uint32_t> wm_check_;  // the window manager's check window, as named
    QPointer<QWidget> keys_back_to_;
    xcb_window_t keys_on_map_ = XCB_WINDOW_NONE;  // keys_back_to_, once the X server maps it
    xcb_window_t keys_asked_ = XCB_WINDOW_NONE;   // the keys last asked for, a moment ago
    bool keys_waiting_ = false;  // for the window manager to catch up, to ask for the keys
    bool keys_again_ = false;    // asked for meanwhile: looked at again after
    int keys_tries_ = 0;  // waits so far, a moment each, for keys_on_map_ to be mapped
    static constexpr int kKeys_Tries = 30;
    xcb_window_t keys_with_other_ = XCB_WINDOW_NONE;  // another application's, as windows were mapped again
    xcb_window_t other_up_ = XCB_WINDOW_NONE;  // another application's, brought up as windows came back
    xcb_window_t active_ = XCB_WINDOW_NONE;    // the window manager's active window, as last read
    xcb_window_t keys_fell_to_ = XCB_WINDOW_NONE;  // another application's, given the keys as one went off
    xcb_window_t keys_left_ = XCB_WINDOW_NONE;  // the window of the program they last left, or none
    bool keys_left_off_ = false;                // keys_left_ was taken off as they left it
    // Another application's window named active, and the one named before,
    // not yet judged.
    std::optional<std::pair<xcb_window_t, xcb_window_t>> to_judge_;
    // Mapped again, with no input from the person since: a window manager
    // that gives such a window the focus all the same is undone.
    std::vector<QPointer<QWindow>> back_;
    std::set<xcb_window_t> unplaced_back_;  // of back_, not yet in the window manager's hand
    int round_ = 0;  // windows mapped again so far: a round's end waits for no later one
};

}  // namespace platform
