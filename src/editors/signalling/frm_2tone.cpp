#include "editors/signalling/frm_2tone.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QPointer>
#include <QStackedWidget>

#include "editors/signalling/signal_plans.h"
#include "editors/signalling/tone2_area.h"
#include "editors/signalling/tone2_cells.h"
#include "model/lang_texts.h"
#include "model/mem_rows.h"
#include "platform/control_events.h"
#include "platform/message.h"
#include "platform/numbers.h"
#include "platform/tab_strip.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

constexpr int kTimingCount = 101, kResetCount = 200;

// What a tone box takes from the keyboard: digits and the point.
bool Tone_Char(char32_t ch) { return (ch >= '0' && ch <= '9') || ch == '.'; }

// The range message; its English title ends in a double quote, like the
// 5-tone editor's code messages.
void Range_Message() {
    platform::Msg_Box(
        {Lang_Chn ? "频率范围在 300.0 HZ - 3000.0 HZ 之间  ！" : "Frequency range 300Hz to 3000Hz",
         Lang_Chn ? "操作提示" : "Operate Prompt\"", platform::MsgIcon::Exclamation,
         platform::MsgButtons::Ok});
}

// Decode grid columns 1..12: group (c - 1) / 3, kind (c - 1) % 3.
int Dec_Kind(int col) { return (col - 1) % 3; }
int Dec_Pair_Col(int col) { return col - Dec_Kind(col); }

// The list a decode cell opens, and the byte value of its entry.
void Fill_Dec_List(QComboBox* list, int kind) {
    list->clear();
    if (kind == tone2::kDecPair)
        for (int i = 0; i < kPairCount; ++i) list->addItem(Pair_Name(i));
    else if (kind == tone2::kDecResponse)
        for (int i = 0; i < kRespCount; ++i) list->addItem(q(Lang_Text[kRespNameFirst + i]));
    else
        for (int i = 1; i <= kAlertCount; ++i) list->addItem(QString::number(i));
}
// The alert list writes the entry number 1..16, the others the position.
int Dec_Value(int kind, int index) { return kind == tone2::kDecAlert ? index + 1 : index; }
int Dec_Index(int kind, int value) {
    const int index = kind == tone2::kDecAlert ? value - 1 : value;
    const int count = kind == tone2::kDecPair       ? kPairCount
                      : kind == tone2::kDecResponse ? kRespCount
                                                    : kAlertCount;
    return index >= 0 && index < count ? index : -1;
}

}  // namespace

frm_2tone::frm_2tone(QWidget* parent) : Signal_Window(parent) {
    Build();
    Wire();
    Form_Load();
    Edited_Area(16 * mem::kTone2First, 16 * mem::kTone2Last + 15);
}

frm_2tone::~frm_2tone() { Focus_Release(); }

// Closing is never refused, so the boxes let go first: a tone typed and not
// yet left is neither checked nor told when the focus leaves it because the
// window goes, nor when the warning of a transfer cut short takes it; and
// the window, until it is deleted, holds no edit for a command to settle.
void frm_2tone::closeEvent(QCloseEvent* event) {
    Focus_Release();
    Edits_Drop();
    Signal_Window::closeEvent(event);
}

void frm_2tone::Build() {
    TabStrip1 = new QTabBar(this);
    TabStrip1->setExpanding(false);
    Build_Encode();
    Build_Decode();
    // One page in view at a time; the window is sized for the larger.
    pages_ = new QStackedWidget(this);
    pages_->addWidget(Frame_Encode);
    pages_->addWidget(Frame_Decode);
    auto* top = new QVBoxLayout(this);
    top->addWidget(TabStrip1);
    top->addWidget(pages_, 1);
    Add_Bottom(top);
}

