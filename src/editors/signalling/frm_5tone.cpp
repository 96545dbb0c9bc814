#include "editors/signalling/frm_5tone.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMdiArea>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "editors/signalling/tone5_codes.h"
#include "editors/signalling/tone5_sig_file.h"
#include "editors/signalling/tone5_transfer.h"
#include "forms/form_place.h"
#include "forms/forms.h"
#include "link/link_texts.h"
#include "model/lang.h"
#include "model/lang_texts.h"
#include "platform/control_events.h"
#include "platform/numbers.h"
#include "platform/tab_strip.h"
#include "platform/twips.h"

namespace {

using platform::Trim;

constexpr Text2 Cap_Window{"5音信令编解码参数编辑", "5 Tone Encode/Decode "};
constexpr Text2 Cap_Tab_Std{"标准", "Standard"};
constexpr Text2 Cap_Tab_Encode{"编解码", "Encode"};
constexpr Text2 Cap_Frame_std{"5 TONE 标准频率", "5 TONE Standard Frequency"};
constexpr Text2 Cap_Std_Name{"标准名称", "Standard Name"};
constexpr Text2 Cap_Frame_Encode{"5 TONE 编码", "5 Tone Encode"};
constexpr Text2 Cap_Delays[4] = {
    {"发送第1组码前的延迟时间（MS）", "Delay 1 (MS) "},
    {"发送第2组码前的延迟时间（MS）", "Delay 2 (MS) "},
    {"发送第3组码前的延迟时间（MS）", "Delay 3 (MS) "},
    {"各组码第1个音的拓展时长（MS）", "First Digit Extend Length (MS)"},
};
constexpr Text2 Cap_Decode_HJ{"5 TONE 解码呼叫帧", "5 TONE Decode Call"};
constexpr Text2 Cap_Decode_Disp{"5 TONE 解码显示帧", "5 TONE Decode Disp"};
constexpr Text2 Cap_Frames[3] = {
    {"第 1 帧", "1 frame"}, {"第 2 帧", "2 frame"}, {"第 3 帧", "3 frame"}};
constexpr Text2 Cap_Decode_Std{"5 TONE 解码使用标准", "5 TONE Decode Standard "};
constexpr Text2 Cap_Reset_Time{"解码复位时间（MS）", "Decode Reset Time(ms)"};
constexpr Text2 Fmt_Chann{"^ 5 TONE 标准|^发送时长(ms)|^ 群 呼 码 |^重 复 码 ",
                          "^Standard|^Period(ms)|^ Group Tone|^ Repeat Tone "};
constexpr Text2 Fmt_Encode{"^ 信息码 |^第 1 帧编码|^第 2 帧编码|^第 3 帧编码|^使用标准",
                           "^ Code |^ Frame 1 |^ Frame 2 |^ Frame 3 |^ Standard "};

constexpr Text2 Cap_Frame_Decode{"5 TONE 解码", "5 Tone Decode"};
constexpr Text2 Cap_Dec_xx{" 1 信息码各组编码成功解码后执行操作  ",
                           "Execute after Code 1 Decode Succeeded   "};
constexpr Text2 Cap_Dec_Frames[3] = {{"帧 1", "Frame 1"}, {"帧 2", "Frame 2"}, {"帧 3", "Frame 3"}};
constexpr Text2 Cap_Dec_Funcs[4] = {
    {"屏幕显示", "DISP"}, {"指示灯", "LED"}, {"控制输出", "CTRL"}, {"提示音", "ALERT"}};
constexpr Text2 Fmt_Decode{
    "^信息码|^使用标准|^ 第1帧解码 |^ 功    能 |^ 第2帧解码 |^ 功    能 |^ 第3帧解码 |^ 功    能 "
    "|^ 回复码 ",
    "^Code|^Standard|^Frame1|^          Function       |^Frame2|^     Function    "
    "|^Frame3|^    Function   |^Transpond"};
// The reply group is never shown and has its texts in Chinese only.
constexpr const char* Cap_Dec_back = "所有帧成功解码后回复";
constexpr const char* Cap_Dec_Bcl = "信道空闲时回复";
constexpr const char* Cap_Back_Time = "回复延迟时间（MS）";

constexpr Text2 Msg_Enc_Digits{"编码位数为 5 位 ！", "Encode Digit is 5 Bits."};
constexpr Text2 Msg_Dec_Digits{"解码位数为 5 位 ！", "Decode Digit is 5 Bits."};
constexpr Text2 Msg_Group_Digits{"码组字符只能是 0 - 9 或 A - F  ！",
                                 "Group Digits only by 0 to 9 and A to F."};

inline constexpr int kStdCol = 4;  // encode grid: the standard column
inline constexpr int kDecFuncNames = kLangTextCount - kDecFuncNameFirst;

// The nine flag boxes of a frame, in tone5::Dec_Flag_Pos order.
constexpr std::array<QCheckBox*, 3> frm_5tone::*kDecBoxArrays[tone5::kDecBoxes] = {
    &frm_5tone::Check_Disp, &frm_5tone::Check_Led, &frm_5tone::Check_Kz,
    &frm_5tone::Check_Ts,   &frm_5tone::Check_zh0, &frm_5tone::Check_zh1,
    &frm_5tone::Check_zh2,  &frm_5tone::Check_zh3, &frm_5tone::Check_zh4};

QString q(const std::string& s) { return QString::fromStdString(s); }
QString q(const Text2& t) { return q(Tr(t)); }

void Fill(QComboBox* list, const std::vector<std::string>& items) {
    list->clear();
    for (const std::string& s : items) list->addItem(q(s));
}

// Selects position v, or nothing when v lies beyond the list; the stored
// byte stays as it is either way.
void Select(QComboBox* list, int v) { list->setCurrentIndex(v >= 0 && v < list->count() ? v : -1); }

// Grids show all their rows and columns without scrolling.
void Fit(platform::CellGrid* grid) {
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    int w = 2 * grid->frameWidth();
    for (int c = 0; c < grid->cols(); ++c) w += grid->columnWidth(c);
    const int h = 2 * grid->frameWidth() + grid->horizontalHeader()->sizeHint().height() +
                  (grid->rows() - 1) * grid->verticalHeader()->defaultSectionSize();
    grid->setFixedSize(w, h);
}

// The code messages of the encode and decode grids; their English title
// ends in a double quote.
void Digits_Prompt(const Text2& text) {
    platform::Msg_Box({Tr(text), Lang_Chn ? "操作提示" : "Operate Prompt\"",
                       platform::MsgIcon::Exclamation, platform::MsgButtons::Ok});
}

}  // namespace

