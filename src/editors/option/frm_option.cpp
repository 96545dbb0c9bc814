#include "editors/option/frm_option.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "editors/option/option_area.h"
#include "editors/option/option_fields.h"
#include "editors/option/option_lists.h"
#include "editors/option/option_plans.h"
#include "forms/form_place.h"
#include "forms/forms.h"
#include "link/link_texts.h"
#include "model/codecs.h"
#include "model/lang.h"
#include "model/shared_state.h"
#include "model/tone_tables.h"
#include "platform/control_events.h"
#include "platform/numbers.h"
#include "platform/twips.h"

namespace {

// Texts of the window's own messages and labels.
constexpr Text2 Msg_Freq_Long{"频率超出范围 ！", "Over the range of  frequency ."};
// The user's only sign that a typed frequency was refused: in the language
// of the moment, worded as the program's other range messages.
constexpr Text2 Msg_Freq_Band{"当前工作频率超出范围 ！", "Over the range of working frequency ."};
constexpr Text2 Msg_Ani_Length{"身份码长度为 3 - 5 位 ！", "ANI ID code length is 3 to 5 digit."};
constexpr Text2 Msg_Ani_Range{" 身份码的有效数字为 00000 - 99999 ",
                              " Available ANI ID code from 00000 to 99999. "};

// Runs `act` on the next pass once the mouse button held down now is let go:
// the press that took the focus from a box ends in a click first, so that
// the click goes where it was aimed (Close closes the window).
class After_Release : public QObject {
  public:
    After_Release(QObject* context, std::function<void()> act)
        : QObject(context), act_(std::move(act)) {
        qApp->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease && act_) {
            QTimer::singleShot(0, parent(), std::exchange(act_, nullptr));
            deleteLater();
        }
        return false;
    }

  private:
    std::function<void()> act_;
};

// Layout in twips, as the window was drawn, a little larger than 15 twips to
// the pixel so that the longest captions and entries fit today's fonts.
QRect Tw(int left, int top, int width, int height) {
    const auto px = [](int twips) { return platform::Twips_To_Px(twips * 108 / 100); };
    return {px(left), px(top), px(width), px(height)};
}
constexpr int kInnerWidth = 13800, kInnerHeight = 9240;
constexpr int kRowStep = 360;
constexpr int kComboHeight = 315, kTextHeight = 285, kLabelHeight = 255;
constexpr int kLabelGap = 105;  // between a row's label and its field
constexpr int kFrameEdge = 60;  // where row labels may start

enum Frame_Id { F5, F4, F6, F2 };

// The 42 settings of the option block: the box, its label and caption, the
// offset entry and list, and where the row stands.  top < 0 means row -top
// of the frame (240 + 360 * row).
struct Setting_Row {
    QComboBox* frm_option::*combo;
    QLabel* frm_option::*label;
    Text2 caption;
    std::int16_t* pos;
    Opt_List list;
    Frame_Id frame;
    int top, left, width;
};
constexpr int R(int row) { return 240 + kRowStep * row; }