void frm_2tone::Build_Encode() {
    Frame_Encode = new QGroupBox(this);
    MSF_Encode = new platform::CellGrid(Frame_Encode);
    MSF_Encode->setFixedCols(1);
    Text_Encode = new QLineEdit(MSF_Encode);
    Text_Encode->hide();
    Label_1st = new QLabel(Frame_Encode);
    Combo_Enc_ys1 = new QComboBox(Frame_Encode);
    Label_2nd = new QLabel(Frame_Encode);
    Combo_Enc_ys2 = new QComboBox(Frame_Encode);
    Label_gap = new QLabel(Frame_Encode);
    Combo_enc_ys3 = new QComboBox(Frame_Encode);
    auto* timing = new QGridLayout;
    int row = 0;
    for (auto [label, list] :
         {std::pair{Label_1st, Combo_Enc_ys1}, std::pair{Label_2nd, Combo_Enc_ys2},
          std::pair{Label_gap, Combo_enc_ys3}}) {
        timing->addWidget(label, row, 0);
        timing->addWidget(list, row++, 1);
    }
    timing->setRowStretch(row, 1);
    timing->setColumnStretch(2, 1);
    auto* enc = new QHBoxLayout(Frame_Encode);
    enc->addWidget(MSF_Encode, 0, Qt::AlignTop);
    enc->addSpacing(24);
    enc->addLayout(timing, 1);
}

void frm_2tone::Build_Decode() {
    Frame_Decode = new QGroupBox(this);
    MSF_Decode = new platform::CellGrid(Frame_Decode);
    MSF_Decode->setFixedCols(1);
    Combo_Decode = new QComboBox(MSF_Decode);
    Combo_Decode->hide();
    Frame_Dec_xx = new QGroupBox(Frame_Decode);
    auto* tones = new QGridLayout(Frame_Dec_xx);
    struct Tone {
        QLabel*& label;
        QLineEdit*& box;
    };
    const Tone boxes[] = {{Label_A_tone, Text_A},
                          {Label_B_Tone, Text_B},
                          {Label_C_Tone, Text_C},
                          {Label_D_Tone, Text_D}};
    for (int s = 0; s < tone2::kSetSlots; ++s) {
        boxes[s].label = new QLabel(Frame_Dec_xx);
        boxes[s].box = new QLineEdit(Frame_Dec_xx);
        tones->addWidget(boxes[s].label, s / 2, 2 * (s % 2));
        tones->addWidget(boxes[s].box, s / 2, 2 * (s % 2) + 1);
        tone_boxes_[s] = boxes[s].box;
    }
    Label_Reset = new QLabel(Frame_Decode);
    Combo_Dec_Res_Time = new QComboBox(Frame_Decode);
    auto* reset = new QVBoxLayout;
    reset->addStretch(1);
    reset->addWidget(Label_Reset);
    reset->addWidget(Combo_Dec_Res_Time);
    const int tone_width = Text_A->fontMetrics().horizontalAdvance("0000000") + 16;
    for (QLineEdit* box : tone_boxes_) box->setFixedWidth(tone_width);
    auto* lower = new QHBoxLayout;
    lower->addWidget(Frame_Dec_xx);
    lower->addSpacing(24);
    lower->addLayout(reset);
    lower->addStretch(1);
    auto* dec = new QVBoxLayout(Frame_Decode);
    dec->addWidget(MSF_Decode);
    dec->addLayout(lower);
    dec->addStretch(1);
}

