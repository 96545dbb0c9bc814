// The main window: start-up order and state, the screen check, menus,
// toolbar, status panels, window dispatch and the language switch.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <memory>

#include "forms/file_dialog.h"
#include "forms/forms.h"
#include "link/protocol.h"
#include "main/mdi_main.h"
#include "model/lang_texts.h"
#include "model/shared_state.h"
#include "model/status_panels.h"
#include "model/tone_tables.h"
#include "platform/port_map.h"
#include "platform/screen.h"
#include "platform/virtual_clock.h"
#include "sim/radio_sim.h"
#include "sim/sim_cable.h"
#include "support/no_ports.h"
#include "support/program_state.h"
#include "support/recorder.h"

namespace {

constexpr const char* kScreenWarning = "Set the display mode of the computer to 1280 * 800 ";

// A window that counts how often it was made; it refuses to close while busy.
int g_made = 0;
class Stand_In : public QWidget {
  public:
    Stand_In() { setProperty("serial", ++g_made); }
    bool busy = false;

  protected:
    void closeEvent(QCloseEvent* e) override { busy ? e->ignore() : e->accept(); }
};

int Serial(std::string_view name) {
    QWidget* w = Loaded_Form(name);
    return w ? w->property("serial").toInt() : 0;
}

const char* const kStandIns[] = {"frm_chann",      "frm_option",      "frm_dtmf",
                                 "frm_2tone",      "frm_5tone",       "frm_Adj_Txp",
                                 "Form_Comm_Read", "Form_Comm_Write", "Form_setup"};

class MainWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        // No real serial device is touched; tests that want a radio plug one in.
        test_support::Program_Reset();
        for (const char* name : kStandIns)
            Forms_Register({name, Form_Place::Child, &Make_Form<Stand_In>});
    }
    void TearDown() override {
        win.reset();
        MDImain::Startup_Spy = nullptr;
        Forms_Reset_Table();
        platform::Port_Map_Reset();
    }
    MDImain& Start() {
        win = std::make_unique<MDImain>();
        return *win;
    }
    QStringList Visible_Texts(const QList<QAction*>& actions) {
        QStringList out;
        for (QAction* a : actions)
            if (a->isVisible()) out << a->text();
        return out;
    }

    platform::ScopedVirtualClock clk;
    platform::ScopedScreenSize screen{{1280, 800}};
    test_support::MessageRecorder messages;
    std::unique_ptr<MDImain> win;
};

TEST_F(MainWindow, StartupRunsItsStepsInOrderAndLeavesTheStartState) {
    std::vector<std::string> steps;
    MDImain::Startup_Spy = [&](std::string_view s) { steps.emplace_back(s); };
    Band1_Low = 1;
    MDImain& w = Start();
    const std::vector<std::string> expected = {
        "titles",        "Start_Cmd",       "Lang_Texts_Load",   "status_widths",
        "english_texts", "window_size",     "screen_check",      "Port_Probe",
        "Chann_Num",     "Tone_Table_Load", "Opt_Addr_Init",     "Band_Table_Load",
        "band_windows",  "Link_Restart",    "Startup_Data_Load", "frm_chann"};
    EXPECT_EQ(steps, expected);

    EXPECT_FALSE(Lang_Chn);
    EXPECT_EQ(Lang_Text[4], "Confirm");
    EXPECT_EQ(Chann_Num, 200);
    EXPECT_EQ(Model_Index, 0);
    EXPECT_EQ(Tone_Name[51], "D023N");
    // The default band windows win over the model table's band 1 (130..179).
    const double bands[] = {Band1_Low, Band1_High, Band2_Low, Band2_High,
                            Band3_Low, Band3_High, Band4_Low, Band4_High};
    const double want[] = {136, 174, 200, 270, 400, 520, 350, 390};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(bands[i], want[i]) << i;
    EXPECT_EQ(w.windowTitle().toStdString(),
              "Orvane Ulvard 4 Band Mobile two way radio Program Software.");
    EXPECT_TRUE(w.isVisible());
    // The image holds the defaults; rows no loader writes keep the 255 fill.
    for (int row : {200, 456, 1024}) {
        for (int c = 0; c < 16; ++c) EXPECT_EQ(Radio_Mem[row][c], 255) << row;
        EXPECT_EQ(Radio_Mem[row][16], 0) << row;
    }
    EXPECT_EQ(Adj_Work, Adj_Default);
    EXPECT_NE(Adj_Work[0], Adj_Work[32]);  // the defaults were built
    // The channel editor opens as the first child window.
    ASSERT_NE(Loaded_Form("frm_chann"), nullptr);
    EXPECT_EQ(w.Area->subWindowList().size(), 1);
}

