#include "editors/adjust/frm_adj_txp.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "editors/adjust/adj_entry.h"
#include "editors/adjust/adj_file.h"
#include "editors/adjust/adj_transfer.h"
#include "forms/form_place.h"
#include "forms/forms.h"
#include "link/link_texts.h"
#include "model/lang.h"
#include "model/shared_state.h"
#include "platform/control_events.h"
#include "platform/numbers.h"
#include "platform/screen.h"
#include "platform/tab_strip.h"

namespace {

using Kind = frm_Adj_Txp::Num_Kind;

constexpr const char* kBandSuffix[adj::kBands] = {"VHF", "UHF0", "UHF1", "UHF2"};
constexpr int kPointStep[adj::kBands] = {4, 6, 6, 4};  // MHz between frequency points

// The numeric boxes: their range and the one message for anything else
// (Chinese in both languages).
struct Num_Def {
    int max;
    const char* message;
};
constexpr Num_Def kNum[] = {
    {63, " 输入数字范围为 0 - 63 ！"},
    {100, " 输入数字范围为 0 - 100 ！"},
    {10, " 输入数字范围为 0 - 10 ！"},
};
const Num_Def& Num(Kind k) { return kNum[static_cast<int>(k)]; }

std::int16_t* const kSqRow[adj::kBands] = {&Row_Sq_VHF, &Row_Sq_UHF0, &Row_Sq_UHF1, &Row_Sq_UHF2};
std::int16_t* const kSqOfsRow[adj::kBands] = {&Row_SqOfs_VHF, &Row_SqOfs_UHF0, &Row_SqOfs_UHF1,
                                              &Row_SqOfs_UHF2};

// Row 16, column by column: its list, the list's caption label and its
// last value; the last list sits in a frame of its own.
struct Dev_Def {
    QComboBox* frm_Adj_Txp::*combo;
    const char* name;
    const char* label_name;
    const char* caption;
    int max;
};
const Dev_Def kDev[] = {
    {&frm_Adj_Txp::Combo_Voice_Dev, "Combo_Voice_Dev", "Label6_0", "话音调制度", 127},
    {&frm_Adj_Txp::Combo_CT_Dev, "Combo_CT_Dev", "Label7_0", "模拟哑音调制度", 63},
    {&frm_Adj_Txp::Combo_DCS_Dev, "Combo_DCS_Dev", "Label11_0", "数字哑音调制度", 63},
    {&frm_Adj_Txp::Combo_Wide_C, "Combo_Wide_C", "Label6_1", "宽带接收音量粗调", 15},
    {&frm_Adj_Txp::Combo_Wide_F, "Combo_Wide_F", "Label7_1", "宽带接收音量细调", 15},
    {&frm_Adj_Txp::Combo_Narror_C, "Combo_Narror_C", "Label11_1", "窄带接收音量粗调", 15},
    {&frm_Adj_Txp::Combo_Narror_F, "Combo_Narror_F", "Label12", "窄带接收音量细调", 15},
    {&frm_Adj_Txp::Combo_Beep_C, "Combo_Beep_C", "Label15", "提示音音量粗调", 15},
    {&frm_Adj_Txp::Combo_Beep_F, "Combo_Beep_F", "Label14", "提示音音量细调", 15},
    {&frm_Adj_Txp::Combo_VHF_Drive, "Combo_VHF_Drive", "Label5", "150兆 段驱动功率", 15},
    {&frm_Adj_Txp::Combo_UHF0_Drive, "Combo_UHF0_Drive", "Label13", "200 兆段驱动功率", 15},
    {&frm_Adj_Txp::Combo_UHF1_Drive, "Combo_UHF1_Drive", "Label16", "400 兆段驱动功率", 15},
    {&frm_Adj_Txp::Combo_UHF2_Drive, "Combo_UHF2_Drive", "Label33", "350 兆段驱动功率", 15},
    {&frm_Adj_Txp::Combo_Tone_Dev, "Combo_Tone_Dev", "Label17", "信令调制度", 127},
};
constexpr int kDevInFrame2 = adj::Col_Tone_Dev;

// The tabs in page order: caption, key, and the window's caption on that
// page (the same in both languages).
struct Tab_Def {
    const char* caption;
    const char* key;
    const char* window_caption;
};
constexpr Tab_Def kTabs[] = {
    {"发射功率（高）", "Adj_Txp_High", "发射功率调整（高功率）"},
    {"发射功率（低）", "Adj_Txp_Low", "发射功率调整（低功率）"},
    {"静噪等级", "Adj_Sql_Leve", "静噪等级调整"},
    {"调制、音量", "Adj_Dev_Leve", "调制度、输出音量调整"},
    {"频率范围", "Adj_Other", "频率范围"},
};
constexpr int kOtherPage = 4;

QString q(const char* s) { return QString::fromUtf8(s); }
QString q(const std::string& s) { return QString::fromStdString(s); }
QString qt(const Text2& t) { return q(Tr(t)); }
QString Num_Text(int v) { return QString::number(v); }

QLabel* Named_Label(const QString& name, const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QLineEdit* Num_Box(const QString& name, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setAlignment(Qt::AlignCenter);
    e->setMaximumWidth(52);
    return e;
}

QGroupBox* Named_Frame(const QString& name, const QString& caption, QWidget* parent) {
    auto* f = new QGroupBox(caption, parent);
    f->setObjectName(name);
    return f;
}

// Close rows, so that the squelch page fits a screen of 800 lines.
template <class Layout>
Layout* Tight(Layout* l) {
    l->setSpacing(3);
    l->setContentsMargins(6, 3, 6, 3);
    return l;
}

}  // namespace

// However the window is closed, never in the middle of a transfer.
frm_Adj_Txp::frm_Adj_Txp(QWidget* parent)
    : Link_Window(parent, {comm::Msg_Busy_Close_Unload, true}), Timer4([this] { Timer4_Timer(); }) {
    setObjectName("frm_Adj_Txp");
    setWindowFlag(Qt::Window);
    txp_ = {&Text_TXP_VHF, &Text_TXP_UHF0, &Text_TXP_UHF1, &Text_TXP_UHF2};
    txp_labels_ = {&Label_TXP_VHF, &Label_TXP_UHF0, &Label_TXP_UHF1, &Label_TXP_UHF2};
    sq_ = {&Text_SQ_VHF, &Text_SQ_UHF0, &Text_SQ_UHF1, &Text_SQ_UHF2};
    sq_labels_ = {&Label_Sql_VHF, &Label_Sql_UHF0, &Label_Sql_UHF1, &Label_Sql_UHF2};
    sq_ofs_ = {&Text_Sq_Offset_VHF, &Text_Sq_Offset_UHF0, &Text_Sq_Offset_UHF1,
               &Text_Sq_Offset_UHF2};
    sq_ofs_labels_ = {&Label_Sq_Offset_Vhf, &Label_Sq_Offset_UHF0, &Label_Sq_Offset_UHF1,
                      &Label_Sq_Offset_UHF2};
    Controls_Create();
    // The whole area: the pages edit most of it, Default and a load all.
    Edited_Spans = {{kAdjBase, kAdjBase + 16 * adj::kRows - 1}};
    Show_Transfer_In(ProgressBar1, Label_tr_count);
    Timer4.setInterval(500);  // the file-request poll runs as long as the window exists
    Form_Load();
    Edit_Lock_Follow();  // a write may run already
}

void frm_Adj_Txp::Controls_Create() {
    TabStrip1 = new QTabBar(this);
    TabStrip1->setObjectName("TabStrip1");
    TabStrip1->setExpanding(false);
    TabStrip1->setUsesScrollButtons(false);  // every tab in sight: the window is never narrower
    for (const Tab_Def& t : kTabs) {
        const int i = TabStrip1->addTab(q(t.caption));
        TabStrip1->setTabData(i, q(t.key));
    }
    platform::Follow_Tabs(TabStrip1, [this](int i) { TabStrip1_Click(i); });

    auto* pages = new QVBoxLayout;
    pages->addWidget(Power_Page_Create());
    pages->addWidget(Sql_Page_Create());
    pages->addWidget(Dev_Page_Create());
    pages->addWidget(Other_Page_Create());
    pages->addStretch();

    auto button = [this](const char* name, const char* caption, void (frm_Adj_Txp::*click)()) {
        auto* b = new QPushButton(q(caption), this);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, [this, click] { (this->*click)(); });
        return b;
    };
    Command_read = button("Command_read", "读  取", &frm_Adj_Txp::Command_read_Click);
    Command_Write = button("Command_Write", "写  入", &frm_Adj_Txp::Command_Write_Click);
    Command_def = button("Command_def", "默认值", &frm_Adj_Txp::Command_def_Click);
    Command_open = button("Command_open", "打  开", &frm_Adj_Txp::Command_open_Click);
    Command_save = button("Command_save", "保  存", &frm_Adj_Txp::Command_save_Click);
    Command_close = button("Command_close", "关  闭", &frm_Adj_Txp::Command_close_Click);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setRange(0, 100);
    Label_tr_count = Named_Label("Label_tr_count", "", this);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b :
         {Command_read, Command_Write, Command_def, Command_open, Command_save, Command_close})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* state = new QHBoxLayout;
    state->addWidget(ProgressBar1, 1);
    state->addWidget(Label_tr_count, 1);

    // The window keeps the size the main window gives it; a page taller or
    // wider than that scrolls, so the buttons below stay in sight.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName("Pages_Scroll");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* sheet = new QWidget;
    sheet->setLayout(pages);
    scroll->setWidget(sheet);

    auto* page = new QVBoxLayout(this);
    page->addWidget(TabStrip1);
    page->addWidget(scroll, 1);
    page->addLayout(buttons);
    page->addLayout(state);
}