void frm_2tone::Wire() {
    platform::Follow_Tabs(TabStrip1, [this](int tab) { TabStrip1_Click(tab); });
    connect(MSF_Encode, &platform::CellGrid::Click, this, [this] { Enc_Cell_Edit(); });
    connect(MSF_Encode, &platform::CellGrid::LeaveCell, this, [this] { MSF_Encode_LeaveCell(); });
    platform::Filter_Keys(Text_Encode, Tone_Char);
    // Leaving the editor for anything but another cell commits it as well:
    // an edit is never dropped unseen.
    platform::On_Lost_Focus(Text_Encode, [this] { Enc_Commit(); });

    connect(MSF_Decode, &platform::CellGrid::Click, this, [this] { Dec_Cell_Edit(); });
    connect(MSF_Decode, &platform::CellGrid::LeaveCell, this, [this] { MSF_Decode_LeaveCell(); });
    connect(MSF_Decode, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int col) { MSF_Decode_DblClick(row + 1, col); });
    platform::Drop_Typing(Combo_Decode);
    connect(Combo_Decode, &QComboBox::activated, this, [this](int i) { Combo_Decode_Click(i); });
    // Escape leaves the cell as it is stored (a choice is stored as it is
    // made).  The flags go first: an editor that loses the focus as it
    // hides stores nothing.
    platform::On_Escape(Text_Encode, [this] {
        enc_open_ = false;
        MSF_Encode->setFocus();
        Text_Encode->hide();
        Text_Encode->clear();
    });
    platform::On_Escape(Combo_Decode, [this] {
        dec_open_ = false;
        MSF_Decode->setFocus();
        Combo_Decode->hide();
    });

    for (int s = 0; s < tone2::kSetSlots; ++s) {
        QLineEdit* box = tone_boxes_[s];
        platform::Filter_Keys(box, [box](char32_t ch) {
            return Tone_Char(ch) && platform::Trim(box->text().toStdString()).size() <= 6;
        });
        connect(box, &QLineEdit::textEdited, this, [this, s] { tone_edited_[s] = true; });
        platform::On_Lost_Focus(box, [this, s] { Tone_LostFocus(s); });
    }

    lists_ = {{{Combo_Enc_ys1, tone2::kTimingRow, tone2::kTimingFirst},
               {Combo_Enc_ys2, tone2::kTimingRow, tone2::kTimingSecond},
               {Combo_enc_ys3, tone2::kTimingRow, tone2::kTimingGap},
               {Combo_Dec_Res_Time, tone2::kResetRow, tone2::kResetTime}}};
    for (const List_Byte& l : lists_) {
        platform::Drop_Typing(l.list);
        connect(l.list, &QComboBox::activated, this,
                [l](int index) { Radio_Mem[l.row][l.col] = static_cast<std::int16_t>(index); });
    }
}

void frm_2tone::Form_Load() {
    Captions();
    Buttons_Caption();
    for (QComboBox* list : {Combo_Enc_ys1, Combo_Enc_ys2, Combo_enc_ys3})
        for (int k = 0; k < kTimingCount; ++k) list->addItem(QString::number(10 * k));
    for (int k = 0; k < kResetCount; ++k)
        Combo_Dec_Res_Time->addItem(QString::number(100 * (k + 1)));
    for (platform::CellGrid* grid : {MSF_Encode, MSF_Decode}) {
        // Hiding a floating editor hands the focus on; with tab navigation
        // the grid would take that as a Tab and move its current cell.
        grid->setTabKeyNavigation(false);
        grid->setRows(tone2::kCodes + 1);
        for (int i = 1; i <= tone2::kCodes; ++i) grid->setTextMatrix(i, 0, std::to_string(i));
    }
    pages_->setCurrentWidget(Frame_Encode);
    Dec_Entry = 0;
    Data_Show();
    Grid_Fit(MSF_Encode);
    Grid_Fit(MSF_Decode);
    Place(1.2, 1.25);
}

void frm_2tone::Form_Activate() {
    // An open cell editor keeps its cell until it is left.
    if (!enc_open_ && !dec_open_) Data_Show();
}

