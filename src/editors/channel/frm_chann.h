#pragma once
// The channel editor: the 200 memory channels with their names in one grid,
// edited in place through a text box and a list that float over the current
// cell, every accepted edit written straight into Radio_Mem.  A child window
// of the main window; its constructor is its load handler.
#include <vector>

#include "forms/forms.h"
#include "link/link_window.h"
#include "platform/cell_grid.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QMdiArea;
class QProgressBar;
class QPushButton;

class frm_chann : public Link_Window, public Edit_Holder {
    Q_OBJECT
  public:
    explicit frm_chann(QWidget* parent = nullptr);
    ~frm_chann() override;

    // Controls, under their design names.
    platform::CellGrid* MSF_Chann;
    QLineEdit* Text_Edit;
    QComboBox* Combo_edit;
    QLabel* Label_chann;
    QProgressBar* ProgressBar1;
    QLabel* Label_tr_count;

    // Retries left to the exchange: a read starts with 3, a write with 1.
    int Retry_Left() { return engine().Retry_Left(); }

    // The grid rebuilt from the image; runs when the window is activated
    // again, so a loaded or read image shows.
    void Form_Activate();

    // A command of any window is about to start: the edit still open is
    // stored, or held with its message (see Commit_Or_Hold).
    bool Edit_Settle() override;

    // Grid row r (1..Chann_Num) drawn from channel r - 1's records.
    void Row_Show(int r);
    // The name cell of grid row r from a raw name record the radio sent:
    // data bytes offset .. offset + 7 of reply `block` of the last read.
    void Rx_Name_Decode(int block, int r, int offset);

  protected:
    void Image_Show() override;
    void Edits_Drop() override { Hide_Editors(); }
    std::vector<QWidget*> Edit_Frames() const override { return {MSF_Chann}; }
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void Form_Layout();
    void Place_Controls();
    void Watch_Activation(QMdiArea* area);

    void Command_read_Click();
    void Command_Write_Click();
    void Command_Clear_Click();
    void Command_def_Click();
    void Command_save_Click();
    void Command_open_Click();
    void Command_close_Click();
    bool Transfer_Ready();
    // Every name cell after a read, from the radio's own name records.
    void Rx_Names_Show();

    void MSF_Chann_Click();
    void MSF_Chann_LeaveCell();
    void MSF_Chann_Scroll();
    void Cell_Edit();
    void Cell_Commit();
    void Commit_Pending();
    bool Commit_Or_Hold();
    const Text2* Pending_Refusal() const;
    void Cell_Cancel();
    void Hide_Editors();
    void Text_Edit_KeyPress_Enter();
    void Combo_edit_KeyPress_Enter();
    char32_t Combo_edit_KeyPress(char32_t typed) const;
    void Combo_edit_Click(int index);
    void Choice_Store(int r, int c, int index);
    void Open_List(int col);
    void Place_Editor(QWidget* editor, bool cell_height);

    // Every row from the image, where the grid stands.
    void Rows_Show();
    void Chann_Clear(int r);
    void Chann_Clear_All(int r);
    std::string Cell(int r, int c) const;
    void Set_Cell(int r, int c, const std::string& text);

    // The cell the floating editor was opened on, while it is open; only
    // leaving that cell commits.  Edit_Text is the cell's text at opening.
    int Edit_Row = 0;
    int Edit_Col = 0;
    bool Edit_Open = false;
    std::string Edit_Text;

    // What a write sends: the channel and name areas as they were when
    // Write was pressed, whatever changes the image meanwhile.
    std::vector<comm::Table_Row> Write_Chann, Write_Names;

    // Depth of this window's own handlers: activation changes while one runs
    // come from its own message boxes and are not the user's.
    int Handling = 0;
    bool Active = false;
    bool Shown = false;
    int Window_Width = 0, Window_Height = 0;  // twips, frame included
    // The main window's area outlives this window: cut in the destructor,
    // since the controls deleted after it would call into a dead window.
    QMetaObject::Connection Activation_Watch;
    friend struct Handler_Scope;
};