QWidget* frm_Adj_Txp::Power_Page_Create() {
    Frame_Frame = Named_Frame("Frame_Frame", "发射功率调整（高功率）", this);
    auto* bands = Tight(new QVBoxLayout(Frame_Frame));
    const char* captions[adj::kBands] = {"130 - 179 MHZ ", "200  -  270 MHZ ", "400  -  480 MHZ ",
                                         "350  -  390 MHZ "};
    for (int b = 0; b < adj::kBands; ++b) {
        Frame_B0[b] = Named_Frame(QString("Frame_B0_%1").arg(b), q(captions[b]), Frame_Frame);
        auto* grid = Tight(new QGridLayout(Frame_B0[b]));
        for (int i = 0; i < adj::kPoints; ++i) {
            const QString n = QString("_%1_%2").arg(kBandSuffix[b]).arg(i);
            QLabel* l = Named_Label("Label_TXP" + n, "", Frame_B0[b]);
            l->setAlignment(Qt::AlignCenter);
            QLineEdit* e = Num_Box("Text_TXP" + n, Frame_B0[b]);
            (*txp_labels_[b])[i] = l;
            (*txp_[b])[i] = e;
            grid->addWidget(l, 0, i);
            grid->addWidget(e, 1, i);
            connect(e, &QLineEdit::textEdited, this,
                    [this, b, i] { Text_Num_Change(Kind::Txp, b, i); });
        }
        bands->addWidget(Frame_B0[b]);
    }
    return Frame_Frame;
}