// clang-format off
const Setting_Row kSettings[] = {
    {&frm_option::Combo_Tdr, &frm_option::Label_Tdr, {"多频守侯", "TMR"}, &Pos_Tdr, Opt_List::Tdr, F5, R(0), 2400, 1335},
    {&frm_option::Combo_Sql, &frm_option::Label_Sql, {"静噪电平", "Squelch Level"}, &Pos_Sql, Opt_List::Sql, F5, R(1), 2760, 975},
    {&frm_option::Combo_tot, &frm_option::Label_Tot, {"发射超时定时器（秒）", "Time Out Timer(TOT)[S]"}, &Pos_Tot, Opt_List::Tot, F5, R(2), 2760, 975},
    {&frm_option::Combo_Apo, &frm_option::Label_Apo, {"自动关机[分钟]", "APO[minutes]"}, &Pos_Apo, Opt_List::Apo, F5, R(3), 2760, 975},
    {&frm_option::Combo_Abr, &frm_option::Label_Abr, {"自动背光", "ABR"}, &Pos_Abr, Opt_List::Abr, F5, R(4), 2760, 975},
    {&frm_option::Combo_Beep, &frm_option::Label_Beep, {"操作提示音", "Beep"}, &Pos_Beep, Opt_List::Off_On, F5, R(5), 2760, 975},
    {&frm_option::Combo_Dtmfst, &frm_option::Label_Stdtmf, {"DTMF侧音", "DTMF-ST"}, &Pos_Dtmfst, Opt_List::Dtmfst, F5, R(6), 1200, 2535},
    {&frm_option::Combo_Bcl, &frm_option::Label_Bcl, {"遇忙禁发", "BCL"}, &Pos_Bcl, Opt_List::Off_On, F5, R(7), 2760, 975},
    {&frm_option::Combo_Sc_Add, &frm_option::Label_Sc_Add, {"扫描添加", "Scan Add"}, &Pos_Sc_Add, Opt_List::Off_On, F5, R(8), 2760, 975},
    {&frm_option::Combo_Sc_rev, &frm_option::Label_Scan_rev, {"扫描方式", "Scan_Rev"}, &Pos_Sc_Rev, Opt_List::Sc_Rev, F5, R(9), 2760, 975},
    {&frm_option::Combo_Ptt_lt, &frm_option::Label_Ptt_Lt, {"发ID延迟", "PTT_Delay"}, &Pos_Ptt_Lt, Opt_List::Ptt_Lt, F5, R(10), 2760, 975},
    {&frm_option::Combo_Emc_Tp, &frm_option::Label_Emc_tp, {"报警模式", "Alarm Type"}, &Pos_Emc_Tp, Opt_List::Emc_Tp, F5, R(11), 2760, 975},
    {&frm_option::Combo_Emc_Ch, &frm_option::Label_Emc_ch, {"报警信道", "Alarm Channel"}, &Pos_Emc_Ch, Opt_List::Emc_Ch, F5, R(12), 2760, 975},
    {&frm_option::Combo_ring, &frm_option::Label_Ring, {"振铃时间", "Ring_Time"}, &Pos_Ring, Opt_List::Ring, F5, R(13), 2760, 975},
    {&frm_option::Combo_MDF_A, &frm_option::Label_MDF_A, {"A 区信道显示方式", "A Channel Disp Way"}, &Pos_MDF_A, Opt_List::Mdf, F5, R(14), 1800, 1935},
    {&frm_option::Combo_MDF_B, &frm_option::Label_MDF_B, {"B 区信道显示方式", "B Channel Disp Way"}, &Pos_MDF_B, Opt_List::Mdf, F5, R(15), 1800, 1935},
    {&frm_option::Combo_MDF_C, &frm_option::Label_MDF_C, {"C 区信道显示方式", "C Channel Disp Way"}, &Pos_MDF_C, Opt_List::Mdf, F5, R(16), 1800, 1935},
    {&frm_option::Combo_MDF_D, &frm_option::Label_MDF_D, {"D 区信道显示方式", "D Channel Disp Way"}, &Pos_MDF_D, Opt_List::Mdf, F5, R(17), 1800, 1935},
    {&frm_option::Combo_TDR_AB, &frm_option::Label_Tdr_AB, {"双守返回主频", "TDR Return AB "}, &Pos_TDR_AB, Opt_List::Tdr_Ab, F5, 6840, 1800, 1935},
    {&frm_option::Combo_Autolk, &frm_option::Label_Autolk, {"自动锁", "Auto Lock"}, &Pos_Autolk, Opt_List::Off_On, F5, 7320, 2760, 975},
    // The narrow left-hand column: each label stands above its box.
    {&frm_option::Combo_Pon_Key, &frm_option::Label_pon_key, {"加电按键开机", "Pon Key"}, &Pos_Pon_Key, Opt_List::Off_On, F5, 3240, 240, 975},
    {&frm_option::Combo_Killed_En, &frm_option::Label_killed_en, {"遥晕遥毙开关", "Killed SW"}, &Pos_Killed_En, Opt_List::Off_On, F5, 4080, 240, 975},

    {&frm_option::Combo_STE, &frm_option::Label_STE, {"尾音消除", "Tail noise Clear "}, &Pos_STE, Opt_List::Off_On, F4, R(0), 1920, 975},
    {&frm_option::Combo_RP_STE, &frm_option::Label_RP_STE, {"过中继消尾音", "RPT noise Clear"}, &Pos_RP_STE, Opt_List::Rp_Ste, F4, R(1), 1920, 975},
    {&frm_option::Combo_RPT_DL, &frm_option::Label_RPT_DL, {"过中继证实音", "RPT noise(ms)"}, &Pos_RPT_DL, Opt_List::Rpt_Dl, F4, R(2), 1920, 975},
    {&frm_option::Combo_ANI_L, &frm_option::Label_ANI_L, {"身份码长", "Lang"}, &Pos_ANI_L, Opt_List::Ani_L, F4, R(4), 1680, 1215},

    {&frm_option::Combo_REP_S, &frm_option::Label_REP_S, {"中继激活信令", "Relay Signal "}, &Pos_REP_S, Opt_List::Rep_S, F6, R(0), 1680, 1215},
    {&frm_option::Combo_REP_M, &frm_option::Label_REP_M, {"中继转发条件", "Relay Condition "}, &Pos_REP_M, Opt_List::Rep_M, F6, R(1), 1680, 1215},
    {&frm_option::Combo_Ptt_id, &frm_option::Label_ptt_id, {"PTT_ID", "PTT_ID"}, &Pos_Ptt_Id, Opt_List::Ptt_Id, F6, R(2), 1680, 1215},

    {&frm_option::Combo_stat1_Fc, &frm_option::Label_Stat1_Fc, {"上状态栏前景色", "Above Stat Fore Color"}, &Pos_Stat1_Fc, Opt_List::Colour, F2, R(0), 2040, 1215},
    {&frm_option::Combo_Stat1_Bc, &frm_option::Label_Stat1_Bc, {"上状态栏背景色", "Above Stat Back Color"}, &Pos_Stat1_Bc, Opt_List::Colour, F2, R(1), 2040, 1215},
    {&frm_option::Combo_Main_Fc, &frm_option::Label_Main_Fc, {"主界面前景色", "Main Fore Color"}, &Pos_Main_Fc, Opt_List::Colour, F2, R(2), 2040, 1215},
    {&frm_option::Combo_Main_Bc, &frm_option::Label_Main_Bc, {"主界面背景色", "Main Back Color"}, &Pos_Main_Bc, Opt_List::Colour, F2, R(3), 2040, 1215},
    {&frm_option::Combo_Menu_Fc, &frm_option::Label_Menu_Fc, {"菜单显示前景色", "Menu Fore Color"}, &Pos_Menu_Fc, Opt_List::Colour, F2, R(4), 2040, 1215},
    {&frm_option::Combo_Menu_Bc, &frm_option::Label_Menu_Bc, {"菜单显示背景色", "Menu Back Color"}, &Pos_Menu_Bc, Opt_List::Colour, F2, R(5), 2040, 1215},
    {&frm_option::Combo_Stat2_Fc, &frm_option::Label_Stat2_Fc, {"下状态栏前景色", "Below Stat Fore Color"}, &Pos_Stat2_Fc, Opt_List::Colour, F2, R(6), 2040, 1215},
    {&frm_option::Combo_Stat2_Bc, &frm_option::Label_Stat2_Bc, {"下状态栏背景色", "Below Stat Back Color"}, &Pos_Stat2_Bc, Opt_List::Colour, F2, R(7), 2040, 1215},
    {&frm_option::Combo_Rx_Fc, &frm_option::Label_Rx_Fc, {"接收时字符颜色", "RX Character color"}, &Pos_Rx_Fc, Opt_List::Colour, F2, R(8), 2040, 1215},
    {&frm_option::Combo_Tx_Fc, &frm_option::Label_Tx_Fc, {"发射时字符颜色", "TX Character color"}, &Pos_Tx_Fc, Opt_List::Colour, F2, R(9), 2040, 1215},
    {&frm_option::Combo_Language, &frm_option::Label_Language, {"菜单语言", "Menu Language"}, &Pos_Language, Opt_List::Language, F2, R(10), 2040, 1215},
    {&frm_option::Combo_Tx_Disp, &frm_option::Label_Tx_Disp, {"发射时状态栏显示", "TX Stat Display"}, &Pos_Tx_Disp, Opt_List::Tx_Disp, F2, R(11), 2040, 1215},
    {&frm_option::Combo_Dtmf_Gain, &frm_option::Label_Dtmf_Gain, {"DTMF 增益", "DTMF Gain"}, &Pos_Dtmf_Gain, Opt_List::Dtmf_Gain, F2, R(12), 2040, 1215},
};
// clang-format on

