#pragma once
// The rule the program's windows keep through any sequence of events, as one
// checker: it reads the X server (the real stacking of the frames, what the
// window manager holds of each window, the focus) and Qt (which windows the
// program holds open), and tells every breach in words, naming windows by
// their objectName.  A test tells it what the person did that the X server
// does not show: another application brought up, the program clicked again,
// Exit.
//
// The rule:
// - every dialog stands in front of every window of the program until it
//   closes, and a message in front of the window it belongs to; no dialog
//   hides another wholly, but one the person clicked;
// - nothing is lost: every window Qt holds open is shown or minimised, in
//   the window manager's hands, so that a person can bring it back;
// - nothing of the program stands in front of another application's window
//   the person brought up, nor takes the keys from it, until the person
//   clicks the program again;
// - nothing stays on the screen while every window it stands on is
//   minimised;
// - a window once maximised stays so while it is shown;
// - right after Exit every window left is shown, not minimised, and in the
//   taskbar.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <set>
#include <string>
#include <vector>

class QWidget;

namespace desktop {

class Window_Rule {
  public:
    // `bases`: the objectNames of the windows dialogs stand in front of (the
    // main window, the windows of its own).  Every other window the program
    // shows is a dialog, but a message box.
    explicit Window_Rule(std::set<std::string> bases);

    // The person brought up another application's window: from now until
    // they click the program again, the program stays behind it and leaves
    // it the keys.
    void Other_Brought_Up(xcb_window_t other);
    // The person clicked a window of the program, or asked for one: from
    // then on it may come in front, and what stays after Exit is theirs.
    void Program_Clicked();
    // Another window manager took over: the person's last click is its to
    // forget.
    void Window_Manager_Replaced();
    // The person clicked that dialog: it may stand over another wholly.
    void Person_Raised(const QWidget* dialog);
    void Exited();

    // Every breach seen now, a line each; empty while the rule holds.
    std::string Breaches();

    // The rule holds, once the window manager has done what it was asked
    // (it works in its own time): fails after an ample deadline with what
    // it saw last.
    ::testing::AssertionResult Holds();

  private:
    enum class Kind { Base, Dialog, Message };
    struct Seen;

    std::vector<Seen> Program_Windows() const;
    bool Hides_Wholly(const Seen& front, const Seen& back) const;
    Kind Kind_Of(const QWidget* w) const;
    void Dialogs_In_Front(const std::vector<Seen>& windows, std::string& out) const;
    void Nothing_Lost(const std::vector<Seen>& windows, std::string& out) const;
    void Behind_The_Other(const std::vector<Seen>& windows, std::string& out);
    void Not_Left_Alone(const std::vector<Seen>& windows, std::string& out) const;
    void Maximised_Kept(const std::vector<Seen>& windows, std::string& out);
    void In_Sight_After_Exit(const std::vector<Seen>& windows, std::string& out) const;

    std::set<std::string> bases_;
    xcb_window_t other_ = XCB_WINDOW_NONE;
    bool other_active_ = false;  // the window manager has made it active since
    bool exited_ = false;
    std::set<xcb_window_t> raised_;     // the dialogs the person clicked
    std::set<xcb_window_t> maximised_;  // seen maximised while open
    std::string focus_taken_;           // once seen, it stays a breach
};

}  // namespace desktop
