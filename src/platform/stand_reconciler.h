#pragma once
// Brings the X server to how the program's windows must stand
// (window_model.h) after any event, and again when a window manager comes:
// it reads the windows from Qt and from what the X server told, plans, and
// names owners, takes windows off the screen and maps them again as the plan
// says.  Where they stand as they must, it does nothing.
#include <QPointer>
#include <QWidget>
#include <vector>

#include "platform/map_again.h"
#include "platform/window_model.h"

namespace platform {

class Stand_Reconciler {
  public:
    Stand_Reconciler();
    ~Stand_Reconciler();
    Stand_Reconciler(const Stand_Reconciler&) = delete;
    Stand_Reconciler& operator=(const Stand_Reconciler&) = delete;

    // `w` is about to go onto the screen: it is named the window it stands
    // on first, which its window manager reads as it maps it.
    void Showing(QWidget* w);
    // `w` is on the screen for the first time since it showed.
    void Shown(QWidget* w);
    // The window manager made `w` active.
    void Activated(QWidget* w);
    // The person typed or clicked: where the keys go is theirs.
    void Input();
    // `gone` closes for good (the main window at Exit): every window left
    // comes into sight and stands alone, a plain window a panel lists.
    void Without(QWidget* gone);

    // Reconciles once the events queued now are handled.
    void Queue();

    // The program's open windows of a kind, the one the person used last
    // last; dialogs and messages by `in_front`.
    std::vector<QWidget*> Open(bool in_front) const;

  private:
    struct Tracked {
        QPointer<QWidget> widget;
        int opened = 0;
        int used = 0;
    };
    void Reconcile();
    Window_Model Read(const std::vector<Tracked*>& open) const;
    void Name(QWidget* w, QWidget* owner, bool listed, bool on_screen);
    void Map_Let_Go(const std::vector<Tracked*>& open, const Stand_Plan& plan);
    void Give_Keys();
    void List_All(const std::vector<Tracked*>& open);
    Tracked* Find(const QWidget* w);

    Map_Again map_again_;
    std::vector<Tracked> windows_;
    std::vector<QPointer<QWidget>> taken_off_;  // in the order they go back on
    std::vector<QPointer<QWidget>> came_back_;  // mapped again since the person's last input
    QPointer<QWidget> showing_;                 // about to be mapped by Qt
    QPointer<QWidget> just_opened_;
    QPointer<QWidget> keys_to_;  // the keys go back here once every window is back
    QPointer<QWidget> gone_;
    int clock_ = 0;
    bool queued_ = false;
    bool keys_at_exit_ = false;  // the keys were the closed main window's
    bool in_flight_ = false;     // a window taken off is still in its window manager's hand
};

}  // namespace platform