// Closing in the middle of a write would leave the radio half written.
frm_5tone::frm_5tone(QWidget* parent) : Link_Window(parent, {comm::Msg_Busy, true}) {
    setObjectName("frm_5tone");
    Layout_Build();
    Form_Load();
    Edited_Spans = {{16 * mem::kTone5TabFirst, 16 * mem::kTone5Last + 15}};
    Edit_Lock_Follow();
}

frm_5tone::~frm_5tone() = default;

void frm_5tone::Layout_Build() {
    TabStrip1 = new QTabBar(this);
    TabStrip1->setDrawBase(true);
    TabStrip1->setExpanding(false);
    Std_Page_Build();
    Encode_Page_Build();
    Decode_Page_Build();
    for (Grid_Edit* e : {&enc_, &dec_})
        for (QWidget* editor : {static_cast<QWidget*>(e->text), static_cast<QWidget*>(e->list)})
            platform::On_Escape(editor, [this, e] { Editor_Cancel(*e); });

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setFixedWidth(platform::Twips_To_Px(7575));
    Label_tr_count = new QLabel(this);
    auto* pages = new QHBoxLayout;
    pages->addWidget(Frame_std);
    pages->addWidget(Frame_Encode);
    pages->addWidget(Frame_Decode);
    auto* progress = new QHBoxLayout;
    progress->addWidget(ProgressBar1);
    progress->addWidget(Label_tr_count, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : Buttons_Create()) {
        button->setMinimumSize(platform::Twips_To_Px(855), platform::Twips_To_Px(495));
        buttons->addWidget(button);
        buttons->addSpacing(platform::Twips_To_Px(705));
    }
    buttons->addStretch();
    auto* top = new QVBoxLayout(this);
    top->addWidget(TabStrip1);
    top->addLayout(pages, 1);
    top->addLayout(progress);
    top->addLayout(buttons);

    platform::Follow_Tabs(TabStrip1, [this](int i) { TabStrip1_Click(i); });
    connect(Command_read, &QPushButton::clicked, this, [this] { Command_read_Click(); });
    connect(Command_Write, &QPushButton::clicked, this, [this] { Command_Write_Click(); });
    connect(Command_def, &QPushButton::clicked, this, [this] { Command_def_Click(); });
    connect(Command_save, &QPushButton::clicked, this, [this] { Command_save_Click(); });
    connect(Command_open, &QPushButton::clicked, this, [this] { Command_open_Click(); });
    connect(Command_close, &QPushButton::clicked, this, [this] { Command_close_Click(); });
    Timer4.setHandler([this] { Timer4_Timer(); });
    Show_Transfer_In(ProgressBar1, Label_tr_count);
}

void frm_5tone::Std_Page_Build() {
    Frame_std = new QGroupBox(this);
    Label_std_name = new QLabel(Frame_std);
    Combo_stxh = new QComboBox(Frame_std);
    MSF_Chann = new platform::CellGrid(Frame_std);
    MSF_Chann->setFixedCols(1);
    Combo_edit = new QComboBox(MSF_Chann);
    Combo_edit->hide();
    Text_Edit = new QLineEdit(Frame_std);
    Text_Edit->hide();

    auto* freqs = new QGridLayout;
    freqs->addWidget(Label_std_name, 0, 0, 1, 2);
    freqs->addWidget(Combo_stxh, 0, 2, 1, 2);
    for (int i = 0; i < 16; ++i) {
        Label_code[i] = new QLabel(q(Hex_Val_Char(i)), Frame_std);
        Label_freq[i] = new QLabel(Frame_std);
        Label_freq[i]->setFrameShape(QFrame::Panel);
        Label_freq[i]->setFrameShadow(QFrame::Sunken);
        Label_freq[i]->setMinimumWidth(platform::Twips_To_Px(1000));
        const int row = 1 + i % 8, col = 2 * (i / 8);  // digits 0..7 left, 8..F right
        freqs->addWidget(Label_code[i], row, col, Qt::AlignRight);
        freqs->addWidget(Label_freq[i], row, col + 1);
    }
    freqs->setRowStretch(9, 1);
    auto* box = new QHBoxLayout(Frame_std);
    box->addWidget(MSF_Chann, 0, Qt::AlignTop);
    box->addSpacing(platform::Twips_To_Px(600));
    box->addLayout(freqs);
    box->addStretch();

    connect(MSF_Chann, &platform::CellGrid::Click, this, [this] { MSF_Chann_Click(); });
    connect(MSF_Chann, &platform::CellGrid::LeaveCell, this, [this] { MSF_Chann_LeaveCell(); });
    connect(Combo_edit, &QComboBox::activated, this, [this](int i) { Combo_edit_Click(i); });
    platform::On_Escape(Combo_edit, [this] {
        MSF_Chann->setFocus();
        Combo_edit->hide();
    });
    connect(Combo_stxh, &QComboBox::activated, this, [this](int i) { Combo_stxh_Click(i); });
}

