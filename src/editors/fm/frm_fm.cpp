#include "editors/fm/frm_fm.h"

#include <QEvent>
#include <QMdiArea>
#include <QPointer>
#include <QScrollBar>

#include "editors/fm/fm_area.h"
#include "editors/fm/fm_cells.h"
#include "editors/fm/fm_password.h"
#include "editors/fm/fm_transfer.h"
#include "forms/form_place.h"
#include "forms/forms.h"
#include "model/lang.h"
#include "model/shared_state.h"
#include "platform/control_events.h"
#include "platform/numbers.h"
#include "platform/screen.h"
#include "platform/twips.h"

namespace {

constexpr int kGridRows = fm::kChannels + 1;  // the header and channels 1..16
constexpr int kColNo = 0, kColFreq = 1, kColName = 2;
constexpr char kPassWordAtLoad[] = "739514";

constexpr Text2 Msg_Freq_Range{"接收频率超出范围 ！", "Over the range of receive frequency ."};
constexpr Text2 Msg_Name_Long{"信道名称的字符个数最大为 6 位 ！",
                              "The letter of channel name max 6 bit . "};

struct Caption {
    QWidget* control;
    Text2 text;
};

struct Spot {
    int left, top, width, height;  // twips
};
QRect Px(const Spot& s) {
    using platform::Twips_To_Px;
    return {Twips_To_Px(s.left), Twips_To_Px(s.top), Twips_To_Px(s.width), Twips_To_Px(s.height)};
}

QString q(const Text2& t) { return QString::fromStdString(Tr(t)); }

// The radio stores one byte per name character and shows printable ASCII;
// anything else becomes "?" here, so the cell shows what will be stored.
std::string Ascii_Text(const QString& text) {
    std::string s;
    for (char32_t c : text.toUcs4()) s += (c >= 0x20 && c < 0x7F) ? char(c) : '?';
    return s;
}

fm::Record Mem_Record(int row) { return fm::Record(Radio_Mem[row].data(), 16); }

}  // namespace

// The close box's warning differs from the Close button's by one blank.  The
// window stays: a half-done write would leave the radio's FM area part old,
// part new.
frm_FM::frm_FM(QWidget* parent) : Link_Window(parent, {comm::Msg_Busy_Close_Unload, true}) {
    setObjectName("frm_FM");
    MSF_Chann = new platform::CellGrid(this);
    MSF_Chann->setObjectName("MSF_Chann");
    Text_Edit = new QLineEdit(this);
    Text_Edit->setObjectName("Text_Edit");
    Combo_edit = new QComboBox(this);
    Combo_edit->setObjectName("Combo_edit");
    Combo_edit->setEditable(true);
    Combo_edit->hide();
    auto button = [this](QPushButton*& b, const char* name, const Spot& at) {
        b = new QPushButton(this);
        b->setObjectName(name);
        b->setGeometry(Px(at));
    };
    button(Command_read, "Command_read", {480, 5760, 855, 495});
    button(Command_Write, "Command_Write", {1920, 5760, 855, 495});
    button(Command_Clear, "Command_Clear", {3360, 5760, 855, 495});
    button(Command_def, "Command_def", {4800, 5760, 855, 495});
    button(Command_save, "Command_save", {6240, 5760, 855, 495});
    button(Command_open, "Command_open", {7680, 5760, 855, 495});
    button(Command_close, "Command_close", {9120, 5760, 855, 495});
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setGeometry(Px({480, 5280, 9615, 375}));
    Label_tr_count = new QLabel(this);
    Label_tr_count->setObjectName("Label_tr_count");
    Label_tr_count->setGeometry(Px({480, 4920, 5295, 255}));
    Label_PassWord = new QLabel(this);
    Label_PassWord->setObjectName("Label_PassWord");
    Label_PassWord->setGeometry(Px({3600, 6600, 1455, 255}));
    Label_PassWord->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text_PassWord = new QLineEdit(this);
    Text_PassWord->setObjectName("Text_PassWord");
    Text_PassWord->setEchoMode(QLineEdit::Password);
    Text_PassWord->setStyleSheet("lineedit-password-character: 42;");  // one "*" per character
    Text_PassWord->setGeometry(Px({5280, 6600, 855, 285}));
    // Wide enough to show the echo of a whole six-character password.
    const int echo = Text_PassWord->fontMetrics().horizontalAdvance(QString(8, QChar('*')));
    Text_PassWord->resize(std::max(Text_PassWord->width(), echo), Text_PassWord->height());

    connect(Command_read, &QPushButton::clicked, this, [this] { Command_read_Click(); });
    connect(Command_Write, &QPushButton::clicked, this, [this] { Command_Write_Click(); });
    connect(Command_Clear, &QPushButton::clicked, this, [this] { Command_Clear_Click(); });
    connect(Command_def, &QPushButton::clicked, this, [this] { Command_def_Click(); });
    connect(Command_save, &QPushButton::clicked, this, [this] { Command_save_Click(); });
    connect(Command_open, &QPushButton::clicked, this, [this] { Command_open_Click(); });
    connect(Command_close, &QPushButton::clicked, this, [this] { Command_close_Click(); });
    connect(Text_PassWord, &QLineEdit::textChanged, this, [this] { Text_PassWord_Change(); });
    Show_Transfer_In(ProgressBar1, Label_tr_count);
    Form_Load();
    Edited_Spans = {{16 * mem::kFmFirst, 16 * mem::kFmLast + 15}};
    Edit_Lock_Follow();
    connect(MSF_Chann, &platform::CellGrid::LeaveCell, this, [this] { MSF_Chann_LeaveCell(); });
    connect(MSF_Chann, &platform::CellGrid::Click, this, [this] { MSF_Chann_Click(); });
    connect(MSF_Chann, &platform::CellGrid::Scroll, this, [this] { MSF_Chann_Scroll(); });
    // Escape leaves the cell as it is stored.
    platform::On_Escape(Text_Edit, [this] {
        MSF_Chann->setFocus();
        Editor_Close();
    });
}