// The two boxes that take typed text (it is only shown, never stored).
bool Typing_Allowed(QComboBox* frm_option::*combo) {
    return combo == &frm_option::Combo_Language || combo == &frm_option::Combo_Tx_Disp;
}

// The rows of a frequency-mode panel below its two option buttons, from top
// 1200: the frequency box, then the eleven lists.  How a list's choice goes
// into the record: its position, an offset entry's digits or a tone word.
enum class Vfo_Kind { Position, Offset, Tone };
struct Panel_Row {
    QComboBox* frm_option::*combo[2];
    QLabel* frm_option::*label[2];
    Text2 caption;
    Opt_List list;
    Vfo_Kind kind;
    int byte;  // first record byte
    int left, width;
};
constexpr int kPanelFirstTop = 1200;
// clang-format off
const Panel_Row kPanelRows[] = {
    {{&frm_option::Combo_txp_a, &frm_option::Combo_txp_b}, {&frm_option::Label_Txp_a, &frm_option::Label_txp_b}, {"发射功率", "TX Power"}, Opt_List::Txp, Vfo_Kind::Position, Vfo_Power, 1320, 1095},
    {{&frm_option::Combo_r_ctdcs_a, &frm_option::Combo_r_ctdcs_b}, {&frm_option::Label_r_ctdcs_a, &frm_option::Label_r_ctdcs_b}, {"接收哑音", "RX QT/DQT"}, Opt_List::Tone, Vfo_Kind::Tone, Vfo_Rx_Tone, 1320, 1575},
    {{&frm_option::Combo_t_ctdcs_a, &frm_option::Combo_t_ctdcs_b}, {&frm_option::Label_t_ctdcs_a, &frm_option::Label_t_ctdcs_b}, {"发射哑音", "TX QT/DQT"}, Opt_List::Tone, Vfo_Kind::Tone, Vfo_Tx_Tone, 1320, 1575},
    {{&frm_option::Combo_wn_a, &frm_option::Combo_wn_b}, {&frm_option::Label_wn_a, &frm_option::Label_wn_b}, {"信道带宽", "W/N"}, Opt_List::Wn, Vfo_Kind::Position, Vfo_Band_Wide, 1320, 1575},
    {{&frm_option::Combo_step_a, &frm_option::Combo_step_b}, {&frm_option::Label_step_a, &frm_option::Label_step_b}, {"步进频率", "Step Frequency"}, Opt_List::Step, Vfo_Kind::Position, Vfo_Step, 1680, 1215},
    {{&frm_option::Combo_sft_d_a, &frm_option::Combo_sft_d_b}, {&frm_option::Label_sft_d_a, &frm_option::Label_sft_d_b}, {"频差方向", "SFT_D"}, Opt_List::Sft_D, Vfo_Kind::Position, Vfo_Shift, 1680, 1215},
    {{&frm_option::Combo_Offset_A, &frm_option::Combo_offset_b}, {&frm_option::Label_Offset_A, &frm_option::Label_Offset_B}, {"频差频率", "Offset"}, Opt_List::Offset, Vfo_Kind::Offset, Vfo_Offset, 1320, 1215},
    {{&frm_option::Combo_Optsig_a, &frm_option::Combo_OptSig_b}, {&frm_option::Label_Optsig_a, &frm_option::Label_OptSig_b}, {"可选信令", "Optional Signal"}, Opt_List::Optsig, Vfo_Kind::Position, Vfo_Opt_Sig, 1680, 1215},
    {{&frm_option::Combo_S_info_a, &frm_option::Combo_S_info_b}, {&frm_option::Label_S_info_a, &frm_option::Label_S_info_b}, {"信令编码", "Signal Code"}, Opt_List::S_Info, Vfo_Kind::Position, Vfo_Sig_Code, 1680, 1215},
    {{&frm_option::Combo_Spmute_a, &frm_option::Combo_Spmute_b}, {&frm_option::Label_Spmute_a, &frm_option::Label_Spmute_b}, {"信令关系", "Speak Mute"}, Opt_List::Spmute, Vfo_Kind::Position, Vfo_Mute, 1320, 1575},
    {{&frm_option::Combo_Scr_a, &frm_option::Combo_Scr_b}, {&frm_option::Label_scr_a, &frm_option::Label_Scr_b}, {"扰频", "SCR"}, Opt_List::Off_On, Vfo_Kind::Position, Vfo_Scramble, 1680, 1215},
};
// clang-format on
static_assert(std::size(kPanelRows) == 11);

// Panel captions by record: A, B, C, D.
constexpr Text2 kFrameCaption[4] = {
    {"A 区频率模式参数", "A Frequency model parameters"},
    {"B 区频率模式参数", "B Frequency model parameters"},
    {"C 区频率模式参数", "C Frequency model parameters"},
    {"D 区频率模式参数", "D Frequency model parameters"},
};