// A page around a grid of numbered entries, with a text box and a list to
// float over its cells.
void frm_5tone::Grid_Page_Build(QGroupBox*& page, platform::CellGrid*& grid, QLineEdit*& text,
                                QComboBox*& list) {
    page = new QGroupBox(this);
    grid = new platform::CellGrid(page);
    grid->setFixedCols(1);
    text = new QLineEdit(grid);
    text->hide();
    list = new QComboBox(grid);
    list->hide();
}

void frm_5tone::Encode_Page_Build() {
    Grid_Page_Build(Frame_Encode, MSF_Encode, Text_Encode, Combo_Encode);

    QLabel** delay_labels[] = {&Label_enc_ys1, &Label_enc_ys2, &Label_enc_ys3, &Label_enc_ys4};
    QComboBox** delay_lists[] = {&Combo_Enc_ys1, &Combo_Enc_ys2, &Combo_enc_ys3, &Combo_Enc_ys4};
    auto* side = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        *delay_labels[i] = new QLabel(Frame_Encode);
        *delay_lists[i] = new QComboBox(Frame_Encode);
        side->addWidget(*delay_labels[i], i, 0);
        side->addWidget(*delay_lists[i], i, 1);
    }
    auto frame_boxes = [this](QGroupBox*& frame, QLabel*& label, std::array<QCheckBox*, 3>& boxes,
                              int col) {
        frame = new QGroupBox(Frame_Encode);
        label = new QLabel(frame);
        auto* row = new QHBoxLayout(frame);
        row->addWidget(label);
        for (int i = 0; i < 3; ++i) {
            boxes[i] = new QCheckBox(frame);
            row->addWidget(boxes[i]);
            connect(boxes[i], &QCheckBox::clicked, this,
                    [this, col, i](bool on) { Frame_Box_Click(col, i, on); });
        }
        row->addStretch();
    };
    frame_boxes(Frame1, Label_Decode_HJ, Check_Decode_HJ, tone5::kCallFrames);
    frame_boxes(Frame2, Label_Decode_Disp, Check_Decode_Disp, tone5::kDispFrames);
    Frame3 = new QGroupBox(Frame_Encode);
    Label_Decode_Std = new QLabel(Frame3);
    Combo_Decode_Std = new QComboBox(Frame3);
    Label_Reset_Time = new QLabel(Frame3);
    Combo_Dec_Res_Time = new QComboBox(Frame3);
    auto* f3 = new QGridLayout(Frame3);
    f3->addWidget(Label_Decode_Std, 0, 0);
    f3->addWidget(Combo_Decode_Std, 0, 1);
    f3->addWidget(Label_Reset_Time, 1, 0);
    f3->addWidget(Combo_Dec_Res_Time, 1, 1);
    side->addWidget(Frame1, 4, 0, 1, 2);
    side->addWidget(Frame2, 5, 0, 1, 2);
    side->addWidget(Frame3, 6, 0, 1, 2);
    side->setRowStretch(7, 1);

    auto* box = new QHBoxLayout(Frame_Encode);
    box->addWidget(MSF_Encode, 0, Qt::AlignTop);
    box->addSpacing(platform::Twips_To_Px(300));
    box->addLayout(side);

    settings_ = {{{Combo_Enc_ys1, tone5::kDelay1},
                  {Combo_Enc_ys2, tone5::kDelay2},
                  {Combo_enc_ys3, tone5::kDelay3},
                  {Combo_Enc_ys4, tone5::kFirstToneExt},
                  {Combo_Decode_Std, tone5::kDecStd},
                  {Combo_Dec_Res_Time, tone5::kDecReset}}};
    for (const Setting_List& s : settings_)
        connect(s.list, &QComboBox::activated, this,
                [this, list = s.list](int i) { Setting_List_Click(list, i); });

    connect(MSF_Encode, &platform::CellGrid::Click, this, [this] { MSF_Encode_Click(); });
    connect(MSF_Encode, &platform::CellGrid::LeaveCell, this, [this] { MSF_Encode_LeaveCell(); });
    connect(MSF_Encode, &QTableWidget::cellDoubleClicked, this,
            [this](int r, int c) { MSF_Encode_DblClick(r + 1, c); });
    // Only what the user types is stored, never a text set from the grid.
    connect(Text_Encode, &QLineEdit::textEdited, this,
            [this](const QString& t) { Text_Encode_Change(t); });
    connect(Combo_Encode, &QComboBox::activated, this, [this](int i) { Combo_Encode_Click(i); });
    platform::Filter_Keys(Text_Encode, [this](char32_t ch) { return Text_Encode_KeyPress(ch); });
    Text_Encode->installEventFilter(this);  // its loss of the focus
    enc_ = {MSF_Encode, Text_Encode, Combo_Encode, &Msg_Enc_Digits};
}