QWidget* frm_Adj_Txp::Sql_Page_Create() {
    Frame_Sql = Named_Frame("Frame_Sql", "静噪等级", this);
    auto* bands = Tight(new QVBoxLayout(Frame_Sql));
    struct Sql_Frame {
        QGroupBox* frm_Adj_Txp::*frame;
        const char* name;
        const char* caption;
        const char* fixed[4];  // the labels of the rows: level, open, point, compensation
    };
    const Sql_Frame frames[adj::kBands] = {
        {&frm_Adj_Txp::Frame_SQL_VHF,
         "Frame_SQL_VHF_0",
         " 130 - 179 MHZ",
         {"Label18", "Label19", "Label20", "Label21"}},
        {&frm_Adj_Txp::Frame_SQL_UHF0,
         "Frame_SQL_UHF0",
         "200 - 270 MHZ",
         {"Label22", "Label23", "Label24", "Label25"}},
        {&frm_Adj_Txp::Frame_SQL_UHF1,
         "Frame_SQL_UHF1",
         "400 - 480 MHZ",
         {"Label26", "Label27", "Label28", "Label29"}},
        {&frm_Adj_Txp::Frame1,
         "Frame1",
         "350 - 390 MHZ",
         {"Label1", "Label30", "Label31", "Label32"}},
    };
    const char* fixed_captions[4] = {"级别", "打开", "频点", "补偿"};
    for (int b = 0; b < adj::kBands; ++b) {
        QGroupBox* f = Named_Frame(frames[b].name, q(frames[b].caption), Frame_Sql);
        this->*frames[b].frame = f;
        auto* grid = Tight(new QGridLayout(f));
        for (int r = 0; r < 4; ++r)
            grid->addWidget(Named_Label(frames[b].fixed[r], q(fixed_captions[r]), f), r, 0);
        const QString suffix = kBandSuffix[b];
        for (int k = 0; k < adj::kSqLevels; ++k) {
            QLabel* l = Named_Label(QString("Label_Sql_%1_%2").arg(suffix).arg(k), "0", f);
            l->setAlignment(Qt::AlignCenter);
            QLineEdit* e = Num_Box(QString("Text_SQ_%1_%2").arg(suffix).arg(k), f);
            (*sq_labels_[b])[k] = l;
            (*sq_[b])[k] = e;
            grid->addWidget(l, 0, k + 1);
            grid->addWidget(e, 1, k + 1);
            connect(e, &QLineEdit::textEdited, this,
                    [this, b, k] { Text_Num_Change(Kind::Sq, b, k); });
        }
        const QString ofs_label = b == 0 ? "Label_Sq_Offset_Vhf" : "Label_Sq_Offset_" + suffix;
        for (int i = 0; i < adj::kPoints; ++i) {
            QLabel* l = Named_Label(QString("%1_%2").arg(ofs_label).arg(i), "0", f);
            l->setAlignment(Qt::AlignCenter);
            QLineEdit* e = Num_Box(QString("Text_Sq_Offset_%1_%2").arg(suffix).arg(i), f);
            (*sq_ofs_labels_[b])[i] = l;
            (*sq_ofs_[b])[i] = e;
            grid->addWidget(l, 2, i + 1);
            grid->addWidget(e, 3, i + 1);
            connect(e, &QLineEdit::textEdited, this,
                    [this, b, i] { Text_Num_Change(Kind::SqOfs, b, i); });
        }
        bands->addWidget(f);
    }
    return Frame_Sql;
}