void frm_2tone::Captions() {
    setWindowTitle(q(Tr({"2 TONE 编解码参数编辑", "2 TONE"})));
    while (TabStrip1->count()) TabStrip1->removeTab(0);
    TabStrip1->addTab(q(Tr({"编码", "Encode"})));
    TabStrip1->addTab(q(Tr({"解码", "Decode"})));
    Frame_Encode->setTitle(q(Tr({"2 TONE 编码", "2 TONE Encode"})));
    Frame_Decode->setTitle(q(Tr({"2 TONE 解码", "2 TONE Decode"})));
    struct Caption {
        QLabel* label;
        Text2 t;
    };
    const Caption labels[] = {
        {Label_1st, {"发送第 1 个频率时间长度（MS）", "1st Tone Duration(MS)"}},
        {Label_2nd, {"发送第 2 个频率时间长度（MS）", "2nd Tone Duration(MS)"}},
        {Label_gap, {"前后两个频率的间隔时长 （MS）", "Gap of Tone (MS)"}},
        {Label_A_tone, {"A 音（HZ）", "A Tone( HZ )"}},
        {Label_B_Tone, {"B 音（HZ）", "B Tone( HZ )"}},
        {Label_C_Tone, {"C 音（HZ）", "C Tone( HZ )"}},
        {Label_D_Tone, {"D 音（HZ）", "D Tone( HZ )"}},
        {Label_Reset, {"复位时间（MS）", "Reset_Time (MS)"}},
    };
    for (const Caption& c : labels) c.label->setText(q(Tr(c.t)));
    Dec_Caption(1, true);
    MSF_Encode->setFormatString(Tr({"^ 信息码 |^ 第 1 个频率(HZ) |^ 第 2 个频率(HZ) ",
                                    "^ Code|^ 1st Frequency(HZ)|^ 2nd Frequency(HZ)"}));
    MSF_Decode->setFormatString(
        Tr({"^ 信息码|^解码1|^   响 应 方 式  |^提示|^解码2|^   响 应 方 式  |^提示|^解码3|^   "
            "响 应 方 式  |^提示|^解码4|^   响 应 方 式  |^提示",
            "^ Code|^Dec_1|^    Response   |^Alert|^Dec_2|^   Response   |^Alert|^Dec_3|^   "
            "Response   |^Alert|^Dec_4|^   Response   |^Alert"}));
}

void frm_2tone::Dec_Caption(int code, bool lead_blank) {
    const std::string n = (lead_blank ? " " : "") + std::to_string(code);
    Frame_Dec_xx->setTitle(q(n + Tr({" 解码信息两音频率", " Decode 2 Tone Frequency"})));
}

void frm_2tone::Grid_Fit(platform::CellGrid* grid) {
    // Every row in view: the floating editors never have to follow a scroll.
    grid->resizeColumnsToContents();
    for (int c = 0; c < grid->cols(); ++c) grid->setColumnWidth(c, grid->columnWidth(c) + 8);
    int width = 2 * grid->frameWidth(), height = 2 * grid->frameWidth();
    for (int c = 0; c < grid->cols(); ++c) width += grid->columnWidth(c);
    height += grid->horizontalHeader()->sizeHint().height();
    for (int r = 0; r < grid->rowCount(); ++r) height += grid->rowHeight(r);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setFixedSize(width, height);
}

void frm_2tone::Data_Show() {
    for (int i = 1; i <= tone2::kCodes; ++i) {
        const int row = tone2::kEncRow + i - 1;
        MSF_Encode->setTextMatrix(i, 1, Enc_Tone_Text(Mem_Word(row, tone2::kEncFirstTone)));
        MSF_Encode->setTextMatrix(i, 2, Enc_Tone_Text(Mem_Word(row, tone2::kEncSecondTone)));
    }
    for (int i = 1; i <= tone2::kCodes; ++i) {
        const int row = tone2::kDecRow + i - 1;
        for (int g = 0; g < tone2::kDecGroups; ++g) {
            const int b = tone2::Dec_Group_Col(g);
            MSF_Decode->setTextMatrix(i, b + 1, Pair_Str(Radio_Mem[row][b + tone2::kDecPair]));
            MSF_Decode->setTextMatrix(i, b + 2, Resp_Str(Radio_Mem[row][b + tone2::kDecResponse]));
            MSF_Decode->setTextMatrix(i, b + 3, Alert_Str(Radio_Mem[row][b + tone2::kDecAlert]));
        }
    }
    Edata_Load(Dec_Entry);
    // A byte beyond its list shows nothing selected and stays as it is.
    for (const List_Byte& l : lists_) {
        const int v = Radio_Mem[l.row][l.col];
        l.list->setCurrentIndex(v >= 0 && v < l.list->count() ? v : -1);
    }
}

void frm_2tone::Edata_Load(int x) {
    const int row = tone2::kSetRow + x;
    for (int s = 0; s < tone2::kSetSlots; ++s) {
        tone_boxes_[s]->setText(q(Dec_Tone_Text(Mem_Word(row, tone2::Set_Freq_Col(s)))));
        tone_edited_[s] = false;
    }
}

