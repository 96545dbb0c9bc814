#include "editors/channel/frm_chann.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <cmath>

#include "editors/channel/chann_transfer.h"
#include "editors/channel/channel_defaults.h"
#include "editors/channel/channel_records.h"
#include "forms/form_place.h"
#include "forms/forms.h"
#include "model/lang.h"
#include "model/shared_state.h"
#include "model/tone_tables.h"
#include "platform/control_events.h"
#include "platform/numbers.h"
#include "platform/screen.h"
#include "platform/twips.h"

using platform::Trim;
using platform::Twips_To_Px;

namespace {

using comm::Msg_Busy_Clear;
using comm::Msg_Busy_Close;

constexpr Text2 Msg_Rx_Range{"接收频率超出范围 ！", "Over the range of receive frequency ."};
constexpr Text2 Msg_Rx_First{"请先输入接收频率 ！",
                             "Please input the receive frequency in advance."};
constexpr Text2 Msg_Tx_Range{"发射频率超出范围 ！", "Over the range of transmit frequency ."};
constexpr Text2 Msg_Name_Len{"信道名称的字符个数最大为 8 位 ！",
                             "A channel name holds at most 8 characters ."};

constexpr Text2 Title{"信道参数编辑", "Channel Information"};
constexpr const char* Format_Eng =
    "^Channel|^  Band  |^RX Frequency|^TX Frequency|^CTCSS/DCS Dec|^CTCSS/DCS Enc|^TX Power|"
    "^ W/N |^PTT-ID|^BusyLock|^Scan_Add|^SigCode|^Opisug|^Spmute|^SCR|^CH-Name";
constexpr const char* Format_Chn =
    "^信道号|^ 工作频段 |^接收频率(MHZ)|^发射频率(MHZ)|^QT/DQT 解码|^QT/DQT 编码|^发射功率|"
    "^信道带宽|^PTT-ID|^繁忙锁定|^扫描添加|^信令码|^可选信令|^静音方式|^扰频|信 道 名 称";

// Design geometry in twips.
constexpr int kDesignWidth = 14500, kDesignHeight = 9500;
constexpr int kButtonWidth = 855, kButtonHeight = 495;
// Between the grid's foot and the progress bar (6615 to 7200).
constexpr int kGridGap = 585;
// The width the bottom rows are designed for (the label under the grid).
constexpr double kBottomWidth = 12735;

void Prompt_Lower(const Text2& t) { Prompt(t, PromptTitle::Lower); }

// The message a frequency commit's outcome in column col gives, or none.
const Text2* Freq_Refusal(int col, Freq_Commit outcome) {
    if (outcome == Freq_Commit::Rx_First) return &Msg_Rx_First;
    if (outcome != Freq_Commit::Out_Of_Range) return nullptr;
    return col == Col_Rx_Freq ? &Msg_Rx_Range : &Msg_Tx_Range;
}

bool Is_Enter(const QKeyEvent* k) {
    return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
}

}  // namespace

// Counts the window's own handlers while they run (see frm_chann::Handling).
// A handler's message box may outlive the window; the count goes with it.
struct Handler_Scope {
    explicit Handler_Scope(frm_chann* f) : f_(f) { ++f_->Handling; }
    ~Handler_Scope() {
        if (f_) --f_->Handling;
    }
    QPointer<frm_chann> f_;
};

