#include "forms/file_dialog.h"

#include <QDir>
#include <QPointer>

#include "model/image_events.h"
#include "model/image_file.h"
#include "model/shared_state.h"
#include "platform/control_events.h"
#include "platform/numbers.h"
#include "platform/twips.h"

namespace {

constexpr Text2 kSaveSuffix{"建议不要修改系统默认的文件后缀名！",
                            "Advice don't modify file suffix name of system default ！"};
constexpr Text2 kSaveSuffixDot{"建议不要修改系统默认的文件后缀名！",
                               "Advice don't modify file suffix name of system default."};

constexpr Text2 kDrive{"驱动器：", "Drive:"};
constexpr Text2 kOpenName{"打开文件名：", "Open File:"};
constexpr Text2 kSaveName{"保存文件名：", "Save File:"};
constexpr Text2 kEnter{"确  定", "Confirm"};
constexpr Text2 kClose{"取  消", "Cancel"};
constexpr Text2 kDirRefused{"无法打开这个文件夹。", "This folder cannot be opened."};

// A typed name can never carry a directory or a pattern.
constexpr std::string_view kForbidden = "/#*$\\";

}  // namespace

const std::vector<File_Dialog_Member>& File_Dialog_Members() {
    using A = File_Action;
    static const std::vector<File_Dialog_Member> members = {
        {"Form_open_chann",
         ".dat",
         false,
         {"打开文件", "Open File"},
         A::Image_Load,
         &Open_File_Req,
         {"打开文件名无效 ", "Open the file name is nullity "},
         {"无效的文件后缀名！", "Nullity file suffix name."}},
        {"Form_save_chann",
         ".dat",
         true,
         {"保存文件", "Save File"},
         A::Image_Save,
         &Save_File_Req,
         {"保存文件所需要的文件名无效 ", "Store the file name is nullity. "},
         kSaveSuffix},
        {"Form_open_adj",
         ".adj",
         false,
         {"打开调整参数文件", "Open Adjust File"},
         A::Hand_Over,
         &Open_File_Req,
         {"打开信道参数文件名无效 ", "Open the file name of channel parameter is nullity "},
         {"无效的调整参数文件后缀名！", "Nullity file suffix name of adjust parameter."}},
        {"Form_save_adj",
         ".adj",
         true,
         {"保存调整参数文件", "Save Adjust File"},
         A::Hand_Over,
         &Save_File_Req,
         {"保存调整参数所需要的文件名无效 ",
          "Store the file name of adjust parameter need is nullity. "},
         kSaveSuffix},
        {"Form_open_sig",
         ".sig",
         false,
         {"打开信令参数文件", "Open Signal File"},
         A::Hand_Over,
         &Open_Sig_Req,
         {"打开信令参数文件名无效 ", "Open the file name of Signal parameter is nullity. "},
         {"无效的信令参数文件后缀名！", "Nullity file suffix name of Signal parameter."}},
        {"Form_save_sig",
         ".sig",
         true,
         {"保存信令参数文件", "Save Signal File "},
         A::Hand_Over,
         &Save_Sig_Req,
         {"保存信令参数所需要的文件名无效 ",
          "Store the file name of Signal parameter need is nullity."},
         kSaveSuffixDot},
        {"Form_open_menu",
         ".menu",
         false,
         {"打开可选参数文件", "Open Optional File"},
         A::Hand_Over,
         &Open_Sig_Req,
         {"打开系统参数文件名无效 ", "Open the file name of system parameter is nullity. "},
         {"无效的系统参数文件后缀名！", "Nullity file suffix name of system parameter."}},
        {"Form_save_menu",
         ".menu",
         true,
         {"保存可选参数文件", "Save Optional File "},
         A::Hand_Over,
         &Save_Sig_Req,
         {"保存系统参数所需要的文件名无效 ",
          "Store the file name of system parameter need is nullity."},
         kSaveSuffixDot},
    };
    return members;
}

