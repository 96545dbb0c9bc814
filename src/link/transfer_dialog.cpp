#include "link/transfer_dialog.h"

#include "platform/twips.h"

namespace {

using platform::Twips_To_Px;

// The dialog's width, and the margin below its buttons: it is sized to its
// controls.
constexpr int kDesignWidth = 6135, kBottomMargin = 360, kButtonHeight = 495;

void Place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(Twips_To_Px(left), Twips_To_Px(top), Twips_To_Px(width), Twips_To_Px(height));
}

}  // namespace

Transfer_Dialog::Transfer_Dialog(const Transfer_Look& look) : Link_Dialog(look.close_box_refused) {
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    Label_tr_count = new QLabel(this);
    Label_tr_count->setObjectName("Label_tr_count");
    start_ = new QPushButton(this);
    Command_Cancel = new QPushButton(this);
    Command_Cancel->setObjectName("Command_Cancel");
    Command_Help = new QPushButton(this);
    Command_Help->setObjectName("Command_Help");

    Place(ProgressBar1, 120, 240, 5775, 495);
    Place(Label_tr_count, 120, 840, 5775, 375);
    QPushButton* buttons[3] = {start_, Command_Cancel, Command_Help};
    for (int i = 0; i < 3; ++i)
        Place(buttons[i], look.button_left[i], look.buttons_top, 975, kButtonHeight);
    setTabOrder(start_, Command_Cancel);
    setTabOrder(Command_Cancel, Command_Help);

    Show_Transfer_In(ProgressBar1, Label_tr_count);

    connect(Command_Cancel, &QPushButton::clicked, this, [this] { Command_Cancel_Click(); });
    Form_Load(look);
}

void Transfer_Dialog::Form_Load(const Transfer_Look& look) {
    setWindowTitle(QString::fromStdString(Tr(look.title)));
    start_->setText(QString::fromStdString(Tr(look.start)));
    Command_Cancel->setText(QString::fromStdString(Tr({"取消", "Cancel"})));
    Command_Help->setText(QString::fromStdString(Tr({"帮助", "Help"})));

    setFixedSize(Twips_To_Px(kDesignWidth),
                 Twips_To_Px(look.buttons_top + kButtonHeight + kBottomMargin));
}