QWidget* frm_Adj_Txp::Dev_Page_Create() {
    Frame_Dev = Named_Frame("Frame_Dev", "调制、音量", this);
    Frame_Dev_1 = Named_Frame("Frame_Dev_1_0", "", Frame_Dev);
    Frame2 = Named_Frame("Frame2", "", Frame_Dev);
    auto* grid = new QGridLayout(Frame_Dev_1);
    auto* tone = new QGridLayout(Frame2);
    constexpr int kPerColumn = 7;
    for (int col = 0; col < static_cast<int>(std::size(kDev)); ++col) {
        const Dev_Def& d = kDev[col];
        QGroupBox* frame = col == kDevInFrame2 ? Frame2 : Frame_Dev_1;
        auto* combo = new QComboBox(frame);
        combo->setObjectName(d.name);
        platform::Drop_Typing(combo);  // nothing can be typed into a list
        this->*d.combo = combo;
        QLabel* label = Named_Label(d.label_name, q(d.caption), frame);
        QGridLayout* g = col == kDevInFrame2 ? tone : grid;
        const int row = col == kDevInFrame2 ? 0 : col % kPerColumn;
        const int column = col == kDevInFrame2 ? 0 : 2 * (col / kPerColumn);
        g->addWidget(label, row, column);
        g->addWidget(combo, row, column + 1);
        connect(combo, &QComboBox::currentIndexChanged, this, [this, col] { Combo_Click(col); });
    }
    auto* layout = new QHBoxLayout(Frame_Dev);
    layout->addWidget(Frame_Dev_1);
    layout->addWidget(Frame2, 0, Qt::AlignTop);
    layout->addStretch();
    return Frame_Dev;
}