// With a radio on COM3 the probe keeps COM3, and once the event loop runs
// the identity query fills the status bar; the menus stay as they were.
TEST_F(MainWindow, StartupFindsTheRadioAndShowsItsIdentity) {
    sim::Radio_Sim radio;
    radio.identity.model = "RADIO1";
    radio.identity.version = "V1.05 ";  // six characters, as the radio sends
    sim::Sim_Cable cable(radio, "sim:com3");
    platform::Port_Map_Set(3, "sim:com3");
    MDImain& w = Start();
    EXPECT_EQ(Comm_Port, 3);
    EXPECT_EQ(Port_Err, 0);
    EXPECT_EQ(Start_Cmd, comm::kStart_Cmd);
    EXPECT_EQ(Status_Get(Panel_Model), "");  // nothing is sent inside start-up
    clk->run_until_idle(60000);
    EXPECT_EQ(w.StatusBar1[Panel_Model]->text(), "RADIO1");
    EXPECT_EQ(w.StatusBar1[Panel_Mcu]->text(), "V1.05 ");
    EXPECT_EQ(w.StatusBar1[Panel_BandA]->text(), " 136-- 174");
    EXPECT_EQ(Visible_Texts(w.menuBar()->actions()).size(), 8);
    EXPECT_TRUE(messages.messages().empty());
    // The hidden FM item was enabled: shown now, it could be chosen.
    w.Menu_Item("fm_chann_edit")->setVisible(true);
    EXPECT_TRUE(w.Menu_Item("fm_chann_edit")->isEnabled());
}

// No port at all: one port message from the query, and start-up completes.
TEST_F(MainWindow, StartupWithoutAnyPortTellsOnceAndGoesOn) {
    Start();
    EXPECT_EQ(Comm_Port, 1);
    EXPECT_EQ(Port_Err, -1);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Communication Port Open Error ！"});
    EXPECT_NE(Loaded_Form("frm_chann"), nullptr);
    clk->run_until_idle(60000);
    EXPECT_EQ(messages.messages().size(), 1u);
}

TEST_F(MainWindow, WarnsOnceAboutAScreenSmallerThan1280x800) {
    struct Case {
        int width, height;
        bool warns;
    };
    for (const Case c : {Case{1279, 800, true}, Case{1280, 799, true}, Case{1280, 800, false},
                         Case{1920, 1080, false}}) {
        platform::ScopedScreenSize size({c.width, c.height});
        messages.clear();
        Start();
        const auto texts = messages.texts();
        EXPECT_EQ(std::count(texts.begin(), texts.end(), kScreenWarning), c.warns ? 1 : 0)
            << c.width << "x" << c.height;
        for (const auto& m : messages.messages()) {
            if (m.text == kScreenWarning) {
                EXPECT_EQ(m.title, "Operate Prompt");
            }
        }
        win.reset();
    }
}

