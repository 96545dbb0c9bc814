#pragma once
// The bulk read dialog: one press of Read reads the radio's whole memory and,
// once every block has come, stores it in Radio_Mem rows 0..787.  Closing the
// window during a read drops the read; the image is then not touched.
#include "link/transfer_dialog.h"

class Form_Comm_Read : public Transfer_Dialog {
    Q_OBJECT
  public:
    Form_Comm_Read();

    void Command_read_Click();

  private:
    comm::Plan plan_;
};
