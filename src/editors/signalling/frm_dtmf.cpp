#include "editors/signalling/frm_dtmf.h"

#include <QGridLayout>

#include "editors/signalling/dtmf_area.h"
#include "editors/signalling/dtmf_codes.h"
#include "editors/signalling/signal_plans.h"
#include "forms/forms.h"
#include "model/codecs.h"
#include "platform/control_events.h"
#include "platform/numbers.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// A caption of any captioned control.
void Set_Caption(QWidget* w, const Text2& t) {
    const QString text = q(Tr(t));
    if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(text);
    else if (auto* c = qobject_cast<QCheckBox*>(w))
        c->setText(text);
    else
        w->setWindowTitle(text);
}

// The lists' entries: count numbers from first on, step apart.
void Fill_Numbers(QComboBox* list, int first, int step, int count) {
    list->clear();
    for (int v = 0; v < count; ++v) list->addItem(q(platform::Num_Text(first + step * v)));
}

constexpr const char* kCodeListItems[] = {"*", "#", "A", "B", "C", "D"};  // codes 10..15
constexpr int kOnOffCount = 196, kEndDelayCount = 40, kResetCount = 200;

}  // namespace

frm_dtmf::frm_dtmf(QWidget* parent) : Signal_Window(parent) {
    Build();
    Wire();
    Form_Load();
    Edited_Area(16 * mem::kDtmfFirst, 16 * mem::kDtmfLast + 15);
}

frm_dtmf::~frm_dtmf() { Focus_Release(); }

