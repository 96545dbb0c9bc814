#pragma once
// The program ends when its last window goes, however it goes (closed,
// hidden, destroyed) and whatever comes between: a menu opened by a click
// still queued for the window that went, a queued call.  Qt's own rule
// counts only windows that nothing owns, and gives up its quit when any
// window shows before the quit is delivered, a menu included; the program
// then ran on with nothing on screen.  Here a menu or a tip is no window,
// and a message box is one: the program waits for its answer.
#include <QObject>

namespace platform {

class Last_Window_Ends : public QObject {
  public:
    // Watches the application's windows for as long as `owner` lives, in
    // place of Qt's rule.
    explicit Last_Window_Ends(QObject* owner);
    ~Last_Window_Ends() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Ends the application's event loop when no window is left.  Runs once
    // the window that went has finished going, so that one opened in its
    // place (a reload) counts.
    void Check();

    bool qt_rule_;
    bool check_due_ = false;
};

}  // namespace platform