frm_chann::frm_chann(QWidget* parent) : Link_Window(parent, {comm::Msg_Busy_Close_Unload, false}) {
    setWindowTitle(QString::fromStdString(Tr(Title)));
    // The designed 8-point face, so that the 16 columns fit the designed width.
    QFont f = font();
    f.setPixelSize(11);
    setFont(f);

    Label_chann = new QLabel(this);
    MSF_Chann = new platform::CellGrid(this);
    MSF_Chann->setFixedCols(1);
    MSF_Chann->setFormatString(Lang_Chn ? Format_Chn : Format_Eng);
    // Columns as wide as their headers, and wide enough for their texts.
    const char* widest[kChannCols] = {
        "199",  "VHF/UHF", "000.00000", "000.00000", "D754N", "D754N", "HIGH", "W",
        "BOTH", "OFF",     "OFF",       "15",        "5TONE", "AND",   "OFF",  "WWWWWWWW"};
    for (int c = 0; c < kChannCols; ++c) MSF_Chann->fitColumnTo(c, widest[c]);
    Text_Edit = new QLineEdit(this);
    Combo_edit = new QComboBox(this);
    Combo_edit->setInsertPolicy(QComboBox::NoInsert);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setRange(0, 100);
    Label_tr_count = new QLabel(this);
    Show_Transfer_In(ProgressBar1, Label_tr_count);

    struct Button_Spec {
        QPushButton*& button;
        Text2 caption;
        void (frm_chann::*click)();
    };
    const Button_Spec buttons[] = {
        {Command_read, {"读 取", "Read"}, &frm_chann::Command_read_Click},
        {Command_Write, {"写 入", "Write"}, &frm_chann::Command_Write_Click},
        {Command_Clear, {"清 除", "Clear"}, &frm_chann::Command_Clear_Click},
        {Command_def, {"出厂值", "Default"}, &frm_chann::Command_def_Click},
        {Command_save, {"保 存", "Save"}, &frm_chann::Command_save_Click},
        {Command_open, {"打 开", "Open"}, &frm_chann::Command_open_Click},
        {Command_close, {"关 闭", "Close"}, &frm_chann::Command_close_Click},
    };
    for (const Button_Spec& b : buttons) {
        b.button = new QPushButton(QString::fromStdString(Tr(b.caption)), this);
        connect(b.button, &QPushButton::clicked, this, [this, click = b.click] {
            Handler_Scope scope(this);
            (this->*click)();
        });
    }

    connect(MSF_Chann, &platform::CellGrid::Click, this, [this] {
        Handler_Scope scope(this);
        MSF_Chann_Click();
    });
    connect(MSF_Chann, &platform::CellGrid::LeaveCell, this, [this] {
        Handler_Scope scope(this);
        MSF_Chann_LeaveCell();
    });
    connect(MSF_Chann, &platform::CellGrid::Scroll, this, [this] { MSF_Chann_Scroll(); });
    connect(Combo_edit, &QComboBox::activated, this, [this](int index) {
        Handler_Scope scope(this);
        Combo_edit_Click(index);
    });
    Text_Edit->installEventFilter(this);
    Combo_edit->installEventFilter(this);
    for (QWidget* editor : {static_cast<QWidget*>(Text_Edit), static_cast<QWidget*>(Combo_edit)})
        platform::On_Escape(editor, [this] { Cell_Cancel(); });
    platform::Map_Keys(Combo_edit, [this](char32_t ch) { return Combo_edit_KeyPress(ch); });

    Edited_Spans = {{16 * mem::kChannFirst, 16 * mem::kChannLast + 15},
                    {16 * mem::kNameFirst, 16 * mem::kNameLast + 15}};
    Edit_Lock_Follow();
    Form_Layout();
    Text_Edit->hide();
    Combo_edit->hide();

    MSF_Chann->setRows(Chann_Num + 1);
    for (int i = 1; i <= Chann_Num; ++i) MSF_Chann->setTextMatrix(i, 0, std::to_string(i - 1));
    Transfer_Clear();
    for (int i = 1; i <= Chann_Num; ++i) Row_Show(i);
}

frm_chann::~frm_chann() { disconnect(Activation_Watch); }

// Size and place from the main window: a main window as large as the screen
// gives the design size; the window is centred in the main window's inner
// area.  The size is the whole window's, frame included.
void frm_chann::Form_Layout() {
    QMdiArea* area = Forms_Area();
    const platform::Screen_Px screen = platform::Screen_Size();
    const QSize screen_px(screen.width, screen.height);
    const QSize main_px = area ? area->window()->size() : screen_px;
    double wf = screen_px.width() * 15.0 / kDesignWidth,
           hf = screen_px.height() * 15.0 / kDesignHeight;
    if (wf == 0) wf = 1;
    if (hf == 0) hf = 1;
    Window_Width = static_cast<int>(main_px.width() * 15 / wf);
    Window_Height = static_cast<int>(main_px.height() * 15 / hf);
    const int w = Twips_To_Px(Window_Width), h = Twips_To_Px(Window_Height);
    resize(w, h);
    Place_In_Main(this, Form_Place::Child, QSize(w, h));
    Place_Controls();
}