void frm_dtmf::Build() {
    Frame_Encode = new QGroupBox(this);
    Label_encode_xh = new QLabel(Frame_Encode);
    Label_tx_encode = new QLabel(Frame_Encode);
    auto* enc = new QGridLayout(Frame_Encode);
    enc->addWidget(Label_encode_xh, 0, 0);
    enc->addWidget(Label_tx_encode, 0, 1, Qt::AlignHCenter);
    for (int i = 0; i < dtmf::kEncGroups; ++i) {
        Label_xh[i] = new QLabel(Frame_Encode);
        Label_xh[i]->setAlignment(Qt::AlignCenter);
        Text_tx_Encode[i] = new QLineEdit(Frame_Encode);
        enc->addWidget(Label_xh[i], i + 1, 0);
        enc->addWidget(Text_tx_Encode[i], i + 1, 1);
    }
    Label_dtmf_ontime = new QLabel(Frame_Encode);
    Combo_Enc_ys1 = new QComboBox(Frame_Encode);
    Label_dtmf_offtime = new QLabel(Frame_Encode);
    Combo_Enc_ys2 = new QComboBox(Frame_Encode);
    Frame_State = new QGroupBox(Frame_Encode);
    Check_RX = new QCheckBox(Frame_State);
    Check_Tx = new QCheckBox(Frame_State);
    auto* state = new QVBoxLayout(Frame_State);
    state->addWidget(Check_RX);
    state->addWidget(Check_Tx);
    auto* timing = new QVBoxLayout;
    timing->addWidget(Label_dtmf_ontime);
    timing->addWidget(Combo_Enc_ys1);
    timing->addSpacing(12);
    timing->addWidget(Label_dtmf_offtime);
    timing->addWidget(Combo_Enc_ys2);
    timing->addStretch(1);
    timing->addWidget(Frame_State);
    enc->addLayout(timing, 1, 2, dtmf::kEncGroups, 1);
    enc->setColumnStretch(1, 1);
    // Spare height goes below the last group, not between the headings and group 1.
    enc->setRowStretch(dtmf::kEncGroups + 1, 1);

    Frame_Decode = new QGroupBox(this);
    Frame_Ctrl = new QGroupBox(Frame_Decode);
    Check_Ctrl_En = new QCheckBox(Frame_Ctrl);
    Label_xcjtyyybkj_2 = new QLabel(Frame_Ctrl);
    Label_xcjtyyybkj_1 = new QLabel(Frame_Ctrl);
    Label_PID = new QLabel(Frame_Ctrl);
    Text_MID = new QLineEdit(Frame_Ctrl);
    Label_SID = new QLabel(Frame_Ctrl);
    Text_SID = new QLineEdit(Frame_Ctrl);
    Label_PID->setAlignment(Qt::AlignCenter);
    Label_SID->setAlignment(Qt::AlignCenter);
    auto* ctrl = new QGridLayout(Frame_Ctrl);
    ctrl->addWidget(Check_Ctrl_En, 0, 0, 1, 7);
    ctrl->addWidget(Label_xcjtyyybkj_2, 1, 2, 1, 5);
    ctrl->addWidget(Label_xcjtyyybkj_1, 2, 2, 1, 5);
    ctrl->addWidget(Label_PID, 3, 0);
    ctrl->addWidget(Text_MID, 3, 1);
    ctrl->addWidget(Label_SID, 4, 0);
    ctrl->addWidget(Text_SID, 4, 1);
    for (int k = 0; k < 5; ++k) {
        Check_M[k] = new QCheckBox(Frame_Ctrl);
        Check_S[k] = new QCheckBox(Frame_Ctrl);
        ctrl->addWidget(Check_M[k], 3, 2 + k, Qt::AlignHCenter);
        ctrl->addWidget(Check_S[k], 4, 2 + k, Qt::AlignHCenter);
        ctrl->setColumnStretch(2 + k, 1);
    }
    ctrl->setColumnStretch(1, 2);

    Frame_jm = new QGroupBox(Frame_Decode);
    auto* jm = new QGridLayout(Frame_jm);
    struct Pair {
        QLabel*& label;
        QLineEdit*& box;
        int row, col;
    };
    const Pair funcs[] = {{Label_xc, Text_XC, 0, 0}, {Label_jt, Text_JT, 0, 2},
                          {Label_bj, Text_BJ, 1, 0}, {Label_yy, Text_YY, 1, 2},
                          {Label_yb, Text_YB, 2, 0}, {Label_kj, Text_KJ, 2, 2}};
    for (const Pair& p : funcs) {
        p.label = new QLabel(Frame_jm);
        p.box = new QLineEdit(Frame_jm);
        jm->addWidget(p.label, p.row, p.col);
        jm->addWidget(p.box, p.row, p.col + 1);
    }

    Label_Group_code = new QLabel(Frame_Decode);
    Combo_Dec_qh = new QComboBox(Frame_Decode);
    Label_Reset_Time = new QLabel(Frame_Decode);
    Combo_Dec_Res_Time = new QComboBox(Frame_Decode);
    Label_Dec_Space_Code = new QLabel(Frame_Decode);
    Combo_Dec_Space_Code = new QComboBox(Frame_Decode);
    Label_Rece_End_ProcDelay = new QLabel(Frame_Decode);
    Combo_Dec_Proc_Ys = new QComboBox(Frame_Decode);
    auto* lists = new QGridLayout;
    lists->addWidget(Label_Group_code, 0, 0);
    lists->addWidget(Combo_Dec_qh, 0, 1);
    lists->addWidget(Label_Reset_Time, 0, 2);
    lists->addWidget(Combo_Dec_Res_Time, 0, 3);
    lists->addWidget(Label_Dec_Space_Code, 1, 0);
    lists->addWidget(Combo_Dec_Space_Code, 1, 1);
    lists->addWidget(Label_Rece_End_ProcDelay, 1, 2);
    lists->addWidget(Combo_Dec_Proc_Ys, 1, 3);
    lists->setColumnStretch(1, 1);
    lists->setColumnStretch(3, 1);

    auto* dec = new QVBoxLayout(Frame_Decode);
    dec->addWidget(Frame_Ctrl);
    dec->addWidget(Frame_jm);
    dec->addStretch(1);
    dec->addLayout(lists);

    // Room for a whole code of 16 digits in every code box.
    const int code_width = fontMetrics().horizontalAdvance("0000000000000000") + 12;
    for (QLineEdit* box : Text_tx_Encode) box->setMinimumWidth(code_width);
    for (QLineEdit* box :
         {Text_MID, Text_SID, Text_XC, Text_JT, Text_BJ, Text_YY, Text_YB, Text_KJ})
        box->setMinimumWidth(code_width);

    auto* frames = new QHBoxLayout;
    frames->addWidget(Frame_Encode, 1);
    frames->addWidget(Frame_Decode, 1);
    auto* top = new QVBoxLayout(this);
    top->addLayout(frames, 1);
    Add_Bottom(top);
}