TEST_F(MainWindow, ShowsTheMenuTreeAndToolbarOfStartup) {
    MDImain& w = Start();
    EXPECT_EQ(Visible_Texts(w.menuBar()->actions()),
              QStringList({"File", "Channel", "Option", "Signal", "Adjust", "Program",
                           "Communication", "Exit"}));
    auto sub = [&](const char* name) {
        return Visible_Texts(w.Menu_Item(name)->menu()->actions());
    };
    EXPECT_EQ(sub("File"), QStringList({"New", "Open", "Save As", "Exit"}));
    EXPECT_EQ(sub("sig_edit"), QStringList({"DTMF", "2 TONE", "5 TONE"}));
    EXPECT_EQ(sub("Program"), QStringList({"Read form radio", "Write to radio"}));

    // Hidden ones keep their captions; all but Save are disabled too (Qt
    // reports a hidden action as disabled anyway).
    struct Hidden {
        const char* name;
        const char* text;
        bool enabled;
    };
    for (const Hidden h :
         {Hidden{"File_save", "Save", true}, Hidden{"fm_chann_edit", "FM-Radio", false},
          Hidden{"Sig_WDC1200", "WDC1200", false}, Hidden{"Sig_WDC2400", "WDC2400", false},
          Hidden{"PC_PassWord", "PassWord", false}, Hidden{"Language_Setup", "Language", false},
          Hidden{"about", "About", false}}) {
        QAction* a = w.Menu_Item(h.name);
        ASSERT_NE(a, nullptr) << h.name;
        EXPECT_FALSE(a->isVisible()) << h.name;
        if (!h.enabled) {
            EXPECT_FALSE(a->isEnabled()) << h.name;
        }
        EXPECT_EQ(a->text().toStdString(), h.text) << h.name;
    }
    EXPECT_TRUE(w.Menu_Item("Language_eng")->isChecked());
    EXPECT_FALSE(w.Menu_Item("Language_chn")->isChecked());

    QStringList keys;
    for (QAction* a : w.Toolbar1->actions()) {
        keys << a->data().toString();
        EXPECT_FALSE(a->icon().isNull());
        EXPECT_FALSE(a->toolTip().isEmpty());
    }
    EXPECT_EQ(keys, QStringList({"open", "save", "edit_option", "edit_chann", "edit_dtmf", "read",
                                 "write", "exit"}));
}

TEST_F(MainWindow, HasFifteenStatusPanelsThatFollowThePanelTexts) {
    MDImain& w = Start();
    const char* labels[] = {"Model:", "", "S I M:", "", "MCU-Version:", "", "Band-A", "",
                            "Band-B", "", "Band-C", "", "Band-D",       "", ""};
    const int pct[] = {4, 4, 5, 10, 6, 5, 5, 5, 5, 5, 5, 5, 5, 5, 20};
    for (int p = 1; p <= kStatusPanels; ++p) {
        ASSERT_NE(w.StatusBar1[p], nullptr);
        EXPECT_EQ(w.StatusBar1[p]->text().toStdString(), labels[p - 1]) << p;
        EXPECT_EQ(w.Panel_Width[p], pct[p - 1] * 1280 / 100) << p;
    }
    // A main window as wide as the screen gives each panel its share, as
    // near as the bar's own spacing leaves room for.
    w.setWindowState(Qt::WindowNoState);  // the test screen is smaller than 1280
    w.resize(1280, 800);
    w.statusBar()->layout()->activate();
    for (int p = 1; p <= kStatusPanels; ++p) {
        EXPECT_GE(w.StatusBar1[p]->minimumWidth(), w.Panel_Width[p] * 9 / 10) << p;
        EXPECT_GE(w.StatusBar1[p]->width(), w.StatusBar1[p]->sizeHint().width()) << p;
    }
    Status_Set(Panel_BandA, " 136-- 174");
    EXPECT_EQ(w.StatusBar1[Panel_BandA]->text(), " 136-- 174");
    EXPECT_EQ(w.findChild<QLabel*>("Panel_BandA"), w.StatusBar1[Panel_BandA]);
}