QWidget* frm_Adj_Txp::Other_Page_Create() {
    Frame_Other = Named_Frame("Frame_Other", "频率范围限制", this);
    auto* grid = new QGridLayout;
    Label2 = Named_Label("Label2_15", "频段", Frame_Other);
    Label3 = Named_Label("Label3_15", "最大工作频率范围(MHZ)", Frame_Other);
    Label4 = Named_Label("Label4_15", "限制工作频率范围(MHZ)", Frame_Other);
    Label8_0 = Named_Label("Label8_0", "发射允许 ", Frame_Other);
    grid->addWidget(Label2, 0, 0);
    grid->addWidget(Label3, 0, 1);
    grid->addWidget(Label4, 0, 2, 1, 4);
    grid->addWidget(Label8_0, 0, 6);
    const char* names[adj::kBands] = {"Label_F0", "Label_F1_0", "Label_F1_1", "Label_F1_2"};
    const char* bands[adj::kBands][2] = {
        {"VHF", "130 - 179"}, {"UHF0", "200 - 270"}, {"UHF1", "400 - 480"}, {"UHF2", "300 - 399"}};
    const int to_index[adj::kBands] = {0, 1, 2, 4};
    for (int b = 0; b < adj::kBands; ++b) {
        const int row = b + 1;
        grid->addWidget(Named_Label(names[b], q(bands[b][0]), Frame_Other), row, 0);
        grid->addWidget(Named_Label(QString(names[b]) + "_range", q(bands[b][1]), Frame_Other), row,
                        1);
        Label9[b] = Named_Label(QString("Label9_%1").arg(b), "从", Frame_Other);
        Label10[b] = Named_Label(QString("Label10_%1").arg(to_index[b]), "到", Frame_Other);
        Text_Freq_L[b] = Num_Box(QString("Text_Freq_L_%1").arg(b), Frame_Other);
        Text_Freq_H[b] = Num_Box(QString("Text_Freq_H_%1").arg(b), Frame_Other);
        Check_Tx[b] = new QCheckBox(Frame_Other);
        Check_Tx[b]->setObjectName(QString("Check_Tx_%1").arg(b));
        for (QLineEdit* e : {Text_Freq_L[b], Text_Freq_H[b]}) {
            e->setMinimumWidth(52);
            // Four characters at most; Backspace and Delete always work.
            platform::Filter_Keys(
                e, [e](char32_t) { return platform::Trim(e->text().toStdString()).size() <= 3; });
            e->installEventFilter(this);  // the commit on leaving
        }
        grid->addWidget(Label9[b], row, 2);
        grid->addWidget(Text_Freq_L[b], row, 3);
        grid->addWidget(Label10[b], row, 4);
        grid->addWidget(Text_Freq_H[b], row, 5);
        grid->addWidget(Check_Tx[b], row, 6, Qt::AlignCenter);
        connect(Check_Tx[b], &QCheckBox::clicked, this, [this, b] { Check_Tx_Click(b); });
    }
    grid->setColumnStretch(7, 1);

    Frame4 = Named_Frame("Frame4", "读写频密码", Frame_Other);
    auto* pw = new QGridLayout(Frame4);
    // Only the characters the radio can show, six at the most: anything
    // else would be stored as a code that shows as nothing.
    auto* valid =
        new QRegularExpressionValidator(QRegularExpression("[0-9A-Za-z+\\-]{0,6}"), Frame4);
    const char* pw_labels[2][2] = {{"Label8_1", "用户密码"}, {"Label10_3", "超级密码"}};
    QLineEdit** boxes[2] = {&Text_user_PassWord, &Text_Super_PassWord};
    const char* box_names[2] = {"Text_user_PassWord", "Text_Super_PassWord"};
    const int slot_cols[2] = {adj::kUserPassWord, adj::kSuperPassWord};
    for (int k = 0; k < 2; ++k) {
        auto* e = new QLineEdit(Frame4);
        e->setObjectName(box_names[k]);
        e->setValidator(valid);
        *boxes[k] = e;
        pw->addWidget(Named_Label(pw_labels[k][0], q(pw_labels[k][1]), Frame4), k, 0);
        pw->addWidget(e, k, 1);
        connect(e, &QLineEdit::textEdited, this,
                [this, slot = slot_cols[k]] { Text_PassWord_Change(slot); });
    }
    pw->setColumnStretch(2, 1);
    Label34 = Named_Label("Label34", "Read first, modify next, and then write.", Frame_Other);

    auto* layout = new QVBoxLayout(Frame_Other);
    layout->addLayout(grid);
    layout->addWidget(Frame4);
    layout->addWidget(Label34);
    return Frame_Other;
}

void frm_Adj_Txp::Form_Load() {
    Adj_Page = 0;
    std::copy(std::begin(adj::kBand_Min), std::end(adj::kBand_Min), Band_Min.begin());
    std::copy(std::begin(adj::kBand_Max), std::end(adj::kBand_Max), Band_Max.begin());
    ProgressBar1->hide();
    Adj_Page = kOtherPage;
    setWindowTitle(q(kTabs[kOtherPage].window_caption));
    Frames_Show(Frame_Other);

    const struct {
        QWidget* control;
        Text2 caption;
    } captions[] = {
        {Frame_Other, {"频率范围限制", "Adjustable  frequency  range "}},
        {Label2, {"频段", "Band"}},
        {Label3, {"最大工作频率范围(MHZ)", "Max frequency range (MHz)"}},
        {Label4, {"限制工作频率范围(MHZ)", "Limit frequency range (MHz)"}},
        {Label8_0, {"发射允许", "Allow transmit"}},
        {Command_read, Cap_Read},
        {Command_Write, Cap_Write},
        {Command_def, Cap_Default},
        {Command_close, {"关闭", "Close"}},
    };
    setWindowTitle(qt({"其他", "Other "}));
    for (const auto& c : captions) {
        if (auto* l = qobject_cast<QLabel*>(c.control)) l->setText(qt(c.caption));
        if (auto* b = qobject_cast<QPushButton*>(c.control)) b->setText(qt(c.caption));
        if (auto* f = qobject_cast<QGroupBox*>(c.control)) f->setTitle(qt(c.caption));
    }
    for (int b = 0; b < adj::kBands; ++b) {
        Label9[b]->setText(qt({"从", "From"}));
        Label10[b]->setText(qt({"到", "to"}));
    }
    Combo_List_Init();
    // The adjustment file is kept out of the user's way; its dialogs and the
    // poll behind them stay complete.
    Command_save->hide();
    Command_open->hide();
    {
        // The strip shows the page the window opens on.
        const QSignalBlocker quiet(TabStrip1);
        TabStrip1->setCurrentIndex(kOtherPage);
    }
    Place_From_Main();
    Data_Show();
}