void frm_5tone::Decode_Page_Build() {
    using namespace tone5;
    Grid_Page_Build(Frame_Decode, MSF_Decode, Text_Decode, Combo_Decode);

    // The flag boxes: a row per frame, the four functions, then the five
    // group-call digits under Label16..Label20.
    Frame_Dec_xx = new QGroupBox(Frame_Decode);
    auto* flags = new QGridLayout(Frame_Dec_xx);
    QLabel** heads[] = {&Label_Disp, &Label_led, &Label_ctrl, &Label_Tishi};
    for (int b = 0; b < kDecFuncFlags; ++b) {
        *heads[b] = new QLabel(Frame_Dec_xx);
        flags->addWidget(*heads[b], 0, 1 + b, Qt::AlignCenter);
    }
    Label9 = new QLabel(Frame_Dec_xx);
    flags->addWidget(Label9, 0, 1 + kDecFuncFlags);
    for (int d = 0; d < kDecGroupDigits; ++d) {
        Label_Digit[d] = new QLabel(QString::number(d + 1), Frame_Dec_xx);
        flags->addWidget(Label_Digit[d], 0, 2 + kDecFuncFlags + d, Qt::AlignCenter);
    }
    for (int f = 0; f < kFrames; ++f) {
        Label_F[f] = new QLabel(Frame_Dec_xx);
        flags->addWidget(Label_F[f], 1 + f, 0);
        for (int b = 0; b < kDecBoxes; ++b) {
            QCheckBox*& box = (this->*kDecBoxArrays[b])[f];
            box = new QCheckBox(Frame_Dec_xx);
            flags->addWidget(box, 1 + f, 1 + b + (b >= kDecFuncFlags), Qt::AlignCenter);
            connect(box, &QCheckBox::clicked, this, [this] { Dec_Flags_Save(Dec_Entry); });
        }
    }

    // Never shown, the last three never enabled by anything the user can reach.
    Check_Dec_back = new QCheckBox(QString::fromUtf8(Cap_Dec_back), Frame_Decode);
    Check_Dec_Bcl = new QCheckBox(QString::fromUtf8(Cap_Dec_Bcl), Frame_Decode);
    Label8 = new QLabel(QString::fromUtf8(Cap_Back_Time), Frame_Decode);
    Combo_Dec_Back_Time = new QComboBox(Frame_Decode);
    auto* reply = new QVBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{Check_Dec_back, Check_Dec_Bcl, Label8,
                                                      Combo_Dec_Back_Time}) {
        reply->addWidget(w);
        w->hide();
    }
    Check_Dec_back_Click(false);
    reply->addStretch();

    auto* lower = new QHBoxLayout;
    lower->addWidget(Frame_Dec_xx);
    lower->addLayout(reply);
    lower->addStretch();
    auto* box = new QVBoxLayout(Frame_Decode);
    box->addWidget(MSF_Decode, 0, Qt::AlignLeft);
    box->addLayout(lower);
    box->addStretch();

    connect(MSF_Decode, &platform::CellGrid::Click, this, [this] { MSF_Decode_Click(); });
    connect(MSF_Decode, &platform::CellGrid::LeaveCell, this, [this] { MSF_Decode_LeaveCell(); });
    connect(MSF_Decode, &QTableWidget::cellDoubleClicked, this,
            [this](int r, int c) { MSF_Decode_DblClick(r + 1, c); });
    // Checks every change of the box, typed or set from a cell it opens on.
    connect(Text_Decode, &QLineEdit::textChanged, this,
            [this](const QString& t) { Text_Decode_Change(t); });
    connect(Check_Dec_back, &QCheckBox::clicked, this,
            [this](bool on) { Check_Dec_back_Click(on); });
    dec_ = {MSF_Decode, Text_Decode, Combo_Decode, &Msg_Dec_Digits};
}

void frm_5tone::Form_Load() {
    setWindowFlags(Qt::Window);
    Captions_Set();
    // Lists take picks only: a typed character would choose an item by its text.
    for (QComboBox* list :
         {Combo_stxh, Combo_edit, Combo_Encode, Combo_Enc_ys1, Combo_Enc_ys2, Combo_enc_ys3,
          Combo_Enc_ys4, Combo_Decode_Std, Combo_Dec_Res_Time, Combo_Decode, Combo_Dec_Back_Time})
        platform::Drop_Typing(list);
    Frame_std->show();
    Frame_Encode->hide();
    Frame_Decode->hide();
    Combo_List_Init();
    Data_Show();
    // The decode grid starts empty; the flags and their entry are kept, so
    // the boxes show that entry's flags and the caption names it.
    if (Dec_Entry != 0) Dec_Entry_Select(Dec_Entry + 1);
    Dec_Flags_Show(Dec_Entry);
    Fit(MSF_Chann);
    Fit(MSF_Encode);
    Fit(MSF_Decode);
    // 1/1.3 of the main window's width and 1/1.25 of its height, but never
    // smaller than the controls need; centred on the main window's area.
    const QSize need = sizeHint();
    if (const QWidget* main = Forms_Area() ? Forms_Area()->window() : nullptr;
        main && main->isVisible())
        resize(std::max(need.width(), int(main->width() / 1.3)),
               std::max(need.height(), int(main->height() / 1.25)));
    Place_In_Main(this, Form_Place::Separate);
    Timer4.setInterval(500);
    Timer4.setEnabled(true);
}

