#include "main/mdi_main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <vector>

#include "editors/option/option_area.h"
#include "forms/forms.h"
#include "link/engine.h"
#include "link/link_monitor.h"
#include "main/startup_data.h"
#include "model/lang.h"
#include "model/lang_texts.h"
#include "model/shared_state.h"
#include "model/tone_tables.h"
#include "platform/last_window.h"
#include "platform/menu_bar_keys.h"
#include "platform/screen.h"

namespace {

constexpr Text2 kNoText{nullptr, nullptr};
constexpr Text2 Msg_Screen_Mode{"请将计算机的显示模式设置为 1280 * 800 ",
                                "Set the display mode of the computer to 1280 * 800 "};
constexpr int kMinScreenWidth = 1280, kMinScreenHeight = 800;

// What a menu item or toolbar key does.
enum class Verb {
    None,     // no handler
    Submenu,  // opens its submenu
    Load,     // load the window (an open one stays as it is)
    Reload,   // unload and load the window: always a fresh one
    Swap,     // unload the channel editor, then load the window
    Exit,     // unload the main window
    Chinese,
    English,
};

struct Menu_Def {
    const char* name;
    const char* parent;   // the submenu it belongs to; nullptr on the menu bar
    const char* created;  // the caption it is created with
    bool hidden;
    bool disabled;
    Text2 caption;    // set by the language switch; kNoText: never changed
    bool at_startup;  // start-up sets the English caption
    Verb verb;
    const char* window;
};

// The menu bar, in order.
const Menu_Def kMenus[] = {
    {"File", nullptr, "File", false, false, {"文件", "File"}, false, Verb::Submenu, nullptr},
    {"File_New", "File", "New", false, false, {"新建", "New"}, false, Verb::None, nullptr},
    {"File_Open",
     "File",
     "Open",
     false,
     false,
     {"打开", "Open"},
     false,
     Verb::Reload,
     "Form_open_chann"},
    {"File_save",
     "File",
     "Save",
     true,
     false,
     {"保存", "Save"},
     false,
     Verb::Reload,
     "Form_save_chann"},
    {"File_saveas",
     "File",
     "Save As",
     false,
     false,
     {"另存为", "Save As"},
     false,
     Verb::Reload,
     "Form_save_chann"},
    {"File_exit", "File", "Exit", false, false, {"退出", "Exit"}, false, Verb::Exit, nullptr},
    {"fm_chann_edit",
     nullptr,
     "FM 频道编辑",
     true,
     true,
     {"FM-频道", "FM-Radio"},
     true,
     Verb::Swap,
     "frm_FM"},
    {"chann_edit",
     nullptr,
     "信道编辑",
     false,
     false,
     {"信道编辑", "Channel"},
     true,
     Verb::Load,
     "frm_chann"},
    {"sys_edit",
     nullptr,
     "可选参数",
     false,
     false,
     {"可选参数", "Option"},
     true,
     Verb::Load,
     "frm_option"},
    {"sig_edit",
     nullptr,
     "信令编辑",
     false,
     false,
     {"信令编辑", "Signal"},
     true,
     Verb::Submenu,
     nullptr},
    {"Sig_dtmf", "sig_edit", "DTMF", false, false, kNoText, false, Verb::Load, "frm_dtmf"},
    {"Sig_2tone", "sig_edit", "2 TONE", false, false, kNoText, false, Verb::Load, "frm_2tone"},
    {"Sig_5tone", "sig_edit", "5 TONE", false, false, kNoText, false, Verb::Load, "frm_5tone"},
    {"Sig_WDC1200", "sig_edit", "WDC1200", true, true, kNoText, false, Verb::None, nullptr},
    {"Sig_WDC2400", "sig_edit", "WDC2400", true, true, kNoText, false, Verb::None, nullptr},
    {"frm_adj",
     nullptr,
     "调整参数",
     false,
     false,
     {"调整参数", "Adjust"},
     true,
     Verb::Load,
     "frm_Adj_Txp"},
    {"Program",
     nullptr,
     "Program",
     false,
     false,
     {"编程", "Program"},
     false,
     Verb::Submenu,
     nullptr},
    {"Prog_read",
     "Program",
     "Read form radio",
     false,
     false,
     {"从对讲机读取数据", "Read from radio"},
     false,
     Verb::Reload,
     "Form_Comm_Read"},
    {"Prog_write",
     "Program",
     "Write to radio",
     false,
     false,
     {"向对讲机写入数据", "Write to radio"},
     false,
     Verb::Reload,
     "Form_Comm_Write"},
    {"PC_PassWord",
     nullptr,
     "修改密码",
     true,
     true,
     {"密码修改", "PassWord"},
     true,
     Verb::Reload,
     "Form_Write_PassWord"},
    {"proc_setup",
     nullptr,
     "端口设置",
     false,
     false,
     {"端口设置", "Communication"},
     true,
     Verb::Load,
     "Form_setup"},
    {"Language_Setup",
     nullptr,
     "语言",
     true,
     true,
     {"语言", "Language"},
     true,
     Verb::Submenu,
     nullptr},
    {"Language_chn", "Language_Setup", "中文", false, false, kNoText, false, Verb::Chinese,
     nullptr},
    {"Language_eng", "Language_Setup", "English", false, false, kNoText, false, Verb::English,
     nullptr},
    {"about", nullptr, "关于", true, true, {"关于", "About"}, true, Verb::Load, "frmAbout"},
    {"Menu_Exit", nullptr, "退出", false, false, {"退出", "Exit"}, true, Verb::Exit, nullptr},
};

struct Tool_Def {
    const char* key;
    QStyle::StandardPixmap icon;
    Text2 tip;
    Verb verb;
    const char* window;
};

// The toolbar, in order.  The buttons carry pictures only; the tip names them.
const Tool_Def kTools[] = {
    {"open",
     QStyle::SP_DialogOpenButton,
     {"打开文件", "Open file"},
     Verb::Reload,
     "Form_open_chann"},
    {"save",
     QStyle::SP_DialogSaveButton,
     {"保存文件", "Save file"},
     Verb::Reload,
     "Form_save_chann"},
    {"edit_option",
     QStyle::SP_FileDialogDetailedView,
     {"可选参数", "Option"},
     Verb::Swap,
     "frm_option"},
    {"edit_chann", QStyle::SP_FileDialogListView, {"信道编辑", "Channel"}, Verb::Swap, "frm_chann"},
    {"edit_dtmf", QStyle::SP_FileDialogContentsView, {"DTMF", "DTMF"}, Verb::Swap, "frm_dtmf"},
    {"read",
     QStyle::SP_ArrowDown,
     {"从对讲机读取数据", "Read from radio"},
     Verb::Reload,
     "Form_Comm_Read"},
    {"write",
     QStyle::SP_ArrowUp,
     {"向对讲机写入数据", "Write to radio"},
     Verb::Reload,
     "Form_Comm_Write"},
    {"exit", QStyle::SP_DialogCloseButton, {"退出", "Exit"}, Verb::Exit, nullptr},
};

// The windows the toolbar key "exit" closes before the main window.
const char* const kExitUnloads[] = {"Form_type", "frm_chann", "frm_option", "frmAbout"};

struct Panel_Def {
    const char* name;
    int width_pct;
    Text2 label;  // the odd panels' labels; kNoText for value panels
    // A label that is shortened first when the bar is too short for every
    // text: the radio's texts and the band labels stay whole.
    bool yields = false;
};

const Panel_Def kPanels[kStatusPanels] = {
    {"Panel_Model_Cap", 4, {"机  型:", "Model:"}, true},
    {"Panel_Model", 4, kNoText},
    {"Panel_Sim_Cap", 5, {"序列号:", "S I M:"}, true},
    {"Panel_Sim", 10, kNoText},
    {"Panel_Mcu_Cap", 6, {"固体版本:", "MCU-Version:"}, true},
    {"Panel_Mcu", 5, kNoText},
    {"Panel_BandA_Cap", 5, {"频段-A", "Band-A"}},
    {"Panel_BandA", 5, kNoText},
    {"Panel_BandB_Cap", 5, {"频段-B", "Band-B"}},
    {"Panel_BandB", 5, kNoText},
    {"Panel_BandC_Cap", 5, {"频段-C", "Band-C"}},
    {"Panel_BandC", 5, kNoText},
    {"Panel_BandD_Cap", 5, {"频段-D", "Band-D"}},
    {"Panel_BandD", 5, kNoText},
    {"Panel_Suffix", 20, kNoText},
};

// What a status bar takes besides its panels: its margins, its fixed
// spaces and the spacing between its items.
int Bar_Overhead(const QStatusBar* bar) {
    const QLayout* outer = bar->layout();
    if (!outer) return 0;
    for (int i = 0; i < outer->count(); ++i) {
        const QLayout* row = outer->itemAt(i)->layout();
        if (!row) continue;
        const QMargins m = row->contentsMargins() + outer->contentsMargins();
        int o = m.left() + m.right() + std::max(0, row->spacing()) * (row->count() - 1);
        for (int j = 0; j < row->count(); ++j)
            if (!row->itemAt(j)->widget()) o += row->itemAt(j)->minimumSize().width();
        return o;
    }
    return 0;
}

QString q(const std::string& s) { return QString::fromStdString(s); }
bool has_text(const Text2& t) { return t.eng != nullptr; }

void Run(Verb verb, const char* window) {
    switch (verb) {
        case Verb::Load:
            Load_Form(window);
            break;
        case Verb::Reload:
            Reload_Form(window);
            break;
        case Verb::Swap:
            // A channel editor that stays (it keeps an edit) keeps its place.
            if (Unload_Form("frm_chann")) Load_Form(window);
            break;
        default:
            break;
    }
}

void Step(std::string_view name) {
    if (MDImain::Startup_Spy) MDImain::Startup_Spy(name);
}

}  // namespace

