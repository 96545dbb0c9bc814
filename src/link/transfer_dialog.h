#pragma once
// What the bulk read and bulk write dialogs share: the progress bar and label
// their engine drives, the start, Cancel and Help buttons, and a size that
// fits them.
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "link/link_dialog.h"

// How one dialog looks: captions and the design places (twips) of its buttons.
struct Transfer_Look {
    Text2 title;
    Text2 start;  // the Read or Write button
    int buttons_top;
    int button_left[3];      // start, Cancel, Help
    bool close_box_refused;  // while the transfer runs
};

class Transfer_Dialog : public Link_Dialog {
    Q_OBJECT
  public:
    QProgressBar* ProgressBar1;
    QLabel* Label_tr_count;
    QPushButton* Command_Cancel;
    QPushButton* Command_Help;  // no action

  protected:
    explicit Transfer_Dialog(const Transfer_Look& look);
    // The Read or Write button; the dialog names and connects it.
    QPushButton* Start_Button() const { return start_; }

  private:
    void Form_Load(const Transfer_Look& look);

    QPushButton* start_;
};