void frm_Adj_Txp::Place_From_Main() {
    // Sized from the main window and centred over its area; a page larger
    // than that scrolls inside the window.  Where the area has the room the
    // window is as wide as its widest page, so that only the height scrolls.
    const QMdiArea* area = Forms_Area();
    const QWidget* main = area ? area->window() : nullptr;
    const platform::Screen_Px screen = platform::Screen_Size();
    const QSize outer = main ? main->frameGeometry().size() : QSize(screen.width, screen.height);
    int widest = 0;
    for (const QGroupBox* page : {Frame_Frame, Frame_Sql, Frame_Dev, Frame_Other})
        widest = std::max(widest, page->sizeHint().width());
    for (const QLayout* l : {layout(), Frame_Frame->parentWidget()->layout()})
        widest += l->contentsMargins().left() + l->contentsMargins().right();
    widest += style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int room = area ? area->viewport()->width() : screen.width;
    QSize size(int(outer.width() / 1.48), int(outer.height() / 1.2));
    size.setWidth(std::max(size.width(), std::min(widest, room)));
    resize(size.expandedTo(minimumSizeHint()));
    Place_In_Main(this, Form_Place::Separate);
}

void frm_Adj_Txp::Combo_List_Init() {
    for (int b = 0; b < adj::kBands; ++b)
        for (int i = 0; i < adj::kPoints; ++i) {
            const int mhz = Band_Min[b] + kPointStep[b] * i;
            QLabel* l = (*txp_labels_[b])[i];
            l->setText(Num_Text(mhz) + "MHZ");
            l->show();
            // The squelch rows name their levels and points the same way.
            if (i < adj::kSqLevels) (*sq_labels_[b])[i]->setText(Num_Text(i));
            (*sq_ofs_labels_[b])[i]->setText(Num_Text(mhz));
            // Band 1's points above its range are set apart by their background.
            if (b == 0 && mhz >= Band_Max[0]) {
                QLineEdit* e = Text_TXP_VHF[i];
                QPalette p = e->palette();
                p.setColor(QPalette::Base, palette().color(QPalette::HighlightedText));
                p.setColor(QPalette::Text, palette().color(QPalette::Text));
                e->setPalette(p);
                e->show();
            }
        }
    for (const Dev_Def& d : kDev) {
        QComboBox* combo = this->*d.combo;
        const QSignalBlocker quiet(combo);
        combo->clear();
        for (int v = 0; v <= d.max; ++v) combo->addItem(q(platform::Str(v)));
    }
}

void frm_Adj_Txp::Frames_Show(QGroupBox* shown) {
    for (QGroupBox* f : {Frame_Frame, Frame_Sql, Frame_Dev, Frame_Other}) f->setVisible(f == shown);
}

void frm_Adj_Txp::TabStrip1_Click(int tab) {
    if (tab < 0 || tab >= static_cast<int>(std::size(kTabs))) return;
    Adj_Page = tab;
    setWindowTitle(q(kTabs[tab].window_caption));
    QGroupBox* const frames[] = {Frame_Frame, Frame_Frame, Frame_Sql, Frame_Dev, Frame_Other};
    if (tab <= 1) Frame_Frame->setTitle(q(kTabs[tab].window_caption));
    Frames_Show(frames[tab]);
    Data_Show();
}