void frm_5tone::Captions_Set() {
    setWindowTitle(q(Cap_Window));
    while (TabStrip1->count() > 0) TabStrip1->removeTab(0);
    TabStrip1->addTab(q(Cap_Tab_Std));
    TabStrip1->addTab(q(Cap_Tab_Encode));
    TabStrip1->updateGeometry();  // a hidden tab bar does not say that its tabs changed
    Frame_std->setTitle(q(Cap_Frame_std));
    Label_std_name->setText(q(Cap_Std_Name));
    Frame_Encode->setTitle(q(Cap_Frame_Encode));
    QLabel* delay_labels[] = {Label_enc_ys1, Label_enc_ys2, Label_enc_ys3, Label_enc_ys4};
    for (int i = 0; i < 4; ++i) delay_labels[i]->setText(q(Cap_Delays[i]));
    Label_Decode_HJ->setText(q(Cap_Decode_HJ));
    Label_Decode_Disp->setText(q(Cap_Decode_Disp));
    for (int i = 0; i < 3; ++i) {
        Check_Decode_HJ[i]->setText(q(Cap_Frames[i]));
        Check_Decode_Disp[i]->setText(q(Cap_Frames[i]));
    }
    Label_Decode_Std->setText(q(Cap_Decode_Std));
    Label_Reset_Time->setText(q(Cap_Reset_Time));
    Frame_Decode->setTitle(q(Cap_Frame_Decode));
    Frame_Dec_xx->setTitle(q(Cap_Dec_xx));
    for (int f = 0; f < tone5::kFrames; ++f) Label_F[f]->setText(q(Cap_Dec_Frames[f]));
    QLabel* func_heads[] = {Label_Disp, Label_led, Label_ctrl, Label_Tishi};
    for (int b = 0; b < tone5::kDecFuncFlags; ++b) func_heads[b]->setText(q(Cap_Dec_Funcs[b]));
    Buttons_Caption();
    MSF_Chann->setFormatString(Tr(Fmt_Chann));
    MSF_Chann->setRows(tone5::kEntries + 1);
    MSF_Encode->setFormatString(Tr(Fmt_Encode));
    MSF_Encode->setRows(tone5::kEntries + 1);
    MSF_Decode->setFormatString(Tr(Fmt_Decode));
    MSF_Decode->setRows(tone5::kEntries + 1);
}

void frm_5tone::Combo_List_Init() {
    Fill(Combo_stxh, Tone5_Std_List());
    Combo_stxh->setCurrentIndex(0);
    Freq_Show();
    for (int r = 1; r <= tone5::kEntries; ++r) {
        MSF_Chann->setTextMatrix(r, 0, Tone5_Std_Name(r - 1));
        MSF_Encode->setTextMatrix(r, 0, std::to_string(r));
        MSF_Decode->setTextMatrix(r, 0, std::to_string(r));
    }
    for (int c = 1; c < tone5::kDecCols; ++c)
        for (const std::string& item : Dec_List(c)) MSF_Decode->fitColumnTo(c, item);
    Fill(Combo_Encode, Tone5_Std_List());
    for (QComboBox* list : {Combo_Enc_ys1, Combo_Enc_ys2, Combo_enc_ys3, Combo_Enc_ys4})
        Fill(list, Tone5_Delay_List());
    Fill(Combo_Decode_Std, Tone5_Std_List());
    Fill(Combo_Dec_Res_Time, Tone5_Reset_List());
}

void frm_5tone::Data_Show() {
    Area_Show();
    ProgressBar1->hide();
}

void frm_5tone::Area_Show() {
    for (int r = 1; r <= tone5::kEntries; ++r) {
        const auto& rec = Radio_Mem[tone5::kStdRow + r - 1];
        MSF_Chann->setTextMatrix(r, 1, Tone5_Period_Text(rec[tone5::kStdPeriod]));
        MSF_Chann->setTextMatrix(r, 2, Hex_Val_Char(rec[tone5::kStdGroup]));
        MSF_Chann->setTextMatrix(r, 3, Hex_Val_Char(rec[tone5::kStdRepeat]));
        for (int f = 1; f <= tone5::kFrames; ++f)
            MSF_Encode->setTextMatrix(r, f, Enc_Frame_Text(r, f));
        MSF_Encode->setTextMatrix(
            r, kStdCol, Tone5_Std_Name(Radio_Mem[tone5::kEncRow + r - 1][tone5::kEncStd]));
    }
    const auto& settings = Radio_Mem[tone5::kSettingsRow];
    for (const Setting_List& s : settings_) Select(s.list, settings[s.col]);
    for (int i = 0; i < 3; ++i) {
        Check_Decode_HJ[i]->setChecked(settings[tone5::kCallFrames] & (1 << i));
        Check_Decode_Disp[i]->setChecked(settings[tone5::kDispFrames] & (1 << i));
    }
}

void frm_5tone::Freq_Show() {
    const int p = Combo_stxh->currentIndex();
    if (p < 0 || p >= tone5::kStandards) return;
    for (int i = 0; i < tone5::kDigits; ++i) Label_freq[i]->setText(q(Trim(Tone5_Freq[p][i])));
}

void frm_5tone::TabStrip1_Click(int index) {
    Frame_std->setVisible(index == 0);
    Frame_Encode->setVisible(index == 1);
    Frame_Decode->hide();
    Combo_Encode->hide();
    Text_Encode->hide();
}

// ---- Standards grid ----

