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
// There is no decode page: no tab could show one and nothing of it would
// reach the image or the radio; the signalling file writes its rows as an
// empty page (tone5_sig_file.h).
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

#include "link/link_window.h"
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

    QProgressBar* ProgressBar1;
    QLabel* Label_tr_count;

    platform::Timer Timer4;

  protected:
    void changeEvent(QEvent* event) override;
    void Closing() override;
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
    void Encode_Page_Build();
    void Transfer(comm::Plan plan);
    bool Text_Encode_KeyPress(char32_t ch) const;
    void Place_Over(QWidget* editor, platform::CellGrid* grid) const;

    std::array<Setting_List, 6> settings_{};
    // The cells the floating editors were opened for (row 1..15).
    int std_edit_row_ = 0, std_edit_col_ = 0;
    int enc_edit_row_ = 0, enc_edit_col_ = 0;
};