void frm_Adj_Txp::Data_Show() {
    // Controls are filled without their entry handlers: showing the table
    // never changes it, so a value no box accepts (255 from a blank radio)
    // is shown as it stands and kept until the user enters another.
    if (Adj_Page <= 1) {
        for (int b = 0; b < adj::kBands; ++b)
            for (int i = 0; i < adj::kPoints; ++i)
                (*txp_[b])[i]->setText(Num_Text(Adj_Work[4 * Adj_Page + b][i]));
        return;
    }
    for (int b = 0; b < adj::kBands; ++b) {
        for (int k = 0; k < adj::kSqLevels; ++k)
            (*sq_[b])[k]->setText(Num_Text(Adj_Work[*kSqRow[b]][k]));
        for (int i = 0; i < adj::kPoints; ++i)
            (*sq_ofs_[b])[i]->setText(Num_Text(Adj_Work[*kSqOfsRow[b]][i]));
    }
    if (Adj_Page == 3) {
        for (int col = 0; col < static_cast<int>(std::size(kDev)); ++col) {
            QComboBox* combo = this->*kDev[col].combo;
            const QSignalBlocker quiet(combo);
            const int v = Adj_Work[adj::kSettingsRow][col];
            combo->setCurrentIndex(v < combo->count() ? v : -1);  // none past the list
        }
    }
    if (Adj_Page == kOtherPage) {
        for (int b = 0; b < adj::kBands; ++b) {
            Text_Freq_L[b]->setText(q(platform::Str(adj::Limit_Get(Adj_Work, b, adj::kBandLow))));
            Text_Freq_H[b]->setText(q(platform::Str(adj::Limit_Get(Adj_Work, b, adj::kBandHigh))));
            Check_Tx[b]->setChecked(Adj_Work[adj::Band_Row(b)][adj::kBandTxAllow] > 0);
        }
        Text_user_PassWord->setText(q(adj::PassWord_Show(Adj_Work, adj::kUserPassWord)));
        Text_Super_PassWord->setText(q(adj::PassWord_Show(Adj_Work, adj::kSuperPassWord)));
    }
}

// The table changed under the window: the page shows it, and what was typed
// or picked on the values it replaced goes unstored (a limit not yet left, a
// list still open).
void frm_Adj_Txp::Image_Show() {
    for (QComboBox* combo : findChildren<QComboBox*>()) combo->hidePopup();
    Data_Show();
}

void frm_Adj_Txp::Text_Num_Change(Num_Kind kind, int band, int index) {
    int row = 0;
    QLineEdit* box = nullptr;
    switch (kind) {
        case Kind::Txp:
            if (Adj_Page > 1) return;  // the power boxes serve pages 0 and 1 only
            row = 4 * Adj_Page + band;
            box = (*txp_[band])[index];
            break;
        case Kind::Sq:
            row = *kSqRow[band];
            box = (*sq_[band])[index];
            break;
        case Kind::SqOfs:
            row = *kSqOfsRow[band];
            box = (*sq_ofs_[band])[index];
            break;
    }
    const Num_Def& d = Num(kind);
    if (const auto v = adj::Num_Entry(box->text().toStdString(), d.max)) {
        Adj_Work[row][index] = static_cast<std::int16_t>(*v);
        return;
    }
    const QPointer<QLineEdit> alive(box);
    platform::Msg_Box(
        {d.message, "操作提示", platform::MsgIcon::Information, platform::MsgButtons::Ok});
    if (!alive) return;  // the window went while the message was up
    // The cell's default, not what the box held before.
    box->setFocus();
    box->setText(Num_Text(Adj_Default[row][index]));
    Adj_Work[row][index] = Adj_Default[row][index];
}

void frm_Adj_Txp::Combo_Click(int col) {
    const int i = (this->*kDev[col].combo)->currentIndex();
    if (i >= 0) Adj_Work[adj::kSettingsRow][col] = static_cast<std::int16_t>(i);
}

void frm_Adj_Txp::Check_Tx_Click(int index) {
    Adj_Work[adj::Band_Row(index)][adj::kBandTxAllow] = Check_Tx[index]->isChecked() ? 1 : 0;
}

void frm_Adj_Txp::Text_PassWord_Change(int slot) {
    QLineEdit* box = slot == adj::kUserPassWord ? Text_user_PassWord : Text_Super_PassWord;
    adj::PassWord_Put(Adj_Work, slot, box->text().toStdString());
}

void frm_Adj_Txp::Text_Freq_L_LostFocus(int index) { Limit_Commit(index, false); }
void frm_Adj_Txp::Text_Freq_H_LostFocus(int index) { Limit_Commit(index, true); }