void frm_2tone::TabStrip1_Click(int tab) {
    // An encode entry or a tone typed and not yet left is taken, or refused
    // with its message, before the page changes (and before the boxes show
    // code 1); until then the strip names the page still on screen.
    // A refusal's message may outlive the window (it goes while the box is
    // up), so each step first checks that the window is still there.
    const QPointer<frm_2tone> alive(this);
    TabStrip1->blockSignals(true);
    TabStrip1->setCurrentIndex(pages_->currentIndex());
    Enc_Commit();
    for (int s = 0; s < tone2::kSetSlots && alive; ++s) Tone_LostFocus(s);
    if (!alive) return;
    TabStrip1->setCurrentIndex(tab);
    TabStrip1->blockSignals(false);
    Text_Encode->hide();
    pages_->setCurrentWidget(tab == 0 ? Frame_Encode : Frame_Decode);
    if (tab == 1) {
        Dec_Entry = 0;
        Dec_Caption(1, false);
        Edata_Load(0);
    }
}

void frm_2tone::Enc_Cell_Edit() {
    const int r = MSF_Encode->row(), c = MSF_Encode->col();
    if (r < 1 || c < 1) return;
    Text_Encode->setGeometry(MSF_Encode->cellRect());
    enc_opened_text_ = MSF_Encode->textMatrix(r, c);
    Text_Encode->setText(q(enc_opened_text_));
    Text_Encode->show();
    Text_Encode->setFocus();
    Text_Encode->selectAll();
    enc_open_ = true;
}

void frm_2tone::MSF_Encode_LeaveCell() { Enc_Commit(); }

void frm_2tone::Enc_Commit() {
    if (!enc_open_) return;
    enc_open_ = false;
    const int r = MSF_Encode->row(), c = MSF_Encode->col();
    const std::string text = Text_Encode->text().toStdString();
    Text_Encode->hide();
    Text_Encode->clear();
    // Opening a cell and leaving it as it was changes nothing, so a word
    // the grid shows as empty (0xFFFF, 299, ...) is not rewritten by a click.
    if (text == enc_opened_text_) return;
    const Tone_Entry entry = Enc_Tone_Entry(text);
    if (entry.kind == Tone_Entry::Refused) {
        // A wrong entry keeps the tone that was there.
        const QPointer<frm_2tone> alive(this);
        Range_Message();
        if (!alive) return;  // the window went while the message was up
    } else {
        const int col = c == 1 ? tone2::kEncFirstTone : tone2::kEncSecondTone;
        Word_Put(Radio_Mem, tone2::kEncRow + r - 1, col,
                 entry.kind == Tone_Entry::Tone ? entry.hz : 0);
    }
    Data_Show();
}

void frm_2tone::Dec_Cell_Edit() {
    const int r = MSF_Decode->row(), c = MSF_Decode->col();
    if (r < 1) return;
    Dec_Entry = r - 1;
    Dec_Caption(r, false);
    Edata_Load(Dec_Entry);
    if (c < 1) return;
    const int kind = Dec_Kind(c);
    Fill_Dec_List(Combo_Decode, kind);
    // The cell's own value is preselected; opening the list writes nothing.
    Combo_Decode->setCurrentIndex(Dec_Index(kind, Radio_Mem[tone2::kDecRow + r - 1][c - 1]));
    const QRect cell = MSF_Decode->cellRect();
    Combo_Decode->setGeometry(cell.x(), cell.y(), cell.width(), Combo_Decode->sizeHint().height());
    Combo_Decode->show();
    Combo_Decode->setFocus();
    dec_open_ = true;
}

void frm_2tone::Combo_Decode_Click(int index) {
    const int r = MSF_Decode->row(), c = MSF_Decode->col();
    if (!dec_open_ || r < 1 || c < 1 || index < 0) return;
    Radio_Mem[tone2::kDecRow + r - 1][c - 1] =
        static_cast<std::int16_t>(Dec_Value(Dec_Kind(c), index));
    MSF_Decode->setTextMatrix(r, c, Combo_Decode->itemText(index).toStdString());
}

