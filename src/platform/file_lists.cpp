#include "platform/file_lists.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStyle>

namespace platform {
namespace {
QIcon std_icon(QStyle::StandardPixmap p) { return QApplication::style()->standardIcon(p); }
}  // namespace

Drive_List::Drive_List(QWidget* parent) : QComboBox(parent) {
    for (const QFileInfo& root : QDir::drives())
        addItem(std_icon(QStyle::SP_DriveHDIcon), root.absoluteFilePath(), root.absoluteFilePath());
    // A user may have no home folder (nobody's is /nonexistent): no drive
    // that leads nowhere.
    const QString home = QDir::homePath();
    if (QFileInfo(home).isDir() && findData(home) < 0)
        addItem(std_icon(QStyle::SP_DirHomeIcon), home, home);
}

QString Drive_List::drive_path() const { return currentData().toString(); }

void Drive_List::select_for(const QString& dir) {
    // The longest drive path that dir lies under.
    int best = -1;
    qsizetype best_len = -1;
    for (int i = 0; i < count(); ++i) {
        QString top = itemData(i).toString();
        const QString with_sep = top.endsWith('/') ? top : top + '/';
        if ((dir == top || dir.startsWith(with_sep)) && top.size() > best_len) {
            best = i;
            best_len = top.size();
        }
    }
    const QSignalBlocker quiet(this);
    if (best >= 0) setCurrentIndex(best);
}

Dir_List::Dir_List(QWidget* parent) : QListWidget(parent) {
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        const QString dir = item->data(Qt::UserRole).toString();
        if (dir == path_) return;
        if (!set_path(dir)) emit refused(dir);
    });
}

bool Dir_List::set_path(const QString& dir) {
    const QFileInfo info(dir);
    if (!info.isDir() || !info.isReadable() || !info.isExecutable()) return false;
    const QString clean = QDir::cleanPath(info.absoluteFilePath());
    const bool moved = clean != path_;
    path_ = clean;
    fill();
    if (moved) emit changed();
    return true;
}

void Dir_List::fill() {
    clear();
    // The open path from the root down, each level indented one step more.
    QStringList chain;
    for (QDir d(path_);;) {
        chain.prepend(d.absolutePath());
        if (d.isRoot() || !d.cdUp()) break;
    }
    int depth = 0;
    auto add = [this](const QString& full, const QString& label, int level,
                      QStyle::StandardPixmap icon) {
        auto* item = new QListWidgetItem(std_icon(icon), QString(level * 3, ' ') + label, this);
        item->setData(Qt::UserRole, full);
        return item;
    };
    for (const QString& full : chain) {
        const QString label = QDir(full).isRoot() ? full : QFileInfo(full).fileName();
        QListWidgetItem* item = add(full, label, depth++, QStyle::SP_DirOpenIcon);
        if (full == path_) setCurrentItem(item);
    }
    const QDir here(path_);
    for (const QString& sub : here.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        add(here.absoluteFilePath(sub), sub, depth, QStyle::SP_DirClosedIcon);
}

File_List::File_List(const QString& pattern, QWidget* parent)
    : QListWidget(parent), pattern_(pattern) {}

void File_List::set_path(const QString& dir) {
    path_ = dir;
    clear();
    const QDir d(dir);
    // QDir matches name filters in any letter case unless told otherwise.
    for (const QString& name : d.entryList({pattern_}, QDir::Files, QDir::Name | QDir::IgnoreCase))
        addItem(name);
}

}  // namespace platform