void frm_FM::Form_Load() {
    FM_Base = fm::kBase;
    setWindowTitle(q({"FM 收音机频道编辑", "FM Radio Information"}));
    const Caption captions[] = {
        {Command_read, Cap_Read},
        {Command_Write, Cap_Write},
        {Command_Clear, {"清  除", "Clear"}},
        {Command_def, {"默认", "Default"}},
        {Command_save, Cap_Save},
        {Command_open, Cap_Open},
        {Command_close, Cap_Close},
        {Label_PassWord, {"读写密码", "PassWord"}},
    };
    for (const Caption& c : captions) c.control->setProperty("text", q(c.text));
    MSF_Chann->setFormatString(
        Tr({"^FM 频 道 号|^  接  收  频  率 (MHZ)  |^     电    台    名    称    ",
            "^FM  Channel|^ Receive Frequency (MHZ)|^ FM Station Name  "}));
    Place_Window();
    Text_Edit->hide();
    MSF_Chann->setRows(kGridRows);
    MSF_Chann->setCol(kColNo);
    for (int r = 1; r < kGridRows; ++r) MSF_Chann->setTextMatrix(r, kColNo, std::to_string(r));
    ProgressBar1->setValue(0);
    Label_tr_count->setText("");
    ProgressBar1->hide();
    for (int r = 1; r < kGridRows; ++r) MSF_Chann->setTextMatrix(r, kColFreq, "");
    FM_Low = 87;
    FM_High = 108;
    // The box's text takes part in the check from the start, as it is shown.
    Text_PassWord->setText(kPassWordAtLoad);
    Data_Show();
}

void frm_FM::Place_Window() {
    // Sized from the main window's outer size and placed over its area, two
    // thirds of the height left over above the window.
    QSize outer;
    if (const QMdiArea* area = Forms_Area()) {
        outer = area->window()->frameGeometry().size();
    } else {
        const platform::Screen_Px s = platform::Screen_Size();
        outer = {s.width, s.height};
    }
    // Never smaller than the controls at their fixed places need.
    QRect fixed;
    for (const QWidget* w :
         {static_cast<QWidget*>(Command_close), static_cast<QWidget*>(ProgressBar1),
          static_cast<QWidget*>(Text_PassWord)})
        fixed |= w->geometry();
    const int edge = platform::Twips_To_Px(480);
    resize(QSize(int(outer.width() / 1.8), int(outer.height() / 1.5))
               .expandedTo(QSize(fixed.right() + edge, fixed.bottom() + edge)));
    Place_In_Main(this, Form_Place::Separate, {}, 1.5);

    // The grid is never narrower than its columns, so no column hides behind
    // a scroll bar.
    int columns = 2 * MSF_Chann->frameWidth() + MSF_Chann->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < MSF_Chann->cols(); ++c) columns += MSF_Chann->columnWidth(c);
    MSF_Chann->setGeometry(platform::Twips_To_Px(480), platform::Twips_To_Px(120),
                           std::max(int(width() / 2.25), columns), int(height() / 1.7));
}

void frm_FM::Data_Show() {
    for (int r = 1; r < kGridRows; ++r) Row_Show(r);
}

void frm_FM::Row_Show(int r) {
    const fm::Cells cells = fm::Record_Cells(Mem_Record(Mem_Row(r)));
    MSF_Chann->setTextMatrix(r, kColFreq, cells.freq);
    MSF_Chann->setTextMatrix(r, kColName, cells.name);
}

void frm_FM::Row_Store(int r) {
    fm::Record_From_Cells({MSF_Chann->textMatrix(r, kColFreq), MSF_Chann->textMatrix(r, kColName)},
                          Mem_Record(Mem_Row(r)));
}

void frm_FM::MSF_Chann_Click() { Cell_Edit(); }