// The code boxes and their offset entries.
struct Code_Box {
    QLineEdit* frm_option::*box;
    std::int16_t* pos;
};
const Code_Box kCodeBoxes[] = {
    {&frm_option::Text_ANI, &Pos_ANI},
    {&frm_option::Text_PttId_Begin, &Pos_PttId_Begin},
    {&frm_option::Text_PttId_End, &Pos_PttId_End},
};

// A message in the usual form, its text in the language of this moment.
platform::Message Prompt_Message(const Text2& text, PromptTitle title = PromptTitle::Capital) {
    return {Tr(text), Msg_Title(title), platform::MsgIcon::Exclamation, platform::MsgButtons::Ok};
}

QString Q(const std::string& s) { return QString::fromStdString(s); }
QString Q(const Text2& t) { return Q(Tr(t)); }

// A box's text for the byte codecs: one character per character typed, so a
// character outside ASCII is one unknown character, not several bytes.
std::string Ascii(const QString& s) {
    std::string out;
    for (QChar c : s) out += c.unicode() < 128 ? static_cast<char>(c.unicode()) : '?';
    return out;
}

QLabel* New_Label(QWidget* parent, QRect geometry, Qt::Alignment align) {
    auto* l = new QLabel(parent);
    l->setGeometry(geometry);
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}

// A drop-down box with an edit field.  The edit field shows what the list
// cannot (a value between entries, or nothing) and takes no typing unless
// typing is allowed; typed text is never added to the list.
QComboBox* New_Combo(QWidget* parent, QRect geometry, bool typing) {
    auto* c = new QComboBox(parent);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr);
    c->lineEdit()->setReadOnly(!typing);
    c->lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
    c->setMaxVisibleItems(20);
    c->setGeometry(geometry);
    if (!typing)  // a long entry shows its start
        QObject::connect(c, &QComboBox::currentTextChanged, c,
                         [c] { c->lineEdit()->setCursorPosition(0); });
    else  // the box would choose the entry named by typed text on Enter or leaving
        QObject::disconnect(c->lineEdit(), &QLineEdit::editingFinished, c, nullptr);
    return c;
}

QLineEdit* New_Text(QWidget* parent, QRect geometry) {
    auto* t = new QLineEdit(parent);
    t->setGeometry(geometry);
    return t;
}

// A box too narrow for its longest entry takes the room its row leaves:
// first on its right, up to the next control or the frame's edge, then on
// its left, out of what its caption beside it does not use.
void Fit_Entries(QComboBox* box, QLabel* caption) {
    int longest = 0;
    for (int i = 0; i < box->count(); ++i)
        longest = std::max(longest, box->fontMetrics().horizontalAdvance(box->itemText(i)));
    QStyleOptionComboBox opt;
    opt.initFrom(box);
    opt.editable = box->isEditable();
    const QSize whole =
        box->style()->sizeFromContents(QStyle::CT_ComboBox, &opt, QSize(longest, 0), box);
    int need = whole.width() + 2 - box->width();  // the edit field's caret
    if (need <= 0) return;
    const QWidget* frame = box->parentWidget();
    QRect r = box->geometry();
    int right_end = frame->contentsRect().right() - 2;
    for (const QWidget* w : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect o = w->geometry();
        if (w != box && o.left() > r.right() && o.top() <= r.bottom() && o.bottom() >= r.top())
            right_end = std::min(right_end, o.left() - 4);
    }
    const int right = std::clamp(right_end - r.right(), 0, need);
    r.setRight(r.right() + right);
    need -= right;
    if (need > 0 && caption->x() < r.left()) {
        const int left = std::clamp(caption->width() - caption->sizeHint().width(), 0, need);
        caption->resize(caption->width() - left, caption->height());
        r.setLeft(r.left() - left);
    }
    box->setGeometry(r);
}

void Show_List(QComboBox* combo, const List_Show& show) {
    combo->setCurrentIndex(show.index);
    if (show.index < 0) combo->setEditText(Q(show.text));
}

// A list position stored as a byte: values past the list show no entry.
List_Show Position_Show(int value, int count) {
    return {value >= 0 && value < count ? value : -1, ""};
}

// What a box holds once a typed character has replaced its selection: the
// length limits count that, so selecting the whole text and typing anew works.
QString Text_Kept(const QLineEdit* box) {
    QString text = box->text();
    if (box->hasSelectedText()) text.remove(box->selectionStart(), box->selectedText().size());
    return text;
}

}  // namespace

// The window closes even during a transfer, after the warning; the transfer
// ends with it, storing nothing, and its port closes.
frm_option::frm_option(QWidget* parent)
    : Link_Window(parent, {comm::Msg_Busy_Close_Unload, false}) {
    // The option block, the frequency-mode records and the power-on texts:
    // what the controls and Default change.
    Edited_Spans = {{16 * opt::kBlockRow, 16 * (mem::kPonLast + 1) - 1}};
    Form_Load();
    Edit_Lock_Follow();  // a write may run already
}

void frm_option::Form_Load() {
    Build_Controls();
    Option_Select_A->setChecked(true);
    Option_Select_B->setChecked(true);
    Set_Captions();
    // A fixed frame without a maximise box, as large as its controls need and
    // centred in the main window, title bar and borders included, never
    // above or left of its area.
    setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    setFixedSize(Tw(0, 0, kInnerWidth, kInnerHeight).size());
    Place_In_Main(this, Form_Place::Child);
    Show_Transfer_In(ProgressBar1, Label_tr_count);
    Combo_List_Init();
    Connect_Handlers();
    Data_Show();
    ProgressBar1->hide();
}

