#pragma once
// The option editor: the radio-wide settings of the option block, the four
// frequency-mode records (two panels, A/C and B/D), the ANI and PTT-ID codes
// and the power-on texts.  A child window of the main window.  It shows the
// image when it loads, each time it is activated and whenever the image
// changes elsewhere, and writes every edit the user makes straight into
// Radio_Mem; showing never writes, so bytes the editor cannot show stay as
// they are until the user changes them.  While a write sends its rows it
// takes no edit.
#include <array>
#include <vector>

#include "forms/forms.h"
#include "link/link_window.h"
#include "platform/message.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

class frm_option : public Link_Window, public Edit_Holder {
    Q_OBJECT
  public:
    explicit frm_option(QWidget* parent = nullptr);

    // A command of any window is about to start: a frequency typed and not
    // yet left goes in as leaving its box would put it (one outside every
    // band is dropped with its message; leaving a box is never refused).
    bool Edit_Settle() override;

    // Buttons and window events.
    void Command_read_Click();
    void Command_Write_Click();
    void Command_def_Click();
    void Command_open_Click();
    void Command_save_Click();
    void Command_close_Click();
    void Form_Activate();

    // The image into every control (also Opt_Buf from rows 224..239).
    void Data_Show();
    void Vfo_A_Show();
    void Vfo_B_Show();

    QGroupBox *Frame5, *Frame_A, *Frame_B, *Frame4, *Frame6, *Frame_Pon_Msg, *Frame2;

    // General options (Frame5).
    QLabel *Label_Tdr, *Label_Sql, *Label_Tot, *Label_Apo, *Label_Abr, *Label_Beep, *Label_Stdtmf,
        *Label_Bcl, *Label_Sc_Add, *Label_Scan_rev, *Label_Ptt_Lt, *Label_Emc_tp, *Label_Emc_ch,
        *Label_Ring, *Label_MDF_A, *Label_MDF_B, *Label_MDF_C, *Label_MDF_D, *Label_Tdr_AB,
        *Label_Autolk, *Label_pon_key, *Label_killed_en;
    QComboBox *Combo_Tdr, *Combo_Sql, *Combo_tot, *Combo_Apo, *Combo_Abr, *Combo_Beep,
        *Combo_Dtmfst, *Combo_Bcl, *Combo_Sc_Add, *Combo_Sc_rev, *Combo_Ptt_lt, *Combo_Emc_Tp,
        *Combo_Emc_Ch, *Combo_ring, *Combo_MDF_A, *Combo_MDF_B, *Combo_MDF_C, *Combo_MDF_D,
        *Combo_TDR_AB, *Combo_Autolk, *Combo_Pon_Key, *Combo_Killed_En;

    // Frequency-mode panels: A or C (Frame_A), B or D (Frame_B).
    QRadioButton *Option_Select_A, *Option_Select_C, *Option_Select_B, *Option_Select_D;
    QLabel *Label_Freq_a, *Label_Txp_a, *Label_r_ctdcs_a, *Label_t_ctdcs_a, *Label_wn_a,
        *Label_step_a, *Label_sft_d_a, *Label_Offset_A, *Label_Optsig_a, *Label_S_info_a,
        *Label_Spmute_a, *Label_scr_a, *Label28, *Label3;
    QLabel *Label_Freq_b, *Label_txp_b, *Label_r_ctdcs_b, *Label_t_ctdcs_b, *Label_wn_b,
        *Label_step_b, *Label_sft_d_b, *Label_Offset_B, *Label_OptSig_b, *Label_S_info_b,
        *Label_Spmute_b, *Label_Scr_b, *Label33, *Label4;
    QLineEdit *Text_Freq_a, *Text_Freq_b;
    QComboBox *Combo_txp_a, *Combo_r_ctdcs_a, *Combo_t_ctdcs_a, *Combo_wn_a, *Combo_step_a,
        *Combo_sft_d_a, *Combo_Offset_A, *Combo_Optsig_a, *Combo_S_info_a, *Combo_Spmute_a,
        *Combo_Scr_a;
    QComboBox *Combo_txp_b, *Combo_r_ctdcs_b, *Combo_t_ctdcs_b, *Combo_wn_b, *Combo_step_b,
        *Combo_sft_d_b, *Combo_offset_b, *Combo_OptSig_b, *Combo_S_info_b, *Combo_Spmute_b,
        *Combo_Scr_b;

