#include "link/form_write_password.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QRegularExpressionValidator>

#include "forms/forms.h"
#include "link/plans.h"
#include "model/shared_state.h"
#include "platform/numbers.h"
#include "platform/twips.h"

namespace {

using platform::Twips_To_Px;

constexpr Text2 Msg_Pw_Mismatch{"密码不一致", "Password is not consistent ."};
constexpr Text2 Msg_Old_Pw_Err{"原密码错误，禁止写入", "Old PassWord Error, Writeing Stop"};
constexpr Text2 Msg_Pw_Ok{"密码修改成功 ", "PassWord Modify Success ! "};

constexpr int kPwLen = 6;  // bytes of one password slot
constexpr int kSuper = 6;  // the super password's first byte in the record
constexpr int kBlank = 0x20;
constexpr int kDesignWidth = 4200, kDesignHeight = 2400;

QString q(const Text2& t) { return QString::fromStdString(Tr(t)); }

using Pw_Slot = std::array<std::int16_t, 17>;  // Old_PassWord, New_PassWord

// Slot := the codes of the trimmed text, blanks after it.
void Fill_Slot(Pw_Slot& slot, const QLineEdit* box) {
    const std::string s = platform::Trim(box->text().toStdString());
    for (int i = 0; i < kPwLen; ++i)
        slot[i] = static_cast<std::int16_t>(i < int(s.size()) ? static_cast<std::uint8_t>(s[i]) : kBlank);
}

bool Slot_Equal(const Pw_Slot& typed, int first) {
    for (int i = 0; i < kPwLen; ++i)
        if (typed[i] != PassWord_Block[first + i]) return false;
    return true;
}

bool User_Slot_Empty() {
    bool blanks = true, erased = true;
    for (int i = 0; i < kPwLen; ++i) {
        blanks = blanks && PassWord_Block[i] == kBlank;
        erased = erased && PassWord_Block[i] == 0xFF;
    }
    return blanks || erased;
}

}  // namespace

Form_Write_PassWord::Form_Write_PassWord() : Link_Dialog(true), plan_(comm::PassWord_Plan(record_.data())) {
    setObjectName("Form_Write_PassWord");
    auto box = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        e->setEchoMode(QLineEdit::Password);
        // Six one-byte characters at most: what a password slot holds.
        e->setMaxLength(kPwLen);
        e->setValidator(new QRegularExpressionValidator(QRegularExpression("[\\x20-\\x7E]*"), e));
        return e;
    };
    auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        return l;
    };
    Label_old_PassWord = label("Label_old_PassWord");
    Text_Old_PassWord = box("Text_Old_PassWord");
    Label_New_Password_1 = label("Label_New_Password_1");
    Text_New_Password_1 = box("Text_New_Password_1");
    Label_New_PassWord_2 = label("Label_New_PassWord_2");
    Text_New_PassWord_2 = box("Text_New_PassWord_2");
    Command_Write = new QPushButton(this);
    Command_Write->setObjectName("Command_Write");
    Command_Cancel = new QPushButton(this);
    Command_Cancel->setObjectName("Command_Cancel");

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label_old_PassWord, 0, 0);
    grid->addWidget(Text_Old_PassWord, 0, 1);
    grid->addWidget(Label_New_Password_1, 1, 0);
    grid->addWidget(Text_New_Password_1, 1, 1);
    grid->addWidget(Label_New_PassWord_2, 2, 0);
    grid->addWidget(Text_New_PassWord_2, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command_Write);
    buttons->addWidget(Command_Cancel);
    grid->addLayout(buttons, 3, 0, 1, 2);

    plan_.check = [this](std::size_t, const std::uint8_t* data, int) { return Step_Check(data); };
    plan_.refused = [] { Prompt(Msg_Old_Pw_Err); };
    plan_.after_store = [this] { Step_Answer(); };
    Timer4.setEnabled(false);
    Timer4.setInterval(500);
    Timer4.setHandler([this] { Timer4_Timer(); });

    connect(Text_Old_PassWord, &QLineEdit::textChanged, this, [this] { Text_Old_PassWord_Change(); });
    connect(Command_Write, &QPushButton::clicked, this, [this] { Command_Write_Click(); });
    connect(Command_Cancel, &QPushButton::clicked, this, [this] { Command_Cancel_Click(); });
    Form_Load();
}

void Form_Write_PassWord::Form_Load() {
    auto_close_ = false;
    setWindowTitle(q({"修改密码", "Modify PassWord"}));
    Label_old_PassWord->setText(q({"原密码", "Old PassWord"}));
    Label_New_Password_1->setText(q({"新密码", "New PassWord"}));
    Label_New_PassWord_2->setText(q({"确认新密码", "Confirm PassWord"}));
    Command_Write->setText(q({"修改", "Modify"}));
    Command_Cancel->setText(q({"关闭", "Close"}));

    setFixedSize(Twips_To_Px(kDesignWidth), Twips_To_Px(kDesignHeight));  // its controls
    Text_Old_PassWord->clear();
    Text_New_Password_1->clear();
    Text_New_PassWord_2->clear();
}

void Form_Write_PassWord::Text_Old_PassWord_Change() { Fill_Slot(Old_PassWord, Text_Old_PassWord); }

void Form_Write_PassWord::Command_Write_Click() {
    if (!Idle_Or_Tell()) return;
    if (platform::Trim(Text_New_Password_1->text().toStdString()) !=
        platform::Trim(Text_New_PassWord_2->text().toStdString())) {
        Prompt(Msg_Pw_Mismatch, PromptTitle::Lower);
        return;
    }
    Fill_Slot(New_PassWord, Text_New_Password_1);
    engine().Start(plan_);
}

// The 64 bytes from 0x3DC0 have come: the last 16 are the password record.
bool Form_Write_PassWord::Step_Check(const std::uint8_t* data) {
    for (int i = 0; i < comm::kRowLen; ++i) PassWord_Block[i] = data[comm::kBlockLen - comm::kRowLen + i];
    if (!User_Slot_Empty() && !Slot_Equal(Old_PassWord, 0) && !Slot_Equal(Old_PassWord, kSuper)) return false;
    // The new user password; the super password and the radio's own bytes
    // after it go back as they were read.
    for (int i = 0; i < comm::kRowLen; ++i) record_[i] = i < kPwLen ? New_PassWord[i] : PassWord_Block[i];
    return true;
}

// The radio has answered the password frame.  Whatever the byte, the change
// is over and the dialog closes itself; only 0x06 tells of a success.
void Form_Write_PassWord::Step_Answer() {
    if (engine().last_answer() == comm::Ack_Byte) {
        const QPointer<Form_Write_PassWord> alive(this);
        Prompt(Msg_Pw_Ok);
        if (!alive) return;  // the window went while the message was up
        for (int i = 0; i < kPwLen; ++i) Old_PassWord[i] = New_PassWord[i] = kBlank;
        Text_Old_PassWord->clear();
        Text_New_Password_1->clear();
        Text_New_PassWord_2->clear();
    }
    auto_close_ = true;
    Timer4.setEnabled(true);
}

void Form_Write_PassWord::Timer4_Timer() {
    if (!auto_close_) return;
    Timer4.setEnabled(false);
    Unload_Me(this);
}