void frm_5tone::Place_Over(QWidget* editor, platform::CellGrid* grid) const {
    const QRect cell = grid->cellRect();
    editor->setGeometry(cell.left(), cell.top(), cell.width(),
                        std::max(cell.height(), editor->sizeHint().height()));
    editor->show();
    editor->raise();
    editor->setFocus();
}

void frm_5tone::MSF_Chann_Click() {
    const int r = MSF_Chann->row();
    if (r >= 1) {
        Combo_stxh->setCurrentIndex(r - 1);
        Freq_Show();
    }
    if (MSF_Chann->col() != 0)
        Std_Cell_Edit();
    else
        Combo_edit->hide();
}

void frm_5tone::Std_Cell_Edit() {
    const int r = MSF_Chann->row(), c = MSF_Chann->col();
    if (r < 1 || c < 1) return;
    std_edit_row_ = r;
    std_edit_col_ = c;
    Fill(Combo_edit, c == 1 ? Tone5_Period_List() : Tone5_Digit_List());
    // A stored value beyond the list shows no item.
    Combo_edit->setCurrentIndex(Combo_edit->findText(q(MSF_Chann->text())));
    Place_Over(Combo_edit, MSF_Chann);
}

void frm_5tone::MSF_Chann_LeaveCell() {
    if (!Combo_edit->isVisible()) return;
    if (Combo_edit->currentIndex() >= 0)
        MSF_Chann->setTextMatrix(std_edit_row_, std_edit_col_,
                                 Combo_edit->currentText().toStdString());
    Combo_edit->hide();
}

void frm_5tone::Combo_edit_Click(int index) {
    if (index < 0 || std_edit_row_ < 1 || std_edit_col_ < 1) return;
    Radio_Mem[tone5::kStdRow + std_edit_row_ - 1][std_edit_col_ - 1] =
        static_cast<std::int16_t>(index);
    MSF_Chann->setTextMatrix(std_edit_row_, std_edit_col_, Combo_edit->currentText().toStdString());
}

void frm_5tone::Combo_stxh_Click(int) { Freq_Show(); }

// ---- Floating editors of the encode and decode grids ----

bool frm_5tone::Grid_Edit::Own() const { return grid->row() == row && grid->col() == col; }

// A code refused on leaving its cell keeps its editor there: a click
// elsewhere brings the cell back instead of opening another editor.
bool frm_5tone::Editor_Kept(Grid_Edit& e) {
    if (!e.text->isVisible()) return false;
    e.grid->setCell(e.row, e.col);
    e.text->setFocus();
    return true;
}

// The box takes the cell's text once it stands over the cell: a message its
// check gives then shows with the editor in place.
void frm_5tone::Editor_Open(Grid_Edit& e, QWidget* editor) {
    e.row = e.grid->row();
    e.col = e.grid->col();
    Place_Over(editor, e.grid);
    if (editor == e.text) e.text->setText(q(e.grid->text()));
}

bool frm_5tone::Editor_Commit(Grid_Edit& e) {
    if (!e.Own()) return true;
    if (e.list->isVisible() && e.list->currentIndex() >= 0)
        e.grid->setTextMatrix(e.row, e.col, e.list->currentText().toStdString());
    if (!e.text->isVisible()) return true;
    const std::string code = e.text->text().toStdString();
    const std::size_t len = Trim(code).size();
    if (len == tone5::kFrameDigits) e.grid->setTextMatrix(e.row, e.col, code);
    if (len == tone5::kFrameDigits || len == 0) return true;
    const QPointer<frm_5tone> alive(this);
    Digits_Prompt(*e.wrong_length);
    if (!alive) return false;  // the window went while the message was up
    e.text->setFocus();
    // The grid still moves on to the cell the user went for, and the message
    // box took the click that would have brought it back: the cell under the
    // editor is made current again once the move is done.
    QTimer::singleShot(0, this, [&e] {
        if (e.text->isVisible()) e.grid->setCell(e.row, e.col);
    });
    return false;
}

void frm_5tone::Editor_Close(Grid_Edit& e) {
    if (!e.Own()) return;
    e.list->hide();
    e.text->hide();
}

// Escape leaves the cell as it is stored: the editor closes untaken, and
// an encode entry, which takes each keystroke, is put back as it was when
// the box opened.  A choice is stored as it is made, and shows.
void frm_5tone::Editor_Cancel(Grid_Edit& e) {
    if (&e == &enc_ && e.text->isVisible()) Radio_Mem[tone5::kEncRow + e.row - 1] = enc_opened_;
    e.grid->setFocus();  // first, or hiding the editor would pass it on
    e.list->hide();
    e.text->hide();
    if (&e == &enc_) Area_Show();
}

void frm_5tone::Cells_Clear(Grid_Edit& e, int row) {
    for (int c = 1; c < e.grid->cols(); ++c) e.grid->setTextMatrix(row, c, "");
    if (row == e.row) {
        e.text->clear();
        e.list->setCurrentIndex(-1);
    }
}

// ---- Encode grid ----

void frm_5tone::MSF_Encode_Click() {
    Enc_Cell_Edit();
    // A click on the entry numbers also closes the standards grid's editors.
    if (MSF_Encode->col() == 0) {
        Combo_edit->hide();
        Text_Edit->hide();
    }
}

