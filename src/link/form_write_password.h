#pragma once
// The password change dialog: reads the radio's password record, checks the
// old password against its user and super password (no check when the user
// slot is empty), and writes the record back with the new user password;
// every other byte of the record goes back as it was read.  Passwords are at
// most six printable ASCII characters.  The dialog closes itself after a
// change the radio acknowledged and stays open after any failure.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <array>

#include "link/link_dialog.h"
#include "platform/timer.h"

class Form_Write_PassWord : public Link_Dialog {
    Q_OBJECT
  public:
    Form_Write_PassWord();

    void Text_Old_PassWord_Change();
    void Command_Write_Click();

    QLabel* Label_old_PassWord;
    QLineEdit* Text_Old_PassWord;
    QLabel* Label_New_Password_1;
    QLineEdit* Text_New_Password_1;
    QLabel* Label_New_PassWord_2;
    QLineEdit* Text_New_PassWord_2;
    QPushButton* Command_Cancel;

  private:
    void Form_Load();
    bool Step_Check(const std::uint8_t* data);
    void Step_Answer();
    void Timer4_Timer();

    std::array<std::int16_t, comm::kRowLen> record_{};  // data of the password frame
    comm::Plan plan_;
    platform::Timer Timer4;  // Close_Poll
    bool auto_close_ = false;
};