void frm_FM::Cell_Edit() {
    const int c = MSF_Chann->col();
    if ((c != kColFreq && c != kColName) || Edit_Locked()) return;
    Combo_edit->hide();
    Text_Edit->setGeometry(MSF_Chann->cellRect().translated(MSF_Chann->pos()));
    edit_row_ = MSF_Chann->row();
    edit_col_ = c;
    edit_start_ = QString::fromStdString(MSF_Chann->text());
    Text_Edit->setText(edit_start_);
    Text_Edit->show();
    Text_Edit->raise();
    Text_Edit->setFocus();
}

void frm_FM::MSF_Chann_LeaveCell() {
    const int r = MSF_Chann->row(), c = MSF_Chann->col();
    // Only a cell the editor was opened over commits: moving with the keys
    // past cells never opened must not empty them.
    const bool opened = edit_row_ == r && edit_col_ == c;
    const QString typed = Text_Edit->text();
    Editor_Close();
    if (!opened) return;
    // Visited, not edited: the record stays byte for byte as it is (a name
    // placed otherwise than a store places it, bytes the grid cannot show).
    if (typed == edit_start_) return;
    // The messages below run an event loop in which the window may go.
    const QPointer<frm_FM> alive(this);
    if (c == kColFreq) {
        const fm::Freq_Entry e = fm::Freq_Commit(Ascii_Text(typed), FM_Low, FM_High);
        if (e.out_of_range) Prompt(Msg_Freq_Range, PromptTitle::Lower);
        if (!alive) return;
        MSF_Chann->setTextMatrix(r, kColFreq, e.cell);
        if (e.empties) MSF_Chann->setTextMatrix(r, kColName, "");
    } else {
        const bool has_freq = !platform::Trim(MSF_Chann->textMatrix(r, kColFreq)).empty();
        const fm::Name_Entry e = fm::Name_Commit(Ascii_Text(typed), has_freq);
        if (e.too_long) Prompt(Msg_Name_Long, PromptTitle::Capital);
        if (!alive) return;
        MSF_Chann->setTextMatrix(r, kColName, e.cell);
    }
    Row_Store(r);
}

void frm_FM::Editor_Close() {
    Text_Edit->hide();
    Text_Edit->clear();
    Combo_edit->hide();
    Combo_edit->setEditText("");
    edit_row_ = edit_col_ = 0;
}

void frm_FM::MSF_Chann_Scroll() { Text_Edit->hide(); }

// The editor is over the current cell while it is open.
bool frm_FM::Edit_Settle() {
    const QPointer<frm_FM> alive(this);
    MSF_Chann_LeaveCell();
    return alive;
}

// A read, a file or another window changed the image: an edit still open
// was opened on the old rows and closes unstored.
void frm_FM::Image_Show() {
    Editor_Close();
    Data_Show();
}

// Runs during the window's read too (it stores only at its end), but not
// while a write sends the area.  What was being typed goes with the area.
void frm_FM::Command_def_Click() {
    if (!Rows_Free_Or_Tell()) return;
    Editor_Close();
    FM_Default_Load();
    Data_Show();
    Image_Changed_Here();
}

void frm_FM::Command_Clear_Click() {
    if (Busy() || Edit_Locked()) return Prompt(comm::Msg_Busy_Clear, PromptTitle::Lower);
    Transfer_Clear();
    for (int row = mem::kFmFirst; row <= mem::kFmLast; ++row)
        for (int i = 0; i < 16; ++i) Radio_Mem[row][i] = 0;
    Editor_Close();
    for (int r = 1; r < kGridRows; ++r) {
        MSF_Chann->setTextMatrix(r, kColFreq, "");
        MSF_Chann->setTextMatrix(r, kColName, "");
    }
    Image_Changed_Here();
}

void frm_FM::Command_open_Click() {
    if (Idle_Or_Tell() && Rows_Free_Or_Tell()) Reload_Form("Form_open_chann", this);
}

void frm_FM::Command_save_Click() {
    if (Idle_Or_Tell()) Reload_Form("Form_save_chann", this);
}

void frm_FM::Command_close_Click() {
    if (!Close_Ready(comm::Msg_Busy_Close)) return;
    Unload_Me(this);
    Unload_Form("Form_open_chann");
    Unload_Form("Form_save_chann");
}

void frm_FM::changeEvent(QEvent* event) {
    // Coming back to the window shows what a file or another window changed.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Data_Show();
    QWidget::changeEvent(event);
}

void frm_FM::Text_PassWord_Change() {
    fm::PassWord_Asc_Fill(Text_PassWord->text().toStdU32String());
}

// An edit open during the read was opened on the rows it replaces.
void frm_FM::Command_read_Click() {
    engine().Command_Start(fm::Read_Plan([this] { Image_Replaced_Here(); }));
}

void frm_FM::Command_Write_Click() {
    if (!Idle_Or_Tell() || !Edit_Settle()) return;
    for (int ch = 0; ch < fm::kChannels; ++ch) write_rows_[ch] = Radio_Mem[fm::kRow + ch];
    engine().Command_Start(fm::Write_Plan(write_rows_));
}
