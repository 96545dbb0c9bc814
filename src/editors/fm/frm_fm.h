#pragma once
// The FM radio editor: the 16 broadcast channels of the FM area in a grid of
// number, frequency and station name, edited cell by cell through a floating
// text box; every committed cell goes straight into Radio_Mem.  The window
// also reads and writes the FM area from and to the radio after checking the
// radio's password against its password box.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "editors/fm/fm_area.h"
#include "forms/forms.h"
#include "link/link_window.h"
#include "platform/cell_grid.h"

class frm_FM : public Link_Window, public Edit_Holder {
    Q_OBJECT
  public:
    explicit frm_FM(QWidget* parent = nullptr);

    void Data_Show();
    void Row_Show(int r);
    void Row_Store(int r);

    void MSF_Chann_Click();
    void Cell_Edit();
    void MSF_Chann_LeaveCell();
    void MSF_Chann_Scroll();

    void Command_read_Click();
    void Command_Write_Click();
    void Command_Clear_Click();
    void Command_def_Click();
    void Command_save_Click();
    void Command_open_Click();
    void Command_close_Click();
    void Text_PassWord_Change();
    // An edit still open is stored (its messages as on leaving the cell);
    // false when the window went meanwhile.
    bool Edit_Settle() override;

    platform::CellGrid* MSF_Chann;
    QLineEdit* Text_Edit;
    QComboBox* Combo_edit;
    QProgressBar* ProgressBar1;
    QLabel* Label_tr_count;
    QLabel* Label_PassWord;
    QLineEdit* Text_PassWord;

    // High byte of the area's address: grid row r is image row 16 * FM_Base + r - 1.
    int FM_Base = 0;
    int FM_Low = 0, FM_High = 0;  // MHz a frequency cell accepts

  protected:
    void changeEvent(QEvent* event) override;
    void Image_Show() override;
    void Edits_Drop() override { Editor_Close(); }
    std::vector<QWidget*> Edit_Frames() const override { return {MSF_Chann}; }

  private:
    void Form_Load();
    void Place_Window();
    int Mem_Row(int r) const { return FM_Base * 16 + r - 1; }
    void Editor_Close();

    // The cell the editor was opened over (row 0: none) and the text it was
    // given, to tell an edit from a cell merely visited.
    int edit_row_ = 0, edit_col_ = 0;
    QString edit_start_;
    // What a write sends: the area as it was when Write was pressed.
    std::array<comm::Table_Row, fm::kChannels> write_rows_{};
};
