#pragma once
// What the DTMF and 2-tone editor windows share: the row of six buttons
// (Read, Write, Default, Save, Open, Close), the progress bar and transfer
// label, and placing the window inside the main window.  The engine, the
// busy test and the closing rules are those of every transferring window.
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "forms/forms.h"
#include "link/link_window.h"
#include "model/lang.h"

class QBoxLayout;

class Signal_Window : public Link_Window, public Edit_Holder {
    Q_OBJECT
  public:
    QProgressBar* ProgressBar1;
    QLabel* Label_tr_count;

    void Command_read_Click();
    void Command_Write_Click();
    void Command_def_Click();
    void Command_open_Click();
    void Command_save_Click();
    void Command_close_Click();

    // Every control from the image.
    virtual void Data_Show() = 0;
    // An edit still open is stored before a write takes the rows (Edit_Holder).
    bool Edit_Settle() override { return true; }
    // The window became the active one again: the image may have changed
    // meanwhile (an image file opened, a whole read), so show it afresh.
    virtual void Form_Activate() { Data_Show(); }

    // The size Place chose: the main window's sub-window takes its first
    // size from the hint.
    QSize sizeHint() const override;

  protected:
    explicit Signal_Window(QWidget* parent);

    // The progress line and the button row, to go under the window's frames.
    void Add_Bottom(QBoxLayout* layout);
    // Size as a share of the main window, centred in its window area; from
    // then on Form_Activate runs whenever the window is activated there.
    void Place(double width_div, double height_div);

    // The Default button's work once the busy test has passed.
    virtual void Default_Click() = 0;
    // The window's area, radio addresses first..last; for the constructor,
    // once the frames are built.
    void Edited_Area(int first, int last);
    void Image_Show() override;
    // Windows to unload with this one besides itself.
    virtual void Close_Extras() {}

    // The window's exchanges; the read shows the area once stored.
    virtual comm::Plan Read_Plan() const = 0;
    virtual comm::Plan Write_Plan() const = 0;

    // For the windows' destructors: the boxes' handlers are taken away, then
    // the focus leaves while the window is still whole, so that a box going
    // neither calls into a dead window nor checks, tells or refocuses.
    void Focus_Release();

  private:
    QSize placed_;
};