// In a main window 800 pixels wide, as on the smallest screen, the radio's
// model, version and band ranges show whole, and so do the band labels:
// the other labels give way.
TEST_F(MainWindow, TheRadiosTextsShowWholeInAMainWindow800Wide) {
    platform::ScopedScreenSize size({800, 600});
    sim::Radio_Sim radio;
    sim::Sim_Cable cable(radio, "sim:com3");
    platform::Port_Map_Set(3, "sim:com3");
    MDImain& w = Start();
    clk->run_until_idle(60000);
    w.setWindowState(Qt::WindowNoState);
    w.resize(800, 600);
    w.statusBar()->layout()->activate();
    ASSERT_EQ(w.StatusBar1[Panel_Model]->text(), "SIM-4B");
    for (int p : {Panel_Model, Panel_Mcu, Panel_BandA_Label, Panel_BandA, Panel_BandB_Label,
                  Panel_BandB, Panel_BandC_Label, Panel_BandC, Panel_BandD_Label, Panel_BandD}) {
        QLabel* panel = w.StatusBar1[p];
        SCOPED_TRACE(panel->objectName().toStdString());
        EXPECT_GE(panel->width(), panel->sizeHint().width());
        EXPECT_TRUE(w.statusBar()->rect().contains(panel->geometry()));
    }
}

// Each menu item and toolbar key either loads its window (an open one stays
// as it is), reloads it (always a fresh one), or first closes the channel
// editor.
TEST_F(MainWindow, MenuAndToolbarLoadOrReloadTheirWindows) {
    enum Kind { Load, Reload, Swap };
    struct Case {
        bool toolbar;
        const char* item;
        const char* window;
        Kind kind;
    };
    const Case cases[] = {
        {false, "chann_edit", "frm_chann", Load},
        {false, "sys_edit", "frm_option", Load},
        {false, "Sig_dtmf", "frm_dtmf", Load},
        {false, "Sig_2tone", "frm_2tone", Load},
        {false, "Sig_5tone", "frm_5tone", Load},
        {false, "frm_adj", "frm_Adj_Txp", Load},
        {false, "proc_setup", "Form_setup", Load},
        {false, "Prog_read", "Form_Comm_Read", Reload},
        {false, "Prog_write", "Form_Comm_Write", Reload},
        {false, "File_Open", "Form_open_chann", Reload},
        {false, "File_saveas", "Form_save_chann", Reload},
        {true, "open", "Form_open_chann", Reload},
        {true, "save", "Form_save_chann", Reload},
        {true, "read", "Form_Comm_Read", Reload},
        {true, "write", "Form_Comm_Write", Reload},
        {true, "edit_option", "frm_option", Swap},
        {true, "edit_dtmf", "frm_dtmf", Swap},
        {true, "edit_chann", "frm_chann", Swap},
    };
    MDImain& w = Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        auto click = [&] {
            if (c.toolbar)
                w.Toolbar_Button(c.item)->trigger();
            else
                w.Menu_Item(c.item)->trigger();
        };
        Load_Form("frm_chann");
        click();  // opens the window when it is closed
        QWidget* first = Loaded_Form(c.window);
        ASSERT_NE(first, nullptr);
        const int before = first->property("serial").toInt();
        const int chann_before = Serial("frm_chann");
        click();
        QWidget* now = Loaded_Form(c.window);
        ASSERT_NE(now, nullptr);
        // Swap loads its window, which stays as it is unless it is the channel editor.
        if (c.kind == Load || (c.kind == Swap && std::string_view(c.window) != "frm_chann")) {
            EXPECT_EQ(now, first);
        } else {
            EXPECT_NE(now, first);
            if (now->property("serial").isValid()) {
                EXPECT_NE(Serial(c.window), before);
            }
        }
        if (c.kind == Swap && std::string_view(c.window) != "frm_chann") {
            EXPECT_EQ(Loaded_Form("frm_chann"), nullptr);
        }
        if (c.kind != Swap) {
            EXPECT_EQ(Serial("frm_chann"), chann_before);
        }
    }
}