// The bottom rows keep their design distance from the window's lower edge
// and the grid takes the height left above them, whatever size the main
// window and the screen gave the window.  A window narrower than the design
// closes the bottom row up, so that Close stays inside.
void frm_chann::Place_Controls() {
    const auto px = [](double twips) { return Twips_To_Px(static_cast<int>(std::lround(twips))); };
    // The design counts from the outer edge, frame included.
    const QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    const int outer = frame ? frame->height() : height();
    const int t = std::min(outer - px(1500), height() - px(kButtonHeight) - px(60));
    const int bar_top = t - px(800);
    MSF_Chann->setGeometry(0, 0, static_cast<int>(width() / 1.02),
                           std::max(0, bar_top - px(kGridGap)));
    Label_chann->setGeometry(0, Twips_To_Px(6240), Twips_To_Px(12735), Twips_To_Px(375));
    Label_chann->lower();
    const double f = std::min(1.0, platform::Px_To_Twips(width()) / kBottomWidth);
    ProgressBar1->setGeometry(px(120 * f), bar_top, px(7935 * f), px(495));
    Label_tr_count->setGeometry(px(8280 * f), bar_top, px(3975 * f), px(255));
    QPushButton* row[] = {Command_read, Command_Write, Command_Clear, Command_def,
                          Command_save, Command_open,  Command_close};
    const double step = 1440 * f;
    for (int i = 0; i < 7; ++i)
        row[i]->setGeometry(px(960 * f + step * i), t,
                            px(std::min<double>(kButtonWidth, step - 90)), px(kButtonHeight));
}

void frm_chann::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Place_Controls();
}

// Inside the main window's area the frame takes the designed size; the
// area's activation tells when to rebuild.
void frm_chann::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (Shown) return;
    Shown = true;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        sub->resize(Twips_To_Px(Window_Width), Twips_To_Px(Window_Height));
        Watch_Activation(sub->mdiArea());
    }
}

// The main window's area tells when this window becomes active again.  The
// grid already shows the image (a change from outside is told at once, see
// Image_Show); going to another window takes nothing from an edit still
// open, so the grid is not rebuilt under it.
void frm_chann::Watch_Activation(QMdiArea* area) {
    if (!area) return;
    Active = area->activeSubWindow() && area->activeSubWindow()->widget() == this;
    Activation_Watch =
        connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
            const bool mine = sub && sub->widget() == this;
            if (mine == Active) return;
            Active = mine;
            // A message box or a dialog of this window's own handler: nothing
            // new to show.
            if (mine && Handling == 0 && !Edit_Open) Form_Activate();
        });
}

void frm_chann::Form_Activate() {
    Handler_Scope scope(this);
    MSF_Chann->setRows(Chann_Num + 1);
    MSF_Chann->setCol(0);  // leaving the edited cell commits it
    Hide_Editors();
    for (int i = 1; i <= Chann_Num; ++i) MSF_Chann->setTextMatrix(i, 0, std::to_string(i - 1));
    Rows_Show();
    MSF_Chann->setRow(Chann_Num);
}

// A read, a file or another window changed the image: an edit still open
// was opened on the rows replaced, and storing it would write its old text
// or choice over the new ones (a band list opened on an empty channel would
// empty the channel just read), so it closes unstored.
void frm_chann::Image_Show() {
    Handler_Scope scope(this);
    Hide_Editors();
    Rows_Show();
}

void frm_chann::Rows_Show() {
    for (int i = 1; i <= Chann_Num; ++i) Row_Show(i);
}

// ---- records into cells ----

