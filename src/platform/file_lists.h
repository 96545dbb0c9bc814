#pragma once
// The three lists of a file dialog on the real file system: the "drives"
// (on Linux the file-system root and the user's home, when there is one),
// the directory list (the path from the root down to the current directory,
// then its subdirectories) and the list of files matching one pattern.
#include <QComboBox>
#include <QListWidget>
#include <QString>

namespace platform {

class Drive_List : public QComboBox {
    Q_OBJECT
  public:
    explicit Drive_List(QWidget* parent = nullptr);
    // The top directory of the chosen drive.
    QString drive_path() const;
    // Chooses the drive that holds dir, without raising a change.
    void select_for(const QString& dir);
};

class Dir_List : public QListWidget {
    Q_OBJECT
  public:
    explicit Dir_List(QWidget* parent = nullptr);
    QString path() const { return path_; }
    // Moves to dir and lists it; a directory that does not exist or cannot
    // be read is refused (false) and the list stays where it was.
    bool set_path(const QString& dir);

  signals:
    // After every move to another directory.
    void changed();
    // The user picked a directory that cannot be opened.
    void refused(const QString& dir);

  private:
    void fill();
    QString path_;
};

class File_List : public QListWidget {
    Q_OBJECT
  public:
    // pattern such as "*.dat", matched in any letter case.
    explicit File_List(const QString& pattern, QWidget* parent = nullptr);
    QString path() const { return path_; }
    void set_path(const QString& dir);

  private:
    QString pattern_;
    QString path_;
};

}  // namespace platform
