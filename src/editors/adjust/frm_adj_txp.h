#pragma once
// The adjustment editor: the factory adjustment tables of Adj_Work on five
// pages (transmit power high and low, squelch, deviation and volume, band
// limits with transmit permission and passwords).  Every accepted entry goes
// straight into Adj_Work; showing a page never changes a byte.  Its own
// engine reads the whole area from the radio and writes the band-limit rows
// back; Timer4 serves the adjustment-file requests of the file dialogs.
// While a write sends rows of the area (its own, the password change) the
// pages take no edit.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <array>

#include "editors/adjust/adj_area.h"
#include "link/link_window.h"
#include "platform/timer.h"

class frm_Adj_Txp : public Link_Window {
    Q_OBJECT
  public:
    explicit frm_Adj_Txp(QWidget* parent = nullptr);

    // The boxes of one band and the page they serve.
    enum class Num_Kind { Txp, Sq, SqOfs };

    void Data_Show();
    void TabStrip1_Click(int tab);
    void Command_close_Click();
    void Command_def_Click();
    void Command_open_Click();
    void Command_save_Click();
    void Command_read_Click();
    void Command_Write_Click();
    void Timer4_Timer();
    void File_Load();
    void File_Save();

    // Entry handlers.
    void Text_Num_Change(Num_Kind kind, int band, int index);
    void Combo_Click(int col);
    void Check_Tx_Click(int index);
    void Text_Freq_L_LostFocus(int index);
    void Text_Freq_H_LostFocus(int index);
    void Text_PassWord_Change(int slot);

    int Adj_Page = 4;
    std::array<int, adj::kBands> Band_Min{}, Band_Max{};

    using Boxes16 = std::array<QLineEdit*, 16>;
    using Boxes10 = std::array<QLineEdit*, 10>;
    using Labels16 = std::array<QLabel*, 16>;
    using Labels10 = std::array<QLabel*, 10>;

    QTabBar* TabStrip1;
    QProgressBar* ProgressBar1;
    QLabel* Label_tr_count;

    // Transmit power, both levels.
    QGroupBox* Frame_Frame;
    std::array<QGroupBox*, adj::kBands> Frame_B0{};
    Boxes16 Text_TXP_VHF{}, Text_TXP_UHF0{}, Text_TXP_UHF1{}, Text_TXP_UHF2{};
    Labels16 Label_TXP_VHF{}, Label_TXP_UHF0{}, Label_TXP_UHF1{}, Label_TXP_UHF2{};

    // Squelch.
    QGroupBox *Frame_Sql, *Frame_SQL_VHF, *Frame_SQL_UHF0, *Frame_SQL_UHF1, *Frame1;
    Boxes10 Text_SQ_VHF{}, Text_SQ_UHF0{}, Text_SQ_UHF1{}, Text_SQ_UHF2{};
    Labels10 Label_Sql_VHF{}, Label_Sql_UHF0{}, Label_Sql_UHF1{}, Label_Sql_UHF2{};
    Boxes16 Text_Sq_Offset_VHF{}, Text_Sq_Offset_UHF0{}, Text_Sq_Offset_UHF1{},
        Text_Sq_Offset_UHF2{};
    Labels16 Label_Sq_Offset_Vhf{}, Label_Sq_Offset_UHF0{}, Label_Sq_Offset_UHF1{},
        Label_Sq_Offset_UHF2{};

    // Deviation, volume and drive: the lists of row 16, column by column.
    QGroupBox *Frame_Dev, *Frame_Dev_1, *Frame2;
    QComboBox *Combo_Voice_Dev, *Combo_CT_Dev, *Combo_DCS_Dev, *Combo_Wide_C, *Combo_Wide_F,
        *Combo_Narror_C, *Combo_Narror_F, *Combo_Beep_C, *Combo_Beep_F, *Combo_VHF_Drive,
        *Combo_UHF0_Drive, *Combo_UHF1_Drive, *Combo_UHF2_Drive, *Combo_Tone_Dev;

    // Frequency range, transmit permission and passwords.
    QGroupBox *Frame_Other, *Frame4;
    QLabel *Label2, *Label3, *Label4, *Label8_0, *Label34;
    std::array<QLabel*, adj::kBands> Label9{}, Label10{};
    std::array<QLineEdit*, adj::kBands> Text_Freq_L{}, Text_Freq_H{};
    std::array<QCheckBox*, adj::kBands> Check_Tx{};
    QLineEdit *Text_user_PassWord, *Text_Super_PassWord;

    platform::Timer Timer4;

  protected:
    void Closing() override;
    void Image_Show() override;
    // What was typed or picked goes as the table is shown again.
    void Edits_Drop() override { Image_Show(); }
    // The pages; the tabs still change the page.
    std::vector<QWidget*> Edit_Frames() const override {
        return {Frame_Frame, Frame_Sql, Frame_Dev, Frame_Other};
    }
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Form_Load();
    void Combo_List_Init();
    void Controls_Create();
    QWidget* Power_Page_Create();
    QWidget* Sql_Page_Create();
    QWidget* Dev_Page_Create();
    QWidget* Other_Page_Create();
    void Frames_Show(QGroupBox* shown);
    void Place_From_Main();
    void Limit_Commit(int index, bool upper_box);

    // Band-indexed views of the named control arrays.
    std::array<Boxes16*, adj::kBands> txp_{};
    std::array<Labels16*, adj::kBands> txp_labels_{};
    std::array<Boxes10*, adj::kBands> sq_{};
    std::array<Labels10*, adj::kBands> sq_labels_{};
    std::array<Boxes16*, adj::kBands> sq_ofs_{};
    std::array<Labels16*, adj::kBands> sq_ofs_labels_{};
};