    // Tail elimination, ANI (Frame4); repeater and PTT-ID (Frame6).
    QLabel *Label_STE, *Label_RP_STE, *Label_RPT_DL, *Label_ANI, *Label_ANI_L;
    QComboBox *Combo_STE, *Combo_RP_STE, *Combo_RPT_DL, *Combo_ANI_L;
    QLineEdit* Text_ANI;
    QLabel *Label_REP_S, *Label_REP_M, *Label_ptt_id, *Label_Send_Begin, *Label_Send_End;
    QComboBox *Combo_REP_S, *Combo_REP_M, *Combo_Ptt_id;
    QLineEdit *Text_PttId_Begin, *Text_PttId_End;

    // Power-on texts: boxes 0..6 the power-on lines, 7 the idle status text.
    std::array<QLineEdit*, 8> Text_Pon_Msg;
    QLabel* Label_Stat_Free_Disp;

    // Colours, menu language, transmit display, DTMF gain (Frame2).
    QLabel *Label_Stat1_Fc, *Label_Stat1_Bc, *Label_Main_Fc, *Label_Main_Bc, *Label_Menu_Fc,
        *Label_Menu_Bc, *Label_Stat2_Fc, *Label_Stat2_Bc, *Label_Rx_Fc, *Label_Tx_Fc,
        *Label_Language, *Label_Tx_Disp, *Label_Dtmf_Gain;
    QComboBox *Combo_stat1_Fc, *Combo_Stat1_Bc, *Combo_Main_Fc, *Combo_Main_Bc, *Combo_Menu_Fc,
        *Combo_Menu_Bc, *Combo_Stat2_Fc, *Combo_Stat2_Bc, *Combo_Rx_Fc, *Combo_Tx_Fc,
        *Combo_Language, *Combo_Tx_Disp, *Combo_Dtmf_Gain;

    QProgressBar* ProgressBar1;
    QLabel* Label_tr_count;

  protected:
    void Image_Show() override;
    // What was typed or picked goes as the image is shown again.
    void Edits_Drop() override { Image_Show(); }
    // Every control that edits the image; the A/C and B/D choices only
    // choose what a panel shows.
    std::vector<QWidget*> Edit_Frames() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

  private:
    // The controls of one frequency-mode panel, its lists in row order.
    struct Vfo_Panel {
        QGroupBox* frame;
        QRadioButton *first, *second;  // A or C, B or D
        QLineEdit* freq;
        std::array<QComboBox*, 11> lists;
    };

    void Form_Load();
    void Build_Controls();
    void Set_Tab_Order();
    void Set_Captions();
    void Combo_List_Init();
    void Connect_Handlers();

    int Panel_Rec(int p) const;
    void Vfo_Show(int p);
    void Option_Select_Click(int p);
    void Panel_List_Click(int p, int row);
    bool Text_Freq_KeyPress(int p, char32_t ch) const;
    void Text_Freq_Change(int p);
    void Text_Freq_LostFocus(int p);
    void Code_Field_Change(QLineEdit* box, int pos);
    void Text_ANI_LostFocus();
    void Text_Pon_Msg_Change(int k);
    bool Text_Pon_Msg_KeyPress(int k) const;
    // The message after a refused entry, and the focus back in its box, once
    // the focus change that found the fault is over.
    void Warn_Later(QWidget* box, const platform::Message& message);
    void Watch_Activation();

    std::array<Vfo_Panel, 2> panels_{};
    QWidget* watched_sub_ = nullptr;
};