void frm_option::Build_Controls() {
    QFont f = font();
    f.setPixelSize(11);
    setFont(f);

    const struct {
        QGroupBox** frame;
        int left, top, width, height;
    } frame_places[] = {
        {&Frame5, 120, 120, 3855, 7695},    {&Frame_A, 4080, 120, 3015, 5655},
        {&Frame_B, 7200, 120, 3015, 5655},  {&Frame4, 4080, 5760, 3015, 2055},
        {&Frame6, 7200, 5760, 3015, 2055},  {&Frame_Pon_Msg, 10320, 120, 3375, 2775},
        {&Frame2, 10320, 2880, 3375, 4935},
    };
    for (const auto& f : frame_places) {
        *f.frame = new QGroupBox(this);
        (*f.frame)->setGeometry(Tw(f.left, f.top, f.width, f.height));
    }
    QGroupBox* const frames[] = {Frame5, Frame4, Frame6, Frame2};

    const auto label_right = Qt::AlignRight;
    for (const Setting_Row& s : kSettings) {
        QGroupBox* frame = frames[s.frame];
        this->*s.combo =
            New_Combo(frame, Tw(s.left, s.top, s.width, kComboHeight), Typing_Allowed(s.combo));
        if (s.left < 600) {  // the left-hand column: label above
            this->*s.label = New_Label(frame, Tw(s.left, s.top - kRowStep, s.width, kLabelHeight),
                                       Qt::AlignLeft);
            continue;
        }
        // Rows beside the left-hand column start their labels right of it.
        const bool beside_column = s.frame == F5 && s.top > 2600 && s.top < 4500;
        const int label_left = beside_column ? 1320 : kFrameEdge;
        this->*s.label = New_Label(
            frame, Tw(label_left, s.top + 30, s.left - kLabelGap - label_left, kLabelHeight),
            label_right);
    }
    // The left-hand column lies over the labels' spare room: keep it on top.
    for (QWidget* w :
         {static_cast<QWidget*>(Label_pon_key), static_cast<QWidget*>(Combo_Pon_Key),
          static_cast<QWidget*>(Label_killed_en), static_cast<QWidget*>(Combo_Killed_En)})
        w->raise();

    // Frame4 and Frame6 text rows.
    const auto text_row = [&](QGroupBox* frame, int row, int left, int width, QLabel*& label,
                              QLineEdit*& box) {
        box = New_Text(frame, Tw(left, R(row), width, kTextHeight));
        label = New_Label(frame,
                          Tw(kFrameEdge, R(row) + 15, left - kLabelGap - kFrameEdge, kLabelHeight),
                          label_right);
    };
    text_row(Frame4, 3, 1680, 1215, Label_ANI, Text_ANI);
    text_row(Frame6, 3, 2040, 855, Label_Send_Begin, Text_PttId_Begin);
    text_row(Frame6, 4, 2040, 855, Label_Send_End, Text_PttId_End);
    for (const Code_Box& c : kCodeBoxes) (this->*c.box)->setMaxLength(kCodeLen);

    // Frequency-mode panels.
    QRadioButton** selects[2][2] = {{&Option_Select_A, &Option_Select_C},
                                    {&Option_Select_B, &Option_Select_D}};
    QLineEdit** freqs[2] = {&Text_Freq_a, &Text_Freq_b};
    QLabel** freq_labels[2] = {&Label_Freq_a, &Label_Freq_b};
    QLabel** freq_units[2] = {&Label28, &Label33};
    QLabel** offset_units[2] = {&Label3, &Label4};
    for (int p = 0; p < 2; ++p) {
        QGroupBox* frame = p == 0 ? Frame_A : Frame_B;
        Vfo_Panel& panel = panels_[p];
        panel.frame = frame;
        panel.first = *selects[p][0] = new QRadioButton(frame);
        panel.second = *selects[p][1] = new QRadioButton(frame);
        panel.first->setGeometry(Tw(240, 360, 2655, kLabelHeight));
        panel.second->setGeometry(Tw(240, 720, 2655, kLabelHeight));

        const auto row_label = [&](int top, int left) {
            return New_Label(frame,
                             Tw(kFrameEdge, top + 30, left - kLabelGap - kFrameEdge, kLabelHeight),
                             label_right);
        };
        panel.freq = *freqs[p] = New_Text(frame, Tw(1320, kPanelFirstTop, 1095, kTextHeight));
        *freq_labels[p] = row_label(kPanelFirstTop, 1320);
        *freq_units[p] =
            New_Label(frame, Tw(2475, kPanelFirstTop + 15, 480, kLabelHeight), Qt::AlignLeft);
        for (std::size_t i = 0; i < std::size(kPanelRows); ++i) {
            const Panel_Row& r = kPanelRows[i];
            const int top = kPanelFirstTop + kRowStep * static_cast<int>(i + 1);
            panel.lists[i] = this->*r.combo[p] =
                                 New_Combo(frame, Tw(r.left, top, r.width, kComboHeight), false);
            this->*r.label[p] = row_label(top, r.left);
            if (r.kind == Vfo_Kind::Offset)
                *offset_units[p] = New_Label(
                    frame, Tw(r.left + r.width + 60, top + 30, 420, kLabelHeight), Qt::AlignLeft);
        }
    }

    // Power-on texts.
    for (int k = 0; k < opt::kPonFields; ++k) {
        const QRect at = k < opt::kPonIdleField ? Tw(1080, 360 + 240 * k, 2055, 240)
                                                : Tw(2040, 2280, 1215, kTextHeight);
        Text_Pon_Msg[k] = New_Text(Frame_Pon_Msg, at);
        Text_Pon_Msg[k]->setAlignment(Qt::AlignCenter);
    }
    Label_Stat_Free_Disp =
        New_Label(Frame_Pon_Msg, Tw(kFrameEdge, 2295, 1815, kLabelHeight), label_right);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setGeometry(Tw(120, 7920, 7575, 495));
    ProgressBar1->setRange(0, 100);
    // To the window's edge: the longest step texts are wider than its place.
    Label_tr_count =
        New_Label(this, Tw(7800, 8040, kInnerWidth - 7800 - 120, kLabelHeight), Qt::AlignLeft);

    // Left edge and width of each button, left to right.
    const struct {
        int left, width;
    } spots[] = {{840, 735}, {2400, 855}, {4080, 855}, {5760, 855}, {7440, 855}, {9120, 855}};
    const std::vector<QPushButton*> row = Buttons_Create();
    for (std::size_t i = 0; i < row.size(); ++i)
        row[i]->setGeometry(Tw(spots[i].left, 8520, spots[i].width, 495));
    Set_Tab_Order();
}