void frm_Adj_Txp::Limit_Commit(int index, bool upper_box) {
    QLineEdit* box = upper_box ? Text_Freq_H[index] : Text_Freq_L[index];
    const double lower = platform::Val(Text_Freq_L[index]->text().toStdString());
    const double upper = platform::Val(Text_Freq_H[index]->text().toStdString());
    if (const auto f = adj::Limit_Check(index, upper_box, lower, upper);
        f != adj::Limit_Fault::None) {
        const QPointer<QLineEdit> alive(box);
        Prompt(adj::Limit_Message(f), PromptTitle::Capital);
        if (!alive) return;  // the window went while the message was up
        box->setText(Num_Text(adj::Limit_Reset(index, upper_box)));
        box->setModified(true);  // the limit put in its place is stored on leaving
        // After the focus change that brought us here has ended.
        QMetaObject::invokeMethod(
            box, [box] { box->setFocus(); }, Qt::QueuedConnection);
        return;
    }
    // Every band from its boxes; a box that holds no limit the radio can
    // keep (shown from a cell no entry wrote) leaves its digits alone.
    for (int b = 0; b < adj::kBands; ++b) {
        if (const auto v = adj::Limit_Whole(Text_Freq_L[b]->text().toStdString()))
            adj::Limit_Put(Adj_Work, b, adj::kBandLow, *v);
        if (const auto v = adj::Limit_Whole(Text_Freq_H[b]->text().toStdString()))
            adj::Limit_Put(Adj_Work, b, adj::kBandHigh, *v);
    }
    // A limit typed with a fraction or a tail shows what was stored.
    const std::string typed = platform::Trim(box->text().toStdString());
    if (const auto v = adj::Limit_Whole(typed); v && typed != std::to_string(*v))
        box->setText(q(platform::Str(*v)));
}

bool frm_Adj_Txp::eventFilter(QObject* watched, QEvent* event) {
    for (int i = 0; i < adj::kBands; ++i) {
        for (const bool upper : {false, true}) {
            QLineEdit* box = upper ? Text_Freq_H[i] : Text_Freq_L[i];
            if (watched != box) continue;
            if (event->type() == QEvent::FocusOut) {
                // Not when a message box or a menu takes the focus for a
                // moment, nor for a box only passed through: a limit read from
                // the radio that it would refuse stays as it is until edited.
                const auto reason = static_cast<QFocusEvent*>(event)->reason();
                if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
                    box->isModified())
                    Limit_Commit(i, upper);
            }
            return false;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frm_Adj_Txp::Command_def_Click() {
    if (!Idle_Or_Tell() || !Rows_Free_Or_Tell()) return;
    Transfer_Clear();
    Adj_Default_Load();
    Adj_Work_From_Default();
    Data_Show();
    Image_Changed_Here();
}

void frm_Adj_Txp::Command_open_Click() {
    if (Idle_Or_Tell() && Rows_Free_Or_Tell()) Load_Form("Form_open_adj", this);
}

void frm_Adj_Txp::Command_save_Click() {
    if (Idle_Or_Tell()) Load_Form("Form_save_adj", this);
}

void frm_Adj_Txp::Command_close_Click() { Unload_Me(this); }

void frm_Adj_Txp::Closing() {
    Unload_Form("Form_open_menu");
    Unload_Form("Form_save_menu");
}

// The table changes only at the read's end; editing goes on meanwhile, and
// what is still open then goes unstored.
void frm_Adj_Txp::Command_read_Click() {
    comm::Plan plan = adj::Adj_Read_Plan();
    plan.after_store = [this] { Image_Replaced_Here(); };
    engine().Command_Start(plan);
}

// A limit typed into a box was stored when the press took the focus from it.
void frm_Adj_Txp::Command_Write_Click() { engine().Command_Start(adj::Adj_Write_Plan()); }

void frm_Adj_Txp::Timer4_Timer() {
    // A file request waits while a transfer runs: a load in the middle of
    // a write would send band rows from two different tables.
    if (Busy()) return;
    const QPointer<frm_Adj_Txp> alive(this);
    if (Open_File_Req) {
        Open_File_Req = false;
        File_Load();  // its message may outlive the window
    }
    if (alive && Save_File_Req) {
        Save_File_Req = false;
        File_Save();
    }
}

// Refused while a write sends rows of the area: they must not change under it.
void frm_Adj_Txp::File_Load() {
    if (!Rows_Free_Or_Tell()) return;
    const AdjFileResult r = Adj_File_Load(File_Name);
    if (r.ok()) Image_Replaced_Here();
    const QPointer<frm_Adj_Txp> alive(this);
    Prompt(r.message, PromptTitle::Capital);
    if (!alive || !r.ok()) return;
    Transfer_Clear();
}

void frm_Adj_Txp::File_Save() { Prompt(Adj_File_Save(File_Name).message, PromptTitle::Capital); }
