#pragma once
// The port dialog: choose COM1..COM12 for every later exchange of the run.
// OK tries the port through the main window's link monitor and, when it
// opens, restarts the identity query on it.  Each option's tooltip names the
// Linux device behind the number.
#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <array>

class Link_Monitor;

class Form_setup : public QWidget {
    Q_OBJECT
  public:
    explicit Form_setup(Link_Monitor& link);

    void Command_ok_Click();
    void Command1_Click();

    QGroupBox* Frame1;
    std::array<QRadioButton*, 13> Option{};  // Option[1..12]: COM1..COM12
    QPushButton* Command_ok;
    QPushButton* Command1;

  private:
    void Form_Load();

    Link_Monitor& link_;
    QButtonGroup* group_;
};