void frm_dtmf::Wire() {
    Dtmf_Base = dtmf::kEncPage;
    Dtmf_Dec_Base = dtmf::kDecPage;
    const int enc = 16 * Dtmf_Base, dec = 16 * Dtmf_Dec_Base;
    for (int i = 0; i < dtmf::kEncGroups; ++i) codes_.push_back({Text_tx_Encode[i], enc + i});
    codes_.insert(codes_.end(), {{Text_XC, dec + 0},
                                 {Text_JT, dec + 1},
                                 {Text_BJ, dec + 2},
                                 {Text_YY, dec + 3},
                                 {Text_YB, dec + 4},
                                 {Text_KJ, dec + 5},
                                 {Text_MID, dec + 13},
                                 {Text_SID, dec + 14}});
    lists_ = {{Combo_Enc_ys1, enc + 15, dtmf::kOnTime, false},
              {Combo_Enc_ys2, enc + 15, dtmf::kOffTime, false},
              {Combo_Dec_qh, dec + 15, dtmf::kGroupCall, true},
              {Combo_Dec_Space_Code, dec + 15, dtmf::kSeparator, true},
              {Combo_Dec_Proc_Ys, dec + 15, dtmf::kEndDelay, false},
              {Combo_Dec_Res_Time, dec + 15, dtmf::kResetTime, false}};
    for (int k = 0; k < 5; ++k) {
        bits_.push_back({Check_M[k], dtmf::kMasterRights, 1 << k});
        bits_.push_back({Check_S[k], dtmf::kViceRights, 1 << k});
    }
    bits_.push_back({Check_RX, dtmf::kLocalState, dtmf::kLocalRxOff});
    bits_.push_back({Check_Tx, dtmf::kLocalState, dtmf::kLocalTxOff});

    // User edits only (textEdited, activated, clicked): a redisplay never
    // writes, so a byte the editor cannot show stays as it is.
    for (const Code_Box& c : codes_) {
        connect(c.box, &QLineEdit::textEdited, this,
                [row = c.row](const QString& text) { Dtmf_Code_Store(row, text.toStdString()); });
        Code_KeyPress_Hook(c.box);
        platform::On_Lost_Focus(c.box, [this] { Data_Show(); });
    }
    for (const List_Byte& l : lists_) {
        platform::Drop_Typing(l.list);
        connect(l.list, &QComboBox::activated, this, [l](int index) {
            Radio_Mem[l.row][l.col] = static_cast<std::int16_t>(
                l.code ? Cov_Dtmf2Code(l.list->itemText(index).toStdString()) : index);
        });
    }
    const int ctrl_row = dec + 15;
    for (const Check_Bit& b : bits_)
        connect(b.box, &QCheckBox::clicked, this,
                [b, ctrl_row](bool on) { Mem_Bits_Put(ctrl_row, b.col, b.mask, on); });
    connect(Check_Ctrl_En, &QCheckBox::clicked, this, [this] { Check_Ctrl_En_Click(); });
}

void frm_dtmf::Code_KeyPress_Hook(QLineEdit* box) {
    // Typing stops at 16 characters, also over a selection.
    platform::Filter_Keys(box, [box](char32_t ch) {
        return ch < 128 && Is_Dtmf_Char(static_cast<char>(ch)) &&
               platform::Trim(box->text().toStdString()).size() <= 15;
    });
}

void frm_dtmf::Form_Load() {
    Captions();
    Buttons_Caption();
    Combo_List_Init();
    Data_Show();
    Place(1.4, 1.55);
}