MDImain::MDImain() : link_(std::make_unique<Link_Monitor>()) {
    setObjectName("MDImain");
    // The program ends when its last window goes, this one or a window of
    // its own that outlived it.
    new platform::Last_Window_Ends(this);
    QApplication::setWindowIcon(style()->standardIcon(QStyle::SP_ComputerIcon));
    Area = new QMdiArea(this);
    Area->setObjectName("Area");
    Area->setBackground(palette().dark());
    // A child window larger than a small main window scrolls into reach.
    Area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A window that goes (a dialog's Cancel) gives the front back to the
    // window used before it, not to the oldest one.
    Area->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    setCentralWidget(Area);
    Forms_Set_Area(Area);
    Menus_Create();
    new platform::Menu_Bar_Keys(this);  // F10 and a lone Alt open the first menu
    // A radio that answers enables the editor menus; the FM item stays
    // hidden, so Qt keeps reporting it disabled until someone shows it.
    link_->On_Identity = [this] {
        for (const char* item : {"sig_edit", "sys_edit", "chann_edit", "fm_chann_edit"})
            Menu_Item(item)->setEnabled(true);
    };
    Toolbar_Create();
    StatusBar_Create();
    MDIForm_Load();
}

MDImain::~MDImain() {
    Status_Set_Observer(nullptr);
    if (!Forms_Area() || Forms_Area() == Area) Forms_Set_Area(nullptr);
}

QAction* MDImain::Menu_Item(std::string_view name) const {
    return findChild<QAction*>(QString::fromUtf8(name.data(), qsizetype(name.size())));
}

QAction* MDImain::Toolbar_Button(std::string_view key) const {
    for (QAction* a : Toolbar1->actions())
        if (a->data().toString().toStdString() == key) return a;
    return nullptr;
}

void MDImain::Menus_Create() {
    std::vector<std::pair<const char*, QMenu*>> submenus;
    auto submenu_of = [&](const char* name) -> QMenu* {
        for (auto& [n, m] : submenus)
            if (std::string_view(n) == name) return m;
        return nullptr;
    };
    for (const Menu_Def& d : kMenus) {
        QAction* item;
        if (d.verb == Verb::Submenu) {
            QMenu* menu = new QMenu(QString::fromUtf8(d.created), this);
            menu->setObjectName(d.name);
            submenus.emplace_back(d.name, menu);
            item = menu->menuAction();
        } else {
            item = new QAction(QString::fromUtf8(d.created), this);
            const std::string name = d.name;
            connect(item, &QAction::triggered, this, [this, name] { Menu_Click(name); });
        }
        item->setObjectName(d.name);
        item->setVisible(!d.hidden);
        item->setEnabled(!d.disabled);
        item->setCheckable(d.verb == Verb::Chinese || d.verb == Verb::English);
        if (QMenu* parent = d.parent ? submenu_of(d.parent) : nullptr)
            parent->addAction(item);
        else
            menuBar()->addAction(item);
    }
}

void MDImain::Toolbar_Create() {
    Toolbar1 = addToolBar("Toolbar1");
    Toolbar1->setObjectName("Toolbar1");
    Toolbar1->setMovable(false);
    Toolbar1->setIconSize(QSize(32, 32));
    for (const Tool_Def& d : kTools) {
        QAction* button = Toolbar1->addAction(style()->standardIcon(d.icon), QString());
        button->setData(QString::fromUtf8(d.key));
        const std::string key = d.key;
        connect(button, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
    }
}

void MDImain::StatusBar_Create() {
    statusBar()->setObjectName("StatusBar1");
    statusBar()->setSizeGripEnabled(false);
    for (int p = 1; p <= kStatusPanels; ++p) {
        auto* panel = new QLabel(this);
        panel->setObjectName(kPanels[p - 1].name);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        statusBar()->addWidget(panel, p == Panel_Suffix ? 1 : 0);
        StatusBar1[p] = panel;
    }
    Status_Set_Observer([this](int p) {
        StatusBar1[p]->setText(q(Status_Get(p)));
        Panels_Fit();
    });
}

// Each panel takes its share of the screen; a text that needs more (a label
// on a narrow screen, a fault text) widens its panel rather than being cut,
// and the last panel gives way.  A main window narrower than the screen
// closes the panels up towards their texts.  One too narrow even for those
// (800 pixels) shortens the yielding labels, and one too narrow for the
// other texts alone shortens every panel alike, so that no panel runs into
// the next.
void MDImain::Panels_Fit() {
    const int room = width() - Bar_Overhead(statusBar());
    std::array<int, kStatusPanels + 1> text{}, want{};
    int wants = 0, texts = 0, kept = 0;
    for (int p = 1; p <= kStatusPanels; ++p) {
        text[p] = p == Panel_Suffix ? 0 : StatusBar1[p]->sizeHint().width();
        want[p] = std::max(Panel_Width[p], text[p]);
        wants += want[p];
        texts += text[p];
        if (!kPanels[p - 1].yields) kept += text[p];
    }
    for (int p = 1; p <= kStatusPanels; ++p) {
        int least;
        if (wants <= room)
            least = want[p];
        else if (texts <= room)
            least = text[p] + (room - texts) * (want[p] - text[p]) / (wants - texts);
        else if (kept <= room)
            least = kPanels[p - 1].yields ? (room - kept) * text[p] / (texts - kept) : text[p];
        else
            least = room * text[p] / texts;
        StatusBar1[p]->setMinimumWidth(std::max(1, least));
    }
}

void MDImain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Panels_Fit();
}

void MDImain::Labels_Apply(bool startup) {
    Menu_Item("Language_chn")->setChecked(Lang_Chn);
    Menu_Item("Language_eng")->setChecked(!Lang_Chn);
    for (const Menu_Def& d : kMenus)
        if (has_text(d.caption) && (d.at_startup || !startup))
            Menu_Item(d.name)->setText(q(Tr(d.caption)));
    for (const Tool_Def& d : kTools) Toolbar_Button(d.key)->setToolTip(q(Tr(d.tip)));
    for (int p = 1; p <= kStatusPanels; ++p)
        if (has_text(kPanels[p - 1].label)) Status_Set(p, Tr(kPanels[p - 1].label));
    Status_Set(Panel_Suffix, Lang_Chn ? Title_Suffix_Chn : Title_Suffix_Eng);
    setWindowTitle(q(Lang_Chn ? Title_Chn : Title_Eng));
}

void MDImain::MDIForm_Load() {
    Step("titles");
    Title_Eng = "Orvane Ulvard 4 Band Mobile two way radio Program Software.";
    Title_Suffix_Eng = "";
    Title_Chn = "Ulvard-4四段/Ulvard2双段 TFT彩屏显示车载 无委  GMRS  FCC 三挡功率版编程软件";
    Title_Suffix_Chn = "";

    Step("Start_Cmd");
    Start_Cmd_Load();

    Step("Lang_Texts_Load");
    Lang_Chn = false;
    Lang_Texts_Load();

    Step("status_widths");
    const platform::Screen_Px screen = platform::Screen_Size();
    for (int p = 1; p <= kStatusPanels; ++p)
        Panel_Width[p] = int(float(kPanels[p - 1].width_pct) / 100.0f * screen.width);

    Panels_Fit();

    Step("english_texts");
    Labels_Apply(true);

    Step("window_size");
    resize(screen.width, screen.height);
    showMaximized();

    Step("screen_check");
    if (screen.width < kMinScreenWidth || screen.height < kMinScreenHeight) Prompt(Msg_Screen_Mode);

    Step("Port_Probe");
    Port_Probe();

    Step("Chann_Num");
    Chann_Num = 200;

    Step("Tone_Table_Load");
    Tone_Table_Load();
    Step("Opt_Addr_Init");
    Opt_Addr_Init();
    Step("Band_Table_Load");
    Band_Table_Load();

    // The default windows win over the band-1 limits Band_Table_Load set.
    Step("band_windows");
    Band1_Low = 136, Band1_High = 174, Band2_Low = 200, Band2_High = 270;
    Band3_Low = 400, Band3_High = 520, Band4_Low = 350, Band4_High = 390;
    Model_Index = 0;

    // Only arms the query: its bytes go out once the event loop runs.
    Step("Link_Restart");
    link_->Start();

    Step("Startup_Data_Load");
    Startup_Data_Load();

    Step("frm_chann");
    Load_Form("frm_chann");
}

void MDImain::Menu_Click(std::string_view name) {
    for (const Menu_Def& d : kMenus) {
        if (name != d.name) continue;
        switch (d.verb) {
            case Verb::Exit:
                Exit();
                break;
            case Verb::Chinese:
                Language_chn_Click();
                break;
            case Verb::English:
                Language_eng_Click();
                break;
            default:
                Run(d.verb, d.window);
                break;
        }
        return;
    }
}

void MDImain::Toolbar1_ButtonClick(std::string_view key) {
    for (const Tool_Def& d : kTools) {
        if (key != d.key) continue;
        if (d.verb == Verb::Exit) {
            if (Exit_Refused() || !Forms_Settle_Edits()) return;
            for (const char* w : kExitUnloads) Unload_Form(w);
            Exit();
        } else {
            Run(d.verb, d.window);
        }
        return;
    }
}

void MDImain::Language_chn_Click() {
    if (!Lang_Chn) {
        Lang_Chn = true;
        Lang_Texts_Load();
    }
    Labels_Apply(false);
}

void MDImain::Language_eng_Click() {
    if (Lang_Chn) {
        Lang_Chn = false;
        Lang_Texts_Load();
    }
    Labels_Apply(false);
}

void MDImain::Exit() { close(); }

bool MDImain::Exit_Refused() const {
    if (!comm::Engine::Any_Writing()) return false;
    // The warning of the write dialog's own close box.
    Prompt(comm::Msg_Busy_Close, PromptTitle::Lower);
    return true;
}

void MDImain::closeEvent(QCloseEvent* event) {
    // An edit a window would refuse keeps the program running, as that
    // window's own Close does.
    if (Exit_Refused() || !Forms_Settle_Edits()) {
        event->ignore();
        return;
    }
    // The children go with the main window; separate windows stay open and
    // the program ends when the last of them is closed.
    Forms_Main_Closed();
    link_.reset();
    // A click or key the window system still had queued for the window that
    // went opens no menu over the windows that stay.
    setEnabled(false);
    event->accept();
}

// Qt's menu of the bars would only hide the toolbar, with no way back.
QMenu* MDImain::createPopupMenu() { return nullptr; }