void frm_5tone::Enc_Cell_Edit() {
    if (Editor_Kept(enc_)) return;
    const int r = MSF_Encode->row(), c = MSF_Encode->col();
    if (r < 1 || c < 1) return;
    // Frames 2 and 3 and the standard wait for frame 1 (a frame of blanks counts).
    if (c > 1 && MSF_Encode->textMatrix(r, 1).empty()) return;
    if (c == kStdCol) {
        Select(Combo_Encode, Radio_Mem[tone5::kEncRow + r - 1][tone5::kEncStd]);
        Editor_Open(enc_, Combo_Encode);
    } else {
        enc_opened_ = Radio_Mem[tone5::kEncRow + r - 1];
        Editor_Open(enc_, Text_Encode);
    }
}

void frm_5tone::MSF_Encode_LeaveCell() {
    if (!Editor_Commit(enc_)) return;
    const int r = MSF_Encode->row();
    if (Trim(MSF_Encode->textMatrix(r, 1)).empty()) Enc_Row_Clear(r);
    Editor_Close(enc_);
}

void frm_5tone::Enc_Row_Clear(int row) { Cells_Clear(enc_, row); }

void frm_5tone::MSF_Encode_DblClick(int row, int col) {
    // The cells only; the entry stays in the image and comes back on the next showing.
    if (col == 0 && row >= 1) Enc_Row_Clear(row);
}

void frm_5tone::Text_Encode_Change(const QString& text) {
    if (enc_.row < 1 || enc_.col < 1 || enc_.col > tone5::kFrames) return;
    Enc_Frame_Store(enc_.row, enc_.col, text.toStdString());
}

void frm_5tone::Text_Encode_LostFocus() { Data_Show(); }

void frm_5tone::Combo_Encode_Click(int index) {
    if (index < 0 || enc_.row < 1) return;
    Radio_Mem[tone5::kEncRow + enc_.row - 1][tone5::kEncStd] = static_cast<std::int16_t>(index);
}

// ---- Decode page ----

std::vector<std::string> frm_5tone::Dec_List(int col) {
    if (col == tone5::kDecStdCol) return Tone5_Std_List();
    if (tone5::Is_Dec_Code_Col(col)) return {"DDDDD"};  // widest code, for the column width
    std::vector<std::string> names;
    for (int i = 0; i < kDecFuncNames; ++i) names.push_back(Lang_Text[kDecFuncNameFirst + i]);
    return names;
}

void frm_5tone::MSF_Decode_Click() {
    Dec_Cell_Edit();
    if (MSF_Decode->col() == 0) {
        Combo_edit->hide();
        Text_Edit->hide();
    }
}

void frm_5tone::Dec_Entry_Select(int row) {
    const std::string n = std::to_string(row);
    Frame_Dec_xx->setTitle(q(Lang_Chn ? n + " 信息码各组编码成功解码后执行操作"
                                      : "Execute after Code " + n + " Decode Succeeded "));
    Dec_Entry = static_cast<std::int16_t>(row - 1);
}

void frm_5tone::Dec_Cell_Edit() {
    if (Editor_Kept(dec_)) return;
    const int r = MSF_Decode->row(), c = MSF_Decode->col();
    if (r < 1) return;
    Dec_Entry_Select(r);
    // The boxes always show the entry they now edit.
    Dec_Flags_Show(Dec_Entry);
    // Codes and functions wait for the entry's standard.
    const bool editable =
        c == tone5::kDecStdCol || (c > tone5::kDecStdCol && !MSF_Decode->textMatrix(r, 1).empty());
    if (editable && tone5::Is_Dec_Code_Col(c)) {
        Editor_Open(dec_, Text_Decode);
    } else if (editable) {
        Fill(Combo_Decode, Dec_List(c));
        Combo_Decode->setCurrentIndex(Combo_Decode->findText(q(MSF_Decode->text())));
        Editor_Open(dec_, Combo_Decode);
    }
}

void frm_5tone::MSF_Decode_LeaveCell() {
    if (!Editor_Commit(dec_)) return;
    const int r = MSF_Decode->row(), c = MSF_Decode->col();
    // A function belongs to its frame's code.
    if (c > tone5::kDecStdCol && c < tone5::kDecReplyCol && !tone5::Is_Dec_Code_Col(c) &&
        MSF_Decode->textMatrix(r, c - 1).empty())
        MSF_Decode->setTextMatrix(r, c, "");
    if (Trim(MSF_Decode->textMatrix(r, tone5::kDecStdCol)).empty()) Dec_Row_Clear(r);
    if (dec_.Own()) Text_Decode->clear();
    Editor_Close(dec_);
}

void frm_5tone::Dec_Row_Clear(int row) { Cells_Clear(dec_, row); }

void frm_5tone::MSF_Decode_DblClick(int row, int col) {
    if (col != 0 || row < 1) return;
    Dec_Row_Clear(row);
    Dec_Flags[row - 1].fill(0);
    Dec_Entry = static_cast<std::int16_t>(row - 1);
    Dec_Flags_Show(Dec_Entry);
}

// Checks only: the text stays as typed, and leaving the cell takes a code
// of five characters.
void frm_5tone::Text_Decode_Change(const QString& text) {
    if (text.size() > tone5::kFrameDigits) return Digits_Prompt(Msg_Dec_Digits);
    // One message for each character of the trimmed text that is no digit.
    const QString t = q(Trim(text.toStdString()));
    for (int i = 0; i < t.size(); ++i) {
        const char16_t ch = t[i].unicode();
        if (!((ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'F')))
            Digits_Prompt(Msg_Group_Digits);
    }
}

QCheckBox* frm_5tone::Dec_Box(int f, int b) const { return (this->*kDecBoxArrays[b])[f]; }

