#pragma once
// One file dialog, eight members.  Each member picks a drive, a directory
// and a file with one fixed extension, checks the typed name, and then either
// loads or saves the whole memory image itself (the .dat pair) or hands the
// chosen file to an editor through File_Name and a request flag.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <vector>

#include "forms/forms.h"
#include "model/lang.h"
#include "platform/file_lists.h"

enum class File_Action { Image_Load, Image_Save, Hand_Over };

struct File_Dialog_Member {
    const char* name;  // the window's name, e.g. "Form_open_chann"
    const char* ext;   // lower-case extension; its upper-case form passes too
    bool save;  // a save member (caption of the name label)
    Text2 title;
    File_Action action;
    bool* request;  // hand-over: the flag the polling editor watches
    Text2 bad_name;
    Text2 bad_suffix;
};

// The eight members.
const std::vector<File_Dialog_Member>& File_Dialog_Members();

class File_Dialog : public QWidget {
    Q_OBJECT
  public:
    explicit File_Dialog(const File_Dialog_Member& member, QWidget* parent = nullptr);

    const File_Dialog_Member& member() const { return member_; }

    void Drive1_Change();
    void Dir1_Change();
    void File1_Click(QListWidgetItem* item);
    void Command_enter_Click();
    void Command_close_Click();

    platform::Dir_List* Dir1;
    platform::File_List* File1;
    platform::Drive_List* Drive1;
    QLabel* Label_name;
    QLineEdit* Text1;
    QPushButton* Command_enter;
    QPushButton* Command_close;
    QLabel* Label_drive;

  private:
    void Form_Load();
    // The checks of a typed name; false after telling the user why.
    bool Name_Ok(const QString& name);

    const File_Dialog_Member& member_;
};