TEST_F(MainWindow, ReloadOfAWindowThatRefusesToCloseBringsItToTheFront) {
    MDImain& w = Start();
    w.Menu_Item("Prog_read")->trigger();
    auto* read = static_cast<Stand_In*>(Loaded_Form("Form_Comm_Read"));
    w.Menu_Item("Prog_write")->trigger();
    read->busy = true;
    w.Toolbar_Button("read")->trigger();
    EXPECT_EQ(Loaded_Form("Form_Comm_Read"), read);
    EXPECT_EQ(w.Area->activeSubWindow()->widget(), read);
}

// Both open as windows of their own, centred on the main window, and their
// Close closes them.
TEST_F(MainWindow, FileDialogsOpenOnTheMainWindowAndCloseThemselves) {
    MDImain& w = Start();
    for (const char* name : {"Form_open_chann", "Form_save_chann"}) {
        SCOPED_TRACE(name);
        w.Toolbar_Button(name == std::string("Form_open_chann") ? "open" : "save")->trigger();
        auto* dialog = qobject_cast<File_Dialog*>(Loaded_Form(name));
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isWindow());
        EXPECT_TRUE(dialog->isVisible());
        const QPoint off = dialog->frameGeometry().center() - w.frameGeometry().center();
        EXPECT_LE(off.manhattanLength(), 4) << off.x() << "," << off.y();
        QTest::mouseClick(dialog->Command_close, Qt::LeftButton);
        EXPECT_EQ(Loaded_Form(name), nullptr);
    }
}

// However a child goes (its own close, its frame's close box), the next
// load opens a fresh one; a minimised child is still loaded.
TEST_F(MainWindow, AChildThatClosesItselfIsUnloaded) {
    MDImain& w = Start();
    QWidget* chann = Loaded_Form("frm_chann");
    QMdiSubWindow* frame = w.Area->subWindowList().value(0);
    ASSERT_NE(frame, nullptr);
    frame->showMinimized();
    EXPECT_EQ(Loaded_Form("frm_chann"), chann);
    frame->showNormal();
    chann->close();
    EXPECT_EQ(Loaded_Form("frm_chann"), nullptr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame->isHidden());  // no empty frame stays behind
    w.Menu_Item("chann_edit")->trigger();
    ASSERT_NE(Loaded_Form("frm_chann"), nullptr);
    Loaded_Form("frm_chann")->parentWidget()->close();
    EXPECT_EQ(Loaded_Form("frm_chann"), nullptr);
}

// File, New has no action, and a window with no line in the table loads
// nothing, so its menu items and keys do nothing until it is built.
TEST_F(MainWindow, NewAndWindowsNotBuiltOpenNothing) {
    MDImain& w = Start();
    const int children = int(w.Area->subWindowList().size());
    const int windows = int(QApplication::topLevelWidgets().size());
    const size_t shown = messages.messages().size();
    w.Menu_Item("File_New")->trigger();
    Load_Form("frm_not_built");
    Reload_Form("frm_not_built");
    EXPECT_EQ(Loaded_Form("frm_not_built"), nullptr);
    EXPECT_EQ(int(w.Area->subWindowList().size()), children);
    EXPECT_EQ(int(QApplication::topLevelWidgets().size()), windows);
    EXPECT_EQ(messages.messages().size(), shown);
}