void frm_2tone::MSF_Decode_LeaveCell() {
    const int r = MSF_Decode->row(), c = MSF_Decode->col();
    if (dec_open_ && c > 0 && Combo_Decode->currentIndex() >= 0)
        MSF_Decode->setTextMatrix(r, c, Combo_Decode->currentText().toStdString());
    // A response or alert of a group without a pair means nothing: shown
    // empty until the next refresh, its byte kept.
    if (c > 0 && Dec_Kind(c) != tone2::kDecPair &&
        MSF_Decode->textMatrix(r, Dec_Pair_Col(c)).empty())
        MSF_Decode->setTextMatrix(r, c, "");
    Combo_Decode->hide();
    dec_open_ = false;
}

void frm_2tone::MSF_Decode_DblClick(int row, int col) {
    if (col != 0 || row < 1 || row > tone2::kCodes) return;
    for (int c = 1; c <= 3 * tone2::kDecGroups; ++c) {
        MSF_Decode->setTextMatrix(row, c, "");
        Radio_Mem[tone2::kDecRow + row - 1][c - 1] = 0xFF;
    }
    Edata_Load(row - 1);
}

void frm_2tone::Tone_LostFocus(int slot) {
    // Only a typed change is stored: passing through a box keeps its bytes.
    if (!tone_edited_[slot]) return;
    tone_edited_[slot] = false;
    const Tone_Entry entry = Dec_Tone_Entry(tone_boxes_[slot]->text().toStdString());
    const int row = tone2::kSetRow + Dec_Entry;
    if (entry.kind == Tone_Entry::Refused) {
        // The tone that was there stays; the box shows it again for another try.
        const QPointer<frm_2tone> alive(this);
        Range_Message();
        if (!alive) return;
        Edata_Load(Dec_Entry);
        tone_boxes_[slot]->setFocus();
        return;
    }
    if (entry.kind == Tone_Entry::Empty) {
        Word_Put(Radio_Mem, row, tone2::Set_Freq_Col(slot), 0xFFFF);
        Word_Put(Radio_Mem, row, tone2::Set_Period_Col(slot), 0xFFFF);
    } else {
        Tone2_Freq_Store(tone2::kSetPage, Dec_Entry, slot, entry.hz);
    }
    Data_Show();
}

bool frm_2tone::Edit_Refused() const {
    const std::string enc = Text_Encode->text().toStdString();
    if (enc_open_ && enc != enc_opened_text_ && Enc_Tone_Entry(enc).kind == Tone_Entry::Refused)
        return true;
    for (int s = 0; s < tone2::kSetSlots; ++s)
        if (tone_edited_[s] &&
            Dec_Tone_Entry(tone_boxes_[s]->text().toStdString()).kind == Tone_Entry::Refused)
            return true;
    return false;
}

bool frm_2tone::Edit_Settle() {
    const bool refused = Edit_Refused();
    const QPointer<frm_2tone> alive(this);
    Enc_Commit();
    for (int s = 0; s < tone2::kSetSlots && alive; ++s) Tone_LostFocus(s);
    return alive && !refused;
}

std::vector<QWidget*> frm_2tone::Edit_Frames() const { return {pages_}; }

// The flags go first: a box that loses the focus as the editor hides
// stores nothing.
void frm_2tone::Edits_Drop() {
    enc_open_ = dec_open_ = false;
    Edata_Load(Dec_Entry);
    Text_Encode->hide();
    Text_Encode->clear();
    Combo_Decode->hide();
}

comm::Plan frm_2tone::Read_Plan() const { return Tone2_Read_Plan(); }

comm::Plan frm_2tone::Write_Plan() const { return Tone2_Write_Plan(); }

void frm_2tone::Default_Click() {
    ProgressBar1->hide();
    ProgressBar1->setValue(0);
    Label_tr_count->clear();
    Tone2_Default_Load();
    Data_Show();
}
