#pragma once
// The 5-tone editor: a window of its own in which the user edits the 5-tone
// area of the memory image.  Page "Standard" shows the digit frequencies of
// any standard and edits each standard's tone period, group and repeat tone;
// page "Encode" edits the 15 encode entries, the encode delays and the decode
// settings.  Every accepted edit goes straight into Radio_Mem; the window
// keeps no copy.  Showing the area never writes the image: only a user's
// pick, tick or typed code does.  Coming back to the window shows the image
// again, so an image loaded or read meanwhile is never hidden behind old values.
//
// A third page, the decode page, is built but no tab shows it.  Its entries
// live only in its grid, empty at every load; the flags of their frames in
// Dec_Flags, kept for the whole run.  None of it touches the image or the
// radio: the signalling file's builder alone reads it (tone5_decode.h).
//
// The window's own engine reads and writes the area (tone5_transfer.h);
// Timer4 polls the signalling-file requests (Open_Sig_Req, Save_Sig_Req).
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <array>

#include "editors/signalling/tone5_decode.h"
#include "link/link_window.h"
#include "model/lang.h"
#include "platform/cell_grid.h"
#include "platform/timer.h"

class frm_5tone : public Link_Window {
    Q_OBJECT
  public:
    explicit frm_5tone(QWidget* parent = nullptr);
    ~frm_5tone() override;

    // Showing the area (and hiding the progress bar) and the digit frequencies.
    void Data_Show();
    void Area_Show();
    void Freq_Show();
    void TabStrip1_Click(int index);

    // Standards grid and its cell editor.
    void MSF_Chann_Click();
    void Std_Cell_Edit();
    void MSF_Chann_LeaveCell();
    void Combo_edit_Click(int index);
    void Combo_stxh_Click(int index);

    // Encode grid and its cell editors.
    void MSF_Encode_Click();
    void Enc_Cell_Edit();
    void MSF_Encode_LeaveCell();
    void MSF_Encode_DblClick(int row, int col);
    void Enc_Row_Clear(int row);
    void Text_Encode_Change(const QString& text);
    void Text_Encode_LostFocus();
    void Combo_Encode_Click(int index);

    // Decode page: its grid, cell editors and flag boxes.
    void MSF_Decode_Click();
    void Dec_Cell_Edit();
    void MSF_Decode_LeaveCell();
    void MSF_Decode_DblClick(int row, int col);
    void Dec_Row_Clear(int row);
    void Text_Decode_Change(const QString& text);
    void Dec_Flags_Show(int e);
    void Dec_Flags_Save(int e);
    void Check_Dec_back_Click(bool ticked);
    // What the signalling file reads of the page.
    Tone5_Dec_Page Dec_Page() const;

    // Settings lists and frame boxes.
    void Setting_List_Click(QComboBox* list, int index);
    void Frame_Box_Click(int col, int bit, bool ticked);

    // Buttons.
    void Command_read_Click();
    void Command_Write_Click();
    void Command_def_Click();
    void Command_save_Click();
    void Command_open_Click();
    void Command_close_Click();

    // Signalling file.
    void Timer4_Timer();
    void File_Load();
    void File_Save();

    QTabBar* TabStrip1;
    QGroupBox* Frame_std;
    QLabel* Label_std_name;
    QComboBox* Combo_stxh;
    std::array<QLabel*, 16> Label_code{};
    std::array<QLabel*, 16> Label_freq{};
    platform::CellGrid* MSF_Chann;
    QComboBox* Combo_edit;
    QLineEdit* Text_Edit;  // never shown

    QGroupBox* Frame_Encode;
    platform::CellGrid* MSF_Encode;
    QLineEdit* Text_Encode;
    QComboBox* Combo_Encode;
    QLabel* Label_enc_ys1;
    QLabel* Label_enc_ys2;
    QLabel* Label_enc_ys3;
    QLabel* Label_enc_ys4;
    QComboBox* Combo_Enc_ys1;
    QComboBox* Combo_Enc_ys2;
    QComboBox* Combo_enc_ys3;
    QComboBox* Combo_Enc_ys4;
    QGroupBox* Frame1;
    QLabel* Label_Decode_HJ;
    std::array<QCheckBox*, 3> Check_Decode_HJ{};
    QGroupBox* Frame2;
    QLabel* Label_Decode_Disp;
    std::array<QCheckBox*, 3> Check_Decode_Disp{};
    QGroupBox* Frame3;
    QLabel* Label_Decode_Std;
    QComboBox* Combo_Decode_Std;
    QLabel* Label_Reset_Time;
    QComboBox* Combo_Dec_Res_Time;