// Tab walks the frames as they stand, left to right, each from top to bottom,
// then the buttons; the controls were made in another order.
void frm_option::Set_Tab_Order() {
    std::vector<QWidget*> order;
    const auto frame_settings = [&](Frame_Id frame) {
        for (const Setting_Row& s : kSettings)
            if (s.frame == frame) order.push_back(this->*s.combo);
    };
    frame_settings(F5);
    for (const Vfo_Panel& panel : panels_) {
        order.insert(order.end(), {panel.first, panel.second, panel.freq});
        order.insert(order.end(), panel.lists.begin(), panel.lists.end());
    }
    frame_settings(F4);
    order.insert(order.end() - 1, Text_ANI);  // the code above its length
    frame_settings(F6);
    order.insert(order.end(), {Text_PttId_Begin, Text_PttId_End});
    order.insert(order.end(), Text_Pon_Msg.begin(), Text_Pon_Msg.end());
    frame_settings(F2);
    for (const Button_Text& b : kButton_Row) order.push_back(this->*b.button);
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void frm_option::Set_Captions() {
    setWindowTitle(Q(Text2{"可选参数编辑", "Optional Features"}));
    const struct {
        QWidget* w;
        Text2 text;
    } captions[] = {
        {Option_Select_A, {" A 区频率参数编辑", " A Frequency model"}},
        {Option_Select_C, {" C 区频率参数编辑", " C Frequency model"}},
        {Option_Select_B, {" B 区频率参数编辑", " B Frequency model"}},
        {Option_Select_D, {" D 区频率参数编辑", " D Frequency model"}},
        {Label_Freq_a, {"当前频率", "Frequency"}},
        {Label_Freq_b, {"当前频率", "Frequency"}},
        {Label_ANI, {"身份码", "ANI"}},
        {Label_Send_Begin, {"按下发码", "Press PTT to Send"}},
        {Label_Send_End, {"松开发码", "Release PTT to Send"}},
        {Label_Stat_Free_Disp, {"状态栏空闲显示字符", "Stat Free Disp"}},
    };
    for (const auto& c : captions) {
        if (auto* b = qobject_cast<QAbstractButton*>(c.w))
            b->setText(Q(c.text));
        else
            static_cast<QLabel*>(c.w)->setText(Q(c.text));
    }
    Buttons_Caption();
    for (const Setting_Row& s : kSettings) (this->*s.label)->setText(Q(s.caption));
    for (const Panel_Row& r : kPanelRows)
        for (int p = 0; p < 2; ++p) (this->*r.label[p])->setText(Q(r.caption));
    for (QLabel* unit : {Label3, Label4, Label28, Label33}) unit->setText("MHZ");
    Frame_A->setTitle(Q(kFrameCaption[0]));
    Frame_B->setTitle(Q(kFrameCaption[1]));
    Frame_Pon_Msg->setTitle(Q(Text2{"开机显示字符", "Power-On Message"}));
}

void frm_option::Combo_List_Init() {
    const auto fill = [](QComboBox* combo, Opt_List list) {
        combo->clear();
        for (const std::string& item : Opt_List_Items(list, Lang_Chn)) combo->addItem(Q(item));
        combo->setCurrentIndex(-1);
        // The open list shows its longest entry whole, even past a narrow box.
        QAbstractItemView* view = combo->view();
        view->setMinimumWidth(view->sizeHintForColumn(0) +
                              view->verticalScrollBar()->sizeHint().width());
    };
    for (const Setting_Row& s : kSettings) {
        fill(this->*s.combo, s.list);
        Fit_Entries(this->*s.combo, this->*s.label);
    }
    for (const Panel_Row& r : kPanelRows)
        for (int p = 0; p < 2; ++p) {
            fill(this->*r.combo[p], r.list);
            Fit_Entries(this->*r.combo[p], this->*r.label[p]);
        }
}

void frm_option::Connect_Handlers() {
    // Only the user's choices store: activated, never a change made by showing.
    for (const Setting_Row& s : kSettings) {
        std::int16_t* pos = s.pos;
        connect(this->*s.combo, &QComboBox::activated, this, [pos](int index) {
            if (index < 0) return;
            Opt_Buf[*pos] = static_cast<std::int16_t>(index);
            Opt_Mem(*pos) = static_cast<std::int16_t>(index);
        });
    }
    for (int p = 0; p < 2; ++p) {
        Vfo_Panel& panel = panels_[p];
        for (int i = 0; i < static_cast<int>(panel.lists.size()); ++i)
            connect(panel.lists[i], &QComboBox::activated, this,
                    [this, p, i] { Panel_List_Click(p, i); });
        for (QRadioButton* b : {panel.first, panel.second})
            connect(b, &QRadioButton::toggled, this, [this, p](bool on) {
                if (on) Option_Select_Click(p);
            });
        connect(panel.freq, &QLineEdit::textEdited, this, [this, p] { Text_Freq_Change(p); });
        platform::Filter_Keys(panel.freq,
                              [this, p](char32_t ch) { return Text_Freq_KeyPress(p, ch); });
        panel.freq->installEventFilter(this);
    }
    for (const Code_Box& c : kCodeBoxes) {
        QLineEdit* box = this->*c.box;
        std::int16_t* pos = c.pos;
        connect(box, &QLineEdit::textEdited, this,
                [this, box, pos] { Code_Field_Change(box, *pos); });
    }
    for (QLineEdit* box : {Text_ANI, Text_PttId_Begin, Text_PttId_End})
        box->installEventFilter(this);
    for (int k = 0; k < opt::kPonFields; ++k) {
        connect(Text_Pon_Msg[k], &QLineEdit::textEdited, this,
                [this, k] { Text_Pon_Msg_Change(k); });
        platform::Filter_Keys(Text_Pon_Msg[k],
                              [this, k](char32_t) { return Text_Pon_Msg_KeyPress(k); });
        Text_Pon_Msg[k]->installEventFilter(this);
    }

    connect(Command_read, &QPushButton::clicked, this, &frm_option::Command_read_Click);
    connect(Command_Write, &QPushButton::clicked, this, &frm_option::Command_Write_Click);
    connect(Command_def, &QPushButton::clicked, this, &frm_option::Command_def_Click);
    connect(Command_save, &QPushButton::clicked, this, &frm_option::Command_save_Click);
    connect(Command_open, &QPushButton::clicked, this, &frm_option::Command_open_Click);
    connect(Command_close, &QPushButton::clicked, this, &frm_option::Command_close_Click);
}

// ---- display ----

void frm_option::Data_Show() {
    for (int k = 0; k < opt::kBlockBytes; ++k) Opt_Buf[k] = Opt_Mem(k);
    for (const Setting_Row& s : kSettings) {
        QComboBox* combo = this->*s.combo;
        Show_List(combo, Position_Show(Opt_Buf[*s.pos], combo->count()));
    }
    for (const Code_Box& c : kCodeBoxes)
        (this->*c.box)->setText(Q(Code_Field_Text(&Opt_Buf[*c.pos])));
    Vfo_A_Show();
    Vfo_B_Show();
    for (int k = 0; k < opt::kPonFields; ++k)
        Text_Pon_Msg[k]->setText(Q(Pon_Field_Text(&Pon_Mem(k, 0))));
}

// A read, a file or another window changed the image: every control shows
// it, and what was typed or picked on the values it replaced goes unstored
// (a frequency not yet left, a list still open).
void frm_option::Image_Show() {
    for (QComboBox* combo : findChildren<QComboBox*>()) combo->hidePopup();
    Data_Show();
}

std::vector<QWidget*> frm_option::Edit_Frames() const {
    std::vector<QWidget*> out = {Frame5, Frame4, Frame6, Frame_Pon_Msg, Frame2};
    for (const Vfo_Panel& panel : panels_) {
        out.push_back(panel.freq);
        out.insert(out.end(), panel.lists.begin(), panel.lists.end());
    }
    return out;
}

void frm_option::Vfo_A_Show() { Vfo_Show(0); }
void frm_option::Vfo_B_Show() { Vfo_Show(1); }

// Record A or C for panel 0, B or D for panel 1 (A=0, B=1, C=2, D=3).
int frm_option::Panel_Rec(int p) const { return panels_[p].first->isChecked() ? p : p + 2; }

void frm_option::Vfo_Show(int p) {
    const Vfo_Panel& panel = panels_[p];
    const int rec = Panel_Rec(p);
    panel.freq->setText(Q(Digit_Freq_Text(&Vfo_Mem(rec, Vfo_Freq))));
    for (std::size_t i = 0; i < std::size(kPanelRows); ++i) {
        const Panel_Row& r = kPanelRows[i];
        QComboBox* combo = panel.lists[i];
        switch (r.kind) {
            case Vfo_Kind::Position:
                Show_List(combo, Position_Show(Vfo_Mem(rec, r.byte), combo->count()));
                break;
            case Vfo_Kind::Offset:
                Show_List(combo, Offset_Show(&Vfo_Mem(rec, r.byte)));
                break;
            case Vfo_Kind::Tone:
                Show_List(combo, Tone_Show(Vfo_Mem(rec, r.byte), Vfo_Mem(rec, r.byte + 1)));
                break;
        }
    }
}

// ---- frequency-mode panels ----

void frm_option::Option_Select_Click(int p) {
    panels_[p].frame->setTitle(Q(kFrameCaption[Panel_Rec(p)]));
    Vfo_Show(p);
}

void frm_option::Panel_List_Click(int p, int row) {
    QComboBox* combo = panels_[p].lists[row];
    const int index = combo->currentIndex();
    if (index < 0) return;
    const Panel_Row& r = kPanelRows[row];
    const int rec = Panel_Rec(p);
    const std::string item = Ascii(combo->currentText());
    switch (r.kind) {
        case Vfo_Kind::Position:
            Vfo_Mem(rec, r.byte) = static_cast<std::int16_t>(index);
            break;
        case Vfo_Kind::Offset: {
            const auto digits = Offset_Digits(item);
            for (int i = 0; i < kVfoOffsetDigits; ++i) Vfo_Mem(rec, r.byte + i) = digits[i];
            break;
        }
        case Vfo_Kind::Tone: {
            const int word = Tone_Word_Of_Index(index);
            Vfo_Mem(rec, r.byte) = word & 0xFF;
            Vfo_Mem(rec, r.byte + 1) = word >> 8;
            break;
        }
    }
}

// Digits only, at most nine characters; a point anywhere but first.  A
// selection the key replaces does not count.
bool frm_option::Text_Freq_KeyPress(int p, char32_t ch) const {
    const QString trimmed = Text_Kept(panels_[p].freq).trimmed();
    if (ch == '.') return !trimmed.isEmpty();
    return ch >= '0' && ch <= '9' && trimmed.size() <= 8;
}

void frm_option::Text_Freq_Change(int p) {
    QLineEdit* box = panels_[p].freq;
    if (box->text().size() <= 9) return;
    const QPointer<QLineEdit> alive(box);
    Prompt(Msg_Freq_Long, PromptTitle::Lower);
    if (!alive) return;  // the window went while the message was up
    box->setText("");
    box->setModified(true);  // the emptied box is an entry too
    box->setFocus();
}

// A frequency the user typed goes into the record the panel shows, in the
// record's digit form; one outside every band, or too large for the digits,
// leaves the record as it was.
void frm_option::Text_Freq_LostFocus(int p) {
    QLineEdit* box = panels_[p].freq;
    if (!box->isModified()) return;  // nothing typed: nothing to store
    const auto text = Freq_Entry_Text(Freq_Entry_Value(Ascii(box->text())));
    if (!text || Freq_Out_Of_Band(platform::Val(*text)) == 255) {
        Vfo_Show(p);
        Warn_Later(box, Prompt_Message(Msg_Freq_Band, PromptTitle::Lower));
        return;
    }
    const auto digits = Digit_Freq_Of(*text);
    const int rec = Panel_Rec(p);
    for (int i = 0; i < kDigitFreqLen; ++i) Vfo_Mem(rec, Vfo_Freq + i) = digits[i];
    Vfo_Show(p);
}

// ---- code fields and power-on texts ----

void frm_option::Code_Field_Change(QLineEdit* box, int pos) {
    const auto field = Code_Field_Bytes(Ascii(box->text()));
    for (int i = 0; i < kCodeLen; ++i) Opt_Mem(pos + i) = field[i];
}

// The box shows the code it holds, then that code is checked, once after
// each edit: a code read from the radio is kept as it is until edited, and
// passing through the box, or leaving it again after the warning, must not
// hold the user in it.
void frm_option::Text_ANI_LostFocus() {
    const bool edited = Text_ANI->isModified();
    Data_Show();
    if (!edited) return;
    const Ani_Fault fault = Ani_Check(Ascii(Text_ANI->text()));
    if (fault == Ani_Fault::None) return;
    Warn_Later(Text_ANI,
               Prompt_Message(fault == Ani_Fault::Length ? Msg_Ani_Length : Msg_Ani_Range));
}

void frm_option::Text_Pon_Msg_Change(int k) {
    const auto field = Pon_Field_Bytes(Ascii(Text_Pon_Msg[k]->text()));
    for (int i = 0; i < kPonLen; ++i) Pon_Mem(k, i) = field[i];
}

// Eight characters, blanks around them not counted.
bool frm_option::Text_Pon_Msg_KeyPress(int k) const {
    return Text_Kept(Text_Pon_Msg[k]).trimmed().size() < kPonLen;
}

void frm_option::Warn_Later(QWidget* box, const platform::Message& message) {
    auto warn = [this, box = QPointer<QWidget>(box), message] {
        // Left because the window closed (its Close, Exit): nothing to
        // correct any more, and the window goes while a message would be up.
        if (!isVisible()) return;
        platform::Msg_Box(message);
        if (box) box->setFocus();
    };
    if (QGuiApplication::mouseButtons() != Qt::NoButton)
        new After_Release(box, std::move(warn));
    else
        QTimer::singleShot(0, box, std::move(warn));
}

bool frm_option::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::FocusOut) return QWidget::eventFilter(watched, event);
    // Switching to another program or opening a menu is no leave.
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
    for (int p = 0; p < 2; ++p)
        if (watched == panels_[p].freq) Text_Freq_LostFocus(p);
    for (int i = 0; i < opt::kPonFields; ++i)
        if (watched == Text_Pon_Msg[i]) Data_Show();
    // A code box left shows the code it holds: characters that are no DTMF
    // digit ("123-456") went nowhere, and the box must not say they did.
    if (watched == Text_PttId_Begin || watched == Text_PttId_End) Data_Show();
    if (watched == Text_ANI) Text_ANI_LostFocus();
    return false;
}