File_Dialog::File_Dialog(const File_Dialog_Member& member, QWidget* parent)
    : QWidget(parent), member_(member) {
    setObjectName(member.name);
    const QString pattern = QStringLiteral("*") + member.ext;
    // Created in tab order.
    Dir1 = new platform::Dir_List(this);
    File1 = new platform::File_List(pattern, this);
    Drive1 = new platform::Drive_List(this);
    Label_name = new QLabel(this);
    Text1 = new QLineEdit(pattern, this);
    Command_enter = new QPushButton(this);
    Command_close = new QPushButton(this);
    Label_drive = new QLabel(this);

    // Places in twips, as the dialog was laid out; fixed-height controls (the
    // name box, the drive list) keep at least the height their font needs.
    auto place = [](QWidget* w, int left, int top, int width, int height) {
        using platform::Twips_To_Px;
        const bool fixed = w->sizePolicy().verticalPolicy() == QSizePolicy::Fixed;
        const int h = std::max(Twips_To_Px(height), fixed ? w->sizeHint().height() : 0);
        w->setGeometry(Twips_To_Px(left), Twips_To_Px(top), Twips_To_Px(width), h);
    };
    place(Dir1, 240, 720, 5775, 1770);
    place(File1, 240, 2520, 5775, 1650);
    place(Drive1, 1320, 240, 1695, 300);
    place(Label_name, 240, 4560, 1095, 255);
    place(Text1, 1440, 4560, 1695, 270);
    place(Command_enter, 3480, 4440, 975, 495);
    place(Command_close, 4920, 4440, 975, 495);
    place(Label_drive, 240, 240, 975, 255);

    const QSize client(platform::Twips_To_Px(6195), platform::Twips_To_Px(5145));
    // No minimise or maximise box; only the hand-over members may be resized.
    setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    if (member.action == File_Action::Hand_Over)
        resize(client);
    else
        setFixedSize(client);

    connect(Drive1, &QComboBox::currentIndexChanged, this, [this] { Drive1_Change(); });
    connect(Dir1, &platform::Dir_List::changed, this, [this] { Dir1_Change(); });
    connect(Dir1, &platform::Dir_List::refused, this,
            [] { Prompt(kDirRefused, PromptTitle::Lower); });
    connect(File1, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { File1_Click(i); });
    connect(Command_enter, &QPushButton::clicked, this, [this] { Command_enter_Click(); });
    connect(Command_close, &QPushButton::clicked, this, [this] { Command_close_Click(); });
    platform::On_Escape(this, [this] { Command_close_Click(); });  // Escape is Cancel
    Form_Load();
}

void File_Dialog::Form_Load() {
    setWindowTitle(QString::fromStdString(Tr(member_.title)));
    Label_drive->setText(QString::fromStdString(Tr(kDrive)));
    Label_name->setText(QString::fromStdString(Tr(member_.save ? kSaveName : kOpenName)));
    Command_enter->setText(QString::fromStdString(Tr(kEnter)));
    Command_close->setText(QString::fromStdString(Tr(kClose)));
    // Every opening starts in the program's current directory; where that
    // cannot be listed (gone, or closed to this user), in the home folder,
    // and without one at the root.
    for (const QString& dir : {QDir::currentPath(), QDir::homePath(), QDir::rootPath()})
        if (Dir1->set_path(dir)) break;
    Drive1->select_for(Dir1->path());
    File1->set_path(Dir1->path());
}

void File_Dialog::Drive1_Change() {
    if (!Dir1->set_path(Drive1->drive_path())) {
        const QPointer<File_Dialog> alive(this);
        Prompt(kDirRefused, PromptTitle::Lower);
        if (alive) Drive1->select_for(Dir1->path());
    }
}

void File_Dialog::Dir1_Change() {
    File1->set_path(Dir1->path());
    Drive1->select_for(Dir1->path());
}

void File_Dialog::File1_Click(QListWidgetItem* item) {
    if (item) Text1->setText(item->text());
}

void File_Dialog::Command_close_Click() { Unload_Me(this); }

bool File_Dialog::Name_Ok(const QString& name) {
    for (QChar c : name)
        if (c.unicode() < 128 && kForbidden.find(char(c.unicode())) != std::string_view::npos) {
            Prompt(member_.bad_name, PromptTitle::Lower);
            return false;
        }
    // Exactly the extension in lower or in upper case; a mixed case fails.
    const QString ext = QString::fromLatin1(member_.ext);
    const QString tail = name.right(ext.size());
    if (name.size() < ext.size() || (tail != ext && tail != ext.toUpper())) {
        Prompt(member_.bad_suffix, PromptTitle::Lower);
        return false;
    }
    return true;
}

void File_Dialog::Command_enter_Click() {
    // The image saved has an edit still open in another window; one loaded
    // is not overwritten by it afterwards.
    if (member_.action != File_Action::Hand_Over && !Forms_Settle_Edits(this)) return;
    // A write sends the rows as they are: none may change under it.
    if (member_.action == File_Action::Image_Load && image::Sends_Any())
        return Prompt(image::Msg_Busy, PromptTitle::Lower);
    const QString name = QString::fromStdString(platform::Trim(Text1->text().toStdString()));
    if (!Name_Ok(name)) return;
    // Always the directory the lists show, so an editor that is handed the
    // file opens the one the user chose, not one in the working directory.
    const QString dir = Dir1->path();
    File_Name = (dir.endsWith('/') ? dir + name : dir + '/' + name).toStdString();
    *member_.request = member_.action == File_Action::Hand_Over;
    if (member_.action != File_Action::Hand_Over) {
        const ImageFileResult result = member_.action == File_Action::Image_Load
                                           ? Image_File_Load(File_Name)
                                           : Image_File_Save(File_Name);
        const QPointer<File_Dialog> alive(this);
        if (member_.action == File_Action::Image_Load && result.ok()) image::Changed(this);
        if (!alive) return;
        Prompt(result.message, PromptTitle::Lower);
        // Failed, the dialog stays open for another choice.
        if (!alive || !result.ok()) return;
    }
    Unload_Me(this);
}