void frm_dtmf::Captions() {
    struct Caption {
        QWidget* w;
        Text2 t;
    };
    const Caption captions[] = {
        {this, {"DTMF 编解码参数编辑", "DTMF Encode/Decode "}},
        {Frame_Encode, {"DTMF 编码", "DTMF Encode"}},
        {Label_encode_xh, {"编码码组", "Number"}},
        {Label_tx_encode, {"发送编码", " Code "}},
        {Label_dtmf_ontime, {"发码持续时间（MS）", "DTMF Speed (On Time)"}},
        {Label_dtmf_offtime, {"发码间断时间（MS）", "DTMF Speed (Off Time)"}},
        {Label_Group_code, {"群呼码", "Group Code"}},
        {Frame_State, {"本机状态", "State"}},
        {Check_RX, {"接收禁止", "RX Disable"}},
        {Check_Tx, {"发射禁止", "TX Disable"}},
        {Frame_Decode, {"DTMF 解码", "DTMF Decode"}},
        {Label_xc, {"巡 查 码", "Inspection"}},
        {Label_jt, {"监 听 码", "Monitor"}},
        {Label_bj, {"报 警 码", "Alarm"}},
        {Label_yy, {"遥 晕 码", "Stun"}},
        {Label_yb, {"遥 毙 码", "Kill"}},
        {Label_kj, {"开 机 码", "Revive"}},
        {Frame_Ctrl, {"控制ID码及控制权限", "Control ID code and control right"}},
        {Label_xcjtyyybkj_2, {"", "      Inspection             Stun                 Revive "}},
        {Label_xcjtyyybkj_1,
         {"巡查      监听     遥晕     遥毙      开机 ",
          "              Monitor                Kill"}},
        {Check_Ctrl_En, {"接受主副ID控制", "Function Control by master and vice ID code"}},
        {Label_PID, {"主控ID码", "Master Control ID"}},
        {Label_SID, {"副控ID码", "Vice Control ID"}},
        {Label_Dec_Space_Code, {"码组间隔码", "Space Code"}},
        {Label_Reset_Time, {"复位时间(ms)", "Reset Time(ms)"}},
        {Label_Rece_End_ProcDelay, {"收码结束延迟处理时间(ms)", "Delay processing time (ms)"}},
    };
    for (const Caption& c : captions) Set_Caption(c.w, c.t);
}

void frm_dtmf::Combo_List_Init() {
    Fill_Numbers(Combo_Enc_ys1, 50, 10, kOnOffCount);
    Fill_Numbers(Combo_Enc_ys2, 50, 10, kOnOffCount);
    for (QComboBox* list : {Combo_Dec_qh, Combo_Dec_Space_Code}) {
        list->clear();
        for (const char* item : kCodeListItems) list->addItem(item);
    }
    Fill_Numbers(Combo_Dec_Proc_Ys, 100, 100, kEndDelayCount);
    Fill_Numbers(Combo_Dec_Res_Time, 100, 100, kResetCount);
    for (int i = 0; i < dtmf::kEncGroups; ++i) Label_xh[i]->setText(QString::number(i + 1));
}

void frm_dtmf::Data_Show() {
    for (const Code_Box& c : codes_) {
        const QString text = q(Dtmf_Code_Text(c.row));
        if (c.box->text() != text) c.box->setText(text);
    }
    for (const List_Byte& l : lists_) {
        const int v = Radio_Mem[l.row][l.col];
        // A value beyond the list shows nothing selected; a code list shows
        // the code's own character then (a digit), as the radio holds it.
        const int index = l.code ? v - 10 : v;
        const bool listed = index >= 0 && index < l.list->count();
        if (l.code) l.list->setPlaceholderText(listed ? QString() : q(Cov_Code2Dtmf(v)));
        l.list->setCurrentIndex(listed ? index : -1);
    }
    const int ctrl_row = 16 * Dtmf_Dec_Base + 15;
    for (const Check_Bit& b : bits_) b.box->setChecked(Radio_Mem[ctrl_row][b.col] & b.mask);
    Check_Ctrl_En->setChecked(Radio_Mem[ctrl_row][dtmf::kCtrlById] != 0);
    Id_Controls_Enable(Check_Ctrl_En->isChecked());
}

void frm_dtmf::Check_Ctrl_En_Click() {
    const bool on = Check_Ctrl_En->isChecked();
    Id_Controls_Enable(on);
    Radio_Mem[16 * Dtmf_Dec_Base + 15][dtmf::kCtrlById] = on ? 1 : 0;
}

void frm_dtmf::Id_Controls_Enable(bool on) {
    Text_MID->setEnabled(on);
    for (QCheckBox* b : Check_M) b->setEnabled(on);
    Text_SID->setEnabled(on);
    for (QCheckBox* b : Check_S) b->setEnabled(on);
}

comm::Plan frm_dtmf::Read_Plan() const { return Dtmf_Read_Plan(); }

comm::Plan frm_dtmf::Write_Plan() const { return Dtmf_Write_Plan(); }

void frm_dtmf::Default_Click() {
    Dtmf_Default_Load();
    Data_Show();
}

void frm_dtmf::Close_Extras() {
    Unload_Form("Form_open_menu");
    Unload_Form("Form_save_menu");
}