void frm_5tone::Dec_Flags_Show(int e) {
    if (e < 0 || e >= tone5::kEntries) return;
    for (int f = 0; f < tone5::kFrames; ++f)
        for (int b = 0; b < tone5::kDecBoxes; ++b)
            Dec_Box(f, b)->setChecked(
                Dec_Flags[e][tone5::Dec_Flag_Pos(f, b)] >> tone5::Dec_Flag_Bit(b) & 1);
}

// All six values of the entry are rebuilt from the boxes.
void frm_5tone::Dec_Flags_Save(int e) {
    if (e < 0 || e >= tone5::kEntries) return;
    for (int p = 0; p < tone5::kDecFlagPositions; ++p) Dec_Flags[e][p] = 0;
    for (int f = 0; f < tone5::kFrames; ++f)
        for (int b = 0; b < tone5::kDecBoxes; ++b)
            if (Dec_Box(f, b)->isChecked())
                Dec_Flags[e][tone5::Dec_Flag_Pos(f, b)] |=
                    static_cast<std::int16_t>(1 << tone5::Dec_Flag_Bit(b));
}

void frm_5tone::Check_Dec_back_Click(bool ticked) {
    for (QWidget* w : std::initializer_list<QWidget*>{Check_Dec_Bcl, Combo_Dec_Back_Time, Label8})
        w->setEnabled(ticked);
}

Tone5_Dec_Page frm_5tone::Dec_Page() const {
    Tone5_Dec_Page page;
    for (int n = 0; n < tone5::kEntries; ++n)
        for (int c = 1; c < tone5::kDecCols; ++c)
            page.cells[n][c] = MSF_Decode->textMatrix(n + 1, c);
    page.reply = Check_Dec_back->isChecked();
    page.reply_idle = Check_Dec_Bcl->isChecked();
    page.reply_delay = Combo_Dec_Back_Time->currentIndex();
    return page;
}

// Hex digits, and no more than five of them.
bool frm_5tone::Text_Encode_KeyPress(char32_t ch) const {
    return ch < 128 && Hex_Digit(static_cast<char>(ch)) != 255 &&
           Trim(Text_Encode->text().toStdString()).size() < tone5::kFrameDigits;
}

// ---- Settings ----

void frm_5tone::Setting_List_Click(QComboBox* list, int index) {
    if (index < 0) return;
    for (const Setting_List& s : settings_)
        if (s.list == list)
            Radio_Mem[tone5::kSettingsRow][s.col] = static_cast<std::int16_t>(index);
}

void frm_5tone::Frame_Box_Click(int col, int bit, bool ticked) {
    Tone5_Setting_Bit(col, bit, ticked);
}

bool frm_5tone::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text_Encode && event->type() == QEvent::FocusOut) Text_Encode_LostFocus();
    return QWidget::eventFilter(watched, event);
}

// ---- Buttons ----

void frm_5tone::Edits_Drop() {
    Combo_edit->hide();
    Combo_Encode->hide();
    Text_Encode->hide();
}

// A read, a file or another window changed the image: an editor still open
// was opened on the old rows.
void frm_5tone::Image_Show() {
    Edits_Drop();
    Area_Show();
}

// A read shows the area it brought; a finished write leaves the bar at its
// last value.
void frm_5tone::Command_read_Click() {
    comm::Plan plan = tone5::Tone5_Read_Plan();
    plan.after_store = [this] {
        Edits_Drop();
        Data_Show();
        Image_Changed_Here();
    };
    engine().Command_Start(plan);
}

void frm_5tone::Command_Write_Click() { engine().Command_Start(tone5::Tone5_Write_Plan()); }

void frm_5tone::Command_def_Click() {
    if (!Idle_Or_Tell() || !Rows_Free_Or_Tell()) return;
    Transfer_Clear();
    Edits_Drop();
    Tone5_Default_Load();
    Data_Show();
    Image_Changed_Here();
}

void frm_5tone::Command_open_Click() {
    if (Idle_Or_Tell() && Rows_Free_Or_Tell()) Load_Form("Form_open_chann", this);
}

void frm_5tone::Command_save_Click() {
    if (Idle_Or_Tell()) Load_Form("Form_save_chann", this);
}

void frm_5tone::Command_close_Click() {
    if (Idle_Or_Tell()) Unload_Me(this);
}

void frm_5tone::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Area_Show();
    QWidget::changeEvent(event);
}

void frm_5tone::Closing() { Timer4.setEnabled(false); }

// ---- Signalling file ----

// A request is served whether a transfer runs or not; a load is refused
// while a write sends the area, and a read stores only at its end.
void frm_5tone::Timer4_Timer() {
    const QPointer<frm_5tone> alive(this);
    if (Open_Sig_Req) {
        Open_Sig_Req = false;
        File_Load();  // its message may outlive the window
    }
    if (alive && Save_Sig_Req) {
        Save_Sig_Req = false;
        File_Save();
    }
}

void frm_5tone::File_Load() {
    if (!Rows_Free_Or_Tell()) return;
    const Sig_File_Result r = Sig_File_Load(File_Name);
    if (r.ok()) {
        Edits_Drop();
        Data_Show();
        Image_Changed_Here();
    }
    const QPointer<frm_5tone> alive(this);
    Prompt(r.message);
    if (!alive || !r.ok()) return;
    Transfer_Clear();
}

void frm_5tone::File_Save() { Prompt(Sig_File_Save(File_Name, Dec_Page()).message); }
