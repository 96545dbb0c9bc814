#pragma once
// The About box: the program's name, version, description and a warning
// against unauthorised copying, with a button for the system information.
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

class frmAbout : public QWidget {
    Q_OBJECT
  public:
    explicit frmAbout(QWidget* parent = nullptr);

    void cmdOk_Click();
    void cmdSysInfo_Click();
    void StartSysInfo();

    QLabel* picIcon;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblDescription;
    QLabel* lblDisclaimer;
    QFrame* Line1;
    QPushButton* cmdOk;
    QPushButton* cmdSysInfo;

  private:
    void Form_Load();
};