// ---- buttons and window events ----

// The image changes only at the read's end; editing goes on meanwhile, and
// what is still open then goes unstored.
void frm_option::Command_read_Click() {
    comm::Plan plan = Option_Read_Plan();
    plan.after_store = [this] { Image_Replaced_Here(); };
    engine().Command_Start(plan);
}

void frm_option::Command_Write_Click() { engine().Command_Start(Option_Write_Plan()); }

bool frm_option::Edit_Settle() {
    for (int p = 0; p < 2; ++p) Text_Freq_LostFocus(p);
    return true;
}

void frm_option::Command_def_Click() {
    if (!Idle_Or_Tell() || !Rows_Free_Or_Tell()) return;
    Transfer_Clear();
    Chann_Num = 200;
    Option_Default_Load();
    Data_Show();
    Image_Changed_Here();
}

void frm_option::Command_open_Click() {
    if (Idle_Or_Tell() && Rows_Free_Or_Tell()) Load_Form("Form_open_chann", this);
}

void frm_option::Command_save_Click() {
    if (Idle_Or_Tell()) Reload_Form("Form_save_chann", this);
}

void frm_option::Command_close_Click() {
    if (Close_Ready(comm::Msg_Busy_Close_Unload)) Unload_Me(this);
}

void frm_option::Form_Activate() { Data_Show(); }

bool frm_option::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::ParentChange:
        case QEvent::Show:
            Watch_Activation();
            break;
        case QEvent::WindowActivate:
            // Inside the main window the child's own activation counts, not
            // the program's.
            if (!qobject_cast<QMdiSubWindow*>(parentWidget())) Form_Activate();
            break;
        default:
            break;
    }
    return QWidget::event(event);
}

void frm_option::Watch_Activation() {
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!sub || sub == watched_sub_) return;
    watched_sub_ = sub;
    connect(sub, &QMdiSubWindow::windowStateChanged, this,
            [this](Qt::WindowStates before, Qt::WindowStates now) {
                if (!(before & Qt::WindowActive) && (now & Qt::WindowActive)) Form_Activate();
            });
}