std::string frm_chann::Cell(int r, int c) const { return MSF_Chann->textMatrix(r, c); }
void frm_chann::Set_Cell(int r, int c, const std::string& text) {
    MSF_Chann->setTextMatrix(r, c, text);
}

void frm_chann::Row_Show(int r) {
    const int ch = r - 1;
    if (Chann_Empty(ch)) {
        // An empty channel keeps nothing: stale bytes of its record and its
        // name would otherwise go to the radio and to files.
        Chann_Clear(r);
        return;
    }
    const Chann_Cells cells = Chann_Cell_Texts(ch);
    for (int c = Col_Band; c <= Col_Scrambler; ++c) Set_Cell(r, c, cells[c]);
    Set_Cell(r, Col_Name, Name_Text(ch));
}

void frm_chann::Rx_Name_Decode(int block, int r, int offset) {
    const auto& replies = engine().replies();
    if (block < 0 || block >= static_cast<int>(replies.size())) return;
    const comm::Bytes& data = replies[block].data;
    if (offset < 0 || offset + comm::kRowLen > static_cast<int>(data.size())) return;
    std::int16_t record[comm::kRowLen];
    for (int i = 0; i < comm::kRowLen; ++i) record[i] = data[offset + i];
    Set_Cell(r, Col_Name, Rx_Name_Text(record));
}

// After a read the name cells show the names as the radio sent them, in its
// wider character set.  An empty channel keeps its name cell empty, as
// Row_Show left it.
void frm_chann::Rx_Names_Show() {
    for (const chann::Name_Place& p : chann::Name_Places(engine().replies(), Chann_Num))
        if (!Chann_Empty(p.row - 1)) Rx_Name_Decode(static_cast<int>(p.reply), p.row, p.offset);
}

void frm_chann::Chann_Clear(int r) {
    for (int c = Col_Band; c <= Col_Name; ++c) Set_Cell(r, c, "");
    Chann_Clear_Rec(r - 1);
}

void frm_chann::Chann_Clear_All(int r) {
    for (int c = Col_Rx_Freq; c <= Col_Name; ++c) Set_Cell(r, c, "");
    Chann_Clear_Rec(r - 1);
}

// ---- buttons ----

// The image changes only when the whole read has come in; then every row
// is drawn from it, and the names as the radio sent them.  The cells stay
// editable meanwhile; an editor still open then closes unstored, as after
// any change from outside (Image_Show).
void frm_chann::Command_read_Click() {
    if (!Transfer_Ready()) return;
    comm::Plan plan = chann::Read_Plan(Chann_Num);
    plan.after_store = [this] {
        Image_Replaced_Here();
        Rx_Names_Show();
    };
    engine().Command_Start(plan);
}

void frm_chann::Command_Write_Click() {
    if (!Transfer_Ready()) return;
    Write_Chann.assign(&Radio_Mem[mem::kChannFirst], &Radio_Mem[mem::kChannFirst + Chann_Num]);
    Write_Names.assign(&Radio_Mem[mem::kNameFirst], &Radio_Mem[mem::kNameFirst + Chann_Num]);
    engine().Command_Start(chann::Write_Plan(Write_Chann.data(), Write_Names.data(), Chann_Num));
}

// Read and Write refuse while a transfer runs; otherwise an edit still open
// is stored first, so that it goes out too.  Each plan carries its retries:
// three for a read, one for a write.
bool frm_chann::Transfer_Ready() { return Idle_Or_Tell() && Commit_Or_Hold(); }

void frm_chann::Command_Clear_Click() {
    if (Busy() || Edit_Locked()) return Prompt_Lower(Msg_Busy_Clear);
    Hide_Editors();  // whatever was being typed goes with the channels
    Transfer_Clear();
    for (int i = 1; i <= Chann_Num; ++i) Chann_Clear(i);
    Image_Changed_Here();
}

// Runs during this window's read too (it stores only at its end), but not
// while a write sends the channels.
void frm_chann::Command_def_Click() {
    if (!Rows_Free_Or_Tell()) return;
    Commit_Pending();
    Chann_Default_Load();
    Form_Activate();
    Image_Changed_Here();
}

