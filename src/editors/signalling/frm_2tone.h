#pragma once
// The 2-tone editor: two pages on a tab strip.  Encode: the 15 tone pairs in
// a grid with a floating text editor, and the three timing lists.  Decode:
// the 15 decode codes (four groups of pair, response and alert) in a grid
// with a floating list, the tones A..D of the current code, the reset time.
// Every accepted edit goes straight into Radio_Mem; showing never writes.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabBar>
#include <array>

class QStackedWidget;

#include "editors/signalling/signal_window.h"
#include "platform/cell_grid.h"

class frm_2tone : public Signal_Window {
    Q_OBJECT
  public:
    explicit frm_2tone(QWidget* parent = nullptr);
    ~frm_2tone() override;

    void Data_Show() override;
    void Form_Activate() override;
    // The tones of decode code x + 1 in the four tone boxes.
    void Edata_Load(int x);
    void TabStrip1_Click(int tab);

    void Enc_Cell_Edit();
    void MSF_Encode_LeaveCell();
    void Dec_Cell_Edit();
    void Combo_Decode_Click(int index);
    void MSF_Decode_LeaveCell();
    void MSF_Decode_DblClick(int row, int col);
    void Tone_LostFocus(int slot);
    // An encode entry or a typed tone still open is stored; false when it
    // was refused (its message shown) or the window went meanwhile.
    bool Edit_Settle() override;

    // The current decode code, 0..14.
    int Dec_Entry = 0;

    QTabBar* TabStrip1;
    QGroupBox* Frame_Encode;
    platform::CellGrid* MSF_Encode;
    QLineEdit* Text_Encode;
    QLabel* Label_1st;
    QComboBox* Combo_Enc_ys1;
    QLabel* Label_2nd;
    QComboBox* Combo_Enc_ys2;
    QLabel* Label_gap;
    QComboBox* Combo_enc_ys3;

    QGroupBox* Frame_Decode;
    platform::CellGrid* MSF_Decode;
    QComboBox* Combo_Decode;
    QGroupBox* Frame_Dec_xx;
    QLabel* Label_A_tone;
    QLineEdit* Text_A;
    QLabel* Label_B_Tone;
    QLineEdit* Text_B;
    QLabel* Label_C_Tone;
    QLineEdit* Text_C;
    QLabel* Label_D_Tone;
    QLineEdit* Text_D;
    QLabel* Label_Reset;
    QComboBox* Combo_Dec_Res_Time;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void Default_Click() override;
    void Edits_Drop() override;
    std::vector<QWidget*> Edit_Frames() const override;
    comm::Plan Read_Plan() const override;
    comm::Plan Write_Plan() const override;

  private:
    struct List_Byte {
        QComboBox* list;
        int row, col;
    };

    void Build();
    void Build_Encode();
    void Build_Decode();
    void Wire();
    void Captions();
    void Form_Load();
    void Dec_Caption(int code, bool lead_blank);
    void Enc_Commit();
    // An entry open that its store would refuse.
    bool Edit_Refused() const;
    void Grid_Fit(platform::CellGrid* grid);

    QStackedWidget* pages_;
    std::array<QLineEdit*, 4> tone_boxes_{};
    std::array<bool, 4> tone_edited_{};  // typed into since last shown
    std::array<List_Byte, 4> lists_{};
    bool enc_open_ = false;  // Text_Encode is over a cell
    std::string enc_opened_text_;
    bool dec_open_ = false;  // Combo_Decode is over a cell
};
