#pragma once
// The DTMF editor: the whole DTMF area at once, the encode side (15 code
// groups, digit timing, the radio's own receive and transmit disable) and the
// decode side (control IDs and their rights, six function codes, group-call
// and separator codes, two decoder times).  Every edit goes straight into
// Radio_Mem; showing the area never writes to it.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <array>
#include <vector>

#include "editors/signalling/signal_window.h"

class frm_dtmf : public Signal_Window {
    Q_OBJECT
  public:
    explicit frm_dtmf(QWidget* parent = nullptr);
    ~frm_dtmf() override;

    void Data_Show() override;
    void Combo_List_Init();

    // Page numbers: rows are 16 * page + k.
    int Dtmf_Base = 0;
    int Dtmf_Dec_Base = 0;

    QGroupBox* Frame_Encode;
    QLabel* Label_encode_xh;
    QLabel* Label_tx_encode;
    std::array<QLabel*, 15> Label_xh{};
    std::array<QLineEdit*, 15> Text_tx_Encode{};
    QLabel* Label_dtmf_ontime;
    QComboBox* Combo_Enc_ys1;
    QLabel* Label_dtmf_offtime;
    QComboBox* Combo_Enc_ys2;
    QGroupBox* Frame_State;
    QCheckBox* Check_RX;
    QCheckBox* Check_Tx;

    QGroupBox* Frame_Decode;
    QGroupBox* Frame_Ctrl;
    QCheckBox* Check_Ctrl_En;
    QLabel* Label_xcjtyyybkj_2;
    QLabel* Label_xcjtyyybkj_1;
    QLabel* Label_PID;
    QLineEdit* Text_MID;
    std::array<QCheckBox*, 5> Check_M{};
    QLabel* Label_SID;
    QLineEdit* Text_SID;
    std::array<QCheckBox*, 5> Check_S{};
    QGroupBox* Frame_jm;
    QLabel* Label_xc;
    QLineEdit* Text_XC;
    QLabel* Label_jt;
    QLineEdit* Text_JT;
    QLabel* Label_bj;
    QLineEdit* Text_BJ;
    QLabel* Label_yy;
    QLineEdit* Text_YY;
    QLabel* Label_yb;
    QLineEdit* Text_YB;
    QLabel* Label_kj;
    QLineEdit* Text_KJ;
    QLabel* Label_Group_code;
    QComboBox* Combo_Dec_qh;
    QLabel* Label_Reset_Time;
    QComboBox* Combo_Dec_Res_Time;
    QLabel* Label_Dec_Space_Code;
    QComboBox* Combo_Dec_Space_Code;
    QLabel* Label_Rece_End_ProcDelay;
    QComboBox* Combo_Dec_Proc_Ys;

  protected:
    void Default_Click() override;
    std::vector<QWidget*> Edit_Frames() const override { return {Frame_Encode, Frame_Decode}; }
    comm::Plan Read_Plan() const override;
    comm::Plan Write_Plan() const override;
    void Close_Extras() override;

  private:
    struct Code_Box {
        QLineEdit* box;
        int row;
    };
    // A list stores its position, or (code lists) the DTMF code of its text.
    struct List_Byte {
        QComboBox* list;
        int row, col;
        bool code;
    };
    struct Check_Bit {
        QCheckBox* box;
        int col, mask;
    };

    void Form_Load();
    void Build();
    void Captions();
    void Wire();
    void Code_KeyPress_Hook(QLineEdit* box);
    void Check_Ctrl_En_Click();
    void Id_Controls_Enable(bool on);

    std::vector<Code_Box> codes_;
    std::vector<List_Byte> lists_;
    std::vector<Check_Bit> bits_;
};
