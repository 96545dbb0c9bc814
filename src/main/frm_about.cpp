#include "main/frm_about.h"

#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QProcess>
#include <QStyle>
#include <algorithm>

#include "forms/forms.h"
#include "model/lang_texts.h"
#include "platform/control_events.h"
#include "platform/message.h"
#include "platform/registry.h"
#include "platform/twips.h"

namespace {
// This one message has no English form, no icon and the program's title.
constexpr const char* Msg_SysInfo_Unavail = "此时系统信息不可用";

QString q(int i) { return QString::fromStdString(Lang_Text[i]); }
}  // namespace

frmAbout::frmAbout(QWidget* parent) : QWidget(parent) {
    setObjectName("frmAbout");
    picIcon = new QLabel(this);
    picIcon->setPixmap(QApplication::style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(48, 48));
    lblTitle = new QLabel(this);
    QFont big = lblTitle->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    lblTitle->setFont(big);
    lblVersion = new QLabel(this);
    lblDescription = new QLabel(this);
    lblDescription->setWordWrap(true);
    lblDisclaimer = new QLabel(this);
    lblDisclaimer->setWordWrap(true);
    Line1 = new QFrame(this);
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    cmdOk = new QPushButton(this);
    cmdSysInfo = new QPushButton(this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(picIcon, 0, 0, 3, 1, Qt::AlignTop);
    grid->addWidget(lblTitle, 0, 1);
    grid->addWidget(lblVersion, 1, 1);
    grid->addWidget(lblDescription, 2, 1);
    grid->addWidget(Line1, 3, 0, 1, 2);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblDisclaimer, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdSysInfo);
    buttons->addStretch();
    bottom->addLayout(buttons);
    grid->addLayout(bottom, 4, 0, 1, 2);
    grid->setColumnStretch(1, 1);  // the texts take the room, the picture keeps its own

    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdSysInfo, &QPushButton::clicked, this, [this] { cmdSysInfo_Click(); });
    platform::On_Escape(this, [this] { cmdOk_Click(); });  // Escape closes, as in every dialog
    Form_Load();
}

void frmAbout::Form_Load() {
    Lang_Texts_Load();
    lblTitle->setText(q(0));
    lblVersion->setText(q(1));
    lblDescription->setText(q(2));
    lblDisclaimer->setText(q(3));
    cmdOk->setText(q(4));
    cmdSysInfo->setText(q(5));

    setFixedSize(platform::Twips_To_Px(7000), platform::Twips_To_Px(4000));
}

void frmAbout::cmdOk_Click() { Unload_Me(this); }

void frmAbout::cmdSysInfo_Click() { StartSysInfo(); }

void frmAbout::StartSysInfo() {
    std::string path;
    if (platform::Sys_Info_Path(path) && QFileInfo(QString::fromStdString(path)).isFile() &&
        QProcess::startDetached(QString::fromStdString(path), {}))
        return;
    platform::Msg_Box({Msg_SysInfo_Unavail, "", platform::MsgIcon::None, platform::MsgButtons::Ok});
}