void frm_chann::Command_save_Click() {
    if (Idle_Or_Tell() && Commit_Or_Hold()) Load_Form("Form_save_chann", this);
}

void frm_chann::Command_open_Click() {
    if (Idle_Or_Tell() && Rows_Free_Or_Tell() && Commit_Or_Hold())
        Load_Form("Form_open_chann", this);
}

void frm_chann::Command_close_Click() {
    if (!Close_Ready(Msg_Busy_Close) || !Commit_Or_Hold()) return;
    Unload_Me(this);
    Unload_Form("Form_open_chann");
    Unload_Form("Form_save_chann");
}

// The close box and the main window's commands that close the window hold
// a refused edit as Close does.
void frm_chann::closeEvent(QCloseEvent* e) {
    Handler_Scope scope(this);
    if (!Commit_Or_Hold()) return e->ignore();
    Link_Window::closeEvent(e);
}

bool frm_chann::Edit_Settle() {
    Handler_Scope scope(this);
    return Commit_Or_Hold();
}

// ---- cell editing ----

void frm_chann::MSF_Chann_Click() { Cell_Edit(); }

void frm_chann::MSF_Chann_Scroll() { Text_Edit->hide(); }

void frm_chann::MSF_Chann_LeaveCell() {
    if (Edit_Open && MSF_Chann->row() == Edit_Row && MSF_Chann->col() == Edit_Col) Cell_Commit();
}

void frm_chann::Commit_Pending() {
    if (Edit_Open) Cell_Commit();
}

// Before a command starts, an edit still open is stored; one whose commit
// would be refused (a frequency out of every band, a transmit frequency
// without a receive one) is not: its message shows once, the window comes to
// the front with the box open on the typed text, and the command does not
// start, so nothing goes out with a value never typed.
bool frm_chann::Commit_Or_Hold() {
    if (!Edit_Open) return true;
    const Text2* refusal = Pending_Refusal();
    const QPointer<frm_chann> alive(this);
    if (!refusal) {
        Cell_Commit();  // its name message may outlive the window
        return alive;
    }
    Prompt_Lower(*refusal);
    if (!alive || !Edit_Open) return false;  // gone, or the edit with it, meanwhile
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && sub->mdiArea())
        sub->mdiArea()->setActiveSubWindow(sub);
    activateWindow();
    Place_Editor(Text_Edit, true);
    return false;
}

// The message the commit of the open text box would give for a refused
// frequency, or none.
const Text2* frm_chann::Pending_Refusal() const {
    const std::string box = Text_Edit->text().toStdString();
    if (box == Edit_Text || (Edit_Col != Col_Rx_Freq && Edit_Col != Col_Tx_Freq)) return nullptr;
    return Freq_Refusal(Edit_Col, Freq_Commit_Outcome(Edit_Row - 1, Edit_Col == Col_Tx_Freq, box));
}

// Escape leaves the cell's editor unstored: what was typed goes, and the
// cell shows what its record holds, a choice being stored as it is made.
void frm_chann::Cell_Cancel() {
    if (!Edit_Open) return;
    const int r = Edit_Row, c = Edit_Col;
    MSF_Chann->setFocus();  // first, or hiding the editor would pass it on
    Hide_Editors();
    if (c >= Col_Band && c <= Col_Scrambler && !Chann_Empty(r - 1))
        Set_Cell(r, c, Chann_Cell_Texts(r - 1)[c]);
}

void frm_chann::Hide_Editors() {
    Text_Edit->hide();
    Text_Edit->clear();
    Combo_edit->hide();
    Edit_Open = false;
}

void frm_chann::Place_Editor(QWidget* editor, bool cell_height) {
    const QRect cell = MSF_Chann->cellRect().translated(MSF_Chann->pos());
    editor->setGeometry(cell.x(), cell.y(), cell.width(),
                        cell_height ? cell.height() : editor->sizeHint().height());
    editor->show();
    editor->raise();
    editor->setFocus();
}