    QGroupBox* Frame_Decode;
    platform::CellGrid* MSF_Decode;
    QLineEdit* Text_Decode;
    QComboBox* Combo_Decode;
    QGroupBox* Frame_Dec_xx;
    std::array<QLabel*, 3> Label_F{};  // Label_F1..Label_F3
    QLabel* Label_Disp;
    QLabel* Label_led;
    QLabel* Label_ctrl;
    QLabel* Label_Tishi;
    QLabel* Label9;
    std::array<QLabel*, 5> Label_Digit{};  // Label16..Label20: "1".."5"
    // Index f is frame f + 1.
    std::array<QCheckBox*, 3> Check_Disp{}, Check_Led{}, Check_Kz{}, Check_Ts{};
    std::array<QCheckBox*, 3> Check_zh0{}, Check_zh1{}, Check_zh2{}, Check_zh3{}, Check_zh4{};
    // The reply group: hidden even on the page.
    QCheckBox* Check_Dec_back;
    QCheckBox* Check_Dec_Bcl;
    QLabel* Label8;
    QComboBox* Combo_Dec_Back_Time;

    QProgressBar* ProgressBar1;
    QLabel* Label_tr_count;

    platform::Timer Timer4;

  protected:
    void changeEvent(QEvent* event) override;
    void Closing() override;
    void Image_Show() override;
    // The floating editors of the standards and encode grids close; what
    // they held is stored already or never will be.
    void Edits_Drop() override;
    std::vector<QWidget*> Edit_Frames() const override { return {Frame_std, Frame_Encode}; }
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Setting_List {
        QComboBox* list;
        int col;  // byte of Tone5_Settings
    };

    void Form_Load();
    void Captions_Set();
    void Combo_List_Init();
    void Layout_Build();
    void Std_Page_Build();
    void Grid_Page_Build(QGroupBox*& page, platform::CellGrid*& grid, QLineEdit*& text,
                         QComboBox*& list);
    void Encode_Page_Build();
    void Decode_Page_Build();
    void Dec_Entry_Select(int row);
    // The items of the decode grid's list over column col.
    static std::vector<std::string> Dec_List(int col);
    // Box b (tone5::Dec_Flag_Pos order) of frame f.
    QCheckBox* Dec_Box(int f, int b) const;
    bool Text_Encode_KeyPress(char32_t ch) const;
    void Place_Over(QWidget* editor, platform::CellGrid* grid) const;

    // A grid with a text box floated over its code cells and a list over
    // the others, and the cell they were opened for (row 1..15).
    struct Grid_Edit {
        platform::CellGrid* grid = nullptr;
        QLineEdit* text = nullptr;
        QComboBox* list = nullptr;
        const Text2* wrong_length = nullptr;  // the message for a code of other than 5
        int row = 0, col = 0;
        bool Own() const;  // the current cell is the editors' cell
    };
    bool Editor_Kept(Grid_Edit& e);
    void Editor_Open(Grid_Edit& e, QWidget* editor);
    // Puts the open editor's text into the cell being left.  A code of
    // other than five characters (none leaves the cell as it was) is
    // refused with a message and keeps its editor: false.
    bool Editor_Commit(Grid_Edit& e);
    void Editor_Close(Grid_Edit& e);
    void Editor_Cancel(Grid_Edit& e);
    // Empties the data cells of row on screen, and the editors opened on it.
    static void Cells_Clear(Grid_Edit& e, int row);

    std::array<Setting_List, 6> settings_{};
    int std_edit_row_ = 0, std_edit_col_ = 0;  // the standards grid's editor's cell
    Grid_Edit enc_, dec_;
    // The encode entry's row as it was when its code box opened.
    std::array<std::int16_t, kMemCols> enc_opened_{};
};