TEST_F(MainWindow, LanguageSwitchRoundTrip) {
    MDImain& w = Start();
    Status_Set(Panel_Model, "RADIO1");
    w.Menu_Item("Language_chn")->trigger();
    EXPECT_TRUE(Lang_Chn);
    EXPECT_EQ(Lang_Text[4], "确定");
    EXPECT_TRUE(w.Menu_Item("Language_chn")->isChecked());
    EXPECT_FALSE(w.Menu_Item("Language_eng")->isChecked());
    struct Caption {
        const char* item;
        const char* chn;
        const char* eng;
    };
    const Caption captions[] = {
        {"about", "关于", "About"},
        {"Menu_Exit", "退出", "Exit"},
        {"Language_Setup", "语言", "Language"},
        {"proc_setup", "端口设置", "Communication"},
        {"sys_edit", "可选参数", "Option"},
        {"chann_edit", "信道编辑", "Channel"},
        {"fm_chann_edit", "FM-频道", "FM-Radio"},
        {"frm_adj", "调整参数", "Adjust"},
        {"PC_PassWord", "密码修改", "PassWord"},
        {"File", "文件", "File"},
        {"File_New", "新建", "New"},
        {"File_Open", "打开", "Open"},
        {"File_save", "保存", "Save"},
        {"File_saveas", "另存为", "Save As"},
        {"File_exit", "退出", "Exit"},
        {"sig_edit", "信令编辑", "Signal"},
        {"Program", "编程", "Program"},
        {"Prog_read", "从对讲机读取数据", "Read from radio"},
        {"Prog_write", "向对讲机写入数据", "Write to radio"},
    };
    for (const Caption& c : captions) EXPECT_EQ(w.Menu_Item(c.item)->text().toStdString(), c.chn);
    EXPECT_EQ(w.Menu_Item("Sig_dtmf")->text(), "DTMF");  // never re-labelled
    EXPECT_EQ(Status_Get(Panel_Model_Label), "机  型:");
    EXPECT_EQ(Status_Get(Panel_Mcu_Label), "固体版本:");
    EXPECT_EQ(Status_Get(Panel_BandD_Label), "频段-D");
    EXPECT_EQ(w.windowTitle().toStdString(), Title_Chn);

    w.Menu_Item("Language_eng")->trigger();
    EXPECT_FALSE(Lang_Chn);
    EXPECT_EQ(Lang_Text[4], "Confirm");
    for (const Caption& c : captions) EXPECT_EQ(w.Menu_Item(c.item)->text().toStdString(), c.eng);
    EXPECT_EQ(Status_Get(Panel_Model_Label), "Model:");
    EXPECT_EQ(Status_Get(Panel_Sim_Label), "S I M:");
    EXPECT_EQ(w.windowTitle().toStdString(), Title_Eng);
    EXPECT_EQ(Status_Get(Panel_Model), "RADIO1");  // values stay

    // Choosing the language already active re-labels but reloads no texts.
    Lang_Text[4] = "untouched";
    w.Language_eng_Click();
    EXPECT_EQ(Lang_Text[4], "untouched");
    EXPECT_TRUE(w.Menu_Item("Language_eng")->isChecked());
}

// Exit takes the child windows (a busy one too) and the main window's
// dialogs along, wherever they stand, but the whole-image save dialog.
TEST_F(MainWindow, ExitClosesTheChildWindowsAndTheDialogsButTheSaveDialog) {
    MDImain& w = Start();
    Load_Form("Form_type");
    Load_Form("Form_save_chann");
    static_cast<Stand_In*>(Loaded_Form("frm_chann"))->busy = true;  // gone anyway
    w.Menu_Item("Menu_Exit")->trigger();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(Loaded_Form("frm_chann"), nullptr);
    EXPECT_EQ(Loaded_Form("Form_type"), nullptr);
    ASSERT_NE(Loaded_Form("Form_save_chann"), nullptr);
    // A window left open can still open the whole-image dialog: on its own,
    // since the main window it would sit in is gone.
    Reload_Form("Form_open_chann");
    QWidget* open = Loaded_Form("Form_open_chann");
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(open->isWindow());
    EXPECT_TRUE(open->isVisible());
    Unload_Form("Form_open_chann");
    Unload_Form("Form_save_chann");
}

TEST_F(MainWindow, ToolbarExitAlsoClosesTheModelSelectDialog) {
    MDImain& w = Start();
    Load_Form("Form_type");
    w.Toolbar_Button("exit")->trigger();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(Loaded_Form("Form_type"), nullptr);
}

}  // namespace