void frm_chann::Cell_Edit() {
    Hide_Editors();
    const int r = MSF_Chann->row(), c = MSF_Chann->col();
    if (r < 1 || c == Col_Number || Edit_Locked()) return;
    const bool band_set = !Trim(Cell(r, Col_Band)).empty();
    const bool rx_set = !Trim(Cell(r, Col_Rx_Freq)).empty();
    if (c >= Col_Rx_Tone && c <= Col_Scrambler && !band_set) return;
    if (c == Col_Tx_Tone && !rx_set) return;

    Edit_Row = r, Edit_Col = c;
    Edit_Text = Cell(r, c);
    Edit_Open = true;
    if (c == Col_Rx_Freq || c == Col_Tx_Freq || c == Col_Name) {
        Text_Edit->setText(QString::fromStdString(Edit_Text));
        Place_Editor(Text_Edit, true);
        Text_Edit->selectAll();
    } else {
        Open_List(c);
    }
}

// The list is rebuilt for every cell.  Only the tone lists take typing; the
// others show the cell's text as their choice.
void frm_chann::Open_List(int col) {
    const bool tone = col == Col_Rx_Tone || col == Col_Tx_Tone;
    Combo_edit->blockSignals(true);
    Combo_edit->clear();
    Combo_edit->setEditable(tone);
    for (const std::string& item : Chann_List_Items(col))
        Combo_edit->addItem(QString::fromStdString(item));
    if (tone) {
        Combo_edit->setCompleter(nullptr);
        Combo_edit->setCurrentIndex(-1);
        Combo_edit->setEditText("");
    } else {
        Combo_edit->setCurrentIndex(Combo_edit->findText(QString::fromStdString(Trim(Edit_Text))));
    }
    Combo_edit->blockSignals(false);
    Place_Editor(Combo_edit, false);
}

void frm_chann::Combo_edit_Click(int index) {
    if (Edit_Open) Choice_Store(Edit_Row, Edit_Col, index);
}

// A choice is stored at once; the band empties a row that had no band.
void frm_chann::Choice_Store(int r, int c, int index) {
    if (c == Col_Band) {
        const std::string list = Combo_edit->currentText().toStdString();
        if (Trim(Cell(r, Col_Band)) != Trim(list)) Chann_Clear_All(r);
        Set_Cell(r, Col_Band, list);
    } else if (c >= Col_Rx_Tone && c <= Col_Scrambler) {
        Chann_Choice_Store(r - 1, c, index);
        if (c == Col_Rx_Tone) Row_Show(r);
    }
}

// Commits the open editor into its cell's record, then hides both editors.
void frm_chann::Cell_Commit() {
    const int r = Edit_Row, c = Edit_Col, ch = r - 1;
    const std::string box = Text_Edit->text().toStdString();
    const std::string list = Combo_edit->currentText().toStdString();
    Edit_Open = false;
    Text_Edit->hide();
    // A text box left as it opened changes nothing: passing through a
    // frequency must not copy it over a split transmit frequency.
    const bool typed = box != Edit_Text;
    // A message below runs an event loop in which the window may go.
    const QPointer<frm_chann> alive(this);
    switch (c) {
        case Col_Band:
            Choice_Store(r, c, Combo_edit->currentIndex());
            break;
        case Col_Rx_Freq:
        case Col_Tx_Freq:
            if (!typed) break;
            {
                const Freq_Commit result =
                    c == Col_Rx_Freq ? Rx_Freq_Commit(ch, box) : Tx_Freq_Commit(ch, box);
                if (result != Freq_Commit::Rx_First) Row_Show(r);
                if (const Text2* refusal = Freq_Refusal(c, result)) Prompt_Lower(*refusal);
            }
            break;
        case Col_Rx_Tone:
        case Col_Tx_Tone: {
            const std::string t = Trim(list);
            if (!Typed_Tone_Store(ch, c, t).empty()) {
                Row_Show(r);
            } else if (const int i = Tone_Index_Of(t); i >= 0) {
                Choice_Store(r, c, i);
                Set_Cell(r, c, Tone_Name[i]);
            }
            break;
        }
        case Col_Name:
            if (!typed) break;
            if (Name_Too_Long(box)) Prompt(Msg_Name_Len);
            if (!alive) return;
            // A row without a band keeps no name.
            Name_Store(ch, Trim(Cell(r, Col_Band)).empty() ? "" : box);
            Set_Cell(r, c, Name_Text(ch));  // what the bytes hold
            break;
        default:
            if (c >= Col_Power && c <= Col_Scrambler) Set_Cell(r, c, list);
            break;
    }
    if (alive) Hide_Editors();
}

