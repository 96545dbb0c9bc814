#pragma once
// The bulk write dialog: one press of Write rebuilds the 5-tone tone tables in
// the image and writes Fixed_Block and Radio_Mem rows 0..783 to the radio.
// While the write runs the window refuses to close, so the radio is never
// left half-written by a stray click.
#include "link/transfer_dialog.h"

class Form_Comm_Write : public Transfer_Dialog {
    Q_OBJECT
  public:
    Form_Comm_Write();

    void Command_Write_Click();
};
