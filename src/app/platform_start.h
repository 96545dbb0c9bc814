#pragma once
// How the program picks Qt's platform as it starts, and what it says where
// it can start on none.
//
// Where an X display is named (DISPLAY, or -display among the arguments) it
// runs on X11, where its windows' rule is built and tested: also in a Wayland
// session, where Qt with its Wayland plugin would take Wayland.  Wayland stays
// the fallback should that X display not answer.  A platform the person chose
// (-platform, QT_QPA_PLATFORM) stands.
//
// Qt ends in an abort and a core dump where no platform starts; until
// Started(), the program ends then with status 1 and a line saying why.
class Platform_Start {
  public:
    // Before the QApplication is built, with the arguments it gets.
    Platform_Start(int argc, char** argv);
    // Once it is built.
    void Started();

  private:
    bool chose_ = false;
};