// Enter in the text box: a frequency is completed and checked, then the
// cursor moves on (which commits); a name is stored where it is.
void frm_chann::Text_Edit_KeyPress_Enter() {
    if (!Edit_Open) return;
    const int r = Edit_Row, c = Edit_Col;
    std::string box = Text_Edit->text().toStdString();
    Text_Edit->hide();
    if (c == Col_Name) return Cell_Commit();
    const bool blank = Freq_Blank(box);
    const QPointer<frm_chann> alive(this);
    if (c == Col_Tx_Freq && Chann_Empty(r - 1) && !blank) {
        Prompt_Lower(Msg_Rx_First);
        box.clear();
    } else if (!blank && !Freq_In_Band(Enter_Freq_Text(box))) {
        Prompt_Lower(c == Col_Rx_Freq ? Msg_Rx_Range : Msg_Tx_Range);
        box = Lower_Limit_Text();
    } else {
        box = Enter_Freq_Text(box);
    }
    if (!alive) return;  // the window went while the message was up
    Text_Edit->setText(QString::fromStdString(box));
    if (c == Col_Rx_Freq) {
        MSF_Chann->setCol(Col_Tx_Freq);
    } else if (Freq_Blank(Cell(r, Col_Rx_Freq))) {
        // No channel here: on to the band of the next row.
        MSF_Chann->setCol(Col_Band);
        if (r < Chann_Num) MSF_Chann->setRow(r + 1);
    } else {
        MSF_Chann->setCol(Col_Rx_Tone);
    }
    Cell_Edit();
}

void frm_chann::Combo_edit_KeyPress_Enter() {
    if (!Edit_Open || Edit_Col < Col_Rx_Tone || Edit_Col > Col_Scrambler) return;
    MSF_Chann->setCol(Edit_Col + 1);
    Cell_Edit();
}

// The tone lists take digits, ".", D, N and I (lower case made upper case);
// every other typed or pasted character is dropped.  The other lists take
// only picks: a typed letter would select and store the first item it
// begins ("L" in TX Power is LOW).
char32_t frm_chann::Combo_edit_KeyPress(char32_t typed) const {
    if (Edit_Col != Col_Rx_Tone && Edit_Col != Col_Tx_Tone) return 0;
    const char32_t ch = QChar::toUpper(typed);
    const bool tone = (ch >= '0' && ch <= '9') || ch == '.' || ch == 'D' || ch == 'N' || ch == 'I';
    return tone ? ch : 0;
}

bool frm_chann::eventFilter(QObject* watched, QEvent* e) {
    // The wheel over the list scrolls the grid; it must not step through
    // the list's items and store one.
    if (watched == Combo_edit && e->type() == QEvent::Wheel) {
        QCoreApplication::sendEvent(MSF_Chann->viewport(), e);
        return true;
    }
    if (e->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, e);
    auto* key = static_cast<QKeyEvent*>(e);
    Handler_Scope scope(this);
    if (watched == Text_Edit && Is_Enter(key)) {
        Text_Edit_KeyPress_Enter();
        return true;
    }
    // The list keeps the focus and passes typing on to its text itself.
    if (watched != Combo_edit) return QWidget::eventFilter(watched, e);
    if (Is_Enter(key)) {
        Combo_edit_KeyPress_Enter();
        return true;
    }
    return QWidget::eventFilter(watched, e);
}
